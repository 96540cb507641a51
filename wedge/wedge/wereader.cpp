#include "wedge/wedge/wereader.h"

#include "brick/brick/solid_reader.h"

int wereader(wedge::BOUND bc, int* connect, double* coord, int* el_matl, double* force, wedge::MATL* matl,
             TextFile* o1, wedge::SDIM* stress_node, double* U)
{
    return solid::read_body(*o1, bc, 6, connect, coord, el_matl, force, matl, stress_node, U);
}
