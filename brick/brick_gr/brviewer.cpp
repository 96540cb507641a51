// The brick viewer: the solid-element engines with the brick's description.
#include "brick/brick_gr/brick_gr.h"

SOLID_FAMILY_VIEWER_DEFINITIONS(br, brick, brick::Family)
