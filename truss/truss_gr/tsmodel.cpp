/*
 * Describes the truss to the shared viewer engines as one table of counts, array slots,
 * displayable quantities, messages and callbacks. The callbacks work on the global model: memory
 * takes the blocks, carve points the arrays into them, a reader fills them, memory2 sizes the
 * arrow block from the loads read, and the parameter and set steps derive extremes and colours.
 * The free functions at the end wrap those last steps, passing the engines the arrays they were
 * given.
 */
#include "truss/truss_gr/tsmodel.h"

#include "common/arrows.h"
#include "common/colour_set.h"
#include "common/echo.h"
#include "common/parameter.h"
#include "common/reader.h"
#include "common/table_pieces.h"
#include "common/viewer_state.h"

namespace truss {

namespace {

using viewer::BandKind;
using viewer::Field;
using viewer::Quantity;
using viewer::ValueKind;

// The axial strain (code 1) or stress (code 10) of each bar, banded per
// element; both chosen from line 29 of the panel.
Quantity axial(bool is_strain)
{
    Quantity q;
    q.code = is_strain ? 1 : 10;
    q.key = is_strain ? '1' : '!';
    q.shows = is_strain ? "axial strain xx" : "axial stress xx";
    q.caption = is_strain ? "strain XX" : "stress XX";
    // Bands and values both hold one entry per bar, so a bar has a single colour index along its
    // length.
    q.bands.kind = BandKind::Element;
    q.bands.field = Field{is_strain ? kStrainColor : kStressColor, sizeof(int), 0};
    q.values_kind = ValueKind::Element;
    q.values = is_strain ? KORVAT_FIELD(kStrain, STRAIN, xx) : KORVAT_FIELD(kStress, STRESS, xx);
    q.min = is_strain ? &min_strain : &min_stress;
    q.max = is_strain ? &max_strain : &max_stress;
    q.del = is_strain ? &del_strain : &del_stress;
    q.div = Field{is_strain ? kStrainDiv : kStressDiv, sizeof(double), 0};
    q.block = is_strain ? 3 : 2;
    q.label = is_strain ? "strain xx" : "stress xx";
    q.line = 29;
    // The two flags are set as opposites, so choosing stress switches strain off and the reverse.
    q.flags[0] = {&stress_flag, is_strain ? 0 : 1};
    q.flags[1] = {&strain_flag, is_strain ? 1 : 0};
    // Index 0 is the panel's first column, stress, and index 1 the second, strain; the other
    // column's entry keeps its default.
    q.select[is_strain ? 1 : 0] = 30;
    return q;
}

// Displacement x, y or z (codes 19 to 21), banded per node, chosen in
// either column from lines 31, 33 and 34 down.
Quantity displacement(int d)
{
    static const int bounds[3] = {32, 34, 35};
    Quantity q = viewer::xyz_displacement(d, kU, kUColor, kUxDiv);
    q.line = 32 + d;
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.flags[2] = {&disp_flag, 1};
    // A displacement has no column of its own, so both get the same bound, unlike the axial
    // results.
    q.select[0] = q.select[1] = bounds[d];
    return q;
}

// The largest block, in records: the ints (4 a node, 3 an element) or the
// doubles (12 a node).
long long largest_block(const int* c)
{
    // Widened to long long before multiplying, so large counts from a file do not overflow int.
    const long long e = c[0], n = c[1];
    // With 6 nodes and 10 bars the ints are 24 + 30 + 2 = 56 and the doubles 72, so 72 is
    // returned; with 20 bars the ints are 86 and win.
    const long long ints = 4 * n + 3 * e + 2;
    return ints > 12 * n ? ints : 12 * n;
}

// The blocks carved: the doubles into coord, coord0, force, U; the ints
// into connecter, el_matl, the load list and its count, U_color; the
// XYZI records into the prescribed lists and their counts.
void carve(bool)
{
    // The offsets must agree with the sizes the memory callback asks for. They point straight into
    // the blocks, so they have to be set again whenever a block is retaken.
    const long long n = numnp, e = numel;
    coord = mem_double;
    coord0 = mem_double + 3 * n;
    force = mem_double + 6 * n;
    U = mem_double + 9 * n;
    connecter = mem_int;
    el_matl = mem_int + 2 * e;
    // With 6 nodes and 10 bars the load list takes ints 30 to 36, one entry more than there are
    // nodes, its count is int 37, and U_color fills 38 to 55, the end of a block of 56.
    bc.force = mem_int + 3 * e;
    bc.num_force = mem_int + 3 * e + n + 1;
    U_color = mem_int + 3 * e + n + 2;
    bc.fix = mem_XYZI;
    bc.num_fix = mem_XYZI + n + 1;
    matl_crtl = matl;
    el_matl_color = el_matl;
    // Without a post file there is no separate deformed shape, so both names mean the coordinates
    // that read_data puts in coord0.
    if (!post_flag) coord = coord0;
}

viewer::Model make_truss_model()
{
    viewer::Model m;
    m.prompt2 = "truss structural data? \n";
    m.suffix = ".ots";
    m.view_file = "tsview.dat";
    m.counts.n = 4;
    m.counts.names = viewer::kCountNames;
    m.counts.mode = 3;
    m.counts.take = viewer::take_xyz_counts;
    m.counts.element_numbers = 4;
    m.counts.node_numbers = 4;
    m.counts.material_numbers = 4;
    m.counts.largest_block = largest_block;
    m.geometry.nodes_per_element = 2;
    m.geometry.corners = 2;
    m.shape.segment = true;

    // Indexed by the Slot enum; a new slot must go before kSlots, which gives the size.
    m.slots.assign(kSlots, nullptr);
    // U and the result arrays are pointers that change when memory is retaken, so the slot refers
    // to the variable; the band limits below are arrays that stay in place.
    m.slots[kU] = viewer::current<&U>;
    m.slots[kUColor] = viewer::current<&U_color>;
    m.slots[kStress] = viewer::current<&stress>;
    m.slots[kStrain] = viewer::current<&strain>;
    m.slots[kStressColor] = viewer::current<&stress_color>;
    m.slots[kStrainColor] = viewer::current<&strain_color>;
    m.slots[kStressDiv] = viewer::fixed<&stress_div>;
    m.slots[kStrainDiv] = viewer::fixed<&strain_div>;
    m.slots[kUxDiv] = viewer::fixed<&Ux_div>;
    m.slots[kUyDiv] = viewer::fixed<&Uy_div>;
    m.slots[kUzDiv] = viewer::fixed<&Uz_div>;

    m.quantities.push_back(axial(true));
    m.quantities.push_back(axial(false));
    for (int d = 0; d < 3; ++d) m.quantities.push_back(displacement(d));
    for (int code = 30; code <= 32; ++code)
        m.quantities.push_back(viewer::pick_quantity(code, {&stress_flag, &strain_flag, &disp_flag}));

    static const char* const kElementTitle = "                        el. gauss pt.\n";
    m.view_text = {kElementTitle, kElementTitle, "  ", true};

    m.msg_memory = {" Problems with tsMemory \n", " Problems with tsReGetMemory \n"};
    m.msg_memory_gr = {" Problems with tsMemory_gr \n", " Problems with tsReGetMemory_gr \n"};
    m.msg_reader = {" Problems with tsreader \n", " Problems with tsreader \n"};
    m.msg_reader_gr = {" Problems with tsreader_gr \n", " Problems with tsreader_gr \n"};
    m.msg_data_reader = m.msg_reader;
    m.msg_memory2 = {" Problems with tsMemory2_gr \n", " Problems with tsReGetMemory2_gr \n"};
    m.msg_parameter = {" Problems with tsparameter \n", " Problems with tsparameter \n"};
    m.msg_set = {" Problems with tsset \n", " Problems with tsset \n"};

    m.memory = [](bool reload) {
        // These sizes must cover what carve hands out. For 6 nodes it uses 12 * 6 = 72 doubles, so
        // sdof + dof has to come to 36.
        return (reload ? tsReGetMemory : tsMemory)(&mem_double, 2 * (sdof + dof), &mem_int, dof + 3 * numel + numnp + 2,
                                                   &matl, nmat, &mem_XYZI, numnp + 2, &strain, &stress, numel);
    };
    m.memory_gr = [](bool reload, bool) {
        return (reload ? tsReGetMemory_gr : tsMemory_gr)(&strain_color, &stress_color, numel);
    };
    m.carve = carve;
    // Post files fill coord, the shape carve keeps apart from coord0; read_data below passes
    // coord0 instead.
    m.read_post = [](TextFile& f) { return tsreader(bc, connecter, coord, el_matl, force, matl, &f, stress, U); };
    m.read_post_tail = [](TextFile& f) { return tsreader_gr(&f, strain); };
    m.read_data = [](TextFile& f) { return tsreader(bc, connecter, coord0, el_matl, force, matl, &f, stress, U); };
    m.memory2 = [](bool reload) {
        // Needs the load count, so it can run only after a reader has filled bc.num_force. For 3
        // loads it takes 6 records: force_vec gets 0 to 2 and force_vec0 gets 3 to 5.
        const int r = (reload ? tsReGetMemory2_gr : tsMemory2_gr)(&mem_XYZF, 2 * *bc.num_force);
        force_vec = mem_XYZF;
        force_vec0 = mem_XYZF + *bc.num_force;
        return r;
    };
    m.parameter = [] { return tsparameter(coord, strain, stress, U); };
    // Passes force_vec0, which points into the arrow block, so memory2 has to run before this
    // step.
    m.set = [] { return tsset(bc, force, force_vec0, strain, strain_color, stress, stress_color, U, U_color); };
    m.arrow_tails = [](bool undeformed) {
        viewer::arrow_tails(bc.force, *bc.num_force, undeformed ? coord0 : coord, force_vec0, force_vec);
    };
    return m;
}

}   // namespace

const viewer::Model& truss_model()
{
    // Built once, at the first call. The parameter and set callbacks come back to truss_model(),
    // so they must not be run while make_truss_model is still building it.
    static const viewer::Model m = make_truss_model();
    return m;
}

}   // namespace truss

using namespace truss;

int tsreader_gr(TextFile* o1, STRAIN* strain)
{
    viewer::Reader r(*o1);
    const viewer::RealColumn axial = viewer::column(strain, &STRAIN::xx);
    // If this header is not found the strains are left untouched, and r.ok() alone decides between
    // 0 and 1.
    if (r.header("element strain"))
        viewer::read_result_list(r, &axial, 1, "strain for ele: ", "strain list", numel, "element");
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}

int tsparameter(double* coord, STRAIN* strain, STRESS* stress, double* U)
{
    // Binds the slots to the arrays passed in, so the step works on the caller's arguments.
    viewer::Arrays a = truss_model().arrays({{kStrain, strain}, {kStress, stress}, {kU, U}});
    return viewer::parameter(truss_model(), coord, U, a);
}

void tsReGetparameter()
{
    viewer::reget_parameter(truss_model());
}

int tsset(BOUND bc, double* force, XYZF* force_vec0, STRAIN* strain, int* strain_color, STRESS* stress,
          int* stress_color, double* U, int* U_color)
{
    viewer::Arrays a = truss_model().arrays({{kStrain, strain},
                                             {kStress, stress},
                                             {kStrainColor, strain_color},
                                             {kStressColor, stress_color},
                                             {kU, U},
                                             {kUColor, U_color}});
    // Bands per node and per element: no connectivity is read.
    viewer::colour_set(truss_model(), a, nullptr);
    // Separate from the colours: the loads in force become the arrow offsets that arrow_tails
    // later combines with node positions.
    viewer::arrow_offsets(bc.force, *bc.num_force, force, force_vec0);
    return 1;
}
