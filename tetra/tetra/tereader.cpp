#include "tetra/tetra/tereader.h"

#include "brick/brick/solid_reader.h"

int tereader(tetra::BOUND bc, int* connect, double* coord, int* el_matl, double* force, tetra::MATL* matl,
             TextFile* o1, tetra::STRESS* stress_node, double* U)
{
    return solid::read_body(*o1, bc, 4, connect, coord, el_matl, force, matl, stress_node, U);
}
