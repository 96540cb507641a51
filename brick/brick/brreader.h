// The brick structural data file reader.
#ifndef KORVAT_BRICK_BRREADER_H
#define KORVAT_BRICK_BRREADER_H

#include "brick/brick/brstruct.h"
#include "common/textfile.h"

// Reads the body of a brick data or post file o1 (positioned after its
// counts line) into the model arrays, echoing everything read.
int brreader(brick::BOUND bc, int* connect, double* coord, int* el_matl, double* force, brick::MATL* matl,
             TextFile* o1, brick::SDIM* stress_node, double* U);

#endif
