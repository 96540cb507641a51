// gen_brick: writes a block of bricks as a brick data file and its post
// file, for the benchmarks and the sample models.
//
//   gen_brick N DIR NAME              N x N x N bricks
//   gen_brick NXxNYxNZ DIR NAME       NX x NY x NZ bricks
//   gen_brick ... --no-post           the data file only
//   gen_brick ... --vtu               also DIR/NAME.vtu (for ParaView)
//
// Writes DIR/NAME (the data file) and DIR/NAME.obr (the post file), and
// nothing else but the VTU file when asked. The block stands on the plane
// z = 0, where every node is fixed in x, y and z; a few nodes of its top
// face carry loads. The post file holds a smooth bending-like displacement
// field (deformed coordinates, and every node listed in the three
// prescribed lists with its computed displacement), the strains derived
// from it, the stresses of an isotropic material, and the principal values
// of both. The VTU file is the deformed block with the nodes' stress xx.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/gen_model.h"

int main(int argc, char** argv)
{
    const gen::Options opt = gen::parse_options(argc, argv, "gen_brick N|NXxNYxNZ DIR NAME [--no-post] [--vtu]");
    gen::Solid s{};
    gen::Grid& g = s.g;
    if (!gen::parse_size(opt.size, g)) {
        std::fprintf(stderr, "gen_brick: no size %s\n", opt.size);
        return 2;
    }
    g.h = 50.0 / std::max({g.nx, g.ny, g.nz});
    char title[120];
    std::snprintf(title, sizeof title, "block of %d x %d x %d bricks", g.nx, g.ny, g.nz);
    s.title = title;
    s.per_cell = 8;
    s.type = gen::kVtkHexahedron;
    s.conn.reserve(static_cast<std::size_t>(8 * g.elements()));
    s.matl.reserve(static_cast<std::size_t>(g.elements()));
    // Corners 0-3 round the lower face, counter-clockwise seen from above,
    // 4-7 above them. The lower half of the block is material 0.
    for (int k = 0; k < g.nz; ++k)
        for (int j = 0; j < g.ny; ++j)
            for (int i = 0; i < g.nx; ++i) {
                const long long c[8] = {
                    g.node(i, j, k),     g.node(i + 1, j, k),     g.node(i + 1, j + 1, k),     g.node(i, j + 1, k),
                    g.node(i, j, k + 1), g.node(i + 1, j, k + 1), g.node(i + 1, j + 1, k + 1), g.node(i, j + 1, k + 1)};
                s.conn.insert(s.conn.end(), c, c + 8);
                s.matl.push_back(2 * k < g.nz ? 0 : 1);
            }
    gen::write_solid(opt.base, ".obr", s, opt.post, opt.vtu);
    return 0;
}
