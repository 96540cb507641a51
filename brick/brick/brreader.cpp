/*
 * Bundles the brick's separate arrays and its records into one viewer::SolidArrays, so that the
 * common solid body reader can fill them without knowing the record types. brreader builds the
 * bundle, hands it over with the file and returns the reader's result unchanged.
 */
#include "brick/brick/brreader.h"

using viewer::column;

namespace brick {

viewer::SolidArrays solid_arrays(BOUND bc, int* connect, double* coord, int* el_matl, double* force, MATL* matl,
                                 SDIM* stress_node, double* U)
{
    // The initialisers are positional, so their order must follow the members of SolidArrays.
    return viewer::SolidArrays{
        {column(bc.fix, &XYZI::x), column(bc.fix, &XYZI::y), column(bc.fix, &XYZI::z)},
        {&bc.num_fix->x, &bc.num_fix->y, &bc.num_fix->z},
        bc.force,
        bc.num_force,
        connect,
        coord,
        el_matl,
        force,
        U,
        column(matl, &MATL::E),
        column(matl, &MATL::nu),
        column(matl, &MATL::rho),
        {column(stress_node, &SDIM::xx), column(stress_node, &SDIM::yy), column(stress_node, &SDIM::zz),
         column(stress_node, &SDIM::xy), column(stress_node, &SDIM::zx), column(stress_node, &SDIM::yz)},
    };
}

}   // namespace brick

int brreader(brick::BOUND bc, int* connect, double* coord, int* el_matl, double* force, brick::MATL* matl, TextFile* o1,
             brick::SDIM* stress_node, double* U)
{
    // The 8 is the corner count of a brick.
    return viewer::read_solid_body(*o1, brick::solid_arrays(bc, connect, coord, el_matl, force, matl, stress_node, U),
                                   8);
}
