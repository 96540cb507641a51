/*
 * Describes the plane quadrilateral to the shared engines: how its counts are taken, its blocks
 * sized and carved, its files read, and its results scaled, coloured and drawn as arrows. The
 * description is built once and holds functions and slot lookups instead of array addresses, so it
 * outlives a change of model. Counts come first, then memory and carving, then the reading, since
 * each depends on the one before. The arrow block waits for the load count, and the tails need the
 * offsets that qdset works out.
 */
#include "quad/quad_gr/qdmodel.h"

#include <climits>
#include <cstddef>
#include <cstdlib>

#include "common/arrows.h"
#include "common/body.h"
#include "common/colour_set.h"
#include "common/parameter.h"
#include "common/table_pieces.h"
#include "common/viewer_state.h"

namespace quad {

namespace {

using viewer::Quantity;

// The arrays the tables read.
enum Slot {
    // Indices into the model's slots; kSlots, kept last, is their number. A new entry also needs
    // its lookup in make_quad_model, or its slot stays null.
    kU,
    kUColor,
    kStressNode,
    kStrainNode,
    kStressColor,
    kStrainColor,
    kStressDiv,
    kStrainDiv,
    kUxDiv,
    kUyDiv,
    kSlots
};

// The five components of the plane results: their place in SDIM and
// ISDIM, their names, the panel line they light and the row bound from
// which a click in either column chooses them.
const viewer::ResultComponent kComponents[5] = {
    {offsetof(SDIM, xx), offsetof(ISDIM, xx), "xx", "XX", 29, 30},
    {offsetof(SDIM, yy), offsetof(ISDIM, yy), "yy", "YY", 30, 31},
    {offsetof(SDIM, xy), offsetof(ISDIM, xy), "xy", "XY", 31, 32},
    {offsetof(SDIM, I), offsetof(ISDIM, I), "I", "I", 34, 33},
    {offsetof(SDIM, II), offsetof(ISDIM, II), "II", "II", 35, 36},
};
// Their codes (the strains'; a stress is 9 above its strain) and keys.
const int kStrainCodes[5] = {1, 2, 4, 7, 8};
const unsigned char kStrainKeys[5] = {'1', '2', '3', '4', '5'};
const unsigned char kStressKeys[5] = {'!', '@', '#', '$', '%'};

// Builds the description of one strain or stress component. Each pair in the table names the
// strain first and the stress second, and the extremes are passed as byte addresses because
// kComponents gives byte offsets. For the xy stress (c 2) the code is 4 + 9 = 13 and the key is
// '#'.
Quantity result(bool strain, int c)
{
    auto bytes = [](SDIM* r) { return reinterpret_cast<char*>(r); };
    const viewer::ResultTable t = {sizeof(SDIM),
                                   viewer::BandKind::Corner,
                                   sizeof(ISTRESS),
                                   sizeof(ISDIM),
                                   {kStrainNode, kStressNode},
                                   {kStrainColor, kStressColor},
                                   {kStrainDiv, kStressDiv},
                                   {bytes(&min_strain), bytes(&min_stress)},
                                   {bytes(&max_strain), bytes(&max_stress)},
                                   {bytes(&del_strain), bytes(&del_stress)},
                                   {nullptr, nullptr},
                                   {nullptr, nullptr}};
    return viewer::result_quantity(t, strain, kComponents[c], c, kStrainCodes[c] + (strain ? 0 : 9),
                                   strain ? kStrainKeys[c] : kStressKeys[c]);
}

// Displacement x (d 0) or y: its lines 38 and 39 light their left cell,
// and a click in either column chooses it.
Quantity displacement(int d)
{
    Quantity q = viewer::xyz_displacement(d, kU, kUColor, kUxDiv, 2);
    q.line = 38 + d;
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.select[0] = q.select[1] = 38 + 2 * d;
    return q;
}

const char* const kCountNames[5] = {"number of elements", "number of nodes", "number of materials", "number of modes",
                                    "plane theory flag"};

void take_counts(const int* c)
{
    // The shared counts are taken first, because dof and sdof are worked out from numnp.
    viewer::take_four_counts(c);
    plane_stress_flag = c[4];
    dof = 2 * numnp;
    sdof = 2 * numnp;
}

// The largest block in records: the doubles or the ints.
long long largest_block(const int* c)
{
    // Worked in long long so that large counts do not overflow before they can be checked. The int
    // total must match the one in the memory step. With 1000 elements and 1100 nodes there are
    // 8302 ints and 8800 doubles, so the result is 8800.
    const long long e = c[0], n = c[1];
    const long long ints = 2 * n + 5 * e + n + 2;
    return 8 * n > ints ? 8 * n : ints;
}

// Divides the blocks among the model arrays; the offsets must add up to the sizes asked for in the
// memory step. With n 4 and e 1 the doubles start at 0, 8, 16 and 24 of 32. Of the 19 ints,
// connecter starts at 0, el_matl at 4, bc.force at 5, num_force at 10 and U_color at 11. The load
// and fix lists have n + 1 places, the extra one for the closing negative number.
void carve(bool)
{
    const int n = numnp, e = numel;
    coord = mem_double;
    coord0 = mem_double + 2 * n;
    force = mem_double + 4 * n;
    U = mem_double + 6 * n;

    connecter = mem_int;
    el_matl = mem_int + 4 * e;
    bc.force = mem_int + 5 * e;
    bc.num_force = mem_int + 5 * e + n + 1;
    U_color = mem_int + 5 * e + n + 2;
    // No separate array: an element's material number serves as its colour index, so writing one
    // changes the other.
    el_matl_color = el_matl;

    bc.fix = mem_XYI;
    bc.num_fix = mem_XYI + n + 1;
    stress_node = mem_SDIM;
    strain_node = mem_SDIM + n;
    matl_crtl = matl;

    // A data file has one set of coordinates, read into coord0. Sharing it lets code that uses
    // coord work unchanged, but a write through coord then alters coord0 as well.
    if (!post_flag) coord = coord0;
}

viewer::Model make_quad_model()
{
    viewer::Model m;
    m.prompt2 = "quad structural data? \n";
    m.suffix = ".oqd";
    m.view_file = "qdview.dat";
    m.counts.n = 5;
    m.counts.names = kCountNames;
    m.counts.mode = 3;
    m.counts.flags_from = 4;
    m.counts.take = take_counts;
    m.counts.element_numbers = 6;
    m.counts.node_numbers = 3;
    m.counts.material_numbers = 4;
    m.counts.largest_block = largest_block;
    m.geometry.nodes_per_element = 4;
    m.geometry.corners = 4;
    m.geometry.dims = 2;
    m.geometry.dof_per_node = 2;
    m.geometry.displacements = 2;
    m.shape = viewer::quadrilateral_shape();

    m.slots.assign(kSlots, nullptr);
    // current is given the address of the pointer variable, since carve moves these arrays with
    // each model; the scale arrays never move, so they use fixed.
    m.slots[kU] = viewer::current<&U>;
    m.slots[kUColor] = viewer::current<&U_color>;
    m.slots[kStressNode] = viewer::current<&stress_node>;
    m.slots[kStrainNode] = viewer::current<&strain_node>;
    m.slots[kStressColor] = viewer::current<&stress_color>;
    m.slots[kStrainColor] = viewer::current<&strain_color>;
    m.slots[kStressDiv] = viewer::fixed<&stress_div>;
    m.slots[kStrainDiv] = viewer::fixed<&strain_div>;
    m.slots[kUxDiv] = viewer::fixed<&Ux_div>;
    m.slots[kUyDiv] = viewer::fixed<&Uy_div>;

    for (int c = 0; c < 5; ++c) m.quantities.push_back(result(true, c));
    for (int c = 0; c < 5; ++c) m.quantities.push_back(result(false, c));
    for (int d = 0; d < 2; ++d) m.quantities.push_back(displacement(d));
    for (const Quantity& q : viewer::pick_quantities({&stress_flag, &strain_flag})) m.quantities.push_back(q);

    m.view_text = {"                            node\n", "                        el. gauss pt.\n", "  "};

    // The sizes mirror carve, and dof comes from take_counts, which must have run. The element
    // stress and strain blocks get a single record, as qdreader does not use them.
    m.memory = [](bool reload) {
        return (reload ? qdReGetMemory : qdMemory)(&mem_double, 8 * numnp, &mem_int, dof + 5 * numel + numnp + 2, &matl,
                                                   nmat, &mem_XYI, numnp + 2, &mem_SDIM, 2 * numnp, &strain, &stress,
                                                   1);
    };
    m.msg_memory = viewer::problem("qdMemory", "qdReGetMemory");
    m.memory_gr = [](bool reload, bool) {
        return (reload ? qdReGetMemory_gr : qdMemory_gr)(&strain_color, &stress_color, numel);
    };
    m.msg_memory_gr = viewer::problem("qdMemory_gr", "qdReGetMemory_gr");
    m.carve = carve;
    m.read_post = [](TextFile& f) {
        return qdreader(bc, connecter, coord, el_matl, force, matl, "", &f, stress, stress_node, U);
    };
    m.msg_reader = viewer::problem("qdreader", "qdreader");
    m.read_post_tail = [](TextFile& f) { return qdreader_gr(&f, strain_node, stress_node); };
    m.msg_reader_gr = viewer::problem("qdreader_gr", "qdreader_gr");
    // Differs from read_post in filling coord0, the undeformed coordinates, instead of coord.
    m.read_data = [](TextFile& f) {
        return qdreader(bc, connecter, coord0, el_matl, force, matl, "", &f, stress, stress_node, U);
    };
    m.msg_data_reader = m.msg_reader;
    // Can run only after the body is read, which sets *bc.num_force. The first half holds the
    // tails and the second the offsets: with 3 loads, force_vec has records 0 to 2 and force_vec0
    // records 3 to 5.
    m.memory2 = [](bool reload) {
        const int r = (reload ? qdReGetMemory2_gr : qdMemory2_gr)(&mem_XYF, 2 * *bc.num_force);
        force_vec = mem_XYF;
        force_vec0 = mem_XYF + *bc.num_force;
        return r;
    };
    m.msg_memory2 = viewer::problem("qdMemory2_gr", "qdReGetMemory2_gr");
    m.parameter = [] { return qdparameter(coord, strain_node, stress_node, U); };
    m.msg_parameter = viewer::problem("qdparameter", "qdparameter");
    m.set = [] {
        return qdset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U,
                     U_color);
    };
    m.msg_set = viewer::problem("qdset", "qdset");
    m.arrow_tails = arrow_tails;
    return m;
}

}   // namespace

// Built on the first call. qdparameter and qdset call this in turn, so make_quad_model may store
// them in the description but must not run them.
const viewer::Model& quad_model()
{
    static const viewer::Model m = make_quad_model();
    return m;
}

// Overwrites force_vec on each call, so the tails fit one shape at a time and must be worked out
// again when the other is drawn. The offsets in force_vec0 come from qdset and are reused.
void arrow_tails(bool undeformed)
{
    viewer::arrow_tails<2>(bc.force, *bc.num_force, undeformed ? coord0 : coord, force_vec0, force_vec);
}

}   // namespace quad

using namespace quad;

int qdreader_gr(TextFile* o1, SDIM* strain_node, SDIM* stress_node)
{
    using viewer::column;
    const viewer::RealColumn principal_stress[2] = {column(stress_node, &SDIM::I), column(stress_node, &SDIM::II)};
    const viewer::RealColumn strains[3] = {column(strain_node, &SDIM::xx), column(strain_node, &SDIM::yy),
                                           column(strain_node, &SDIM::xy)};
    const viewer::RealColumn principal_strain[2] = {column(strain_node, &SDIM::I), column(strain_node, &SDIM::II)};
    // t points to the local column arrays above, so the reading has to finish before this function
    // returns. The stream must stand where qdreader left it, just after the node stresses.
    viewer::ResultTail t;
    t.principal_stress = principal_stress;
    t.n_principal_stress = 2;
    t.strain = strains;
    t.n_strain = 3;
    t.principal_strain = principal_strain;
    t.n_principal_strain = 2;
    return viewer::read_result_tail(*o1, t);
}

int qdparameter(double* coord, SDIM* strain_node, SDIM* stress_node, double* U)
{
    // Binds the arguments to their slots, so the step works on the arrays passed in.
    return viewer::parameter(quad_model(), coord, U,
                             quad_model().arrays({{kStrainNode, strain_node}, {kStressNode, stress_node}, {kU, U}}));
}

void qdReGetparameter()
{
    viewer::reget_parameter(quad_model());
}

// The parameters hide the globals of the same names, so the body works on what the caller passes.
// It sets the colour bands first and then the arrow offsets; the tails are left to arrow_tails.
int qdset(BOUND bc, int* connecter, double* force, XYF* force_vec0, SDIM* strain_node, ISTRAIN* strain_color,
          SDIM* stress_node, ISTRESS* stress_color, double* U, int* U_color)
{
    viewer::Arrays a = quad_model().arrays({{kStrainNode, strain_node},
                                            {kStressNode, stress_node},
                                            {kU, U},
                                            {kStrainColor, strain_color},
                                            {kStressColor, stress_color},
                                            {kUColor, U_color}});
    viewer::colour_set(quad_model(), a, connecter);
    // Each arrow is nearly 3L long along its in-plane load.
    viewer::arrow_offsets<2>(bc.force, *bc.num_force, force, force_vec0);
    return 1;
}
