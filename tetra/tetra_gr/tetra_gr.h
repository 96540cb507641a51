// The tetrahedron viewer's program: the solid-element engines with the
// tetrahedron's description. Its symbols, load-arrow memory and panel
// display are the brick's, under the tetrahedron's names.
#ifndef KORVAT_TETRA_TETRA_GR_H
#define KORVAT_TETRA_TETRA_GR_H

#include "brick/brick_gr/solid_family_gr.h"
#include "tetra/tetra_gr/temodel.h"

SOLID_FAMILY_BRICK_PIECES(te)
SOLID_FAMILY_VIEWER_DECLARATIONS(te, tetra)

#endif
