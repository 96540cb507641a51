// ivexport: writes a brick model as the Inventor 2.0 scene "brick.iv".
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "brick/brick/brreader.h"
#include "brick/brick/brstruct.h"
#include "common/blocks.h"
#include "common/echo.h"
#include "common/prompt.h"
#include "common/textfile.h"
#include "common/viewer_state.h"
#include "tools/ivwriter.h"

namespace {

[[noreturn]] void bad_file(const TextFile& f, int line, const std::string& what)
{
    report_file_error(f, line, what);
    std::exit(1);
}

// The data file, when it is a regular file that opens.
std::unique_ptr<TextFile> open_data(const std::string& name, long long& size)
{
    struct stat st;
    if (stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    size = st.st_size;
    return TextFile::open(name);
}

// The title line and the count line ("%d %d %d %d\n "), checked against one
// another and against what a file of `size` bytes can hold.
void read_counts(TextFile& f, long long size)
{
    static const char* const names[4] = {"number of elements", "number of nodes", "number of materials",
                                         "number of modes"};
    if (!f.read_line()) bad_file(f, f.error_line(), f.error_text() + " (title)");
    int* v[4] = {&numel, &numnp, &nmat, &nmode};
    f.skip_ws();
    const int line = f.line();
    for (int i = 0; i < 4; ++i) {
        if (!f.read_int(*v[i])) bad_file(f, f.error_line(), f.error_text() + " (" + names[i] + ")");
        if (i < 3 && *v[i] < 0) bad_file(f, line, std::string("the ") + names[i] + " is negative");
    }
    f.skip_ws();

    // The counts are checked before anything is computed from them.
    if (numel == 0) bad_file(f, line, "the model has no elements; brick.iv is not written");
    if (numnp == 0) bad_file(f, line, "the model has no nodes; brick.iv is not written");
    // Every number of a record takes at least two bytes, itself and a blank:
    // ten for an element, four for a node and for a material.
    const long long numbers = 10LL * numel + 4LL * numnp + 4LL * nmat;
    if (2 * numbers > size) bad_file(f, line, "the counts are more than the file can hold");
    if (9LL * numel + numnp + 1 > INT_MAX || 9LL * numnp > INT_MAX)
        bad_file(f, line, "the counts are too large for this tool");
    dof = 3 * numnp;
}

}   // namespace

int main()
{
    echo::buffer_stdout();
    std::printf("What is the name of the file containing the \n");
    std::printf("brick structural data? \n");
    std::string name;
    prompt_word(name);
    long long size = 0;
    std::unique_ptr<TextFile> o1 = open_data(name, size);
    if (!o1) {
        std::printf("error on open\n");
        return 1;
    }
    read_counts(*o1, size);

    // The model's zero-filled blocks and the arrays carved from them. Only the
    // coordinates and the connectivity are used here; the rest is the
    // reader's. A list that names every node ends in its count's slot, which
    // the reader then overwrites with the count.
    double* mem_double = nullptr;
    brick::MATL* matl = nullptr;
    int* mem_int = nullptr;
    brick::XYZI* mem_XYZI = nullptr;
    brick::SDIM* stress_node = nullptr;
    const long long n = numnp, e = numel;
    take_block(&mem_double, 9 * n, "failed to allocate memory for doubles\n ");
    take_block(&matl, nmat, "failed to allocate memory for matl doubles\n ");
    take_block(&mem_int, 9 * e + n + 1, "failed to allocate memory for integers\n ");
    take_block(&mem_XYZI, n + 1, "failed to allocate memory for XYZI integers\n ");
    take_block(&stress_node, 1, "failed to allocate memory for SDIM integers\n ");

    double* coord = mem_double;
    double* force = mem_double + 3 * n;
    double* U = mem_double + 3 * n + dof;
    int* connect = mem_int;
    int* el_matl = mem_int + 8 * e;
    brick::BOUND bc;
    bc.force = mem_int + 9 * e;
    bc.num_force = mem_int + 9 * e + n;
    bc.fix = mem_XYZI;
    bc.num_fix = mem_XYZI + n;

    stress_read_flag = 0;
    const bool read = brreader(bc, connect, coord, el_matl, force, matl, o1.get(), stress_node, U) == 1;
    o1.reset();
    if (!read) std::printf(" Problems with reader \n");
    std::printf(" \n\n");

    bool written = false;
    if (read) {
        written = writer(connect, coord) == 1;
        if (!written) std::printf(" Problems with writer \n");
    } else {
        std::printf("brick.iv is not written\n");
    }
    std::printf("\n elapsed CPU = %lf\n\n", static_cast<double>(std::clock()) / 800.0);

    release_block(mem_double);
    release_block(matl);
    release_block(mem_int);
    release_block(mem_XYZI);
    release_block(stress_node);
    return written ? 0 : 1;
}
