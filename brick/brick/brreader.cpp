#include "brick/brick/brreader.h"

#include "brick/brick/solid_reader.h"

int brreader(brick::BOUND bc, int* connect, double* coord, int* el_matl, double* force, brick::MATL* matl,
             TextFile* o1, brick::SDIM* stress_node, double* U)
{
    return solid::read_body(*o1, bc, 8, connect, coord, el_matl, force, matl, stress_node, U);
}
