// The plate structural data file reader: the body of a data file or of a
// post file (materials, elements, node coordinates x and y, the prescribed
// deflections and rotations, the loads and the node moments and transverse
// shear stresses).
#ifndef KORVAT_PLATE_PLREADER_H
#define KORVAT_PLATE_PLREADER_H

#include "common/textfile.h"
#include "plate/plate/plstruct.h"

// Reads the body of o1 (positioned after its count line) into the model
// arrays, the coordinates into `coord` (two a node), echoing everything
// read. `moment`, `name` and `stress` are not used. 1, or 0 after a
// message on a bad file.
int plreader(plate::BOUND bc, int* connect, double* coord, int* el_matl, double* force, plate::MATL* matl,
             plate::MOMENT* moment, plate::MDIM* moment_node, const char* name, TextFile* o1, plate::STRESS* stress,
             plate::SDIM* stress_node, double* U);

#endif
