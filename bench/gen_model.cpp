/*
 * Formats model text through a large buffer, reads the generators' command line, computes a smooth
 * displacement field with its strains and stresses, and writes binary VTU files. results_at
 * differentiates displacement numerically, turns the gradient into strain and stress with the
 * first material, and sends both through principal. Out returns each real number as its printed
 * digits read back, so a caller can hand the same rounded values to write_vtu. A failed open or
 * write ends the program with status 1, a wrong number of arguments with status 2.
 */
#include "bench/gen_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace gen {

namespace {

constexpr std::size_t kBuffer = 8u << 20;

// Ends the program through std::exit, which does not unwind the stack, so a local Out is not
// destroyed and does not try to flush again.
[[noreturn]] void write_error(const std::string& path)
{
    std::fprintf(stderr, "gen: error writing %s\n", path.c_str());
    std::exit(1);
}

}   // namespace

// Exits when the file cannot be opened, so the other methods can rely on f_.
Out::Out(const std::string& path) : path_(path), buf_(kBuffer + 256)
{
    f_ = std::fopen(path.c_str(), "w");
    if (!f_) {
        std::fprintf(stderr, "gen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

Out::~Out()
{
    flush();
    // fclose writes out what stdio still holds, so a full disk may show only here.
    if (std::fclose(f_) != 0) write_error(path_);
}

void Out::text(const char* s)
{
    const std::size_t n = std::strlen(s);
    // room only empties the buffer and never enlarges it, so one string must fit in it whole.
    room(n);
    std::memcpy(buf_.data() + n_, s, n);
    n_ += n;
}

void Out::ch(char c)
{
    room(1);
    buf_[n_++] = c;
}

void Out::num(long long v)
{
    // Asks for the longest case before the length is known: a 64-bit number takes at most 20
    // characters with its sign.
    room(24);
    n_ = static_cast<std::size_t>(std::to_chars(buf_.data() + n_, buf_.data() + n_ + 24, v).ptr - buf_.data());
}

double Out::sci(double v)
{
    room(32);
    if (v == 0.0) v = 0.0;   // no "-0.000000e+00"
    const std::size_t from = n_;
    n_ = static_cast<std::size_t>(
        std::to_chars(buf_.data() + n_, buf_.data() + n_ + 32, v, std::chars_format::scientific, 6).ptr - buf_.data());
    return written(from);
}

double Out::fix(double v)
{
    room(48);
    // Anything that would round to zero at six decimals becomes plain zero, so -3e-7 gives
    // "0.000000" and not "-0.000000".
    if (std::fabs(v) < 5e-7) v = 0.0;
    const std::size_t from = n_;
    // The 48 characters hold a sign, 40 digits before the point, the point and six decimals, so
    // the magnitude must stay below 1e40.
    n_ = static_cast<std::size_t>(
        std::to_chars(buf_.data() + n_, buf_.data() + n_ + 48, v, std::chars_format::fixed, 6).ptr - buf_.data());
    return written(from);
}

// Parses the text just written from that position. It must run before the next room call, which
// may flush the buffer and reset n_.
double Out::written(std::size_t from) const
{
    double v = 0.0;
    std::from_chars(buf_.data() + from, buf_.data() + n_, v);
    return v;
}

void Out::room(std::size_t n)
{
    // After a flush n_ is 0, so positions taken before this call are no longer valid; the writers
    // take theirs after it.
    if (n_ + n > buf_.size()) flush();
}

void Out::flush()
{
    if (n_ && std::fwrite(buf_.data(), 1, n_, f_) != n_) write_error(path_);
    n_ = 0;
}

Options parse_options(int argc, char** argv, const char* usage)
{
    Options o;
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-post") == 0)
            o.post = false;
        else if (std::strcmp(argv[i], "--vtu") == 0)
            o.vtu = true;
        else
            args.push_back(argv[i]);
    }
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s\n", usage);
        std::exit(2);
    }
    o.size = args[0];
    o.base = std::string(args[1]) + "/" + args[2];
    return o;
}

bool parse_size(const char* s, Grid& g, bool flat)
{
    int a = 0, b = 0, c = 0;
    char tail = 0;
    // The extra %c catches trailing characters: "4x5x6" converts three items, but "4x5x6k"
    // converts four and is refused.
    if (!flat && std::sscanf(s, "%dx%dx%d%c", &a, &b, &c, &tail) == 3) {
        g.nx = a;
        g.ny = b;
        g.nz = c;
    } else if (flat && std::sscanf(s, "%dx%d%c", &a, &b, &tail) == 2) {
        g.nx = a;
        g.ny = b;
        g.nz = 0;
    } else if (std::sscanf(s, "%d%c", &a, &tail) == 1) {
        g.nx = g.ny = a;
        g.nz = flat ? 0 : a;
    } else {
        return false;
    }
    // g is already filled here, so a caller must not use it after a false result. The sides alone
    // would allow 10^9 cells; 1000x1000x100 is just within the product limit. The product is taken
    // in long long.
    const bool nz_ok = flat ? g.nz == 0 : (g.nz > 0 && g.nz <= 1000);
    return g.nx > 0 && g.ny > 0 && nz_ok && g.nx <= 1000 && g.ny <= 1000 &&
           1LL * g.nx * g.ny * std::max(g.nz, 1) <= 100000000;
}

const Material kMaterials[2] = {{200000.0, 0.3, 7.85e-9}, {195000.0, 0.29, 7.9e-9}};

void displacement(const Grid& g, double x, double y, double z, double u[3])
{
    // The block needs a height: with nz = 0 the division for zeta has no meaning.
    const double lx = g.nx * g.h, ly = g.ny * g.h, lz = g.nz * g.h;
    const double a = 0.001 * lz;
    // xi and eta run from -0.5 to 0.5 across the block and zeta from 0 to 1 upwards. Every term
    // below has a factor zeta, which keeps the base at rest. In the middle of the top face of a
    // block 50 high, a is 0.05 and u is (0.065, 0.0005, -0.005).
    const double xi = x / lx - 0.5, eta = y / ly - 0.5, zeta = z / lz;
    u[0] = a * (0.5 * zeta * zeta * (3.0 - zeta) + 0.3 * zeta + 0.05 * xi * zeta);
    u[1] = a * (0.2 * zeta * zeta * eta + 0.05 * eta * zeta + 0.02 * (xi + 0.5) * zeta);
    u[2] = a * (-1.5 * xi * zeta * (2.0 - zeta) - 0.1 * zeta);
}

// Closed trigonometric solution: take off the mean q, scale by p, and get the angle from the
// determinant. For the diagonal 3, 2, 1 without shear, q = 2, p = 0.577, the determinant is 0 and
// phi is pi/6, which gives 3, 2, 1. Shears are tensor components, not engineering ones.
void principal(double xx, double yy, double zz, double xy, double zx, double yz, double out[3])
{
    const double p1 = xy * xy + zx * zx + yz * yz;
    const double q = (xx + yy + zz) / 3.0;
    const double p2 = (xx - q) * (xx - q) + (yy - q) * (yy - q) + (zz - q) * (zz - q) + 2.0 * p1;
    const double p = std::sqrt(p2 / 6.0);
    // All three values coincide, and dividing by p would fail.
    if (p < 1e-300) {
        out[0] = out[1] = out[2] = q;
        return;
    }
    const double bxx = (xx - q) / p, byy = (yy - q) / p, bzz = (zz - q) / p;
    const double bxy = xy / p, bzx = zx / p, byz = yz / p;
    const double det = bxx * (byy * bzz - byz * byz) - bxy * (bxy * bzz - byz * bzx) + bzx * (bxy * byz - byy * bzx);
    // Rounding can push the value just past 1 or -1, where acos gives NaN.
    const double r = std::clamp(det / 2.0, -1.0, 1.0);
    const double phi = std::acos(r) / 3.0;
    const double pi = 3.14159265358979323846;
    // phi lies between 0 and pi/3, so this cosine is the largest and the next one the smallest.
    // The middle value follows from the trace, which the three must add up to.
    out[0] = q + 2.0 * p * std::cos(phi);
    out[2] = q + 2.0 * p * std::cos(phi + 2.0 * pi / 3.0);
    out[1] = 3.0 * q - out[0] - out[2];
    // Round-off noise of a vanishing value is shown as zero.
    const double scale = std::fabs(out[0]) + std::fabs(out[2]);
    // The limit is relative, so it suits small strains as well as large stresses.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(out[i]) < 1e-9 * scale) out[i] = 0.0;
}

NodeResult results_at(const Grid& g, double x, double y, double z)
{
    NodeResult r;
    displacement(g, x, y, z, r.u);
    // Gradient by central differences (the field is a low polynomial).
    const double d = 1e-4 * g.h;
    double grad[3][3];   // grad[i][j] = dU_i / dx_j
    for (int j = 0; j < 3; ++j) {
        double p[3] = {x, y, z}, m[3] = {x, y, z};
        // On the base this steps slightly below z = 0, where the polynomial is still defined.
        p[j] += d;
        m[j] -= d;
        double up[3], um[3];
        displacement(g, p[0], p[1], p[2], up);
        displacement(g, m[0], m[1], m[2], um);
        for (int i = 0; i < 3; ++i) grad[i][j] = (up[i] - um[i]) / (2.0 * d);
    }
    double* e = r.strain;
    e[0] = grad[0][0];
    e[1] = grad[1][1];
    e[2] = grad[2][2];
    // Engineering shear, the sum of both cross derivatives and so twice the tensor component.
    e[3] = grad[0][1] + grad[1][0];
    e[4] = grad[2][0] + grad[0][2];
    e[5] = grad[1][2] + grad[2][1];
    const Material& m = kMaterials[0];
    // Lamé constants from E and nu; for material 0 lambda is about 115385 and mu about 76923.
    const double lambda = m.E * m.nu / ((1.0 + m.nu) * (1.0 - 2.0 * m.nu));
    const double mu = m.E / (2.0 * (1.0 + m.nu));
    const double tr = e[0] + e[1] + e[2];
    double* s = r.stress;
    for (int i = 0; i < 3; ++i) s[i] = lambda * tr + 2.0 * mu * e[i];
    // No factor 2 here, because the engineering shear already contains it.
    for (int i = 3; i < 6; ++i) s[i] = mu * e[i];
    principal(s[0], s[1], s[2], s[3], s[4], s[5], r.pstress);
    // principal expects tensor shear, hence the halves.
    principal(e[0], e[1], e[2], 0.5 * e[3], 0.5 * e[4], 0.5 * e[5], r.pstrain);
    return r;
}

namespace {

// The appended block: each array is a UInt64 byte count and its bytes.
class Appended {
public:
    template <typename T>
    std::uint64_t add(const std::vector<T>& v)
    {
        // The offset counts the 8-byte length before each earlier array: after ten doubles the
        // next one starts at 88. Only a pointer is kept, so the vector must stay alive and
        // unchanged until write.
        const std::uint64_t at = size_;
        parts_.push_back({v.data(), v.size() * sizeof(T)});
        size_ += sizeof(std::uint64_t) + v.size() * sizeof(T);
        return at;
    }
    void write(std::FILE* f, const std::string& path) const
    {
        // Writes in the order of the add calls, which the returned offsets depend on. An empty
        // array still gets its length.
        for (const Part& p : parts_) {
            const std::uint64_t n = p.bytes;
            if (std::fwrite(&n, sizeof n, 1, f) != 1 || (n && std::fwrite(p.data, 1, p.bytes, f) != p.bytes))
                write_error(path);
        }
    }

private:
    struct Part {
        const void* data;
        std::size_t bytes;
    };
    std::vector<Part> parts_;
    std::uint64_t size_ = 0;
};

}   // namespace

void write_vtu(const std::string& path, const Vtu& v)
{
    static_assert(sizeof(double) == 8, "Float64");
    const std::size_t npoints = v.points.size() / 3;
    // per_cell must be set by the caller; its default of 0 cannot be divided by.
    const std::size_t ncells = v.conn.size() / static_cast<std::size_t>(v.per_cell);
    std::vector<std::int64_t> offsets(ncells);
    // Each offset is the end of a cell's points in conn: 8, 16, 24 for hexahedra.
    for (std::size_t c = 0; c < ncells; ++c) offsets[c] = static_cast<std::int64_t>((c + 1) * v.per_cell);
    const std::vector<std::uint8_t> types(ncells, v.type);

    // All arrays are registered first, because the header names their offsets before any data is
    // written.
    Appended a;
    const std::uint64_t o_values = a.add(v.values);
    const std::uint64_t o_points = a.add(v.points);
    const std::uint64_t o_conn = a.add(v.conn);
    const std::uint64_t o_offsets = a.add(offsets);
    const std::uint64_t o_types = a.add(types);

    // Binary mode keeps the raw bytes from newline translation. They are written as they lie in
    // memory, so the host must be little-endian, as the header declares.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "gen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    const char* data = v.cell_data ? "CellData" : "PointData";
    std::fprintf(f,
                 "<?xml version=\"1.0\"?>\n"
                 "<VTKFile type=\"UnstructuredGrid\" version=\"1.0\" byte_order=\"LittleEndian\" "
                 "header_type=\"UInt64\">\n"
                 "  <UnstructuredGrid>\n"
                 "    <Piece NumberOfPoints=\"%zu\" NumberOfCells=\"%zu\">\n"
                 "      <%s Scalars=\"%s\">\n"
                 "        <DataArray type=\"Float64\" Name=\"%s\" format=\"appended\" offset=\"%llu\"/>\n"
                 "      </%s>\n"
                 "      <Points>\n"
                 "        <DataArray type=\"Float64\" NumberOfComponents=\"3\" format=\"appended\" "
                 "offset=\"%llu\"/>\n"
                 "      </Points>\n"
                 "      <Cells>\n"
                 "        <DataArray type=\"Int64\" Name=\"connectivity\" format=\"appended\" offset=\"%llu\"/>\n"
                 "        <DataArray type=\"Int64\" Name=\"offsets\" format=\"appended\" offset=\"%llu\"/>\n"
                 "        <DataArray type=\"UInt8\" Name=\"types\" format=\"appended\" offset=\"%llu\"/>\n"
                 "      </Cells>\n"
                 "    </Piece>\n"
                 "  </UnstructuredGrid>\n"
                 "  <AppendedData encoding=\"raw\">\n"
                 "   _",
                 npoints, ncells, data, v.name.c_str(), v.name.c_str(), static_cast<unsigned long long>(o_values), data,
                 static_cast<unsigned long long>(o_points), static_cast<unsigned long long>(o_conn),
                 static_cast<unsigned long long>(o_offsets), static_cast<unsigned long long>(o_types));
    // Must follow the underscore directly: offsets count from the byte after it.
    a.write(f, path);
    std::fprintf(f, "\n  </AppendedData>\n</VTKFile>\n");
    if (std::fclose(f) != 0) write_error(path);
}

}   // namespace gen
