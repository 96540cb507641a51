// The control panel of the solid-element viewers: its texts, its display
// callback, the read-out refresh and the mouse handler. The brick,
// tetrahedron and wedge viewers share the display; the refresh and the mouse
// handler take the family's viewer (normals, corners per element).
#ifndef KORVAT_BRICK_SOLID_PANEL_H
#define KORVAT_BRICK_SOLID_PANEL_H

#include "brick/brick_gr/solid_viewer.h"

namespace solid {

// Fills ControlText with the panel's 45 rows of two cells; called once at
// start-up (nothing else resets the texts).
void control_texts_init();

// Hit test on the panel: the text row whose band ControlDiv_y[r + 1] <= y <
// ControlDiv_y[r + 2] holds y, or -1; the click column of x (0 left of
// textDiv_xa, 1 up to textDiv_xb), or -1 further right.
int panel_row(int y);
int panel_column(int x);

// Rebuilds the title, the eighteen box lines, the quantity highlights and
// stress_flag, strain_flag from color_choice (BoxText and BoxData must be
// empty; the mouse handler clears them).
void readout_refresh(const Viewer& v);

// The display callback of the panel window.
void control_display();

// The mouse callback of the panel window: the button's action, the
// read-outs, the refresh, the closing rule, then redraws of the panel and
// the mesh window. A press and a release each act.
void control_mouse(const Viewer& v, int button, int state, int x, int y);

}  // namespace solid

#endif
