/*
 * Bundles the caller's arrays and hands them to the shared solid reader, with six nodes to an
 * element.
 */
#include "wedge/wedge/wereader.h"

#include "brick/brick/brreader.h"

int wereader(wedge::BOUND bc, int* connect, double* coord, int* el_matl, double* force, wedge::MATL* matl, TextFile* o1,
             wedge::SDIM* stress_node, double* U)
{
    return viewer::read_solid_body(*o1, brick::solid_arrays(bc, connect, coord, el_matl, force, matl, stress_node, U),
                                   6);
}
