/*
 * Describes the body of a quadrilateral file in a viewer::Body, with its titles, its sizes and the
 * arrays to fill, and leaves the reading to the shared read_body. Data and post files both come
 * through here; the caller chooses which coordinate array is filled.
 */
#include "quad/quad/qdreader.h"

#include "common/body.h"
#include "common/echo.h"
#include "quad/quad/qdglobals.h"

using viewer::column;

namespace {

// Run by the shared reader through after_counts. It takes no arguments, so plane_stress_flag must
// already be set from the count line.
void echo_theory()
{
    echo::text("Plane Theory :");
    echo::d(quad::plane_stress_flag);
    echo::text(" \n ");
}

}   // namespace

int qdreader(quad::BOUND bc, int* connect, double* coord, int* el_matl, double* force, quad::MATL* matl,
             const char* name, TextFile* o1, quad::STRESS* stress, quad::SDIM* stress_node, double* U)
{
    using namespace quad;
    (void)name;
    (void)stress;
    viewer::Body b;
    b.after_counts = echo_theory;
    b.material_text = ") Emod, nu, density";
    b.material_values = 3;
    b.material_names[0] = "Young's modulus";
    b.material_names[1] = "Poisson's ratio";
    b.material_names[2] = "density";
    // Each column picks one member out of the record array, so the three numbers fill E, nu and
    // rho in that order.
    b.material[0] = column(matl, &MATL::E);
    b.material[1] = column(matl, &MATL::nu);
    b.material[2] = column(matl, &MATL::rho);
    b.material_end = "\n";
    b.corners = 4;
    b.connect = connect;
    b.el_matl = el_matl;
    b.dims = 2;
    b.coord = coord;
    b.lists = 2;
    // bc is a copy, but its pointers lead to the model's own lists and lengths, so what is read
    // reaches the caller.
    b.fix[0] = {"prescribed x displacement", "prescribed x list",
                "node (%4d) has an x prescribed displacement of: ", column(bc.fix, &XYI::x), &bc.num_fix->x};
    b.fix[1] = {"prescribed y displacement", "prescribed y list",
                "node (%4d) has an y prescribed displacement of: ", column(bc.fix, &XYI::y), &bc.num_fix->y};
    b.U = U;
    b.dof_per_node = 2;
    b.force_list = bc.force;
    b.num_force = bc.num_force;
    b.force = force;
    b.result_header = "node stress";
    b.result_list = "stress list";
    b.result_label = "stress for node: ";
    // Just xx, yy and xy are filled here; I, II and the strains are left to qdreader_gr.
    b.results = 3;
    b.result[0] = column(stress_node, &SDIM::xx);
    b.result[1] = column(stress_node, &SDIM::yy);
    b.result[2] = column(stress_node, &SDIM::xy);
    return viewer::read_body(*o1, b);
}
