// gen_tetra: writes a block of tetrahedra as a tetrahedron data file and its
// post file, for the benchmarks.
//
//   gen_tetra N DIR NAME              N x N x N cubes of six tetrahedra
//   gen_tetra NXxNYxNZ DIR NAME       NX x NY x NZ cubes
//   gen_tetra ... --no-post           the data file only
//   gen_tetra ... --vtu               also DIR/NAME.vtu (for ParaView)
//
// Writes DIR/NAME and DIR/NAME.ote. The model is gen_brick's block, with
// its fixed base, loads and results at the nodes, each cube split into six
// tetrahedra round its diagonal from corner (0,0,0) to (1,1,1). Every cube
// is split the same way, so neighbouring tetrahedra share whole faces.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/gen_model.h"

int main(int argc, char** argv)
{
    const gen::Options opt = gen::parse_options(argc, argv, "gen_tetra N|NXxNYxNZ DIR NAME [--no-post] [--vtu]");
    gen::Solid s{};
    gen::Grid& g = s.g;
    if (!gen::parse_size(opt.size, g) || 6 * g.elements() > 100000000) {
        std::fprintf(stderr, "gen_tetra: no size %s\n", opt.size);
        return 2;
    }
    g.h = 50.0 / std::max({g.nx, g.ny, g.nz});
    char title[120];
    std::snprintf(title, sizeof title, "block of %d x %d x %d cubes of six tetrahedra", g.nx, g.ny, g.nz);
    s.title = title;
    s.per_cell = 4;
    s.type = gen::kVtkTetra;
    s.conn.reserve(static_cast<std::size_t>(24 * g.elements()));
    s.matl.reserve(static_cast<std::size_t>(6 * g.elements()));
    // The six paths from corner (0,0,0) to (1,1,1) along the axes, one
    // tetrahedron each.
    static const int axes[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int k = 0; k < g.nz; ++k)
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i)
                for (const auto& path : axes) {
                    int at[3] = {i, j, k};
                    int p[4][3];
                    std::copy(at, at + 3, p[0]);
                    for (int step = 0; step < 3; ++step) {
                        ++at[path[step]];
                        std::copy(at, at + 3, p[step + 1]);
                    }
                    // Corners 0 1 2 counter-clockwise seen from corner 3:
                    // an odd path is turned by swapping two corners.
                    const int a[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
                    const int b[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
                    const int c[3] = {p[3][0] - p[0][0], p[3][1] - p[0][1], p[3][2] - p[0][2]};
                    const int det = a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                                    a[2] * (b[0] * c[1] - b[1] * c[0]);
                    if (det < 0) std::swap(p[1], p[2]);
                    for (const auto& q : p) s.conn.push_back(static_cast<int>(g.node(q[0], q[1], q[2])));
                    s.matl.push_back(2 * k < g.nz ? 0 : 1);
                }
    gen::write_solid(opt.base, ".ote", s, opt.post, opt.vtu);
    return 0;
}
