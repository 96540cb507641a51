// gen_truss: writes a lattice of bars as a truss data file and its post
// file, for the benchmarks.
//
//   gen_truss N DIR NAME              an N x N x N lattice: 3 N (N + 1)^2 bars
//   gen_truss NXxNYxNZ DIR NAME       NX x NY x NZ cells
//   gen_truss ... --no-post           the data file only
//   gen_truss ... --vtu               also DIR/NAME.vtu (for ParaView)
//
// Writes DIR/NAME and DIR/NAME.ots. The bars run along the grid lines of
// gen_brick's block, between neighbouring nodes; N = 69 gives 1,014,300
// bars. The base z = 0 is fixed and the top corners loaded as the brick's.
// The post file holds a displacement field at the nodes and each
// bar's axial strain and stress from its ends' displacements. The VTU file
// is the deformed lattice, lines with the bars' stress as cell data.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/gen_model.h"

namespace {

constexpr double kE = 200000.0;

// The block's displacement field with a spread that grows across the
// block, so that the bars along x and y carry stresses that vary as much as
// the bars along z.
void truss_displacement(const gen::Grid& g, double x, double y, double z, double u[3])
{
    gen::displacement(g, x, y, z, u);
    const double a = 0.001 * g.nz * g.h;
    const double xi = x / (g.nx * g.h) - 0.5, eta = y / (g.ny * g.h) - 0.5, zeta = z / (g.nz * g.h);
    u[0] += a * 0.5 * xi * xi * (0.5 + zeta);
    u[1] -= a * 0.5 * eta * eta * (0.5 + zeta);
}

struct Bar {
    long long a, b;
};

std::vector<Bar> bars(const gen::Grid& g)
{
    std::vector<Bar> v;
    v.reserve(static_cast<std::size_t>(3 * g.nodes()));
    for (int k = 0; k <= g.nz; ++k)
        for (int j = 0; j <= g.ny; ++j)
            for (int i = 0; i <= g.nx; ++i) {
                const long long n = g.node(i, j, k);
                if (i < g.nx) v.push_back({n, g.node(i + 1, j, k)});
                if (j < g.ny) v.push_back({n, g.node(i, j + 1, k)});
                if (k < g.nz) v.push_back({n, g.node(i, j, k + 1)});
            }
    return v;
}

void write_body(gen::Out& o, const gen::Grid& g, const std::vector<Bar>& b, bool post, std::vector<double>* points)
{
    char line[200];
    std::snprintf(line, sizeof line, "lattice of %d x %d x %d cells of bars, fixed at z = 0%s\n", g.nx, g.ny, g.nz,
                  post ? ", results" : "");
    o.text(line);
    std::snprintf(line, sizeof line, "%zu %lld 1 0\n", b.size(), g.nodes());
    o.text(line);
    o.text("matl no., E modulus, density, area\n");
    o.text("0 ");
    o.fix(kE);
    o.text(" 7.85e-9 1.0\n");
    o.text("el no., connectivity, matl no.\n");
    for (std::size_t e = 0; e < b.size(); ++e) {
        o.num(static_cast<long long>(e));
        o.ch(' ');
        o.num(b[e].a);
        o.ch(' ');
        o.num(b[e].b);
        o.text(" 0\n");
    }
    gen::write_grid_nodes(o, g, post, points, truss_displacement);
    gen::write_grid_lists(o, g, post, truss_displacement);
    o.text("element no. and stress\n");
}

}   // namespace

int main(int argc, char** argv)
{
    const gen::Options opt = gen::parse_options(argc, argv, "gen_truss N|NXxNYxNZ DIR NAME [--no-post] [--vtu]");
    gen::Grid g{};
    if (!gen::parse_size(opt.size, g)) {
        std::fprintf(stderr, "gen_truss: no size %s\n", opt.size);
        return 2;
    }
    g.h = 50.0 / std::max({g.nx, g.ny, g.nz});
    const std::vector<Bar> b = bars(g);
    const std::string& base = opt.base;
    {
        gen::Out o(base);
        write_body(o, g, b, false, nullptr);
        o.text("-10\n");
    }
    if (!opt.post) return 0;
    gen::Vtu v;
    {
        gen::Out o(base + ".ots");
        write_body(o, g, b, true, opt.vtu ? &v.points : nullptr);
        // Axial strain of a bar: its ends' relative displacement along it,
        // over its length.
        std::vector<double> strain(b.size());
        for (std::size_t e = 0; e < b.size(); ++e) {
            double pa[3], pb[3], ua[3], ub[3];
            const long long ends[2] = {b[e].a, b[e].b};
            double* ps[2] = {pa, pb};
            double* us[2] = {ua, ub};
            for (int s = 0; s < 2; ++s) {
                const long long n = ends[s];
                const int i = static_cast<int>(n % (g.nx + 1)), j = static_cast<int>((n / (g.nx + 1)) % (g.ny + 1)),
                          k = static_cast<int>(n / ((g.nx + 1LL) * (g.ny + 1)));
                ps[s][0] = i * g.h;
                ps[s][1] = j * g.h;
                ps[s][2] = k * g.h;
                truss_displacement(g, ps[s][0], ps[s][1], ps[s][2], us[s]);
            }
            double dot = 0, len2 = 0;
            for (int c = 0; c < 3; ++c) {
                const double d = pb[c] - pa[c];
                dot += (ub[c] - ua[c]) * d;
                len2 += d * d;
            }
            strain[e] = dot / len2;
        }
        if (opt.vtu) v.values.resize(b.size());
        for (std::size_t e = 0; e < b.size(); ++e) {
            o.num(static_cast<long long>(e));
            o.ch(' ');
            const double printed = o.sci(kE * strain[e]);
            if (opt.vtu) v.values[e] = printed;
            o.ch('\n');
        }
        o.text("-10\n");
        o.text("element no. and strain\n");
        for (std::size_t e = 0; e < b.size(); ++e) {
            o.num(static_cast<long long>(e));
            o.ch(' ');
            o.sci(strain[e]);
            o.ch('\n');
        }
        o.text("-10\n");
    }
    if (!opt.vtu) return 0;
    v.per_cell = 2;
    v.type = gen::kVtkLine;
    v.conn.reserve(2 * b.size());
    for (const Bar& x : b) v.conn.insert(v.conn.end(), {x.a, x.b});
    v.name = "stress_xx";
    v.cell_data = true;
    gen::write_vtu(base + ".vtu", v);
    return 0;
}
