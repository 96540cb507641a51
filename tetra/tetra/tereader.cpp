/*
 * Reads the structural data through the shared solid reader, with 4 as the number of corners per
 * element.
 */
#include "tetra/tetra/tereader.h"

#include "brick/brick/brreader.h"

int tereader(tetra::BOUND bc, int* connect, double* coord, int* el_matl, double* force, tetra::MATL* matl, TextFile* o1,
             tetra::STRESS* stress_node, double* U)
{
    return viewer::read_solid_body(*o1, brick::solid_arrays(bc, connect, coord, el_matl, force, matl, stress_node, U),
                                   4);
}
