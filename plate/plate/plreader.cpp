/*
 * Describes the plate's file layout in a viewer::Body and leaves the reading to viewer::read_body.
 * The body holds texts, counts and column views into the caller's arrays, so the values land
 * directly in the model.
 */
#include "plate/plate/plreader.h"

#include "common/body.h"

using viewer::column;

// bc comes by value, but its pointers lead to the shared lists and counts, so what is stored
// through them outlasts the call.
int plreader(plate::BOUND bc, int* connect, double* coord, int* el_matl, double* force, plate::MATL* matl,
             plate::MOMENT* moment, plate::MDIM* moment_node, const char* name, TextFile* o1, plate::STRESS* stress,
             plate::SDIM* stress_node, double* U)
{
    using namespace plate;
    (void)moment;
    (void)name;
    (void)stress;
    viewer::Body b;
    b.material_text = ") Emod, nu, density, thickness, shear fac.: ";
    b.material_values = 5;
    const char* const names[5] = {"Young's modulus", "Poisson's ratio", "density", "thickness", "shear factor"};
    // The order follows the material text above: modulus, Poisson's ratio, density, thickness,
    // shear factor.
    const viewer::RealColumn members[5] = {column(matl, &MATL::E), column(matl, &MATL::nu), column(matl, &MATL::rho),
                                           column(matl, &MATL::thick), column(matl, &MATL::shear)};
    for (int k = 0; k < 5; ++k) {
        b.material_names[k] = names[k];
        b.material[k] = members[k];
    }
    b.material_end = "\n";
    b.corners = 4;
    b.connect = connect;
    b.el_matl = el_matl;
    b.dims = 2;
    b.coord = coord;
    b.lists = 3;
    // The three lists share the ZPhiI records but have their own lengths, so the members of one
    // record need not name the same node. With 2 deflections and 3 x rotations, z uses records 0
    // and 1 and phix records 0 to 2.
    b.fix[0] = {"prescribed deflection", "prescribed deflection list",
                "node (%4d) has a z prescribed displacement of: ", column(bc.fix, &ZPhiI::z), &bc.num_fix->z};
    b.fix[1] = {"prescribed phi x rotation", "prescribed phi x list",
                "node (%4d) has a prescribed angle phi x of: ", column(bc.fix, &ZPhiI::phix), &bc.num_fix->phix};
    b.fix[2] = {"prescribed phi y rotation", "prescribed phi y list",
                "node (%4d) has a prescribed angle phi y of: ", column(bc.fix, &ZPhiI::phiy), &bc.num_fix->phiy};
    b.U = U;
    b.dof_per_node = 3;
    b.force_list = bc.force;
    b.num_force = bc.num_force;
    b.force = force;
    b.result_header = "node moment and shear stress";
    b.result_list = "moment and shear stress list";
    b.result_label = "stress for node: ";
    // One result line is split over two records: the three moments go to moment_node, the two
    // shear stresses to stress_node.
    b.results = 5;
    b.result[0] = column(moment_node, &MDIM::xx);
    b.result[1] = column(moment_node, &MDIM::yy);
    b.result[2] = column(moment_node, &MDIM::xy);
    b.result[3] = column(stress_node, &SDIM::zx);
    b.result[4] = column(stress_node, &SDIM::yz);
    return viewer::read_body(*o1, b);
}
