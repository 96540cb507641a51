/*
 * Describes the shell family to the shared viewer engines as one viewer::Model: the count line,
 * the geometry, the table of arrays, the quantities that can be shown and the steps from file to
 * colours. The counts come first, since the memory sizes and the carving of the blocks depend on
 * them; the readers then fill the carved arrays, and the symbol block waits for the number of
 * loads. The sh functions at the end are thin calls that hand this same description, with the
 * arrays they are given, back to the engines. The state they share is the set of global pointers
 * and counts.
 */
#include "shell/shell_gr/shmodel.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/arrows.h"
#include "common/colour_set.h"
#include "common/table_pieces.h"
#include "common/normals.h"
#include "common/parameter.h"
#include "common/reader.h"
#include "common/viewer_state.h"

namespace shell {

namespace {

using viewer::BandKind;
using viewer::Field;
using viewer::Quantity;
using viewer::ValueKind;

// The arrays the shell's tables read.
enum Slot {
    kU,
    kUColor,
    kStressNode,
    kStrainNode,
    kStressColor,
    kStrainColor,
    kStressDiv,
    kStrainDiv,
    // The five scales from here to kUphiYDiv must stay together and in the order of the degrees of
    // freedom, because node_value finds them as kUxDiv + d; d = 3 gives kUphiXDiv.
    kUxDiv,
    kUyDiv,
    kUzDiv,
    kUphiXDiv,
    kUphiYDiv,
    kNorm,
    kNorm0,
    // Must stay last: its value is the number of slots and sizes the model's table.
    kSlots
};

// The seven result components: their place in SDIM and ISDIM, their names,
// the panel line they light and the row bound from which a click chooses
// them.
const viewer::ResultComponent kComponents[7] = {
    {offsetof(SDIM, xx), offsetof(ISDIM, xx), "xx", "XX", 29, 30},
    {offsetof(SDIM, yy), offsetof(ISDIM, yy), "yy", "YY", 30, 31},
    {offsetof(SDIM, xy), offsetof(ISDIM, xy), "xy", "XY", 31, 32},
    {offsetof(SDIM, zx), offsetof(ISDIM, zx), "zx", "ZX", 32, 33},
    {offsetof(SDIM, yz), offsetof(ISDIM, yz), "yz", "YZ", 33, 34},
    {offsetof(SDIM, I), offsetof(ISDIM, I), "I", "I", 36, 35},
    {offsetof(SDIM, II), offsetof(ISDIM, II), "II", "II", 37, 38},
};
// The codes of the components: strains from 1, stresses from 10, with the
// slots of zz and III left out.
const int kCodeOffset[7] = {0, 1, 3, 4, 5, 6, 7};
// Both key strings run in the order of kComponents: c = 2 gives '3' for the strain xy and '#' for
// the stress xy.
constexpr char kStrainKeys[] = "1234567";
constexpr char kStressKeys[] = "!@#$%^&";

using viewer::keep_text;

// Results per surface node, bands per element corner on both layers.
Quantity result(bool strain, int c)
{
    // The extremes are passed as byte addresses so that the offsets in kComponents can select a
    // member. Each pair in the table holds the strain entry first and the stress entry second.
    auto bytes = [](SDIM& r) { return reinterpret_cast<char*>(&r); };
    const viewer::ResultTable t = {sizeof(SDIM),
                                   BandKind::Corner,
                                   sizeof(ISTRESS),
                                   sizeof(ISDIM),
                                   {kStrainNode, kStressNode},
                                   {kStrainColor, kStressColor},
                                   {kStrainDiv, kStressDiv},
                                   {bytes(min_strain), bytes(min_stress)},
                                   {bytes(max_strain), bytes(max_stress)},
                                   {bytes(del_strain), bytes(del_stress)},
                                   {nullptr, nullptr},
                                   {nullptr, nullptr}};
    // For example, the strain zx (c = 3) gets code 1 + 4 = 5 and the stress II (c = 6) gets 10 + 7
    // = 17, below the codes of the node values, which start at 19.
    return viewer::result_quantity(t, strain, kComponents[c], c, (strain ? 1 : 10) + kCodeOffset[c],
                                   static_cast<unsigned char>((strain ? kStrainKeys : kStressKeys)[c]));
}

// Degree of freedom d of a node: the displacements Ux, Uy, Uz (shown in the
// left column, in model units), the rotations phi x, phi y (in the middle
// column, never rescaled).
Quantity node_value(int d)
{
    // All these tables are indexed by d, from 0 to 4, and hold addresses, so later changes of the
    // extremes are seen through them.
    static double* const mins[5] = {&min_Ux, &min_Uy, &min_Uz, &min_Uphi_x, &min_Uphi_y};
    static double* const maxs[5] = {&max_Ux, &max_Uy, &max_Uz, &max_Uphi_x, &max_Uphi_y};
    static double* const dels[5] = {&del_Ux, &del_Uy, &del_Uz, &del_Uphi_x, &del_Uphi_y};
    static const char* const keys = "0-=[]";
    static const int lines[5] = {40, 41, 42, 40, 41};
    static const int bounds[5] = {40, 42, 43, 40, 42};
    const bool rotation = d >= 3;
    const char axis = "xyzxy"[d];
    Quantity q;
    q.code = 19 + d;
    q.key = static_cast<unsigned char>(keys[d]);
    q.shows = keep_text(rotation ? std::string("rotation phi ") + axis : std::string("displacement ") + axis);
    // The subtraction turns the axis letter into its capital: 'y' - 'x' + 'X' is 'Y'.
    q.caption = keep_text(std::string(rotation ? "Angle " : "disp ") + static_cast<char>(axis - 'x' + 'X'));
    q.bands.kind = BandKind::Dof;
    // Values and bands lie five to a node, so phi x (d = 3) of node 2 is element 2 * 5 + 3 = 13.
    q.bands.field = KORVAT_STRIDED(kUColor, int, 5, d);
    q.values_kind = ValueKind::Dof;
    q.values = KORVAT_STRIDED(kU, double, 5, d);
    q.min = mins[d];
    q.max = maxs[d];
    q.del = dels[d];
    q.div = Field{kUxDiv + d, sizeof(double), 0};
    q.rescaled = !rotation;
    q.block = 1;
    q.label = keep_text(rotation ? std::string("angle phi ") + axis : std::string("displacement U") + axis);
    q.words = rotation ? 3 : 2;
    q.line = lines[d];
    // Exactly one of the four flags is nonzero for a node value: disp_flag is 1 to 3 for Ux to Uz,
    // and angle_flag is 1 or 2 for phi x or phi y. For d = 4 the flags are 0, 0, 0, 2.
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.flags[2] = {&disp_flag, rotation ? 0 : d + 1};
    q.flags[3] = {&angle_flag, rotation ? d - 2 : 0};
    // Index 0 is the left column and index 1 the middle one, so only the column that shows the
    // value gets a row bound.
    q.select[rotation ? 1 : 0] = bounds[d];
    return q;
}

const char* const kCountNames[5] = {"number of elements", "number of nodes", "number of materials", "number of modes",
                                    "integration flag"};

// c holds the five numbers in the order of kCountNames. The derived sizes set here must be in
// place before the memory and carve steps run.
void take_counts(const int* c)
{
    numel = c[0];
    numnp = c[1];
    nmat = c[2];
    // A negative mode count is taken by its size, so -3 gives 3. INT_MIN has no positive
    // counterpart in an int, and std::abs of it would be undefined, hence the separate case.
    nmode = c[3] == INT_MIN ? INT_MAX : std::abs(c[3]);
    integ_flag = c[4];
    dof = 5 * numnp;
    sdof = 3 * numnp;
    surface_nodes = 2 * numnp;
}

// The largest block in records: the doubles, the ints and the corner bands.
long long largest_block(const int* c)
{
    // The arithmetic is done in long long so that large counts do not overflow an int. With 9
    // nodes and 4 elements the three sizes are 252, 76 and 32, and the result is 252. The formulas
    // must follow the sizes in the memory step.
    const long long e = c[0], n = c[1];
    long long most = 28 * n;
    if (6 * n + 5 * e + 2 > most) most = 6 * n + 5 * e + 2;
    if (8 * e > most) most = 8 * e;
    return most;
}

// Points the global arrays into the blocks; it must run again whenever the blocks are taken again.
// The offsets must add up to the sizes asked for in the memory steps. With 9 nodes the doubles
// start at 0 (coord), 54 (coord0), 108 (force), 153 (U), 198 (Uz_lam), 207 (node_counter) and 225
// (fiber_vec), and end at 252.
void carve(bool both)
{
    const long long n = numnp, e = numel;
    coord = mem_double;
    // Each coordinate array takes 2 * sdof doubles, the bottom nodes followed by the top nodes.
    coord0 = mem_double + 2 * sdof;
    force = mem_double + 4 * sdof;
    U = force + dof;
    Uz_lam = U + dof;
    node_counter = Uz_lam + n;
    fiber_vec = node_counter + 2 * n;
    matl_crtl = matl;

    connecter = mem_int;
    el_matl = mem_int + 4 * e;
    bc.force = mem_int + 5 * e;
    // The list of loaded nodes has one place more than there are nodes, for the negative number
    // that closes it when every node is loaded.
    bc.num_force = bc.force + n + 1;
    U_color = bc.num_force + 1;
    // The material numbers serve as the colour indices too, without a copy.
    el_matl_color = el_matl;

    bc.fix = mem_XYZPhiI;
    // The closing entry takes record n and the five counts take record n + 1, which makes the
    // numnp + 2 records of the memory step.
    bc.num_fix = mem_XYZPhiI + n + 1;
    stress_node = mem_SDIM;
    strain_node = mem_SDIM + 2 * n;
    norm = mem_NORM;
    // `both` must be the value given to memory_gr, since the second set of normals exists only
    // then. Otherwise the two pointers share one set.
    norm0 = both ? mem_NORM + e : mem_NORM;

    // Without a post file there is one set of coordinates, and coord and coord0 are the same
    // array: a write through either changes both.
    if (!post_flag) coord = coord0;
}

viewer::Model make_shell_model()
{
    viewer::Model m;
    m.prompt2 = "shell structural data? \n";
    m.suffix = ".osh";
    m.view_file = "shview.dat";
    m.counts.n = 5;
    m.counts.names = kCountNames;
    // Positions in the count line, from zero: 3 is the number of modes and 4 the integration flag.
    m.counts.mode = 3;
    m.counts.flags_from = 4;
    m.counts.take = take_counts;
    // The least numbers on a line of each section: an element has its number, four nodes and a
    // material; a node its number and three coordinates; a material its number and four values,
    // the thickness being optional.
    m.counts.element_numbers = 6;
    m.counts.node_numbers = 4;
    m.counts.material_numbers = 5;
    m.counts.largest_block = largest_block;

    viewer::Geometry& g = m.geometry;
    // An element names four nodes but is drawn with eight corners, of which 4 to 7 are the top
    // ones, so each node stands for two surface points. Only the first three of its five degrees
    // of freedom are displacements.
    g.nodes_per_element = 4;
    g.corners = 8;
    g.top_from = 4;
    g.points_per_node = 2;
    g.dof_per_node = 5;
    g.displacements = 3;
    m.shape = viewer::hexahedron_shape();

    // The pointers that carve sets go through `current`, as a reload can move them; the colour
    // scales are arrays with a lasting address and go through `fixed`.
    m.slots.assign(kSlots, nullptr);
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
    m.slots[kUzDiv] = viewer::fixed<&Uz_div>;
    m.slots[kUphiXDiv] = viewer::fixed<&Uphi_x_div>;
    m.slots[kUphiYDiv] = viewer::fixed<&Uphi_y_div>;
    m.slots[kNorm] = viewer::current<&norm>;
    m.slots[kNorm0] = viewer::current<&norm0>;
    m.normal_slot = kNorm;
    m.normal_slot0 = kNorm0;
    m.normal_stride = sizeof(NORM);

    for (int c = 0; c < 7; ++c) m.quantities.push_back(result(true, c));
    for (int c = 0; c < 7; ++c) m.quantities.push_back(result(false, c));
    for (int d = 0; d < 5; ++d) m.quantities.push_back(node_value(d));
    for (const Quantity& q : viewer::pick_quantities({&stress_flag, &strain_flag, &disp_flag, &angle_flag}))
        m.quantities.push_back(q);
    m.view_text = {"                            node\n", "                        el. gauss pt.\n", "  "};

    using viewer::problem;
    m.msg_memory = problem("shMemory", "shReGetMemory");
    m.msg_memory_gr = problem("shMemory_gr", "shReGetMemory_gr");
    m.msg_reader = m.msg_data_reader = problem("shreader", "shreader");
    m.msg_reader_gr = problem("shreader_gr", "shreader_gr");
    m.msg_memory2 = problem("shMemory2_gr", "shReGetMemory2_gr");
    m.msg_parameter = problem("shparameter", "shparameter");
    m.msg_set = problem("shset", "shset");

    // The doubles come to 28 numnp and the ints to 6 numnp + 5 numel + 2, the same totals as in
    // largest_block and carve. The four surface records per node are two of stress and two of
    // strain.
    m.memory = [](bool reload) {
        return (reload ? shReGetMemory : shMemory)(&mem_double, 2 * dof + 3 * numnp + 5 * sdof, &mem_int,
                                                   dof + 5 * numel + numnp + 2, &matl, nmat, &mem_XYZPhiI, numnp + 2,
                                                   &mem_SDIM, 4 * numnp, &strain, &stress, 1);
    };
    m.memory_gr = [](bool reload, bool both) {
        return (reload ? shReGetMemory_gr : shMemory_gr)(&strain_color, &stress_color, &mem_NORM, numel,
                                                         both ? 2 * numel : numel);
    };
    m.carve = carve;
    // A post file's nodes go into coord, while a data file's go into coord0 below.
    m.read_post = [](TextFile& f) { return shreader(bc, connecter, coord, el_matl, force, matl, &f, stress_node, U); };
    m.read_post_tail = [](TextFile& f) { return shreader_gr(&f, strain_node, stress_node); };
    m.read_data = [](TextFile& f) { return shreader(bc, connecter, coord0, el_matl, force, matl, &f, stress_node, U); };
    // A file that lists no top nodes gets its top surface from its own
    // bottom surface.
    m.after_read = [](bool undeformed) {
        // The flag comes from the file just read, so this must follow the reader and work on the
        // array that the reader filled.
        if (!doubly_curved_flag) build_top_surface(undeformed ? coord0 : coord);
    };
    m.normals = [](bool undeformed) {
        return undeformed ? shnormal_vectors(connecter, coord0, norm0) : shnormal_vectors(connecter, coord, norm);
    };
    m.memory2 = [](bool reload) {
        // Needs the load count from the reader. With 3 loads the block has 6 records: the end
        // points first, then the offsets from record 3 on.
        const int r = (reload ? shReGetMemory2_gr : shMemory2_gr)(&mem_XYZPhiF, 2 * *bc.num_force);
        force_vec = mem_XYZPhiF;
        force_vec0 = mem_XYZPhiF + *bc.num_force;
        return r;
    };
    m.parameter = [] { return shparameter(coord, strain_node, stress_node, U); };
    m.undeformed = undeformed_points;
    // The lever arm of the final coordinates, then the colour set step.
    m.set = [] {
        lever_arm();
        return shset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U,
                     U_color);
    };
    m.arrow_tails = arrow_tails;
    return m;
}

}   // namespace

const viewer::Model& shell_model()
{
    // Built at the first call. make_shell_model must not call anything that comes back here, such
    // as shparameter, while it runs; its lambdas may, because they are only stored then.
    static const viewer::Model m = make_shell_model();
    return m;
}

void arrow_tails(bool undeformed)
{
    // Uses the offsets in force_vec0, so the colour set step, which fills them, must come first.
    viewer::load_tails(bc.force, *bc.num_force, undeformed ? coord0 : coord, force_vec0, force_vec);
}

}   // namespace shell

using namespace shell;

// Carries on in the post file where shreader stopped, after the node stresses, so the two must be
// called in that order on the same file. Node numbers here reach up to 2 * numnp because both
// surfaces have results.
int shreader_gr(TextFile* file, SDIM* strain_node, SDIM* stress_node)
{
    using viewer::column;
    const viewer::RealColumn principal_stress[2] = {column(stress_node, &SDIM::I), column(stress_node, &SDIM::II)};
    const viewer::RealColumn strain[5] = {column(strain_node, &SDIM::xx), column(strain_node, &SDIM::yy),
                                          column(strain_node, &SDIM::xy), column(strain_node, &SDIM::zx),
                                          column(strain_node, &SDIM::yz)};
    const viewer::RealColumn principal_strain[2] = {column(strain_node, &SDIM::I), column(strain_node, &SDIM::II)};
    return viewer::read_result_tail(*file,
                                    viewer::ResultTail{principal_stress, 2, strain, 5, principal_strain, 2, 2 * numnp});
}

int shnormal_vectors(int* connecter, double* coord, NORM* norm)
{
    // The engine sees the normals as plain bytes and relies on normal_stride, the size of one
    // NORM, to get from element to element.
    return viewer::face_normals(shell_model(), connecter, coord, reinterpret_cast<char*>(norm));
}

int shparameter(double* coord, SDIM* strain_node, SDIM* stress_node, double* U)
{
    // The parameters hide the globals of the same names, so the arrays are tied to their slots
    // explicitly.
    viewer::Arrays a = shell_model().arrays({{kStrainNode, strain_node}, {kStressNode, stress_node}, {kU, U}});
    return viewer::parameter(shell_model(), coord, U, a);
}

void shReGetparameter()
{
    viewer::reget_parameter(shell_model());
}

int shset(BOUND bc, int* connecter, double* force, XYZPhiF* force_vec0, SDIM* strain_node, ISTRAIN* strain_color,
          SDIM* stress_node, ISTRESS* stress_color, double* U, int* U_color)
{
    viewer::Arrays a = shell_model().arrays({{kStrainNode, strain_node},
                                             {kStressNode, stress_node},
                                             {kStrainColor, strain_color},
                                             {kStressColor, stress_color},
                                             {kU, U},
                                             {kUColor, U_color}});
    // Writes the bands through the slots in `a`, so strain_color, stress_color and U_color must
    // already have their memory.
    viewer::colour_set(shell_model(), a, connecter);

    // A force symbol is 3 AxisLength_max long and a moment symbol 2
    // AxisLength_max, whatever the size of the load.
    viewer::load_offsets(bc.force, *bc.num_force, force, force_vec0);
    return 1;
}
