// The brick viewer's program: start-up, reload, the mesh window's drawing
// and symbols, its keys, the pop-up menu and the control panel.
#ifndef KORVAT_BRICK_BRICK_GR_H
#define KORVAT_BRICK_BRICK_GR_H

#include "brick/brick_gr/brmodel.h"
#include "brick/brick_gr/solid_family_gr.h"

SOLID_FAMILY_VIEWER_DECLARATIONS(br, brick)

#endif
