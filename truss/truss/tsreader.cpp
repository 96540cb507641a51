/*
 * Walks one Reader through the file section by section and hands the shared viewer routines
 * columns, each naming one member of a truss record array, to fill. The Reader carries its state
 * from step to step, so the sections are taken in a fixed order and a single check at the end
 * decides the result.
 */
#include "truss/truss/tsreader.h"

#include "common/echo.h"
#include "common/reader.h"
#include "common/viewer_state.h"

using namespace truss;
using viewer::column;
using viewer::RealColumn;

int tsreader(BOUND bc, int* connect, double* coord, int* el_matl, double* force, MATL* matl, TextFile* o1,
             STRESS* stress, double* U)
{
    viewer::Reader r(*o1);
    viewer::echo_counts(" nmode:", nmode, " dof:", dof);
    static const char* const material_names[3] = {"Young's modulus", "density", "cross-section area"};
    // Entry i belongs to material_names[i]; keep the two lists in the same order.
    const RealColumn materials[3] = {column(matl, &MATL::E), column(matl, &MATL::rho), column(matl, &MATL::area)};
    if (r.header("material")) {
        echo::text("\n");
        viewer::read_materials(r, materials, material_names, 3, ") Emod, density, Area ", "\n");
    }
    if (r.header("element")) {
        echo::text("\n");
        viewer::read_elements(r, numel, numel, 2, connect, el_matl, "connectivity for element (", "element number", 3,
                              0);
    }
    if (r.header("node")) {
        echo::text("\n");
        viewer::read_nodes(r, coord, 3, "node (");
    }
    // bc is a copy, but its members are pointers, so the lists and counts land in the caller's
    // arrays.
    viewer::read_xyz_boundary(
        r, viewer::XyzBoundary{{column(bc.fix, &XYZI::x), column(bc.fix, &XYZI::y), column(bc.fix, &XYZI::z)},
                               {&bc.num_fix->x, &bc.num_fix->y, &bc.num_fix->z},
                               bc.force,
                               bc.num_force,
                               force,
                               U});
    const RealColumn axial = column(stress, &STRESS::xx);
    viewer::read_last_results(r, "element stress", &axial, 1, "stress for ele: ", "stress list", numel, "element");
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}
