#include "brick/brick_gr/brmodel.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "common/colour_set.h"
#include "common/normals.h"
#include "common/parameter.h"
#include "common/viewer_state.h"

namespace brick {

namespace {

using viewer::BandKind;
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

Quantity result(bool strain, int c, const SolidBands& bands)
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
    SDIM& min = strain ? min_strain : min_stress;
    SDIM& max = strain ? max_strain : max_stress;
    SDIM& del = strain ? del_strain : del_stress;
    q.min = &(min.*k.value);
    q.max = &(max.*k.value);
    q.del = &(del.*k.value);
    q.div = Field{strain ? kStrainDiv : kStressDiv, sizeof(SDIM), k.offset};
    q.node_min = &(strain ? min_strain_node : min_stress_node)[c];
    q.node_max = &(strain ? max_strain_node : max_stress_node)[c];
    q.block = strain ? 3 : 2;
    q.label = q.shows;
    q.line = k.line;
    q.flags[0] = {&stress_flag, strain ? 0 : 1};
    q.flags[1] = {&strain_flag, strain ? 1 : 0};
    q.select[strain ? 1 : 0] = k.bound;
    return q;
}

Quantity displacement(int d)
{
    static double* const mins[3] = {&min_Ux, &min_Uy, &min_Uz};
    static double* const maxs[3] = {&max_Ux, &max_Uy, &max_Uz};
    static double* const dels[3] = {&del_Ux, &del_Uy, &del_Uz};
    static int* const node_mins[3] = {&node_Ux_min, &node_Uy_min, &node_Uz_min};
    static int* const node_maxs[3] = {&node_Ux_max, &node_Uy_max, &node_Uz_max};
    static const int bounds[3] = {42, 44, 45};
    Quantity q;
    q.code = 19 + d;
    q.key = static_cast<unsigned char>(kColourKeys[q.code - 1]);
    q.shows = keep(std::string("displacement ") + "xyz"[d]);
    q.caption = keep(std::string("disp ") + "XYZ"[d]);
    q.bands.kind = BandKind::Dof;
    q.bands.field = KORVAT_STRIDED(kUColor, int, 3, d);
    q.values_kind = ValueKind::Dof;
    q.values = KORVAT_STRIDED(kU, double, 3, d);
    q.min = mins[d];
    q.max = maxs[d];
    q.del = dels[d];
    q.div = Field{kUxDiv + d, sizeof(double), 0};
    q.node_min = node_mins[d];
    q.node_max = node_maxs[d];
    q.rescaled = true;
    q.block = 1;
    q.label = keep(std::string("displacement U") + "xyz"[d]);
    q.line = 42 + d;
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.select[0] = q.select[1] = bounds[d];
    return q;
}

// The largest block of a solid model, in records: its ints, its doubles
// and its corner entries must stay within the range of int.
template <int corners>
long long solid_block(const int* c)
{
    const long long e = c[0], n = c[1];
    long long most = (corners + 1) * e + n + 2 + 3 * n;
    if (12 * n > most) most = 12 * n;
    if (corners * e > most) most = corners * e;
    return most;
}

void take_counts(const int* c)
{
    viewer::take_four_counts(c);
    dof = sdof = 3 * numnp;
}

int tail(TextFile& f)
{
    return viewer::read_solid_tail(f, solid_tail(strain_node, stress_node));
}

}   // namespace

viewer::Model solid_model(int corners, const SolidBands& bands, const char* prefix)
{
    viewer::Model m;
    m.counts.n = 4;
    m.counts.names = viewer::kFourCountNames;
    m.counts.mode = 3;
    m.counts.take = take_counts;
    m.counts.element_numbers = corners + 2;
    m.counts.node_numbers = 4;
    m.counts.material_numbers = 4;
    m.counts.largest_block = corners == 8 ? solid_block<8> : corners == 6 ? solid_block<6> : solid_block<4>;
    m.geometry.nodes_per_element = corners;
    m.geometry.corners = corners;

    m.slots.assign(kSlots, nullptr);
    m.slots[kU] = viewer::current<&U>;
    m.slots[kUColor] = viewer::current<&U_color>;
    m.slots[kStressNode] = viewer::current<&stress_node>;
    m.slots[kStrainNode] = viewer::current<&strain_node>;
    m.slots[kStressDiv] = viewer::fixed<&stress_div>;
    m.slots[kStrainDiv] = viewer::fixed<&strain_div>;
    m.slots[kUxDiv] = viewer::fixed<&Ux_div>;
    m.slots[kUyDiv] = viewer::fixed<&Uy_div>;
    m.slots[kUzDiv] = viewer::fixed<&Uz_div>;

    for (int c = 0; c < 9; ++c) m.quantities.push_back(result(true, c, bands));
    for (int c = 0; c < 9; ++c) m.quantities.push_back(result(false, c, bands));
    for (int d = 0; d < 3; ++d) m.quantities.push_back(displacement(d));
    for (const Quantity& q : viewer::pick_quantities({&stress_flag, &strain_flag})) m.quantities.push_back(q);

    static const char* const kNodeTitle = "                            node\n";
    m.view_text = {kNodeTitle, kNodeTitle, "  "};
    m.normal_slot = kNorm;
    m.normal_slot0 = kNorm0;

    const std::string p = prefix;
    m.msg_memory = viewer::problem(p + "Memory", p + "ReGetMemory");
    m.msg_memory_gr = viewer::problem(p + "Memory_gr", p + "ReGetMemory_gr");
    m.msg_reader = viewer::problem(p + "reader", p + "reader");
    m.msg_reader_gr = viewer::problem(p + "reader_gr", p + "reader_gr");
    m.msg_data_reader = m.msg_reader;
    m.msg_surface = viewer::problem(p + "ConnectSurfreader", p + "ConnectSurfreader");
    m.msg_memory2 = viewer::problem(p + "Memory2_gr", p + "ReGetMemory2_gr");
    m.msg_parameter = viewer::problem(p + "parameter", p + "parameter");
    m.msg_set = viewer::problem(p + "set", p + "set");

    m.read_post_tail = tail;
    m.memory2 = [](bool reload) {
        const int r = (reload ? brReGetMemory2_gr : brMemory2_gr)(&mem_XYZF, 2 * *bc.num_force);
        force_vec = mem_XYZF;
        force_vec0 = mem_XYZF + *bc.num_force;
        return r;
    };
    m.arrow_tails = arrow_tails;
    return m;
}

void carve_solid(int corners)
{
    const int n = numnp, e = numel;
    coord = mem_double;
    coord0 = mem_double + sdof;
    force = mem_double + 2 * sdof;
    U = mem_double + 2 * sdof + dof;
    matl_crtl = matl;

    connecter = mem_int;
    el_matl = mem_int + corners * e;
    bc.force = mem_int + (corners + 1) * e;
    bc.num_force = mem_int + (corners + 1) * e + n + 1;
    U_color = mem_int + (corners + 1) * e + n + 2;
    el_matl_color = el_matl;

    bc.fix = mem_XYZI;
    bc.num_fix = mem_XYZI + n + 1;

    if (!post_flag) coord = coord0;
}

int solid_parameter(const viewer::Model& m, double* coord, SDIM* strain_node, SDIM* stress_node, double* U)
{
    viewer::Arrays a = m.arrays();
    a.at[kStrainNode] = reinterpret_cast<char*>(strain_node);
    a.at[kStressNode] = reinterpret_cast<char*>(stress_node);
    a.at[kU] = reinterpret_cast<char*>(U);
    return viewer::parameter(m, coord, U, a);
}

int solid_set(const viewer::Model& m, BOUND bc, int* connecter, double* force, XYZF* force_vec0, SDIM* strain_node,
              void* strain_color, SDIM* stress_node, void* stress_color, double* U, int* U_color)
{
    viewer::Arrays a = m.arrays();
    a.at[kStrainNode] = reinterpret_cast<char*>(strain_node);
    a.at[kStressNode] = reinterpret_cast<char*>(stress_node);
    a.at[kStrainColor] = static_cast<char*>(strain_color);
    a.at[kStressColor] = static_cast<char*>(stress_color);
    a.at[kU] = reinterpret_cast<char*>(U);
    a.at[kUColor] = reinterpret_cast<char*>(U_color);
    viewer::colour_set(m, a, connecter);

    // Every load arrow has the length 3 * AxisLength_max, whatever the load.
    for (int i = 0; i < *bc.num_force; ++i) {
        const int node = bc.force[i];
        const double fx = force[3 * node], fy = force[3 * node + 1], fz = force[3 * node + 2];
        const double length = std::sqrt(fx * fx + fy * fy + fz * fz + 1e-20);
        force_vec0[i].x = fx * 3 * AxisLength_max / length;
        force_vec0[i].y = fy * 3 * AxisLength_max / length;
        force_vec0[i].z = fz * 3 * AxisLength_max / length;
    }
    return 1;
}

void arrow_tails(bool undeformed)
{
    const double* xyz = undeformed ? coord0 : coord;
    for (int i = 0; i < *bc.num_force; ++i) {
        const double* p = xyz + 3 * bc.force[i];
        force_vec[i].x = p[0] - force_vec0[i].x;
        force_vec[i].y = p[1] - force_vec0[i].y;
        force_vec[i].z = p[2] - force_vec0[i].z;
    }
}

// ---- The brick ----

namespace {

// Corners c0 c1 c2 c3 around one face and c4 c5 c6 c7 around the opposite
// one in the same sense: every triangle and loop then runs counter-clockwise
// seen from outside.
viewer::Shape brick_shape()
{
    viewer::Shape s;
    s.ntri = 12;
    const int tri[12][3] = {{1, 0, 2}, {3, 2, 0}, {1, 5, 0}, {4, 0, 5}, {1, 2, 5}, {6, 5, 2},
                            {7, 6, 3}, {2, 3, 6}, {7, 3, 4}, {0, 4, 3}, {5, 6, 4}, {7, 4, 6}};
    const int loop[6][4] = {{3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5}, {7, 6, 2, 3}, {3, 0, 4, 7}, {4, 5, 6, 7}};
    for (int k = 0; k < 12; ++k)
        for (int v = 0; v < 3; ++v) s.tri[k][v] = tri[k][v];
    s.nloop = 6;
    for (int l = 0; l < 6; ++l) {
        s.loop_len[l] = 4;
        for (int v = 0; v < 4; ++v) s.loop[l][v] = loop[l][v];
    }
    return s;
}

viewer::Model make_brick_model()
{
    viewer::Model m = solid_model(8, SolidBands{BandKind::Corner, sizeof(ISTRESS), sizeof(ISDIM)}, "br");
    m.prompt2 = "brick structural data? \n";
    m.suffix = ".obr";
    m.view_file = "brview.dat";
    m.shape = brick_shape();
    m.slots[kStressColor] = viewer::current<&stress_color>;
    m.slots[kStrainColor] = viewer::current<&strain_color>;
    m.slots[kNorm] = viewer::current<&norm>;
    m.slots[kNorm0] = viewer::current<&norm0>;
    m.normal_stride = sizeof(NORM);
    m.memory = [](bool reload) {
        return (reload ? brReGetMemory : brMemory)(&mem_double, 2 * (sdof + dof), &mem_int, 9 * numel + numnp + 2 + dof,
                                                   &matl, nmat, &mem_XYZI, numnp + 2, &mem_SDIM, 2 * numnp);
    };
    m.memory_gr = [](bool reload, bool both) {
        return (reload ? brReGetMemory_gr : brMemory_gr)(&strain_color, &stress_color, &mem_NORM, numel,
                                                         both ? 2 * numel : numel);
    };
    m.carve = [](bool both) {
        carve_solid(8);
        stress_node = mem_SDIM;
        strain_node = mem_SDIM + numnp;
        norm = mem_NORM;
        norm0 = both ? mem_NORM + numel : mem_NORM;
    };
    m.read_post = [](TextFile& f) { return brreader(bc, connecter, coord, el_matl, force, matl, &f, stress_node, U); };
    m.read_data = [](TextFile& f) { return brreader(bc, connecter, coord0, el_matl, force, matl, &f, stress_node, U); };
    m.read_surface = [](const std::string& name) { return brConnectSurfreader(connecter, el_matl, name); };
    m.normals = [](bool undeformed) {
        return undeformed ? brnormal_vectors(connecter, coord0, norm0) : brnormal_vectors(connecter, coord, norm);
    };
    m.parameter = [] { return brparameter(coord, strain_node, stress_node, U); };
    m.set = [] {
        return brset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U,
                     U_color);
    };
    return m;
}

}   // namespace

const viewer::Model& brick_model()
{
    static const viewer::Model m = make_brick_model();
    return m;
}

}   // namespace brick

using namespace brick;

int brreader_gr(TextFile* o1, SDIM* strain_node, SDIM* stress_node)
{
    return viewer::read_solid_tail(*o1, solid_tail(strain_node, stress_node));
}

int brConnectSurfreader(int* connecter, int* el_matl, const std::string& name)
{
    return viewer::read_surface(8, connecter, el_matl, name);
}

int brnormal_vectors(int* connecter, double* coord, NORM* norm)
{
    return viewer::face_normals(brick_model(), connecter, coord, reinterpret_cast<char*>(norm));
}

int brparameter(double* coord, SDIM* strain_node, SDIM* stress_node, double* U)
{
    return solid_parameter(brick_model(), coord, strain_node, stress_node, U);
}

void brReGetparameter()
{
    viewer::reget_parameter(brick_model());
}

int brset(BOUND bc, int* connecter, double* force, XYZF* force_vec0, SDIM* strain_node, ISTRAIN* strain_color,
          SDIM* stress_node, ISTRESS* stress_color, double* U, int* U_color)
{
    return solid_set(brick_model(), bc, connecter, force, force_vec0, strain_node, strain_color, stress_node,
                     stress_color, U, U_color);
}
