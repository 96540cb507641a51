// The quantity table of every viewer whose node results are the brick's
// records: nine strains, nine stresses, three displacements and the picks.
#include <cstddef>
#include <memory>
#include <string>

#include "brick/brick_gr/brpieces.h"
#include "common/table_pieces.h"
#include "common/viewer_state.h"

namespace brick {

namespace {

using viewer::BandKind;
using viewer::Box;
using viewer::Field;
using viewer::Quantity;
using viewer::ValueKind;

// The nine components of a solid's results: their place in SDIM and ISDIM,
// their name in captions and labels, and the panel line and row bound that
// choose them.
const viewer::ResultComponent kComponents[9] = {
    {offsetof(SDIM, xx), offsetof(ISDIM, xx), "xx", "XX", 29, 30},
    {offsetof(SDIM, yy), offsetof(ISDIM, yy), "yy", "YY", 30, 31},
    {offsetof(SDIM, zz), offsetof(ISDIM, zz), "zz", "ZZ", 31, 32},
    {offsetof(SDIM, xy), offsetof(ISDIM, xy), "xy", "XY", 32, 33},
    {offsetof(SDIM, zx), offsetof(ISDIM, zx), "zx", "ZX", 33, 34},
    {offsetof(SDIM, yz), offsetof(ISDIM, yz), "yz", "YZ", 34, 35},
    {offsetof(SDIM, I), offsetof(ISDIM, I), "I", "I", 37, 36},
    {offsetof(SDIM, II), offsetof(ISDIM, II), "II", "II", 38, 39},
    {offsetof(SDIM, III), offsetof(ISDIM, III), "III", "III", 39, 40},
};

// The colour keys of the strains and stresses: the code is the position plus one.
constexpr char kColourKeys[] = "123456789!@#$%^&*(";

Quantity result(bool strain, int c, const SolidBands& bands, const SolidScales& s)
{
    auto bytes = [](SDIM* r) { return reinterpret_cast<char*>(r); };
    const viewer::ResultTable t = {sizeof(SDIM),
                                   bands.kind,
                                   bands.record,
                                   bands.corner,
                                   {kStrainNode, kStressNode},
                                   {kStrainColor, kStressColor},
                                   {kStrainDiv, kStressDiv},
                                   {bytes(s.min_strain), bytes(s.min_stress)},
                                   {bytes(s.max_strain), bytes(s.max_stress)},
                                   {bytes(s.del_strain), bytes(s.del_stress)},
                                   {s.min_strain_node, s.min_stress_node},
                                   {s.max_strain_node, s.max_stress_node}};
    const int code = (strain ? 1 : 10) + c;
    return viewer::result_quantity(t, strain, kComponents[c], c, code,
                                   static_cast<unsigned char>(kColourKeys[code - 1]));
}

Quantity displacement(int d, const SolidScales& s)
{
    static const int bounds[3] = {42, 44, 45};
    Quantity q = viewer::xyz_displacement(d, kU, kUColor, kUxDiv);
    q.node_min = s.node_U[0][d];
    q.node_max = s.node_U[1][d];
    q.line = 42 + d;
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.select[0] = q.select[1] = bounds[d];
    return q;
}

}   // namespace

std::vector<Quantity> solid_quantities(const SolidBands& bands, const SolidScales& scales)
{
    std::vector<Quantity> q;
    for (int c = 0; c < 9; ++c) q.push_back(result(true, c, bands, scales));
    for (int c = 0; c < 9; ++c) q.push_back(result(false, c, bands, scales));
    for (int d = 0; d < 3; ++d) q.push_back(displacement(d, scales));
    for (int code = 30; code <= 32; ++code) q.push_back(viewer::pick_quantity(code, {&stress_flag, &strain_flag}));
    return q;
}

}   // namespace brick
