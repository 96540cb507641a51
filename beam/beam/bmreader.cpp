/*
 * Reads the body of a beam file section by section, in a fixed order, into the arrays the caller
 * passes, echoing the values on the way. Most of the parsing is done by the common list readers,
 * which are given strides, columns and message texts; the end results go through read_end_results,
 * which uses result_layout to learn how many values a line holds. The reader object carries the
 * error state, which is tested before the results and again at the end.
 */
#include "beam/beam/bmreader.h"

using namespace beam;
using viewer::column;
using viewer::IntColumn;
using viewer::NumberedText;
using viewer::RealColumn;

namespace {

// "%9.6e %9.6e  %9.6e\n": a local z axis.
void echo_axis(const double* v, int)
{
    echo::e(v[0], 9, 6);
    echo::text(" ");
    echo::e(v[1], 9, 6);
    echo::text("  ");
    echo::e(v[2], 9, 6);
    echo::text("\n");
}

// "%9.6e %9.6e\n": a distributed load.
void echo_load(const double* v, int)
{
    echo::e(v[0], 9, 6);
    echo::text(" ");
    echo::e(v[1], 9, 6);
    echo::text("\n");
}

}   // namespace

namespace beam {

// Tries to read an element number, an end number and four reals, then asks whether the line goes
// on. A line "3 0" with four reals after it gives 0; with six reals it gives 1.
int result_layout(TextFile& f)
{
    // The mark and the rewind below put the position back, so that read_end_results parses this
    // same line again from its start.
    f.mark();
    int e = -1, p = 0;
    double v = 0;
    // A section that opens with its negative closing number stops here, so the reals are not
    // looked for in whatever follows it.
    bool four = f.read_int(e) && e >= 0 && f.read_int(p);
    for (int k = 0; k < 4 && four; ++k) four = f.read_double(v);
    // A fifth value on the line: three axial and shear values a line.
    const int layout = four && f.line_rest(true) == TextFile::LineRest::More ? 1 : 0;
    f.rewind();
    return layout;
}

}   // namespace beam

int bmreader(double* axis_z, BOUND bc, int* connect, double* coord, double* dist_load, int* el_matl, int* el_type,
             double* force, MATL* matl, MOMENT* moment, TextFile* o1, STRESS* stress, double* U)
{
    viewer::Reader r(*o1);
    viewer::echo_counts(" modes:", nmode, " dof:", dof);

    // Lists not reached because of a bad file stay closed and empty.
    const IntColumn fix[6] = {column(bc.fix, &XYZPhiI::x),    column(bc.fix, &XYZPhiI::y),
                              column(bc.fix, &XYZPhiI::z),    column(bc.fix, &XYZPhiI::phix),
                              column(bc.fix, &XYZPhiI::phiy), column(bc.fix, &XYZPhiI::phiz)};
    // These point into the single num_fix record, so a list reader that stores a count through
    // counts[d] sets the matching member of bc.num_fix.
    int* const counts[6] = {&bc.num_fix->x,    &bc.num_fix->y,    &bc.num_fix->z,
                            &bc.num_fix->phix, &bc.num_fix->phiy, &bc.num_fix->phiz};
    for (int d = 0; d < 6; ++d) {
        *counts[d] = 0;
        // An empty list still needs its closing negative number in entry 0, for code that walks
        // the list instead of using the count.
        fix[d][0] = -1;
    }
    *bc.num_force = 0;
    bc.force[0] = -1;
    *bc.num_dist_load = 0;
    bc.dist_load[0] = -1;

    if (r.header("material")) {
        echo::text("\n");
        static const char* const names[6] = {"Young's modulus",    "Poisson's ratio",       "density",
                                             "cross-section area", "second moment about y", "second moment about z"};
        const RealColumn values[6] = {column(matl, &MATL::E),    column(matl, &MATL::nu), column(matl, &MATL::rho),
                                      column(matl, &MATL::area), column(matl, &MATL::Iy), column(matl, &MATL::Iz)};
        // The shear areas may follow on the line.
        const viewer::OptionalValue shear[2] = {
            {" Area Sy", "shear area for y", column(matl, &MATL::areaSy), column(matl, &MATL::extraArea)},
            {", Area Sz", "shear area for z", column(matl, &MATL::areaSz), IntColumn{}},
        };
        // Six values are required on each material line and the two shear areas are optional. Only
        // the first optional value has a column for a flag, extraArea; the second passes an empty
        // one.
        viewer::read_materials(r, values, names, 6, ") Emod, nu, density, Area, Iy, Iz", "\n", shear, 2);
    }
    if (r.header("element")) {
        echo::text("\n");
        viewer::read_elements(r, numel, numel, 2, connect, el_matl, "connectivity for element (", "element number", 4,
                              4, el_type);
    }
    if (r.header("node")) {
        echo::text("\n");
        viewer::read_nodes(r, coord, 3, "coordinate (");
    }
    if (r.header("local z axis")) {
        echo::text("\n");
        // No list array or count is passed here, unlike for the loads below: axis_z has room for
        // three components of every element, so the element number alone gives the place.
        viewer::read_value_list(
            r, nullptr, nullptr, numel, axis_z, 3, 3, "local z axis for element: ",
            viewer::ListNames{"local z axis list", "element of the local z axis list", "local z axis", "elements"},
            echo_axis);
    }

    static const char* const headers[6] = {"prescribed x displacement", "prescribed y displacement",
                                           "prescribed z displacement", "prescribed phi x rotation",
                                           "prescribed phi y rotation", "prescribed phi z rotation"};
    static const char* const lists[6] = {"prescribed x list",     "prescribed y list",     "prescribed z list",
                                         "prescribed phi x list", "prescribed phi y list", "prescribed phi z list"};
    static const NumberedText prompts[6] = {
        NumberedText("node (%4d) has an x prescribed displacement of: "),
        NumberedText("node (%4d) has an y prescribed displacement of: "),
        NumberedText("node (%4d) has an z prescribed displacement of: "),
        NumberedText("node (%4d) has an phix prescribed displacement of: "),
        NumberedText("node (%4d) has an phiy prescribed displacement of: "),
        NumberedText("node (%4d) has an phiz prescribed displacement of: "),
    };
    for (int d = 0; d < 6; ++d) {
        // A header that fails ends the loop, and the lists not yet read keep the zero count and
        // the -1 set above.
        if (!r.header(headers[d])) break;
        echo::text("\n\n");
        // Stride 6 and offset d place a value at U[6 * node + d]: the phi y value (d = 4) of node
        // 2 goes to U[16].
        viewer::read_prescribed(r, fix[d], counts[d], U, 6, d, prompts[d], lists[d]);
    }
    if (r.header("load")) {
        echo::text("\n\n");
        viewer::read_value_list(r, bc.force, bc.num_force, numnp, force, 6, 6,
                                "force vector for node: ", viewer::ListNames{"load list", "loaded node", "load"});
    }
    if (r.header("distributed load")) {
        echo::text("\n\n");
        viewer::read_value_list(r, bc.dist_load, bc.num_dist_load, numel, dist_load, 2, 2,
                                "distributed load for element: ",
                                viewer::ListNames{"distributed load list", "element of the distributed load list",
                                                  "distributed load", "elements"},
                                echo_load);
    }

    // A data file may end after its distributed loads: its results then
    // read as an empty section.
    if (!r.ok()) return 0;
    // This is asked only after the ok test, so a file that failed earlier is not taken for one
    // that merely has no results.
    const bool results = !r.at_end();
    if (results) r.header("element result");
    echo::text("\n\n");
    // With stress_read_flag at 0 the result lines are not parsed, and stress and moment keep what
    // they held.
    if (results && stress_read_flag) read_end_results(r, stress, moment, "stress for ele: ", "stress list");
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}
