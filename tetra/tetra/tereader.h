// The tetrahedron structural data file reader.
#ifndef KORVAT_TETRA_TEREADER_H
#define KORVAT_TETRA_TEREADER_H

#include "common/textfile.h"
#include "tetra/tetra/testruct.h"

// connect takes four nodes per element; coord may be the deformed or the undeformed coordinate
// array.
int tereader(tetra::BOUND bc, int* connect, double* coord, int* el_matl, double* force, tetra::MATL* matl, TextFile* o1,
             tetra::STRESS* stress_node, double* U);

#endif
