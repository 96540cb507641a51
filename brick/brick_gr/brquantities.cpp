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

// The nine components of a solid's results: their member, their name in
// captions and labels, and the panel line and row bound that choose them.
struct Component {
    double SDIM::*value;
    std::size_t offset;   // of the member in SDIM (and its band in ISDIM)
    std::size_t band_offset;
    const char* lower;   // "xx"
    const char* upper;   // "XX"
    int line;
    int bound;
};
const Component kComponents[9] = {
    {&SDIM::xx, offsetof(SDIM, xx), offsetof(ISDIM, xx), "xx", "XX", 29, 30},
    {&SDIM::yy, offsetof(SDIM, yy), offsetof(ISDIM, yy), "yy", "YY", 30, 31},
    {&SDIM::zz, offsetof(SDIM, zz), offsetof(ISDIM, zz), "zz", "ZZ", 31, 32},
    {&SDIM::xy, offsetof(SDIM, xy), offsetof(ISDIM, xy), "xy", "XY", 32, 33},
    {&SDIM::zx, offsetof(SDIM, zx), offsetof(ISDIM, zx), "zx", "ZX", 33, 34},
    {&SDIM::yz, offsetof(SDIM, yz), offsetof(ISDIM, yz), "yz", "YZ", 34, 35},
    {&SDIM::I, offsetof(SDIM, I), offsetof(ISDIM, I), "I", "I", 37, 36},
    {&SDIM::II, offsetof(SDIM, II), offsetof(ISDIM, II), "II", "II", 38, 39},
    {&SDIM::III, offsetof(SDIM, III), offsetof(ISDIM, III), "III", "III", 39, 40},
};

// The colour keys: the code is the position plus one.
constexpr char kColourKeys[] = "123456789!@#$%^&*(0-=";

// Texts that live as long as the program.
const char* keep(const std::string& s)
{
    static std::vector<std::unique_ptr<std::string>> texts;
    texts.push_back(std::make_unique<std::string>(s));
    return texts.back()->c_str();
}

Quantity result(bool strain, int c, const SolidBands& bands, const SolidScales& s)
{
    const Component& k = kComponents[c];
    const char* kind = strain ? "strain" : "stress";
    Quantity q;
    q.code = (strain ? 1 : 10) + c;
    q.key = static_cast<unsigned char>(kColourKeys[q.code - 1]);
    q.shows = keep(std::string(kind) + " " + k.lower);
    q.caption = keep(std::string(kind) + " " + k.upper);
    q.bands.kind = bands.kind;
    q.bands.field = Field{strain ? kStrainColor : kStressColor, bands.record, k.band_offset};
    q.bands.corner_stride = bands.corner;
    q.values_kind = ValueKind::Node;
    q.values = Field{strain ? kStrainNode : kStressNode, sizeof(SDIM), k.offset};
    SDIM& min = *(strain ? s.min_strain : s.min_stress);
    SDIM& max = *(strain ? s.max_strain : s.max_stress);
    SDIM& del = *(strain ? s.del_strain : s.del_stress);
    q.min = &(min.*k.value);
    q.max = &(max.*k.value);
    q.del = &(del.*k.value);
    q.div = Field{strain ? kStrainDiv : kStressDiv, sizeof(SDIM), k.offset};
    int* node_min = strain ? s.min_strain_node : s.min_stress_node;
    int* node_max = strain ? s.max_strain_node : s.max_stress_node;
    q.node_min = node_min ? node_min + c : nullptr;
    q.node_max = node_max ? node_max + c : nullptr;
    q.block = strain ? 3 : 2;
    q.label = q.shows;
    q.line = k.line;
    q.flags[0] = {&stress_flag, strain ? 0 : 1};
    q.flags[1] = {&strain_flag, strain ? 1 : 0};
    q.select[strain ? 1 : 0] = k.bound;
    return q;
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
