// floor_reader: the load benchmark's floor. The cheapest hand parser of a
// brick data file NAME and its post file NAME.obr: each file read whole,
// every number parsed by hand into arrays of the viewer's sizes, no echo, no
// checks. Post file first (with its node stresses and result sections), then
// the data file, as the viewer reads them.
//
//   floor_reader NAME
//
// Prints "time_s=... maxrss_kb=..." on standard error.
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Walks one file's text from p to end without copying it. The zero byte that slurp appends sits at
// end, so the digit loops and strtod, which look at characters without comparing against end, stop
// there.
struct Cursor {
    const char* p;
    const char* end;

    void ws()
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r')) ++p;
    }
    // Skips the rest of the current text line. The leading ws() matters: after a number the cursor
    // still stands before that line's newline, so blanks and newlines are passed first and it is
    // the following heading line that is dropped whole.
    void line()
    {
        ws();
        const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        p = nl ? static_cast<const char*>(nl) + 1 : end;
    }
    // Leaves the cursor on the first character that is not a digit. Where no digit stands it
    // returns 0.
    int integer()
    {
        ws();
        bool neg = *p == '-';
        if (neg || *p == '+') ++p;
        int v = 0;
        while (p < end && *p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
        return neg ? -v : v;
    }
    double real()
    {
        ws();
        // Digits, a point and an exponent, at most 19 digits exact; else strtod.
        const char* q = p;
        bool neg = *q == '-';
        if (neg || *q == '+') ++q;
        std::uint64_t m = 0;
        int digits = 0, scale = 0;
        while (*q >= '0' && *q <= '9' && digits < 19) m = m * 10 + static_cast<unsigned>(*q++ - '0'), ++digits;
        if (*q == '.') {
            ++q;
            while (*q >= '0' && *q <= '9' && digits < 19)
                m = m * 10 + static_cast<unsigned>(*q++ - '0'), ++digits, --scale;
        }
        if (*q == 'e' || *q == 'E') {
            ++q;
            bool eneg = *q == '-';
            if (eneg || *q == '+') ++q;
            int ex = 0;
            while (*q >= '0' && *q <= '9') ex = ex * 10 + (*q++ - '0');
            // Digits after the point have already lowered scale, so the exponent is added to it.
            // For -12.5e-1, m is 125 and scale goes from -1 to -2; 125 / 100 gives 1.25, and the
            // sign is put back last.
            scale += eneg ? -ex : ex;
        }
        static const double p10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        // Whole numbers up to 2^53 and powers of ten up to 1e22 are exact as doubles, so the
        // single multiplication or division below rounds only once.
        if (digits > 0 && scale >= -22 && scale <= 22 && m <= (std::uint64_t(1) << 53)) {
            double d = static_cast<double>(m);
            d = scale >= 0 ? d * p10[scale] : d / p10[-scale];
            p = q;
            return neg ? -d : d;
        }
        // p has not moved since the blanks were skipped, so strtod sees the whole number again,
        // sign included.
        char* stop = nullptr;
        const double d = std::strtod(p, &stop);
        p = stop;
        return d;
    }
};

std::vector<char> slurp(const std::string& path)
{
    std::vector<char> data;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // The extra byte leaves room for the closing zero, so that push_back need not reallocate and
    // copy the file.
    data.resize(static_cast<std::size_t>(size) + 1);
    data.resize(std::fread(data.data(), 1, static_cast<std::size_t>(size), f));
    data.push_back('\0');
    std::fclose(f);
    return data;
}

int numel, numnp, nmat;
std::vector<double> coord, coord0, force, U, matl, stress, strain;
std::vector<int> connecter, el_matl, fix, force_list;

// A list closed by a negative number: per entry `values` reals into
// rec[stride * node + offset + k].
void list(Cursor& c, double* rec, int stride, int offset, int values, int* nodes)
{
    int k = 0;
    for (int n = c.integer(); n >= 0; n = c.integer()) {
        if (nodes) nodes[k++] = n;
        for (int v = 0; v < values; ++v) rec[static_cast<long long>(stride) * n + offset + v] = c.real();
    }
}

// Reads the part both files share, in file order; the counts must be set and the arrays sized
// before. The coordinates go to xyz, but the other arrays are common, so the second file read
// overwrites what the first left there.
void read_body(Cursor& c, std::vector<double>& xyz, bool stresses)
{
    c.line();
    for (int i = 0; i < nmat; ++i) {
        const int m = c.integer();
        for (int v = 0; v < 3; ++v) matl[3 * m + v] = c.real();
    }
    c.line();
    for (int i = 0; i < numel; ++i) {
        const int e = c.integer();
        for (int j = 0; j < 8; ++j) connecter[8 * e + j] = c.integer();
        el_matl[e] = c.integer();
    }
    c.line();
    for (int i = 0; i < numnp; ++i) {
        const int n = c.integer();
        for (int d = 0; d < 3; ++d) xyz[3 * n + d] = c.real();
    }
    for (int d = 0; d < 3; ++d) {
        c.line();
        int k = 0;
        for (int n = c.integer(); n >= 0; n = c.integer()) {
            // Three lists interleaved by direction: the third node listed for y (k = 2, d = 1)
            // lands in fix[7]. The closing negative number is not stored.
            fix[3 * k++ + d] = n;
            U[3 * n + d] = c.real();
        }
    }
    c.line();
    list(c, force.data(), 3, 0, 3, force_list.data());
    c.ws();
    // A file may end after its forces; then there is no stress section to read.
    if (c.p >= c.end) return;
    c.line();
    if (stresses) list(c, stress.data(), 9, 0, 6, nullptr);
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: floor_reader NAME\n");
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const std::string name = argv[1];
    std::vector<char> post = slurp(name + ".obr"), data = slurp(name);
    Cursor c{post.data(), post.data() + post.size() - 1};
    c.line();
    numel = c.integer();
    numnp = c.integer();
    nmat = c.integer();
    // The header's fourth number is read only to move past it.
    c.integer();
    // Sizes come from the post file's header alone, so the data file must describe the same mesh.
    // Filling with zeros also gives nodes absent from a list the value 0.
    coord.assign(3 * numnp, 0);
    coord0.assign(3 * numnp, 0);
    force.assign(3 * numnp, 0);
    U.assign(3 * numnp, 0);
    matl.assign(3 * nmat, 0);
    stress.assign(9 * numnp, 0);
    strain.assign(9 * numnp, 0);
    connecter.assign(8 * numel, 0);
    el_matl.assign(numel, 0);
    fix.assign(3 * (numnp + 1), 0);
    force_list.assign(numnp + 1, 0);

    read_body(c, coord, true);
    c.line();
    // Each node has nine values: six from the file's node section, then these three at offset 6.
    // Node 2 takes them at stress[24] to stress[26].
    list(c, stress.data(), 9, 6, 3, nullptr);
    c.line();
    list(c, strain.data(), 9, 0, 6, nullptr);
    c.line();
    list(c, strain.data(), 9, 6, 3, nullptr);

    Cursor d{data.data(), data.data() + data.size() - 1};
    d.line();
    // The data file's own counts are passed over, since the arrays are already sized.
    for (int i = 0; i < 4; ++i) d.integer();
    read_body(d, coord0, false);

    // The clock stops before the sum below, so the time covers reading, allocating and parsing
    // both files.
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    // One value of every array, so that none of the work is optimised away.
    double sum = 0;
    for (double v : {coord[3 * (numnp - 1)], coord0[1], stress[0], strain[8], U[2]}) sum += v;
    std::fprintf(stderr, "floor time_s=%.3f maxrss_kb=%ld numel=%d numnp=%d check=%g\n", t, ru.ru_maxrss, numel, numnp,
                 sum);
    return 0;
}
