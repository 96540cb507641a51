// gen_shell: writes a square plate of four-node shells as a shell data file
// and its post file, for the benchmarks.
//
//   gen_shell N DIR NAME              N x N shells
//   gen_shell NXxNY DIR NAME          NX x NY shells
//   gen_shell ... --no-post           the data file only
//   gen_shell ... --vtu               also DIR/NAME.vtu (for ParaView)
//
// Writes DIR/NAME and DIR/NAME.osh. The plate lies in the plane z = 0, its
// longer side 50 long, 0.5 thick (the material's thickness: the files list
// no top nodes, the viewer builds the top surface). It is clamped along
// x = 0 (all five lists) and loaded along its far edge. The post file holds
// a cantilever's bending, a little twisted: deflections and rotations at
// every node, and the bending stresses, strains and principal values at
// both surfaces, tension on one, compression on the other. The VTU file is
// the deformed bottom surface, four-node quadrilaterals with the bottom
// nodes' stress xx.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/gen_model.h"

namespace {

constexpr double kThick = 0.5;
constexpr double kE = 200000.0, kNu = 0.3, kShear = 0.8333;

struct Plate {
    int nx, ny;
    double h;
    long long nodes() const { return (nx + 1LL) * (ny + 1LL); }
    long long node(int i, int j) const { return i + (nx + 1LL) * j; }
    double lx() const { return nx * h; }
    double ly() const { return ny * h; }
};

// Ux Uy Uz phi x phi y at (x, y): a tip-loaded cantilever's deflection with
// a twist, and its slopes.
void plate_u(const Plate& p, double x, double y, double u[5])
{
    const double a = 0.04 * p.lx();
    const double xi = x / p.lx(), eta = y / p.ly() - 0.5;
    const double shape = 0.5 * xi * xi * (3.0 - xi), dshape = 1.5 * xi * (2.0 - xi) / p.lx();
    const double twist = 1.0 + 0.4 * eta;
    u[0] = 0.0;
    u[1] = 0.0;
    u[2] = -a * shape * twist;
    u[3] = -a * shape * 0.4 / p.ly();   // dw/dy
    u[4] = a * dshape * twist;   // -dw/dx
}

struct Surface {
    double stress[5], pstress[2], strain[5], pstrain[2];   // xx yy xy zx yz; I II
};

void principal2(double xx, double yy, double xy, double out[2])
{
    const double c = 0.5 * (xx + yy), r = std::hypot(0.5 * (xx - yy), xy);
    out[0] = c + r;
    out[1] = c - r;
}

// The results at (x, y) on the surface of the given side (-1 bottom, +1
// top): bending stresses from the moment of the tip load, twisted, and the
// plane-stress strains.
Surface surface_at(const Plate& p, double x, double y, double side)
{
    Surface s;
    const double xi = x / p.lx(), eta = y / p.ly() - 0.5;
    const double b = 400.0 * (1.0 - xi) * (1.0 + 0.4 * eta);
    double* st = s.stress;
    st[0] = side * b;
    st[1] = side * (kNu * b + 30.0 * eta);
    st[2] = side * 40.0 * eta * (1.0 - xi);
    st[3] = 5.0 * (1.0 - eta * eta);
    st[4] = 2.0 * xi * eta;
    const double g = kE / (2.0 * (1.0 + kNu));
    double* e = s.strain;
    e[0] = (st[0] - kNu * st[1]) / kE;
    e[1] = (st[1] - kNu * st[0]) / kE;
    e[2] = st[2] / g;
    e[3] = st[3] / g;
    e[4] = st[4] / g;
    principal2(st[0], st[1], st[2], s.pstress);
    principal2(e[0], e[1], 0.5 * e[2], s.pstrain);
    return s;
}

void write_body(gen::Out& o, const Plate& p, bool post, std::vector<double>* points)
{
    char line[200];
    std::snprintf(line, sizeof line, "plate of %d x %d shells, clamped at x = 0%s\n", p.nx, p.ny,
                  post ? ", results" : "");
    o.text(line);
    std::snprintf(line, sizeof line, "%lld %lld 1 0 1\n", 1LL * p.nx * p.ny, p.nodes());
    o.text(line);
    o.text("matl no., E modulus, Poisson Ratio, density, shear fac., thickness\n");
    o.text("0 ");
    o.fix(kE);
    o.ch(' ');
    o.fix(kNu);
    o.text(" 7.8e-9 ");
    o.fix(kShear);
    o.ch(' ');
    o.fix(kThick);
    o.ch('\n');

    // Corners counter-clockwise seen from above: the top surface lies above.
    o.text("el no., connectivity, matl no.\n");
    long long e = 0;
    for (int j = 0; j < p.ny; ++j)
        for (int i = 0; i < p.nx; ++i) {
            const long long c[4] = {p.node(i, j), p.node(i + 1, j), p.node(i + 1, j + 1), p.node(i, j + 1)};
            o.num(e++);
            for (long long n : c) {
                o.ch(' ');
                o.num(n);
            }
            o.text(" 0\n");
        }

    o.text("node no., coordinates\n");
    if (points) points->resize(static_cast<std::size_t>(3 * p.nodes()));
    for (int j = 0; j <= p.ny; ++j)
        for (int i = 0; i <= p.nx; ++i) {
            double u[5] = {0, 0, 0, 0, 0};
            if (post) plate_u(p, i * p.h, j * p.h, u);
            const long long n = p.node(i, j);
            double q[3];
            o.num(n);
            o.ch(' ');
            q[0] = o.fix(i * p.h + u[0]);
            o.ch(' ');
            q[1] = o.fix(j * p.h + u[1]);
            o.ch(' ');
            q[2] = o.fix(u[2]);
            o.ch('\n');
            if (points) std::copy(q, q + 3, points->begin() + 3 * n);
        }

    // The data file clamps the edge x = 0; the post file lists every node
    // with its computed value.
    static const char* const heads[5] = {
        "prescribed displacement x: node  disp value\n", "prescribed displacement y: node  disp value\n",
        "prescribed displacement z: node  disp value\n", "prescribed angle phi x: node angle value\n",
        "prescribed angle phi y: node angle value\n"};
    for (int d = 0; d < 5; ++d) {
        o.text(heads[d]);
        for (int j = 0; j <= p.ny; ++j)
            for (int i = 0; i <= (post ? p.nx : 0); ++i) {
                double u[5] = {0, 0, 0, 0, 0};
                if (post) plate_u(p, i * p.h, j * p.h, u);
                o.num(p.node(i, j));
                o.ch(' ');
                o.sci(u[d]);
                o.ch('\n');
            }
        o.text("-10\n");
    }

    o.text("node with point load and load vector in x, y, z, phi x, phi y\n");
    std::vector<long long> loaded = {p.node(p.nx, 0), p.node(p.nx, p.ny / 2), p.node(p.nx, p.ny)};
    loaded.erase(std::unique(loaded.begin(), loaded.end()), loaded.end());
    for (long long n : loaded) {
        o.num(n);
        o.text(" 0.0 0.0 -10.0 0.0 0.0\n");
    }
    o.text("-10\n");
    o.text("node no. with stress and stress vector in xx,yy,xy,zx,yz\n");
}

void write_post(const std::string& path, const Plate& p, gen::Vtu* vtu)
{
    gen::Out o(path);
    write_body(o, p, true, vtu ? &vtu->points : nullptr);
    const long long np = p.nodes();
    std::vector<Surface> r(static_cast<std::size_t>(2 * np));
    for (int side = 0; side < 2; ++side)
        for (int j = 0; j <= p.ny; ++j)
            for (int i = 0; i <= p.nx; ++i)
                r[static_cast<std::size_t>(side * np + p.node(i, j))] =
                    surface_at(p, i * p.h, j * p.h, side ? 1.0 : -1.0);
    if (vtu) vtu->values.resize(static_cast<std::size_t>(np));
    // Each list of the surface nodes, bottom then top.
    auto list = [&](const char* head, auto values, int count, bool keep) {
        if (head) o.text(head);
        for (std::size_t s = 0; s < r.size(); ++s) {
            const double* x = values(r[s]);
            o.num(static_cast<long long>(s));
            for (int c = 0; c < count; ++c) {
                o.ch(' ');
                const double printed = o.sci(x[c]);
                if (keep && c == 0 && s < static_cast<std::size_t>(np)) vtu->values[s] = printed;
            }
            o.ch('\n');
        }
        o.text("-10\n");
    };
    list(
        nullptr, [](const Surface& s) { return s.stress; }, 5, vtu != nullptr);
    list(
        "node no. with principal stress I, II\n", [](const Surface& s) { return s.pstress; }, 2, false);
    list(
        "node no. with strain and strain vector in xx,yy,xy,zx,yz\n", [](const Surface& s) { return s.strain; }, 5,
        false);
    list(
        "node no. with principal strain I, II\n", [](const Surface& s) { return s.pstrain; }, 2, false);
}

}   // namespace

int main(int argc, char** argv)
{
    const gen::Options opt = gen::parse_options(argc, argv, "gen_shell N|NXxNY DIR NAME [--no-post] [--vtu]");
    gen::Grid g{};
    if (!gen::parse_size(opt.size, g, true)) {
        std::fprintf(stderr, "gen_shell: no size %s\n", opt.size);
        return 2;
    }
    const Plate p{g.nx, g.ny, 50.0 / std::max(g.nx, g.ny)};
    const std::string& base = opt.base;
    {
        gen::Out o(base);
        write_body(o, p, false, nullptr);
        o.text("-10\n");
    }
    if (!opt.post) return 0;
    gen::Vtu v;
    write_post(base + ".osh", p, opt.vtu ? &v : nullptr);
    if (!opt.vtu) return 0;
    v.per_cell = 4;
    v.type = gen::kVtkQuad;
    v.conn.reserve(static_cast<std::size_t>(4LL * p.nx * p.ny));
    for (int j = 0; j < p.ny; ++j)
        for (int i = 0; i < p.nx; ++i)
            v.conn.insert(v.conn.end(), {p.node(i, j), p.node(i + 1, j), p.node(i + 1, j + 1), p.node(i, j + 1)});
    v.name = "stress_xx";
    gen::write_vtu(base + ".vtu", v);
    return 0;
}
