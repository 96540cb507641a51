// The wedge viewer's program: the solid-element engines with the wedge's
// description. Its symbols, load-arrow memory and panel display are the
// brick's, under the wedge's names.
#ifndef KORVAT_WEDGE_WEDGE_GR_H
#define KORVAT_WEDGE_WEDGE_GR_H

#include "brick/brick_gr/solid_family_gr.h"
#include "wedge/wedge_gr/wemodel.h"

SOLID_FAMILY_BRICK_PIECES(we)
SOLID_FAMILY_VIEWER_DECLARATIONS(we, wedge)

#endif
