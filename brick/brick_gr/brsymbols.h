// The boundary-condition symbols of the brick, which every viewer of the
// brick's records draws with: a short line from each node with a prescribed
// displacement, against that direction, with a blue point on the node; a
// line from each loaded node back along its load, with a red point.
#ifndef KORVAT_BRICK_BRSYMBOLS_H
#define KORVAT_BRICK_BRSYMBOLS_H

#include <GL/gl.h>

#include "brick/brick/brstruct.h"

// Compiled into a display list on the undeformed coordinates.
void brdisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0);
void brforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec);
// Drawn at once on the deformed coordinates.
void brdisp_vectors(brick::BOUND bc, double* coord);
void brforce_vectors(brick::BOUND bc, double* coord, brick::XYZF* force_vec);

#endif
