// gen_brick: writes a block of bricks as a brick data file and its post
// file, for the benchmarks and the sample models.
//
//   gen_brick N DIR NAME              N x N x N bricks
//   gen_brick NXxNYxNZ DIR NAME       NX x NY x NZ bricks
//   gen_brick ... --no-post           the data file only
//
// Writes DIR/NAME (the data file) and DIR/NAME.obr (the post file), and
// nothing else. The block stands on the plane z = 0, where every node is
// fixed in x, y and z; a few nodes of its top face carry loads. The post
// file holds a smooth bending-like displacement field (deformed coordinates,
// and every node listed in the three prescribed lists with its computed
// displacement), the strains derived from it, the stresses of an isotropic
// material, and the principal values of both.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Buffered output with hand-made number formatting: a 100^3 model is about
// half a gigabyte of text.
class Out {
public:
    explicit Out(const std::string& path) : path_(path), buf_(kSize + 256)
    {
        f_ = std::fopen(path.c_str(), "w");
        if (!f_) {
            std::fprintf(stderr, "gen_brick: cannot write %s\n", path.c_str());
            std::exit(1);
        }
    }
    ~Out()
    {
        flush();
        if (std::fclose(f_) != 0) {
            std::fprintf(stderr, "gen_brick: error writing %s\n", path_.c_str());
            std::exit(1);
        }
    }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    void text(const char* s)
    {
        const std::size_t n = std::strlen(s);
        room(n);
        std::memcpy(buf_.data() + n_, s, n);
        n_ += n;
    }
    void ch(char c)
    {
        room(1);
        buf_[n_++] = c;
    }
    void num(long long v)
    {
        room(24);
        n_ = static_cast<std::size_t>(std::to_chars(buf_.data() + n_, buf_.data() + n_ + 24, v).ptr - buf_.data());
    }
    // "%.6e"
    void sci(double v)
    {
        room(32);
        if (v == 0.0) v = 0.0;   // no "-0.000000e+00"
        n_ = static_cast<std::size_t>(
            std::to_chars(buf_.data() + n_, buf_.data() + n_ + 32, v, std::chars_format::scientific, 6).ptr -
            buf_.data());
    }
    // "%.6f"
    void fix(double v)
    {
        room(48);
        if (std::fabs(v) < 5e-7) v = 0.0;
        n_ = static_cast<std::size_t>(
            std::to_chars(buf_.data() + n_, buf_.data() + n_ + 48, v, std::chars_format::fixed, 6).ptr - buf_.data());
    }

private:
    static constexpr std::size_t kSize = 8u << 20;
    void room(std::size_t n)
    {
        if (n_ + n > buf_.size()) flush();
    }
    void flush()
    {
        if (n_ && std::fwrite(buf_.data(), 1, n_, f_) != n_) {
            std::fprintf(stderr, "gen_brick: error writing %s\n", path_.c_str());
            std::exit(1);
        }
        n_ = 0;
    }

    std::string path_;
    std::FILE* f_;
    std::vector<char> buf_;
    std::size_t n_ = 0;
};

struct Grid {
    int nx, ny, nz;
    double h;   // edge of one brick
    long long nodes() const { return 1LL * (nx + 1) * (ny + 1) * (nz + 1); }
    long long elements() const { return 1LL * nx * ny * nz; }
    long long node(int i, int j, int k) const { return i + (nx + 1LL) * (j + (ny + 1LL) * k); }
};

struct Material {
    double E, nu, rho;
};
const Material kMaterials[2] = {{200000.0, 0.3, 7.85e-9}, {195000.0, 0.29, 7.9e-9}};

// Displacement at (x, y, z) of a block of height lz, width lx, depth ly,
// fixed at z = 0 and pushed sideways and down at the top: a bending shape
// with a little shear, spread and twist. Zero on the base.
void displacement(const Grid& g, double x, double y, double z, double u[3])
{
    const double lx = g.nx * g.h, ly = g.ny * g.h, lz = g.nz * g.h;
    const double a = 0.001 * lz;
    const double xi = x / lx - 0.5, eta = y / ly - 0.5, zeta = z / lz;
    u[0] = a * (0.5 * zeta * zeta * (3.0 - zeta) + 0.3 * zeta + 0.05 * xi * zeta);
    u[1] = a * (0.2 * zeta * zeta * eta + 0.05 * eta * zeta + 0.02 * (xi + 0.5) * zeta);
    u[2] = a * (-1.5 * xi * zeta * (2.0 - zeta) - 0.1 * zeta);
}

// Symmetric 3x3 eigenvalues, largest first.
void principal(double xx, double yy, double zz, double xy, double zx, double yz, double out[3])
{
    const double p1 = xy * xy + zx * zx + yz * yz;
    const double q = (xx + yy + zz) / 3.0;
    const double p2 = (xx - q) * (xx - q) + (yy - q) * (yy - q) + (zz - q) * (zz - q) + 2.0 * p1;
    const double p = std::sqrt(p2 / 6.0);
    if (p < 1e-300) {
        out[0] = out[1] = out[2] = q;
        return;
    }
    const double bxx = (xx - q) / p, byy = (yy - q) / p, bzz = (zz - q) / p;
    const double bxy = xy / p, bzx = zx / p, byz = yz / p;
    const double det = bxx * (byy * bzz - byz * byz) - bxy * (bxy * bzz - byz * bzx) + bzx * (bxy * byz - byy * bzx);
    const double r = std::clamp(det / 2.0, -1.0, 1.0);
    const double phi = std::acos(r) / 3.0;
    const double pi = 3.14159265358979323846;
    out[0] = q + 2.0 * p * std::cos(phi);
    out[2] = q + 2.0 * p * std::cos(phi + 2.0 * pi / 3.0);
    out[1] = 3.0 * q - out[0] - out[2];
    // Round-off noise of a vanishing value is shown as zero.
    const double scale = std::fabs(out[0]) + std::fabs(out[2]);
    for (int i = 0; i < 3; ++i)
        if (std::fabs(out[i]) < 1e-9 * scale) out[i] = 0.0;
}

struct NodeResult {
    double u[3];
    double strain[6];   // xx yy zz xy zx yz, engineering shear
    double stress[6];
    double pstrain[3], pstress[3];
};

NodeResult results_at(const Grid& g, double x, double y, double z)
{
    NodeResult r;
    displacement(g, x, y, z, r.u);
    // Gradient by central differences (the field is a low polynomial).
    const double d = 1e-4 * g.h;
    double grad[3][3];   // grad[i][j] = dU_i / dx_j
    for (int j = 0; j < 3; ++j) {
        double p[3] = {x, y, z}, m[3] = {x, y, z};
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
    e[3] = grad[0][1] + grad[1][0];
    e[4] = grad[2][0] + grad[0][2];
    e[5] = grad[1][2] + grad[2][1];
    const Material& m = kMaterials[0];
    const double lambda = m.E * m.nu / ((1.0 + m.nu) * (1.0 - 2.0 * m.nu));
    const double mu = m.E / (2.0 * (1.0 + m.nu));
    const double tr = e[0] + e[1] + e[2];
    double* s = r.stress;
    for (int i = 0; i < 3; ++i) s[i] = lambda * tr + 2.0 * mu * e[i];
    for (int i = 3; i < 6; ++i) s[i] = mu * e[i];
    principal(s[0], s[1], s[2], s[3], s[4], s[5], r.pstress);
    principal(e[0], e[1], e[2], 0.5 * e[3], 0.5 * e[4], 0.5 * e[5], r.pstrain);
    return r;
}

// Loaded nodes: the four corners and the middle of the top face.
std::vector<long long> load_nodes(const Grid& g)
{
    std::vector<long long> v = {g.node(0, 0, g.nz), g.node(g.nx, 0, g.nz), g.node(g.nx, g.ny, g.nz),
                                g.node(0, g.ny, g.nz), g.node(g.nx / 2, g.ny / 2, g.nz)};
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Everything up to and including the load list; post selects the post
// file's deformed coordinates and full prescribed lists.
void write_body(Out& o, const Grid& g, bool post)
{
    char title[160];
    std::snprintf(title, sizeof title, "block of %d x %d x %d bricks, fixed at z = 0%s\n", g.nx, g.ny, g.nz,
                  post ? ", results" : "");
    o.text(title);
    o.num(g.elements());
    o.ch(' ');
    o.num(g.nodes());
    o.text(" 2 0\n");

    o.text("matl no., E modulus, Poisson Ratio, density\n");
    for (int m = 0; m < 2; ++m) {
        o.num(m);
        o.ch(' ');
        o.fix(kMaterials[m].E);
        o.ch(' ');
        o.fix(kMaterials[m].nu);
        o.ch(' ');
        o.sci(kMaterials[m].rho);
        o.ch('\n');
    }

    // Corners 0-3 round the lower face, counter-clockwise seen from above,
    // 4-7 above them. The lower half of the block is material 0.
    o.text("el no., connectivity, matl no.\n");
    long long e = 0;
    for (int k = 0; k < g.nz; ++k)
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i) {
                const long long c[8] = {
                    g.node(i, j, k),     g.node(i + 1, j, k),     g.node(i + 1, j + 1, k),     g.node(i, j + 1, k),
                    g.node(i, j, k + 1), g.node(i + 1, j, k + 1), g.node(i + 1, j + 1, k + 1), g.node(i, j + 1, k + 1)};
                o.num(e++);
                for (long long n : c) {
                    o.ch(' ');
                    o.num(n);
                }
                o.text(2 * k < g.nz ? " 0\n" : " 1\n");
            }

    o.text("node no., coordinates\n");
    for (int k = 0; k <= g.nz; ++k)
        for (int j = 0; j <= g.ny; ++j)
            for (int i = 0; i <= g.nx; ++i) {
                const double x = i * g.h, y = j * g.h, z = k * g.h;
                double u[3] = {0, 0, 0};
                if (post) displacement(g, x, y, z, u);
                o.num(g.node(i, j, k));
                o.ch(' ');
                o.fix(x + u[0]);
                o.ch(' ');
                o.fix(y + u[1]);
                o.ch(' ');
                o.fix(z + u[2]);
                o.ch('\n');
            }

    // The data file fixes the base; the post file lists every node with
    // the displacement computed there.
    static const char* const heads[3] = {"prescribed displacement x: node  disp value\n",
                                         "prescribed displacement y: node  disp value\n",
                                         "prescribed displacement z: node  disp value\n"};
    for (int d = 0; d < 3; ++d) {
        o.text(heads[d]);
        const int kmax = post ? g.nz : 0;
        for (int k = 0; k <= kmax; ++k)
            for (int j = 0; j <= g.ny; ++j)
                for (int i = 0; i <= g.nx; ++i) {
                    double u[3] = {0, 0, 0};
                    if (post) displacement(g, i * g.h, j * g.h, k * g.h, u);
                    o.num(g.node(i, j, k));
                    o.ch(' ');
                    o.sci(u[d]);
                    o.ch('\n');
                }
        o.text("-10\n");
    }

    o.text("node with point load and load vector in x,y,z\n");
    for (long long n : load_nodes(g)) {
        o.num(n);
        o.text(" 20.0 0.0 -200.0\n");
    }
    o.text("-10\n");
}

void write_data(const std::string& path, const Grid& g)
{
    Out o(path);
    write_body(o, g, false);
    o.text("node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n");
    o.text("-10\n");
}

void write_post(const std::string& path, const Grid& g)
{
    Out o(path);
    write_body(o, g, true);
    std::vector<NodeResult> r(static_cast<std::size_t>(g.nodes()));
    for (int k = 0; k <= g.nz; ++k)
        for (int j = 0; j <= g.ny; ++j)
            for (int i = 0; i <= g.nx; ++i)
                r[static_cast<std::size_t>(g.node(i, j, k))] = results_at(g, i * g.h, j * g.h, k * g.h);

    auto list = [&](const char* head, auto values, int count) {
        o.text(head);
        for (std::size_t n = 0; n < r.size(); ++n) {
            const double* v = values(r[n]);
            o.num(static_cast<long long>(n));
            for (int c = 0; c < count; ++c) {
                o.ch(' ');
                o.sci(v[c]);
            }
            o.ch('\n');
        }
        o.text("-10\n");
    };
    list(
        "node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n", [](const NodeResult& x) { return x.stress; }, 6);
    list(
        "node no. with stress and principal stress I,II,III\n", [](const NodeResult& x) { return x.pstress; }, 3);
    list(
        "node no. with strain and strain vector xx,yy,zz,xy,zx,yz\n", [](const NodeResult& x) { return x.strain; }, 6);
    list(
        "node no. with strain and principal strain I,II,III\n", [](const NodeResult& x) { return x.pstrain; }, 3);
}

bool parse_size(const char* s, Grid& g)
{
    int a = 0, b = 0, c = 0;
    char tail = 0;
    if (std::sscanf(s, "%dx%dx%d%c", &a, &b, &c, &tail) == 3) {
        g.nx = a;
        g.ny = b;
        g.nz = c;
    } else if (std::sscanf(s, "%d%c", &a, &tail) == 1) {
        g.nx = g.ny = g.nz = a;
    } else {
        return false;
    }
    return g.nx > 0 && g.ny > 0 && g.nz > 0 && g.nx <= 1000 && g.ny <= 1000 && g.nz <= 1000 &&
           g.elements() <= 100000000;
}

}   // namespace

int main(int argc, char** argv)
{
    bool post = true;
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-post") == 0)
            post = false;
        else
            args.push_back(argv[i]);
    }
    Grid g{};
    if (args.size() != 3 || !parse_size(args[0], g)) {
        std::fprintf(stderr, "usage: gen_brick N|NXxNYxNZ DIR NAME [--no-post]\n");
        return 2;
    }
    // The longest side is 50 long, whatever the number of bricks.
    g.h = 50.0 / std::max({g.nx, g.ny, g.nz});
    const std::string base = std::string(args[1]) + "/" + args[2];
    write_data(base, g);
    if (post) write_post(base + ".obr", g);
    return 0;
}
