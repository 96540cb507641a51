// The view of the frame being drawn and its depth buffer, as GL holds
// them, for the tests of what a frame can show (common/sight.h).
#ifndef KORVAT_COMMON_GR_VIEW_WINDOW_H
#define KORVAT_COMMON_GR_VIEW_WINDOW_H

#include "common/sight.h"

namespace viewer {

// The current projection, modelview, viewport and depth range.
WindowView current_view();
// The depth buffer of the view's viewport, as drawn so far.
void read_depth(const WindowView& v, DepthMap& map);

}   // namespace viewer

#endif
