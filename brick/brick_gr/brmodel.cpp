/*
 * Builds the description by which the common viewer engines handle solid elements, and supplies
 * the steps behind it. solid_model fills in what the solid families share, and make_brick_model
 * adds the brick's arrays, memory sizes and readers as small functions. Those functions work on
 * global pointers at the time they run, so the memory steps must come before carve, and carve
 * before reading, normals or colours. The parameter and set steps run from the description through
 * brparameter and brset to solid_parameter and solid_set, which pass the given arrays to the
 * common code.
 */
#include "brick/brick_gr/brmodel.h"

#include <cstddef>
#include <vector>

#include "common/arrows.h"
#include "common/colour_set.h"
#include "common/table_pieces.h"
#include "common/normals.h"
#include "common/parameter.h"
#include "common/viewer_state.h"

namespace brick {

namespace {

// The largest block of a solid model, in records: its ints, its doubles
// and its corner entries must stay within the range of int.
template <int corners>
long long solid_block(const int* c)
{
    // Widened before any multiplication, since the products are what may exceed int. c[0] is the
    // number of elements, c[1] the number of nodes.
    const long long e = c[0], n = c[1];
    // The int block as carve_solid lays it out: connectivity and materials, the load list with its
    // terminator and count, and three colours per node. With 8 corners, 100 elements and 200 nodes
    // this is 900 + 202 + 600 = 1702; the doubles, 12 * 200 = 2400, are then the largest.
    long long most = (corners + 1) * e + n + 2 + 3 * n;
    if (12 * n > most) most = 12 * n;
    if (corners * e > most) most = corners * e;
    return most;
}

// Uses the global result arrays, so carve must have set them before the tail is read.
int tail(TextFile& f)
{
    return viewer::read_solid_tail(f, solid_tail(strain_node, stress_node));
}

}   // namespace

viewer::Model solid_model(int corners, const SolidBands& bands, const char* prefix)
{
    viewer::Model m;
    m.counts.n = 4;
    m.counts.names = viewer::kCountNames;
    m.counts.mode = 3;
    m.counts.take = viewer::take_xyz_counts;
    m.counts.element_numbers = corners + 2;
    m.counts.node_numbers = 4;
    m.counts.material_numbers = 4;
    // The check receives only the counts, so the number of corners is built in as a template
    // argument. Any value other than 8 or 6 gets the four-node version.
    m.counts.largest_block = corners == 8 ? solid_block<8> : corners == 6 ? solid_block<6> : solid_block<4>;
    m.geometry.nodes_per_element = corners;
    m.geometry.corners = corners;

    // Slots not filled below stay null. The colour records and normals are among them, and each
    // family must add them with solid_arrays.
    m.slots.assign(kSlots, nullptr);
    // Takes the address of the pointer, not its value, because carve_solid sets the pointer anew
    // after the memory step.
    m.slots[kU] = viewer::current<&U>;
    m.slots[kUColor] = viewer::current<&U_color>;
    m.slots[kStressNode] = viewer::current<&stress_node>;
    m.slots[kStrainNode] = viewer::current<&strain_node>;
    m.slots[kStressDiv] = viewer::fixed<&stress_div>;
    m.slots[kStrainDiv] = viewer::fixed<&strain_div>;
    m.slots[kUxDiv] = viewer::fixed<&Ux_div>;
    m.slots[kUyDiv] = viewer::fixed<&Uy_div>;
    m.slots[kUzDiv] = viewer::fixed<&Uz_div>;

    m.quantities = solid_quantities(
        bands, SolidScales{&min_strain,
                           &max_strain,
                           &min_stress,
                           &max_stress,
                           &del_strain,
                           &del_stress,
                           min_strain_node,
                           max_strain_node,
                           min_stress_node,
                           max_stress_node,
                           {{&node_Ux_min, &node_Uy_min, &node_Uz_min}, {&node_Ux_max, &node_Uy_max, &node_Uz_max}}});

    static const char* const kNodeTitle = "                            node\n";
    m.view_text = {kNodeTitle, kNodeTitle, "  "};
    m.normal_slot = kNorm;
    m.normal_slot0 = kNorm0;

    // With prefix "br" the first message names brMemory and brReGetMemory, the functions for a
    // first load and for a reload.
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
    m.memory2 = arrow_memory;
    m.arrow_tails = arrow_tails;
    return m;
}

// The offsets must agree with the sizes each family asks for in its memory step; change both
// together.
void carve_solid(int corners)
{
    const int n = numnp, e = numel;
    // For 8 nodes, where sdof and dof are 24, coord starts at 0, coord0 at 24, force at 48 and U
    // at 72, which fills the 96 doubles asked for.
    coord = mem_double;
    coord0 = mem_double + sdof;
    force = mem_double + 2 * sdof;
    U = mem_double + 2 * sdof + dof;
    matl_crtl = matl;

    // For one brick of 8 nodes, connecter takes ints 0 to 7, el_matl 8, bc.force 9 to 17 with room
    // for its terminator, num_force 18, and U_color starts at 19.
    connecter = mem_int;
    el_matl = mem_int + corners * e;
    bc.force = mem_int + (corners + 1) * e;
    bc.num_force = mem_int + (corners + 1) * e + n + 1;
    U_color = mem_int + (corners + 1) * e + n + 2;
    // Shares the memory of el_matl, so a write through either name changes both.
    el_matl_color = el_matl;

    // The n + 1 records leave room for the terminator when every node is fixed; the single record
    // of counts comes after them.
    bc.fix = mem_XYZI;
    bc.num_fix = mem_XYZI + n + 1;

    // From here on both names mean the same coordinates, and a change through coord also alters
    // the undeformed mesh.
    if (!post_flag) coord = coord0;
}

int solid_parameter(const viewer::Model& m, double* coord, SDIM* strain_node, SDIM* stress_node, double* U)
{
    viewer::Arrays a = m.arrays({{kStrainNode, strain_node}, {kStressNode, stress_node}, {kU, U}});
    return viewer::parameter(m, coord, U, a);
}

// The colour records come as void pointers because each family has its own record types. The
// result is 1 in every case.
int solid_set(const viewer::Model& m, BOUND bc, int* connecter, double* force, XYZF* force_vec0, SDIM* strain_node,
              void* strain_color, SDIM* stress_node, void* stress_color, double* U, int* U_color)
{
    viewer::Arrays a = m.arrays({{kStrainNode, strain_node},
                                 {kStressNode, stress_node},
                                 {kStrainColor, strain_color},
                                 {kStressColor, stress_color},
                                 {kU, U},
                                 {kUColor, U_color}});
    viewer::colour_set(m, a, connecter);
    viewer::arrow_offsets(bc.force, *bc.num_force, force, force_vec0);
    return 1;
}

// ---- The brick ----

namespace {

viewer::Model make_brick_model()
{
    viewer::Model m = solid_model(8, SolidBands{viewer::BandKind::Corner, sizeof(ISTRESS), sizeof(ISDIM)}, "br");
    m.prompt2 = "brick structural data? \n";
    m.suffix = ".obr";
    m.view_file = "brview.dat";
    m.shape = viewer::hexahedron_shape();
    solid_arrays<&stress_color, &strain_color, &norm, &norm0>(m);
    // The first load and the reload take the same arguments, so the sizes are written once. The 2
    // * numnp SDIM records are the node stresses followed by the node strains.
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
        // Without a second set of normals norm0 is norm itself, so computing the normals of one
        // mesh replaces those of the other.
        norm0 = both ? mem_NORM + numel : mem_NORM;
    };
    m.read_post = [](TextFile& f) { return brreader(bc, connecter, coord, el_matl, force, matl, &f, stress_node, U); };
    // Differs from read_post only in its target: a data file fills the undeformed coord0, a post
    // file fills coord.
    m.read_data = [](TextFile& f) { return brreader(bc, connecter, coord0, el_matl, force, matl, &f, stress_node, U); };
    m.read_surface = [](const std::string& name) { return brConnectSurfreader(connecter, el_matl, name); };
    m.normals = [](bool undeformed) {
        return undeformed ? brnormal_vectors(connecter, coord0, norm0) : brnormal_vectors(connecter, coord, norm);
    };
    // brparameter asks for brick_model() again, so this may run only once the description is
    // complete, not while make_brick_model is still building it.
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
    // The colour pointers lose their types here, so the record sizes given to solid_model must be
    // those of ISTRESS and ISTRAIN's own entries.
    return solid_set(brick_model(), bc, connecter, force, force_vec0, strain_node, strain_color, stress_node,
                     stress_color, U, U_color);
}
