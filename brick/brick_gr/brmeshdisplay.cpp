// The brick's mesh window display callback, in a file of its own: the
// thermal brick viewer links it with its own mesh drawings.
#include "brick/brick_gr/brmeshdisplay.h"

#include "brick/brick/brbc.h"
#include "brick/brick_gr/brsymbols.h"
#include "common/model_arrays.h"
#include "common_gr/mesh_draw.h"

void brMeshDisplay()
{
    viewer::mesh_display([] { brdisp_vectors(brick::bc, coord); },
                         [] { brforce_vectors(brick::bc, coord, brick::force_vec); }, brmeshdraw, brrender);
}
