/*
 * Describes the plate to the shared viewer code: a table of drawable quantities, the layout of the
 * memory blocks, and the plate's own steps for reading, deforming and placing load symbols.
 * plate_model() builds that description once; its lambdas and slots refer to the globals, so they
 * follow the arrays when a reload moves them. The counts must be taken before memory is sized, the
 * blocks carved before a file is read, and the loads read before the symbol block is sized. plset
 * then fills the symbol offsets that symbol_ends turns into positions.
 */
#include "plate/plate_gr/plmodel.h"

#include "common/table_pieces.h"

#include <cmath>
#include <cstddef>

#include "common/body.h"
#include "common/colour_set.h"
#include "common/normals.h"
#include "common/parameter.h"
#include "common/viewer_state.h"

namespace plate {

namespace {

using viewer::BandKind;
using viewer::Field;
using viewer::Quantity;
using viewer::ValueKind;

// The arrays the tables read.
enum Slot {
    kU,
    kUColor,
    kMomentNode,
    kCurveNode,
    kStressNode,
    kStrainNode,
    kMomentColor,
    kCurveColor,
    kStressColor,
    kStrainColor,
    kMomentDiv,
    kCurveDiv,
    kStressDiv,
    kStrainDiv,
    kUzDiv,
    kUphixDiv,
    kUphiyDiv,
    kNorm,
    kNorm0,
    // Stays last, as it is the count that sizes m.slots. A slot added above also needs its entry
    // in make_plate_model, or it stays null.
    kSlots
};

// One component of a result: where it is kept and chosen. The moment (the
// first column of the panel) and the curvature (the second) have the same
// members and lines; so have the shear stress and the shear strain.
struct Component {
    std::size_t value;   // offset in MDIM or SDIM
    std::size_t band;   // offset in IMDIM or ISDIM
    bool shear;   // an SDIM member
    const char* name;   // "xx"
    const char* upper;   // "XX"
    int line;   // the panel line it lights
    int bound;   // the row bound from which a click chooses it
};
const Component kComponents[7] = {
    {offsetof(MDIM, xx), offsetof(IMDIM, xx), false, "xx", "XX", 29, 30},
    {offsetof(MDIM, yy), offsetof(IMDIM, yy), false, "yy", "YY", 30, 31},
    {offsetof(MDIM, xy), offsetof(IMDIM, xy), false, "xy", "XY", 31, 32},
    {offsetof(SDIM, zx), offsetof(ISDIM, zx), true, "zx", "ZX", 33, 33},
    {offsetof(SDIM, yz), offsetof(ISDIM, yz), true, "yz", "YZ", 34, 35},
    {offsetof(MDIM, I), offsetof(IMDIM, I), false, "I", "I", 37, 36},
    {offsetof(MDIM, II), offsetof(IMDIM, II), false, "II", "II", 38, 39},
};

// The codes of the components: curvature and shear strain 1 to 8, moment
// and shear stress 10 to 17 (3, 9, 12 and 18 are not used).
const int kCurveCodes[7] = {1, 2, 4, 5, 6, 7, 8};
// The keys run without a gap while the codes skip 3, so key '3' belongs to code 4 (xy).
const unsigned char kCurveKeys[7] = {'1', '2', '3', '4', '5', '6', '7'};
const unsigned char kMomentKeys[7] = {'!', '@', '#', '$', '%', '^', '&'};
const char* const kCurveShows[7] = {"curvature xx",
                                    "curvature yy",
                                    "curvature xy",
                                    "transverse shear strain zx",
                                    "transverse shear strain yz",
                                    "principal curvature I",
                                    "principal curvature II"};
const char* const kCurveCaptions[7] = {"curve XX",  "curve YY", "curve XY", "strain ZX",
                                       "strain YZ", "curve I",  "curve II"};
const char* const kCurveLabels[7] = {"curve xx",  "curve yy", "curve xy", "strain zx",
                                     "strain yz", "curve I",  "curve II"};
const char* const kMomentShows[7] = {
    "moment xx",          "moment yy",          "moment xy", "transverse shear stress zx", "transverse shear stress yz",
    "principal moment I", "principal moment II"};
const char* const kMomentCaptions[7] = {"moment XX", "moment YY", "moment XY", "stress ZX",
                                        "stress YZ", "moment I",  "moment II"};
const char* const kMomentLabels[7] = {"moment xx", "moment yy", "moment xy", "stress zx",
                                      "stress yz", "moment I",  "moment II"};

// Where the components of one result are kept: its node values, bands,
// bounds and record sizes, and its extremes and band widths.
struct Result {
    int node, colour, div;
    // Sizes in bytes of one node's values, one element's bands and one corner's bands. For a
    // moment with 4-byte ints the bands take 80 and 20.
    std::size_t record, band_record, band;
    void *min, *max, *del;
};

// Address of the double at a byte offset inside a record; the offset has to come from offsetof on
// that same record type.
double* member(void* record, std::size_t offset)
{
    return reinterpret_cast<double*>(static_cast<char*>(record) + offset);
}

// Component c of the curvature block (moment_side false) or of the moment block.
Quantity result(bool moment_side, int c)
{
    const Component& k = kComponents[c];
    const Result shear = moment_side ? Result{kStressNode,   kStressColor, kStressDiv,  sizeof(SDIM), sizeof(ISTRESS),
                                              sizeof(ISDIM), &min_stress,  &max_stress, &del_stress}
                                     : Result{kStrainNode,   kStrainColor, kStrainDiv,  sizeof(SDIM), sizeof(ISTRAIN),
                                              sizeof(ISDIM), &min_strain,  &max_strain, &del_strain};
    const Result bending = moment_side
                               ? Result{kMomentNode,   kMomentColor, kMomentDiv,  sizeof(MDIM), sizeof(IMOMENT),
                                        sizeof(IMDIM), &min_moment,  &max_moment, &del_moment}
                               : Result{kCurveNode,    kCurveColor, kCurveDiv,  sizeof(MDIM), sizeof(ICURVATURE),
                                        sizeof(IMDIM), &min_curve,  &max_curve, &del_curve};
    // Both candidates are built and the component's shear mark picks one, so an SDIM offset is not
    // applied to an MDIM record.
    const Result& r = k.shear ? shear : bending;
    Quantity q;
    q.code = kCurveCodes[c] + (moment_side ? 9 : 0);
    q.key = moment_side ? kMomentKeys[c] : kCurveKeys[c];
    q.shows = moment_side ? kMomentShows[c] : kCurveShows[c];
    q.caption = moment_side ? kMomentCaptions[c] : kCurveCaptions[c];
    q.label = moment_side ? kMomentLabels[c] : kCurveLabels[c];
    q.bands.kind = BandKind::Corner;
    // With 4-byte ints, the band of moment xy at corner 2 of element 3 lies 3 * 80 + 2 * 20 + 8 =
    // 288 bytes into the array.
    q.bands.field = Field{r.colour, r.band_record, k.band};
    q.bands.corner_stride = r.band;
    q.values_kind = ValueKind::Node;
    q.values = Field{r.node, r.record, k.value};
    // Extremes, band widths and bounds are kept in the same record type as the node values, so one
    // offset serves them all.
    q.min = member(r.min, k.value);
    q.max = member(r.max, k.value);
    q.del = member(r.del, k.value);
    q.div = Field{r.div, r.record, k.value};
    q.block = moment_side ? 2 : 3;
    q.line = k.line;
    q.flags[0] = {&stress_flag, moment_side ? 1 : 0};
    q.flags[1] = {&strain_flag, moment_side ? 0 : 1};
    q.select[moment_side ? 0 : 1] = k.bound;
    return q;
}

// Degree of freedom d: the deflection (d 0) or a rotation.
Quantity freedom(int d)
{
    static double* const mins[3] = {&min_Uz, &min_Uphi_x, &min_Uphi_y};
    static double* const maxs[3] = {&max_Uz, &max_Uphi_x, &max_Uphi_y};
    static double* const dels[3] = {&del_Uz, &del_Uphi_x, &del_Uphi_y};
    Quantity q;
    if (d == 0) {
        q.code = 21;
        q.key = '=';
        q.shows = "deflection z";
        q.caption = "disp Z";
        q.bands.kind = BandKind::Dof;
        q.bands.field = KORVAT_STRIDED(kUColor, int, 3, 0);
        q.values_kind = ValueKind::Dof;
        q.values = KORVAT_STRIDED(kU, double, 3, 0);
        q.div = Field{kUzDiv, sizeof(double), 0};
        q.rescaled = true;
        q.block = 1;
        q.label = "displacement Uz";
    } else {
        q = viewer::phi_rotation(d - 1, 1, 3, kU, kUColor, kUphixDiv);
    }
    q.min = mins[d];
    q.max = maxs[d];
    q.del = dels[d];
    q.line = d == 2 ? 42 : 41;
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.flags[2] = {&disp_flag, d == 0 ? 1 : 0};
    q.flags[3] = {&angle_flag, d};
    if (d == 0)
        q.select[0] = 41;
    else
        q.select[1] = d == 1 ? 41 : 43;
    return q;
}

void take_counts(const int* c)
{
    // Must come first: numnp has to hold the new count before the two sizes are derived from it.
    viewer::take_four_counts(c);
    dof = 3 * numnp;
    sdof = 2 * numnp;
}

// The largest block in records: the ints, the doubles and the corner entries.
long long largest_block(const int* c)
{
    // Widened before multiplying, so that large counts give a true size beyond the range of int.
    // With 4 elements and 9 nodes the ints need 58 and the doubles 99, so 99 is returned.
    const long long e = c[0], n = c[1];
    long long most = 3 * n + 5 * e + n + 2;
    if (11 * n > most) most = 11 * n;
    return most;
}

// Sets the array pointers into the blocks; the offsets must agree with the sizes asked for in
// m.memory and m.memory_gr. With 9 nodes the double arrays start at 0, 18, 36, 45 and 72 and end
// at 99, which is 11 * 9.
void carve(bool both)
{
    const int n = numnp, e = numel;
    coord = mem_double;
    coord0 = mem_double + 2 * n;
    zcoord = mem_double + 4 * n;
    force = mem_double + 5 * n;
    U = mem_double + 8 * n;

    connecter = mem_int;
    el_matl = mem_int + 4 * e;
    // One entry beyond numnp leaves room for the negative number that closes the list when every
    // node is loaded. The count then has an entry of its own.
    bc.force = mem_int + 5 * e;
    bc.num_force = mem_int + 5 * e + n + 1;
    U_color = mem_int + 5 * e + n + 2;
    el_matl_color = el_matl;

    bc.fix = mem_ZPhiI;
    bc.num_fix = mem_ZPhiI + n + 1;
    moment_node = mem_MDIM;
    curve_node = mem_MDIM + n;
    stress_node = mem_SDIM;
    strain_node = mem_SDIM + n;
    matl_crtl = matl;
    norm = mem_NORM;
    // With room for one set only, both names point to it, and normals written through one replace
    // those of the other.
    norm0 = both ? mem_NORM + e : mem_NORM;

    // Without a post file the deformed and undeformed points are one array, so a write through
    // coord also changes coord0.
    if (!post_flag) coord = coord0;
}

// Without a data file: the undeformed plate from the deformed one.
void undeform()
{
    // This is deform() run backwards at a factor of 1. With a deflection of 0.5, phi x 0.02 and
    // phi y 0.04, x loses 0.02 and y gains 0.01.
    for (int n = 0; n < numnp; ++n) {
        const double* u = U + 3 * n;
        coord0[2 * n] = coord[2 * n] - u[0] * u[2];
        coord0[2 * n + 1] = coord[2 * n + 1] + u[0] * u[1];
    }
}

// The deflected surface at an amplification of 1.
void deflect()
{
    for (int n = 0; n < numnp; ++n) zcoord[n] = U[3 * n];
}

viewer::Model make_plate_model()
{
    viewer::Model m;
    m.prompt2 = "plate structural data? \n";
    m.suffix = ".opl";
    m.view_file = "plview.dat";
    m.counts.n = 4;
    m.counts.names = viewer::kCountNames;
    m.counts.mode = 3;
    m.counts.take = take_counts;
    m.counts.element_numbers = 6;
    m.counts.node_numbers = 3;
    m.counts.material_numbers = 6;
    m.counts.largest_block = largest_block;
    m.geometry.nodes_per_element = 4;
    m.geometry.corners = 4;
    m.geometry.dims = 2;
    m.geometry.dof_per_node = 3;
    m.geometry.displacements = 1;   // the deflection; the rotations are not rescaled
    m.shape = viewer::quadrilateral_shape();

    // Each slot starts null, then gets either current, for pointers that carve() or a memory step
    // reassigns, or fixed, for arrays that stay in place.
    m.slots.assign(kSlots, nullptr);
    m.slots[kU] = viewer::current<&U>;
    m.slots[kUColor] = viewer::current<&U_color>;
    m.slots[kMomentNode] = viewer::current<&moment_node>;
    m.slots[kCurveNode] = viewer::current<&curve_node>;
    m.slots[kStressNode] = viewer::current<&stress_node>;
    m.slots[kStrainNode] = viewer::current<&strain_node>;
    m.slots[kMomentColor] = viewer::current<&moment_color>;
    m.slots[kCurveColor] = viewer::current<&curve_color>;
    m.slots[kStressColor] = viewer::current<&stress_color>;
    m.slots[kStrainColor] = viewer::current<&strain_color>;
    m.slots[kMomentDiv] = viewer::fixed<&moment_div>;
    m.slots[kCurveDiv] = viewer::fixed<&curve_div>;
    m.slots[kStressDiv] = viewer::fixed<&stress_div>;
    m.slots[kStrainDiv] = viewer::fixed<&strain_div>;
    m.slots[kUzDiv] = viewer::fixed<&Uz_div>;
    m.slots[kUphixDiv] = viewer::fixed<&Uphi_x_div>;
    m.slots[kUphiyDiv] = viewer::fixed<&Uphi_y_div>;
    m.slots[kNorm] = viewer::current<&norm>;
    m.slots[kNorm0] = viewer::current<&norm0>;

    for (int c = 0; c < 7; ++c) m.quantities.push_back(result(false, c));
    for (int c = 0; c < 7; ++c) m.quantities.push_back(result(true, c));
    for (int d = 0; d < 3; ++d) m.quantities.push_back(freedom(d));
    for (const Quantity& q : viewer::pick_quantities({&stress_flag, &strain_flag, &disp_flag, &angle_flag}))
        m.quantities.push_back(q);

    static const char* const kNodeTitle = "                            node\n";
    m.view_text = {kNodeTitle, kNodeTitle, "   "};
    m.deformed_z = viewer::current<&zcoord>;
    m.normal_slot = kNorm;
    m.normal_slot0 = kNorm0;
    m.normal_stride = sizeof(NORM);
    m.normals_reversed = true;

    // The sizes mirror carve(): dof for U_color, 5 * numel for connections and materials, numnp +
    // 2 for the load list with its closing entry and count. The four element results get one
    // record each, as the steps below take their values from the node results.
    m.memory = [](bool reload) {
        return (reload ? plReGetMemory : plMemory)(&mem_double, 11 * numnp, &mem_int, dof + 5 * numel + numnp + 2,
                                                   &matl, nmat, &mem_ZPhiI, numnp + 2, &mem_MDIM, &mem_SDIM, 2 * numnp,
                                                   &curve, &moment, &strain, &stress, 1);
    };
    m.msg_memory = viewer::problem("plMemory", "plReGetMemory");
    // When both is set the normals are doubled, matching the split at numel in carve().
    m.memory_gr = [](bool reload, bool both) {
        return (reload ? plReGetMemory_gr : plMemory_gr)(&curve_color, &moment_color, &strain_color, &stress_color,
                                                         &mem_NORM, numel, both ? 2 * numel : numel);
    };
    m.msg_memory_gr = viewer::problem("plMemory_gr", "plReGetMemory_gr");
    m.carve = carve;
    m.read_post = [](TextFile& f) {
        return plreader(bc, connecter, coord, el_matl, force, matl, moment, moment_node, "", &f, stress, stress_node,
                        U);
    };
    m.msg_reader = viewer::problem("plreader", "plreader");
    m.read_post_tail = [](TextFile& f) { return plreader_gr(&f, curve_node, moment_node, strain_node, stress_node); };
    m.msg_reader_gr = viewer::problem("plreader_gr", "plreader_gr");
    m.read_data = [](TextFile& f) {
        return plreader(bc, connecter, coord0, el_matl, force, matl, moment, moment_node, "", &f, stress, stress_node,
                        U);
    };
    m.msg_data_reader = m.msg_reader;
    m.normals = [](bool undeformed) {
        return undeformed ? plnormal_vectors(connecter, coord0, norm0, nullptr)
                          : plnormal_vectors(connecter, coord, norm, zcoord);
    };
    // Can run only after the load list is read, as *bc.num_force sizes the block. The first half
    // takes the symbol ends, the second the offsets they are computed from; with 3 loaded nodes
    // the offsets start at record 3.
    m.memory2 = [](bool reload) {
        const int r = (reload ? plReGetMemory2_gr : plMemory2_gr)(&mem_ZPhiF, 2 * *bc.num_force);
        force_vec = mem_ZPhiF;
        force_vec0 = mem_ZPhiF + *bc.num_force;
        return r;
    };
    m.msg_memory2 = viewer::problem("plMemory2_gr", "plReGetMemory2_gr");
    m.parameter = [] { return plparameter(coord, curve_node, moment_node, strain_node, stress_node, U); };
    m.msg_parameter = viewer::problem("plparameter", "plparameter");
    m.set = [] {
        return plset(bc, connecter, curve_node, curve_color, force, force_vec0, moment_node, moment_color, strain_node,
                     strain_color, stress_node, stress_color, U, U_color);
    };
    m.msg_set = viewer::problem("plset", "plset");
    m.undeformed = undeform;
    m.finish_points = deflect;
    m.arrow_tails = symbol_ends;
    return m;
}

}   // namespace

// Built on the first call and shared from then on. Nothing that make_plate_model() runs directly
// may call this, since re-entering the initialisation of a local static is undefined; the lambdas
// get here only when invoked later.
const viewer::Model& plate_model()
{
    static const viewer::Model m = make_plate_model();
    return m;
}

// Starts from coord0 and not from the current points, so repeated calls do not add up as long as
// coord is an array of its own. With U of 0.5, 0.02 and 0.04 at a node and a factor of 2, x gains
// 0.04, y loses 0.02 and z becomes 1.
void deform()
{
    const double f = amplify_factor;
    for (int n = 0; n < numnp; ++n) {
        const double* u = U + 3 * n;
        coord[2 * n] = coord0[2 * n] + (u[0] * u[2]) * f;
        coord[2 * n + 1] = coord0[2 * n + 1] - (u[0] * u[1]) * f;
        zcoord[n] = u[0] * f;
    }
}

// Subtracts the offsets of plset from the node's position, which puts the symbol's end on the side
// opposite the load: a force offset of -6 on the flat plate ends at z 6. plset must have run
// first, and for the deformed plate coord and zcoord must be up to date.
void symbol_ends(bool undeformed)
{
    const double* xy = undeformed ? coord0 : coord;
    for (int k = 0; k < *bc.num_force; ++k) {
        const int n = bc.force[k];
        const double z0 = undeformed ? 0.0 : zcoord[n];
        force_vec[k].z = z0 - force_vec0[k].z;
        force_vec[k].phix = xy[2 * n] - force_vec0[k].phix;
        force_vec[k].phiy = xy[2 * n + 1] - force_vec0[k].phiy;
    }
}

}   // namespace plate

using namespace plate;

// The number in each section is its count of columns, and as many columns are bound below it.
// stress_node goes unused because the shear stresses are already among the five node results that
// plreader() binds.
int plreader_gr(TextFile* o1, MDIM* curve_node, MDIM* moment_node, SDIM* strain_node, SDIM* stress_node)
{
    (void)stress_node;
    using viewer::column;
    viewer::ResultSection s[3];
    s[0] = {"principal moment", "principal moment for node: ", "principal moment list", 2, {}};
    s[0].columns[0] = column(moment_node, &MDIM::I);
    s[0].columns[1] = column(moment_node, &MDIM::II);
    s[1] = {"curvature and shear strain", "strain for node: ", "curvature and shear strain list", 5, {}};
    s[1].columns[0] = column(curve_node, &MDIM::xx);
    s[1].columns[1] = column(curve_node, &MDIM::yy);
    s[1].columns[2] = column(curve_node, &MDIM::xy);
    s[1].columns[3] = column(strain_node, &SDIM::zx);
    s[1].columns[4] = column(strain_node, &SDIM::yz);
    s[2] = {"principal curvature", "principal curvature for node: ", "principal curvature list", 2, {}};
    s[2].columns[0] = column(curve_node, &MDIM::I);
    s[2].columns[1] = column(curve_node, &MDIM::II);
    return viewer::read_result_sections(*o1, s, 3);
}

// A null zcoord stands for the flat plate at z 0. The normals are handed on as bytes; the size of
// a NORM is given by normal_stride in the model.
int plnormal_vectors(int* connecter, double* coord, NORM* norm, double* zcoord)
{
    viewer::Points p;
    p.xyz = coord;
    p.dims = 2;
    p.z = zcoord;
    return viewer::face_normals(plate_model(), connecter, p, reinterpret_cast<char*>(norm));
}

// The arrays are passed under their slot numbers, which is how the quantity table names them.
int plparameter(double* coord, MDIM* curve_node, MDIM* moment_node, SDIM* strain_node, SDIM* stress_node, double* U)
{
    return viewer::parameter(plate_model(), coord, U,
                             plate_model().arrays({{kCurveNode, curve_node},
                                                   {kMomentNode, moment_node},
                                                   {kStrainNode, strain_node},
                                                   {kStressNode, stress_node},
                                                   {kU, U}}));
}

void plReGetparameter()
{
    viewer::reget_parameter(plate_model());
}

int plset(BOUND bc, int* connecter, MDIM* curve_node, ICURVATURE* curve_color, double* force, ZPhiF* force_vec0,
          MDIM* moment_node, IMOMENT* moment_color, SDIM* strain_node, ISTRAIN* strain_color, SDIM* stress_node,
          ISTRESS* stress_color, double* U, int* U_color)
{
    viewer::Arrays a = plate_model().arrays({{kCurveNode, curve_node},
                                             {kMomentNode, moment_node},
                                             {kStrainNode, strain_node},
                                             {kStressNode, stress_node},
                                             {kU, U},
                                             {kCurveColor, curve_color},
                                             {kMomentColor, moment_color},
                                             {kStrainColor, strain_color},
                                             {kStressColor, stress_color},
                                             {kUColor, U_color}});
    viewer::colour_set(plate_model(), a, connecter);

    // The force symbol is nearly 3L long along z, the moment symbol's tip
    // nearly 2L from the node along the moment, whatever the load.
    const double L = AxisLength_max;
    for (int i = 0; i < *bc.num_force; ++i) {
        const int n = bc.force[i];
        // force keeps three values a node in the order of U: the force along z, then the two
        // components of the moment.
        const double fz = force[3 * n], mx = force[3 * n + 1], my = force[3 * n + 2];
        // The 1e-20 keeps the root above zero: without a moment the offsets become 0 / 1e-10 = 0
        // and not a division by zero.
        const double length = std::sqrt(mx * mx + my * my + 1e-20);
        // With L at 2, a force of -5 gives -6, and moment components 3 and 4 give 2 * 2 * 3 / 5 =
        // 2.4 and 3.2. Sign and direction are kept, the size of the load is not.
        force_vec0[i].z = 3 * L * fz / std::sqrt(fz * fz + 1e-20);
        force_vec0[i].phix = 2 * L * mx / length;
        force_vec0[i].phiy = 2 * L * my / length;
    }
    return 1;
}
