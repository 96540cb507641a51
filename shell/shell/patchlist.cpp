// patchlist: prints the first sections of a shell patch-test model with every
// node moved onto the test plane 2x - 3y + 4z = -2.1 and every top node 0.1
// above it.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/prompt.h"
#include "common/textfile.h"

namespace {

// The test plane a x + b y + c z = d.
const double a = 2.0, b = -3.0, c = 4.0, d = -2.1;

// The height of the plane at (x, y).
double plane_z(double x, double y)
{
    return ((d - a * x) - b * y) / c;
}

// The last character printed, so that a message starts a line of its own.
char last = '\n';

__attribute__((format(printf, 1, 2))) void say(const char* fmt, ...)
{
    va_list ap, ap2;
    va_start(ap, fmt);
    va_copy(ap2, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    if (n > 0) {
        std::string s(static_cast<std::size_t>(n), '\0');
        std::vsnprintf(&s[0], s.size() + 1, fmt, ap2);
        std::fwrite(s.data(), 1, s.size(), stdout);
        last = s.back();
    }
    va_end(ap2);
}

// The reads of the listing. The first that fails ends the program with one
// line naming the file, the line and what was found there.
class Reader {
public:
    explicit Reader(TextFile& f) : f_(f) {}

    [[noreturn]] void fail(int line, const std::string& what)
    {
        if (last != '\n') std::printf("\n");
        report_file_error(f_, line, what);
        std::exit(1);
    }

    void title()
    {
        if (!f_.read_line()) fail(f_.error_line(), f_.error_text() + " (title)");
    }

    // A header line after a skip of white space.
    void header(const char* what)
    {
        f_.skip_ws();
        if (!f_.read_line()) fail(f_.error_line(), "end of file where the " + std::string(what) + " header belongs");
    }

    int integer(const char* what)
    {
        int v = 0;
        if (!f_.read_int(v)) fail(f_.error_line(), f_.error_text() + " (" + what + ")");
        return v;
    }

    double real(const char* what)
    {
        double v = 0;
        if (!f_.read_double(v)) fail(f_.error_line(), f_.error_text() + " (" + what + ")");
        return v;
    }

    int count(const char* what)
    {
        f_.skip_ws();
        const int line = f_.line();
        const int v = integer(what);
        if (v < 0) fail(line, std::string("the ") + what + " is negative");
        return v;
    }

    void skip_ws() { f_.skip_ws(); }

private:
    TextFile& f_;
};

// numnp node lines, each printed on the plane raised by `lift`.
void nodes(Reader& r, int numnp, double lift)
{
    for (int i = 0; i < numnp; ++i) {
        say("%d ", r.integer("node number"));
        const double x = r.real("x coordinate");
        const double y = r.real("y coordinate");
        r.real("z coordinate");
        say("%9.4f %9.4f %9.4f", x, y, plane_z(x, y) + lift);
        r.skip_ws();
        say("\n");
    }
}

}   // namespace

int main()
{
    say("What is the name of the file containing the \n");
    say("shell structural data? \n");
    std::string name;
    prompt_word(name);
    std::unique_ptr<TextFile> f = TextFile::open(name);
    if (!f) {
        say("error on open\n");
        return 1;
    }
    Reader r(*f);
    say("      numel numnp nmat    This is the patch test \n ");

    r.title();
    const int numel = r.count("number of elements");
    const int numnp = r.count("number of nodes");
    const int nmat = r.count("number of materials");
    const int integ_flag = r.integer("integration flag");
    r.skip_ws();
    say("    %4d %4d %4d %4d\n ", numel, numnp, nmat, integ_flag);

    r.header("material");
    say(" matl no., E mod., Poiss. Ratio, shear fac. \n");
    for (int i = 0; i < nmat; ++i) {
        say("%3d ", r.integer("material number"));
        const double E = r.real("Young's modulus");
        const double nu = r.real("Poisson's ratio");
        const double rho = r.real("density");
        r.real("shear factor");
        say(" %9.4f %9.4f %9.4f\n ", E, nu, rho);
    }

    r.header("element");
    say("el no., connectivity, matl no. \n");
    for (int i = 0; i < numel; ++i) {
        say("%4d ", r.integer("element number"));
        for (int j = 0; j < 4; ++j) say("%4d ", r.integer("node number"));
        say(" %3d\n", r.integer("material number"));
    }

    r.header("coordinate");
    say("node no., coordinates \n");
    nodes(r, numnp, 0.0);

    r.header("top node");
    say("The corresponding top nodes are:\n");
    nodes(r, numnp, 0.1);
    return 0;
}
