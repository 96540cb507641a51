/*
 * Describes the beam model to the common viewer: the sizes and layout of its blocks, its file
 * readers, the quantities it can show and the steps that prepare them. beam_model builds the
 * description once, and its slots and lambdas look up the global arrays when used, so it survives
 * a reload. The blocks must be taken and carved before a file is read, and the load counts must be
 * read before memory2 sizes the symbol blocks. bmset fills the symbol offsets in those blocks, and
 * symbol_ends then turns them into global positions and directions.
 */
#include "beam/beam_gr/bmmodel.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "common/arrows.h"
#include "common/colour_set.h"
#include "common/parameter.h"
#include "common/table_pieces.h"
#include "common/viewer_state.h"

namespace beam {

namespace {

using viewer::BandKind;
using viewer::Field;
using viewer::Quantity;
using viewer::ValueKind;

// The arrays the tables read.
enum Slot {
    kU,
    kUColor,
    kCurve,
    kStrain,
    kMoment,
    kStress,
    kCurveColor,
    kStrainColor,
    kMomentColor,
    kStressColor,
    kCurveDiv,
    kStrainDiv,
    kMomentDiv,
    kStressDiv,
    // The bound slots of the displacements, and those of the rotations after them, must stay
    // together in x, y, z order: freedom passes only the first of each three, with the component's
    // index.
    kUxDiv,
    kUyDiv,
    kUzDiv,
    kUphixDiv,
    kUphiyDiv,
    kUphizDiv,
    kSlots
};

// The curvatures ([0]) and moments ([1]), and the strains and stresses,
// at the element ends: banded per end from each end's own value.
const viewer::ResultTable kBending = {
    sizeof(MDIM),
    BandKind::Corner,
    sizeof(ICURVATURE),
    sizeof(IMDIM),
    {kCurve, kMoment},
    {kCurveColor, kMomentColor},
    {kCurveDiv, kMomentDiv},
    {reinterpret_cast<char*>(&min_curve), reinterpret_cast<char*>(&min_moment)},
    {reinterpret_cast<char*>(&max_curve), reinterpret_cast<char*>(&max_moment)},
    {reinterpret_cast<char*>(&del_curve), reinterpret_cast<char*>(&del_moment)},
    {nullptr, nullptr},
    {nullptr, nullptr},
};
// The strain is first and the stress second in each pair. One set of sizes serves both, which
// holds only while STRAIN and STRESS, and ISTRAIN and ISTRESS, keep the same layout.
const viewer::ResultTable kAxial = {
    sizeof(SDIM),
    BandKind::Corner,
    sizeof(ISTRAIN),
    sizeof(ISDIM),
    {kStrain, kStress},
    {kStrainColor, kStressColor},
    {kStrainDiv, kStressDiv},
    {reinterpret_cast<char*>(&min_strain), reinterpret_cast<char*>(&min_stress)},
    {reinterpret_cast<char*>(&max_strain), reinterpret_cast<char*>(&max_stress)},
    {reinterpret_cast<char*>(&del_strain), reinterpret_cast<char*>(&del_stress)},
    {nullptr, nullptr},
    {nullptr, nullptr},
};

// Components: the panel line each lights and the row bound from which a
// click chooses it (curvatures and strains in the second column, moments
// and stresses in the first).
const viewer::ResultComponent kBendingParts[3] = {
    {offsetof(MDIM, xx), offsetof(IMDIM, xx), "xx", "XX", 29, 30},
    {offsetof(MDIM, yy), offsetof(IMDIM, yy), "yy", "YY", 30, 31},
    {offsetof(MDIM, zz), offsetof(IMDIM, zz), "zz", "ZZ", 31, 32},
};
const viewer::ResultComponent kAxialParts[3] = {
    {offsetof(SDIM, xx), offsetof(ISDIM, xx), "xx", "XX", 33, 33},
    {offsetof(SDIM, xy), offsetof(ISDIM, xy), "xy", "XY", 34, 35},
    {offsetof(SDIM, zx), offsetof(ISDIM, zx), "zx", "ZX", 35, 36},
};

// Component c of the curvatures (first) or moments: codes 1 to 3 and 10 to
// 12; of the strains or stresses: 4 to 6 and 13 to 15.
Quantity result(bool bending, bool first, int c)
{
    static const unsigned char keys[2][6] = {{'1', '2', '3', '4', '5', '6'}, {'!', '@', '#', '$', '%', '^'}};
    // k counts the six components of one group, bending before axial. Stress zx has c = 2, so k =
    // 5, its code is 10 + 5 = 15 and its key '^'; curvature xx has k = 0, code 1 and key '1'.
    const int k = (bending ? 0 : 3) + c;
    const viewer::ResultComponent& part = bending ? kBendingParts[c] : kAxialParts[c];
    Quantity q = viewer::result_quantity(bending ? kBending : kAxial, first, part, c, (first ? 1 : 10) + k,
                                         keys[first ? 0 : 1][k]);
    q.values_kind = ValueKind::Corner;
    if (bending) {
        // Only curvatures and moments replace the texts set by result_quantity. The joined strings
        // are temporaries, so they go through keep_text to outlast this call.
        const std::string lower = part.lower, upper = part.upper;
        q.shows = viewer::keep_text((first ? "curvature " : "moment ") + lower);
        q.caption = viewer::keep_text((first ? "curve " : "moment ") + upper);
        q.label = viewer::keep_text((first ? "curve " : "moment ") + lower);
    }
    return q;
}

// The displacements (codes 19 to 21) and rotations (22 to 24) of the
// nodes, on lines 38 to 40: the displacements in the first column, the
// rotations in the second.
Quantity freedom(int d)
{
    // The row bounds are not simply line + 1 for each entry, so they are tabulated. For d = 4, the
    // phi y rotation, i = 1: the line is 39 and the bound 40, in the second column.
    static const int bounds[3] = {38, 40, 41};
    const bool rotation = d >= 3;
    const int i = d % 3;
    Quantity q = rotation ? viewer::phi_rotation(i, 3, 6, kU, kUColor, kUphixDiv)
                          : viewer::xyz_displacement(i, kU, kUColor, kUxDiv, 6);
    // The extremes and steps of the rotations are the beam family's own variables, so the quantity
    // must be pointed at them here; those of the displacements belong to the viewer state.
    if (rotation) {
        static double* const mins[3] = {&min_Uphi_x, &min_Uphi_y, &min_Uphi_z};
        static double* const maxs[3] = {&max_Uphi_x, &max_Uphi_y, &max_Uphi_z};
        static double* const dels[3] = {&del_Uphi_x, &del_Uphi_y, &del_Uphi_z};
        q.min = mins[i];
        q.max = maxs[i];
        q.del = dels[i];
    }
    q.line = 38 + i;
    q.flags[0] = {&stress_flag, 0};
    q.flags[1] = {&strain_flag, 0};
    q.flags[2] = {&disp_flag, rotation ? 0 : 1};
    q.flags[3] = {&angle_flag, rotation ? i + 1 : 0};
    q.select[rotation ? 1 : 0] = bounds[i];
    return q;
}

void take_counts(const int* c)
{
    // This must come first, since the two sizes below are computed from numnp, which it sets.
    viewer::take_four_counts(c);
    dof = 6 * numnp;
    sdof = 3 * numnp;
}

// The largest block, in records: the ints or the doubles.
long long largest_block(const int* c)
{
    // The counts are widened before they are multiplied, so that large counts from a file do not
    // overflow int in these sums.
    const long long e = c[0], n = c[1];
    // These are the sizes m.memory asks for, and must change with them. For 10 elements and 11
    // nodes there are 77 + 50 + 4 = 131 ints and 198 + 80 = 278 doubles, so the result is 278.
    const long long ints = 7 * n + 5 * e + 4, doubles = 18 * n + 8 * e;
    return ints > doubles ? ints : doubles;
}

// Cuts the shared blocks into arrays laid end to end, with no gaps. It must run after each taking
// of memory, because the old pointers then refer to released blocks. A piece that grows moves all
// those behind it, and the sizes in m.memory and largest_block must grow with it.
void carve(bool)
{
    const long long n = numnp, e = numel, s = 3 * n, d = 6 * n;
    coord = mem_double;
    coord0 = mem_double + s;
    dist_load = mem_double + 2 * s;
    force = dist_load + 2 * e;
    U = force + d;
    axis_z = U + d;
    axis_z0 = axis_z + 3 * e;
    matl_crtl = matl;

    connecter = mem_int;
    el_matl = mem_int + 2 * e;
    el_type = mem_int + 3 * e;
    // The list has n + 1 entries, so the closing negative number still fits when every node is
    // loaded. The distributed-load list gets e + 1 for the same reason.
    bc.force = mem_int + 4 * e;
    bc.dist_load = bc.force + n + 1;
    // The two counts are single ints inside the shared block, and U_color takes the remaining 6n
    // ints behind them.
    bc.num_force = bc.dist_load + e + 1;
    bc.num_dist_load = bc.num_force + 1;
    U_color = bc.num_dist_load + 1;
    el_matl_color = el_matl;

    // Each of the six prescribed lists can hold all n nodes and its closing number; the record
    // after those n + 1 holds the six lengths.
    bc.fix = mem_XYZPhiI;
    bc.num_fix = mem_XYZPhiI + n + 1;

    // Without a post file there is one set of coordinates: both names then point at the same
    // numbers, and a write through either changes both.
    if (!post_flag) coord = coord0;
}

viewer::Model make_beam_model()
{
    viewer::Model m;
    m.prompt2 = "beam structural data? \n";
    m.suffix = ".obm";
    m.view_file = "bmview.dat";
    m.counts.n = 4;
    m.counts.names = viewer::kCountNames;
    m.counts.mode = 3;
    m.counts.take = take_counts;
    m.counts.element_numbers = 5;
    m.counts.node_numbers = 4;
    m.counts.material_numbers = 7;
    m.counts.largest_block = largest_block;
    m.geometry.nodes_per_element = 2;
    m.geometry.corners = 2;
    m.geometry.dof_per_node = 6;
    m.geometry.displacements = 3;   // the rotations are not rescaled
    m.shape.segment = true;

    // Arrays behind global pointers are registered with current, because memory and carve move
    // them on a reload. The bound arrays have static storage and stay put, so they are registered
    // with fixed. A slot added to the enum needs its entry here, or it stays null.
    m.slots.assign(kSlots, nullptr);
    m.slots[kU] = viewer::current<&U>;
    m.slots[kUColor] = viewer::current<&U_color>;
    m.slots[kCurve] = viewer::current<&curve>;
    m.slots[kStrain] = viewer::current<&strain>;
    m.slots[kMoment] = viewer::current<&moment>;
    m.slots[kStress] = viewer::current<&stress>;
    m.slots[kCurveColor] = viewer::current<&curve_color>;
    m.slots[kStrainColor] = viewer::current<&strain_color>;
    m.slots[kMomentColor] = viewer::current<&moment_color>;
    m.slots[kStressColor] = viewer::current<&stress_color>;
    m.slots[kCurveDiv] = viewer::fixed<&curve_div>;
    m.slots[kStrainDiv] = viewer::fixed<&strain_div>;
    m.slots[kMomentDiv] = viewer::fixed<&moment_div>;
    m.slots[kStressDiv] = viewer::fixed<&stress_div>;
    m.slots[kUxDiv] = viewer::fixed<&Ux_div>;
    m.slots[kUyDiv] = viewer::fixed<&Uy_div>;
    m.slots[kUzDiv] = viewer::fixed<&Uz_div>;
    m.slots[kUphixDiv] = viewer::fixed<&Uphi_x_div>;
    m.slots[kUphiyDiv] = viewer::fixed<&Uphi_y_div>;
    m.slots[kUphizDiv] = viewer::fixed<&Uphi_z_div>;

    // In code order, which is the view file's order within each table.
    for (bool first : {true, false})
        for (bool bending : {true, false})
            for (int c = 0; c < 3; ++c) m.quantities.push_back(result(bending, first, c));
    for (int d = 0; d < 6; ++d) m.quantities.push_back(freedom(d));
    for (const Quantity& q : viewer::pick_quantities({&stress_flag, &strain_flag, &disp_flag, &angle_flag}))
        m.quantities.push_back(q);

    static const char* const kElementTitle = "                        el. gauss pt.\n";
    m.view_text = {kElementTitle, kElementTitle, "  ", true};
    m.steps_add_axis_length = true;

    m.memory = [](bool reload) {
        // The doubles are coord and coord0 (2 * sdof), dist_load (2 an element), force and U (2 *
        // dof) and the two axis arrays (6 an element). The ints are U_color (dof), connectivity,
        // material, type and distributed-load list (5 an element), the load list (numnp), two
        // closing entries and two counts.
        return (reload ? bmReGetMemory : bmMemory)(&mem_double, 2 * sdof + 2 * numel + 2 * dof + 6 * numel, &mem_int,
                                                   dof + 5 * numel + numnp + 4, &matl, nmat, &mem_XYZPhiI, numnp + 2,
                                                   &curve, &moment, &strain, &stress, numel);
    };
    m.msg_memory = viewer::problem("bmMemory", "bmReGetMemory");
    m.memory_gr = [](bool reload, bool) {
        return (reload ? bmReGetMemory_gr : bmMemory_gr)(&curve_color, &moment_color, &strain_color, &stress_color,
                                                         numel);
    };
    m.msg_memory_gr = viewer::problem("bmMemory_gr", "bmReGetMemory_gr");
    m.carve = carve;
    // The post file fills coord and axis_z, the data file below coord0 and axis_z0. The other
    // arrays are the same in both calls, so the file read later writes over the values of the
    // earlier one.
    m.read_post = [](TextFile& f) {
        return bmreader(axis_z, bc, connecter, coord, dist_load, el_matl, el_type, force, matl, moment, &f, stress, U);
    };
    m.msg_reader = viewer::problem("bmreader", "bmreader");
    m.read_post_tail = [](TextFile& f) { return bmreader_gr(&f, curve, strain); };
    m.msg_reader_gr = viewer::problem("bmreader_gr", "bmreader_gr");
    m.read_data = [](TextFile& f) {
        return bmreader(axis_z0, bc, connecter, coord0, dist_load, el_matl, el_type, force, matl, moment, &f, stress,
                        U);
    };
    m.msg_data_reader = m.msg_reader;
    m.memory2 = [](bool reload) {
        // Both counts come from the file just read, so this cannot run together with the first
        // taking of memory.
        const int loads = *bc.num_force, strips = *bc.num_dist_load;
        const int r = (reload ? bmReGetMemory2_gr : bmMemory2_gr)(&mem_XYZPhiF, 2 * loads, &dist_load_vec, strips,
                                                                  &dist_load_vec0, strips);
        force_vec = mem_XYZPhiF;
        // With three loaded nodes, force_vec is records 0 to 2 of the block and force_vec0 records
        // 3 to 5. Both are indexed by position in the load list, not by node.
        force_vec0 = mem_XYZPhiF + loads;
        return r;
    };
    m.msg_memory2 = viewer::problem("bmMemory2_gr", "bmReGetMemory2_gr");
    m.parameter = [] { return bmparameter(coord, curve, moment, strain, stress, U); };
    m.msg_parameter = viewer::problem("bmparameter", "bmparameter");
    m.set = [] {
        return bmset(bc, curve, curve_color, dist_load, dist_load_vec0, el_type, force, force_vec0, moment,
                     moment_color, strain, strain_color, stress, stress_color, U, U_color);
    };
    m.msg_set = viewer::problem("bmset", "bmset");
    m.arrow_tails = symbol_ends;
    return m;
}

}   // namespace

// The description is built on the first call and shared afterwards. make_beam_model must not call
// this function while it is building; the lambdas that reach it through bmparameter and bmset do
// so only when they run later.
const viewer::Model& beam_model()
{
    static const viewer::Model m = make_beam_model();
    return m;
}

// Recomputes force_vec and dist_load_vec from the offsets left by bmset, for one set of
// coordinates. Both arrays are overwritten, so they suit only the mesh last asked for, and symbols
// on the other mesh need another call first.
void symbol_ends(bool undeformed)
{
    const double* xyz = undeformed ? coord0 : coord;
    viewer::load_tails(bc.force, *bc.num_force, xyz, force_vec0, force_vec);
    for (int k = 0; k < *bc.num_dist_load; ++k) {
        const int* ends = connecter + 2LL * bc.dist_load[k];
        const double* a = xyz + 3LL * ends[0];
        const double* b = xyz + 3LL * ends[1];
        double element[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
        // A distributed load has only y and z components in the element's axes, so the local x
        // part is zero and the strip is shifted squarely off the element.
        double local[3] = {0.0, dist_load_vec0[k].qy, dist_load_vec0[k].qz};
        double global[3];
        if (!bmrotate(element, local, global)) std::printf(" Problems with bmrotate \n");
        dist_load_vec[k] = {global[0], global[1], global[2]};
    }
}

}   // namespace beam

using namespace beam;

int bmreader_gr(TextFile* o1, CURVATURE* curve, STRAIN* strain)
{
    viewer::Reader r(*o1);
    // The strains take the axial place and the curvatures the bending place, as stress and moment
    // do in bmreader. read_end_results sets stress_xyzx_flag anew, so afterwards the flag
    // describes the strain section.
    if (r.header("element strain")) read_end_results(r, strain, curve, "strain for ele: ", "strain list");
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}

int bmparameter(double* coord, CURVATURE* curve, MOMENT* moment, STRAIN* strain, STRESS* stress, double* U)
{
    // The arrays passed in are bound to their slots for this call, so the common code works on the
    // caller's arrays through the same tables.
    return viewer::parameter(
        beam_model(), coord, U,
        beam_model().arrays({{kCurve, curve}, {kMoment, moment}, {kStrain, strain}, {kStress, stress}, {kU, U}}));
}

void bmReGetparameter()
{
    viewer::reget_parameter(beam_model());
}

int bmset(BOUND bc, CURVATURE* curve, ICURVATURE* curve_color, double* dist_load, QYQZ* dist_load_vec0, int* el_type,
          double* force, XYZPhiF* force_vec0, MOMENT* moment, IMOMENT* moment_color, STRAIN* strain,
          ISTRAIN* strain_color, STRESS* stress, ISTRESS* stress_color, double* U, int* U_color)
{
    viewer::Arrays a = beam_model().arrays({{kCurve, curve},
                                            {kMoment, moment},
                                            {kStrain, strain},
                                            {kStress, stress},
                                            {kU, U},
                                            {kCurveColor, curve_color},
                                            {kMomentColor, moment_color},
                                            {kStrainColor, strain_color},
                                            {kStressColor, stress_color},
                                            {kUColor, U_color}});
    // This must come before the loop below, which replaces some of the bands; in the other order
    // the 12s would be lost.
    viewer::colour_set(beam_model(), a, nullptr);

    // Band 12 where the element's type has no such quantity: trusses (types
    // 1, 5, 7) carry only the axial strain and stress, hinged elements (4)
    // no curvature and no moment.
    for (int e = 0; e < numel; ++e) {
        const int t = el_type[e];
        const bool truss = t == 1 || t == 5 || t == 7, hinged = t == 4;
        for (int j = 0; j < 2; ++j) {
            if (truss || hinged) {
                // Type 4 loses only these bending bands and keeps its shear bands. Type 5 loses
                // the shear bands below as well, and is left with the axial band xx alone.
                curve_color[e].pt[j] = {12, 12, 12};
                moment_color[e].pt[j] = {12, 12, 12};
            }
            if (truss) {
                strain_color[e].pt[j].xy = strain_color[e].pt[j].zx = 12;
                stress_color[e].pt[j].xy = stress_color[e].pt[j].zx = 12;
            }
        }
    }

    // A force symbol nearly 3L long along the force, a moment symbol nearly
    // 2L along the moment, whatever the load.
    viewer::load_offsets(bc.force, *bc.num_force, force, force_vec0);
    // A distributed load's strip half a unit away, opposite the load, in
    // the element's local y-z plane.
    for (int i = 0; i < *bc.num_dist_load; ++i) {
        // The load is found by element number, but the offset is stored by position i in the list,
        // as symbol_ends reads it.
        const double* q = dist_load + 2LL * bc.dist_load[i];
        // The small term keeps the division defined for a zero load, whose offset is then zero, so
        // its strip lies on the element. A load (3, 4) has length 5 and gives the offset (-0.3,
        // -0.4), which is 0.5 long.
        const double length = std::sqrt(q[0] * q[0] + q[1] * q[1] + 1e-20);
        dist_load_vec0[i] = {-0.5 * q[0] / length, -0.5 * q[1] / length};
    }
    return 1;
}
