/*
 * Describes the thermal brick viewer to the common viewer code as one viewer::Model: a table of
 * counts, array slots, drawable quantities and callbacks for memory, reading, normals and scaling.
 * The callbacks work on the thermal globals and the viewer state, so their order matters:
 * take_counts sets the numbers that sofmf and sofmi turn into block sizes, carve then cuts the
 * blocks into named arrays, and only after that can the readers fill them. br2parameter and br2set
 * are called through the model and in turn pass it to the common code.
 */
#include "brick/brick2/br2model.h"

#include <algorithm>

#include "brick/brick/brbc.h"
#include "brick/brick/brmemory_gr.h"
#include "common/arrows.h"
#include "common/colour_set.h"
#include "common/parameter.h"
#include "common/viewer_state.h"

namespace thermal {

namespace {

using viewer::BandKind;
using viewer::Field;
using viewer::Quantity;
using viewer::ValueKind;

// The order is that of the count line and of the indices in take_counts; the last two entries are
// flags rather than counts.
const char* const kCountNames[6] = {"number of elements",      "number of nodes",      "number of materials",
                                    "number of film surfaces", "linear analysis flag", "thermal analysis flag"};

void take_counts(const int* c)
{
    numel = c[0];
    numnp = c[1];
    nmat = c[2];
    numel_film = c[3];
    linear_analysis = c[4];
    thermal_analysis = c[5];
    nmode = 0;
    // One temperature but three displacements per node: 8 nodes give a Tdof of 8 and a dof of 24.
    // sofmf, sofmi and carve rely on these values.
    Tdof = numnp;
    dof = sdof = 3 * numnp;
}

// Numbers of an element (number, eight nodes, material), a convection
// surface (number, four nodes, material), a node (number, x, y, z) and a
// material (number, thirteen constants).
long long least_numbers(const int* c)
{
    // The long long factors keep the sum from overflowing int. One element with 8 nodes, one
    // material and no convection surface needs at least 10 + 32 + 14 = 56 numbers.
    return 10LL * c[0] + 4LL * c[1] + 14LL * c[2] + 6LL * c[3];
}

// The int block and the double block, in records: both must stay within
// the range of int.
long long largest_block(const int* c)
{
    const long long e = c[0], n = c[1], f = c[3];
    // These are the totals of sofmi and sofmf with dof and sdof written as 3n and Tdof as n, so a
    // change there must be repeated here. For e = 1, n = 8 and f = 0 they are 102 ints and 129
    // doubles, and the result is 129.
    return std::max(10 * e + 5 * f + 10 * n + 12, 16 * n + e);
}

int sofmf()
{
    // Two coordinate sets, then force and U, heat_el, and the four arrays heat_node, Q, T and TB.
    // The sum must equal what carve hands out of the double block.
    return 2 * sdof + 2 * dof + numel + 4 * Tdof;
}

int sofmi()
{
    // Eight corners, a material and a heat_el entry make 10 per element; four nodes and a material
    // make 5 per convection surface. The 12 is one closing entry for each of the six lists plus
    // the six list counts.
    return 10 * numel + 5 * numel_film + 5 * numnp + dof + 2 * Tdof + 12;
}

// The blocks cut into the named arrays, each starting where the one before
// ends; without a post file coord is coord0.
void carve(bool both)
{
    // Each offset uses the length of the array before it, so adding or resizing an array means
    // changing the next offset and the block size together.
    coord = mem_double;
    coord0 = coord + sdof;
    force = coord0 + sdof;
    heat_el = force + dof;
    heat_node = heat_el + numel;
    Q = heat_node + Tdof;
    T = Q + Tdof;
    TB = T + Tdof;
    U = TB + Tdof;
    matl_crtl = matl;

    connecter = mem_int;
    connecter_film = connecter + 8 * numel;
    el_matl = connecter_film + 4 * numel_film;
    el_matl_film = el_matl + numel;
    // Each list of bc gets one slot more than its nodes or elements, so that a full list still has
    // room for its closing entry.
    bc.force = el_matl_film + numel_film;
    bc.heat_el = bc.force + numnp + 1;
    bc.heat_node = bc.heat_el + numel + 1;
    bc.Q = bc.heat_node + numnp + 1;
    bc.T = bc.Q + numnp + 1;
    bc.TB = bc.T + numnp + 1;
    // The six counts are single ints in the same block, reached through pointers; the bands start
    // right behind them.
    int* const count = bc.TB + numnp + 1;
    bc.num_force = count;
    bc.num_heat_el = count + 1;
    bc.num_heat_node = count + 2;
    bc.num_Q = count + 3;
    bc.num_T = count + 4;
    bc.num_TB = count + 5;
    U_color = count + 6;
    T_color = U_color + dof;
    Q_color = T_color + Tdof;
    // An alias, not a copy: writing through either name changes both.
    el_matl_color = el_matl;

    bc.fix = mem_XYZI;
    // fix takes numnp + 1 records, with the last for the terminator, and num_fix takes the one
    // after. That is why m.memory asks for numnp + 2.
    bc.num_fix = mem_XYZI + numnp + 1;
    stress_node = mem_SDIM;
    strain_node = mem_SDIM + numnp;
    norm = mem_NORM;
    // With both set, the second half of the block holds the normals of the undeformed shape.
    // Otherwise the two names share one set, and the block has only numel records.
    norm0 = both ? mem_NORM + numel : mem_NORM;
    if (!post_flag) coord = coord0;
    // Comes last, because it copies the list pointers set above.
    share_brick_lists();
}

// The temperature (code 22, key '[') and the heat Q (23, ']'): bands per
// node, rows of their own after the displacements in the view file, the
// second cells of panel rows 42 and 43.
Quantity thermal_quantity(bool heat)
{
    Quantity q;
    q.code = heat ? 23 : 22;
    q.key = heat ? ']' : '[';
    q.shows = heat ? "heat Q" : "temperature";
    q.caption = heat ? "heat Q" : "Temp";
    q.bands.kind = BandKind::Node;
    // The field names a slot, a stride and an offset. T and Q are plain arrays with one value per
    // node, so the stride is a single number and the offset 0.
    q.bands.field = Field{heat ? kQColor : kTColor, sizeof(int), 0};
    q.values_kind = ValueKind::Node;
    q.values = Field{heat ? kQ : kT, sizeof(double), 0};
    q.min = heat ? &min_Q : &min_T;
    q.max = heat ? &max_Q : &max_T;
    q.del = heat ? &del_Q : &del_T;
    q.div = Field{heat ? kQDiv : kTDiv, sizeof(double), 0};
    q.block = 4;
    q.label = heat ? "heat Q" : "Temperature";
    q.words = heat ? 2 : 1;
    q.line = heat ? 43 : 42;
    // Each entry pairs a flag with the value that belongs to this quantity: stress, strain and
    // displacement at 0, and thermal_flag at 1 for the temperature or 2 for heat Q.
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.flags[2] = {&disp_flag, 0};
    q.flags[3] = {&thermal_flag, heat ? 2 : 1};
    q.select[1] = heat ? 44 : 42;
    return q;
}

std::vector<Quantity> quantities()
{
    std::vector<Quantity> table =
        brick::solid_quantities(brick::SolidBands{BandKind::Corner, sizeof(ISTRESS), sizeof(ISDIM)},
                                brick::SolidScales{&min_strain,
                                                   &max_strain,
                                                   &min_stress,
                                                   &max_stress,
                                                   &del_strain,
                                                   &del_stress,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   nullptr,
                                                   {{nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}}});
    std::vector<Quantity> out;
    // q is a copy, so the changes below reach only out and leave the brick's table as it was
    // built.
    for (Quantity q : table) {
        if (q.code >= 19 && q.code <= 21) {
            // The displacements light the first cells of rows 42 to 44; the
            // second column chooses the thermal quantities there but on row 44.
            q.flags[2] = {&disp_flag, 1};
            q.flags[3] = {&thermal_flag, 0};
            if (q.code != 21) q.select[1] = 0;
        }
        // These quantities must also carry the two flags of the displacement and thermal rows at
        // 0, or a cell there could stay lit beside them.
        if (q.code >= 30) {
            q.flags[5] = {&disp_flag, 0};
            q.flags[6] = {&thermal_flag, 0};
        }
        // Code 30 marks the place of insertion: the thermal pair goes in just before it. Without
        // that code in the table the pair would be missing altogether.
        if (q.code == 30) {
            out.push_back(thermal_quantity(false));
            out.push_back(thermal_quantity(true));
        }
        out.push_back(q);
    }
    return out;
}

viewer::Model make_thermal_model()
{
    using brick::kNorm;
    using brick::kNorm0;
    // Only stores functions and must not run them: br2parameter and br2set call thermal_model,
    // which would re-enter the initialisation of its static while this function is still building
    // it.
    viewer::Model m;
    m.prompt2 = "brick 2 structural data? \n";
    m.suffix = ".obr";
    m.view_file = "br2view.dat";
    m.counts.n = 6;
    m.counts.names = kCountNames;
    m.counts.mode = -1;
    // Index 4 is the first flag, so entries 4 and 5 of kCountNames are the analysis flags.
    m.counts.flags_from = 4;
    m.counts.short_line_named = true;
    m.counts.take = take_counts;
    m.counts.least_numbers = least_numbers;
    m.counts.largest_block = largest_block;
    m.geometry.nodes_per_element = 8;
    m.geometry.corners = 8;
    m.shape = viewer::hexahedron_shape();

    // Slots that get no entry below stay null.
    m.slots.assign(kSlots, nullptr);
    // current goes with the pointers, whose targets move whenever the blocks are taken and cut
    // again; fixed goes with the scale arrays, whose storage stays in place for the whole run.
    m.slots[brick::kU] = viewer::current<&U>;
    m.slots[brick::kUColor] = viewer::current<&U_color>;
    m.slots[brick::kStressNode] = viewer::current<&stress_node>;
    m.slots[brick::kStrainNode] = viewer::current<&strain_node>;
    m.slots[brick::kStressColor] = viewer::current<&stress_color>;
    m.slots[brick::kStrainColor] = viewer::current<&strain_color>;
    m.slots[brick::kStressDiv] = viewer::fixed<&stress_div>;
    m.slots[brick::kStrainDiv] = viewer::fixed<&strain_div>;
    m.slots[brick::kUxDiv] = viewer::fixed<&Ux_div>;
    m.slots[brick::kUyDiv] = viewer::fixed<&Uy_div>;
    m.slots[brick::kUzDiv] = viewer::fixed<&Uz_div>;
    m.slots[kNorm] = viewer::current<&norm>;
    m.slots[kNorm0] = viewer::current<&norm0>;
    m.slots[kT] = viewer::current<&T>;
    m.slots[kQ] = viewer::current<&Q>;
    m.slots[kTColor] = viewer::current<&T_color>;
    m.slots[kQColor] = viewer::current<&Q_color>;
    m.slots[kTDiv] = viewer::fixed<&T_div>;
    m.slots[kQDiv] = viewer::fixed<&Q_div>;
    m.quantities = quantities();

    static const char* const kNodeTitle = "                            node\n";
    m.view_text = {kNodeTitle, "                        el. gauss pt.\n", "  "};
    m.normal_slot = kNorm;
    m.normal_slot0 = kNorm0;
    m.normal_stride = sizeof(NORM);

    m.memory = [](bool reload) {
        // The sizes are worked out when the callback runs, so the counts must have been taken by
        // then. The final 1 asks for just one stress and one strain record, whatever numel is.
        return (reload ? brReGetMemory : brMemory)(&mem_double, sofmf(), &mem_int, sofmi(), &matl, nmat, &mem_XYZI,
                                                   numnp + 2, &mem_SDIM, 2 * numnp, &strain, &stress, 1);
    };
    m.msg_memory = viewer::problem("brMemory", "brReGetMemory");
    m.memory_gr = [](bool reload, bool both) {
        // Bands take one record per element, and so do the normals, doubled when the undeformed
        // shape needs its own set. The same both must reach carve, or norm0 would point past the
        // block.
        return (reload ? brReGetMemory_gr : brMemory_gr)(&strain_color, &stress_color, &mem_NORM, numel,
                                                         both ? 2 * numel : numel);
    };
    m.msg_memory_gr = viewer::problem("brMemory_gr", "brReGetMemory_gr");
    m.carve = carve;
    m.read_post = [](TextFile& f) {
        // A post file's coordinates go to coord, while read_data fills coord0. With no post file
        // carve has made the two the same array.
        return br2reader(bc, connecter, connecter_film, coord, el_matl, el_matl_film, force, heat_el, heat_node, matl,
                         &f, Q, stress_node, T, TB, U);
    };
    m.read_data = [](TextFile& f) {
        return br2reader(bc, connecter, connecter_film, coord0, el_matl, el_matl_film, force, heat_el, heat_node, matl,
                         &f, Q, stress_node, T, TB, U);
    };
    m.msg_reader = m.msg_data_reader = viewer::problem("br2reader", "br2reader");
    m.read_post_tail = [](TextFile& f) { return brreader_gr(&f, strain_node, stress_node); };
    m.msg_reader_gr = viewer::problem("brreader_gr", "brreader_gr");
    m.read_surface = [](const std::string& name) { return brConnectSurfreader(connecter, el_matl, name); };
    m.msg_surface = viewer::problem("brConnectSurfreader", "brConnectSurfreader");
    m.normals = [](bool undeformed) {
        // Each shape has its own pair of coordinates and normals; mixing them would shade one
        // shape with the normals of the other.
        return undeformed ? brnormal_vectors(connecter, coord0, norm0) : brnormal_vectors(connecter, coord, norm);
    };
    m.memory2 = brick::arrow_memory;
    m.msg_memory2 = viewer::problem("brMemory2_gr", "brReGetMemory2_gr");
    m.parameter = [] { return br2parameter(coord, Q, strain_node, stress_node, T, U); };
    m.msg_parameter = viewer::problem("br2parameter", "br2parameter");
    m.set = [] {
        return br2set(bc, connecter, force, brick::force_vec0, Q, Q_color, strain_node, strain_color, stress_node,
                      stress_color, T, T_color, U, U_color);
    };
    m.msg_set = viewer::problem("br2set", "br2set");
    m.arrow_tails = brick::arrow_tails;
    return m;
}

}   // namespace

const viewer::Model& thermal_model()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that hold on to it.
    static const viewer::Model m = make_thermal_model();
    return m;
}

}   // namespace thermal

using namespace thermal;

int br2parameter(double* coord, double* Q, SDIM* strain_node, SDIM* stress_node, double* T, double* U)
{
    // The parameters hide the thermal globals of the same names, so the arrays listed here against
    // their slots are the caller's.
    viewer::Arrays a = thermal_model().arrays(
        {{brick::kStrainNode, strain_node}, {brick::kStressNode, stress_node}, {brick::kU, U}, {kT, T}, {kQ, Q}});
    return viewer::parameter(thermal_model(), coord, U, a);
}

void br2ReGetparameter()
{
    viewer::reget_parameter(thermal_model());
}

int br2set(BOUND bc, int* connecter, double* force, XYZF* force_vec0, double* Q, int* Q_color, SDIM* strain_node,
           ISTRAIN* strain_color, SDIM* stress_node, ISTRESS* stress_color, double* T, int* T_color, double* U,
           int* U_color)
{
    viewer::Arrays a = thermal_model().arrays({{brick::kStrainNode, strain_node},
                                               {brick::kStressNode, stress_node},
                                               {brick::kStrainColor, strain_color},
                                               {brick::kStressColor, stress_color},
                                               {brick::kU, U},
                                               {brick::kUColor, U_color},
                                               {kT, T},
                                               {kQ, Q},
                                               {kTColor, T_color},
                                               {kQColor, Q_color}});
    viewer::colour_set(thermal_model(), a, connecter);
    // The arrows depend on the load list alone: its length is read through bc.num_force, and the
    // offsets go to force_vec0, which the caller must have allocated beforehand.
    viewer::arrow_offsets(bc.force, *bc.num_force, force, force_vec0);
    return 1;
}
