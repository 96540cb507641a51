// The brick structural data file reader, and where a solid body of the
// brick's records is read into (the tetrahedron and wedge readers use it).
#ifndef KORVAT_BRICK_BRREADER_H
#define KORVAT_BRICK_BRREADER_H

#include "brick/brick/brstruct.h"
#include "common/solid_body.h"
#include "common/textfile.h"

// Reads the body of a brick data or post file o1 (positioned after its
// count line) into the model arrays, echoing everything read.
int brreader(brick::BOUND bc, int* connect, double* coord, int* el_matl, double* force, brick::MATL* matl, TextFile* o1,
             brick::SDIM* stress_node, double* U);

namespace brick {

// The arrays of a solid body in the brick's records.
viewer::SolidArrays solid_arrays(BOUND bc, int* connect, double* coord, int* el_matl, double* force, MATL* matl,
                                 SDIM* stress_node, double* U);

}   // namespace brick

#endif
