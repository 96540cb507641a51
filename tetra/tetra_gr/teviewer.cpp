// The tetrahedron viewer: the solid-element engines with the tetrahedron's
// description.
#include "tetra/tetra_gr/tetra_gr.h"

SOLID_FAMILY_VIEWER_DEFINITIONS(te, tetra, tetra::Family)
