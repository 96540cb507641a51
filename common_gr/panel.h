// The control panel of every viewer: its texts, its display callback, the
// read-out refresh and the mouse handler, all driven by the family's panel
// rows and quantity table.
#ifndef KORVAT_COMMON_GR_PANEL_H
#define KORVAT_COMMON_GR_PANEL_H

#include <vector>

#include "common_gr/viewer.h"

namespace viewer {

// Rows 0 to 27, the same in every viewer: the view options, the rotate and
// move buttons, the deformation choice and the amplification.
std::vector<PanelRow> standard_rows();

// The click rule of the panels whose bands share one pixel row between two
// lines (the plate's and those of the viewers that take its panel): the
// second column of rows 2 and 6 also takes the first pixel row of the row
// below, where both rows act. The brick's bands are half-open.
void share_pixel_rows(std::vector<PanelRow>& rows);

// Fills ControlText with the panel's rows of two cells; called once at
// start-up (nothing else resets the texts).
void control_texts_init(const Viewer& v);

// Hit test on the panel: the text row whose band ControlDiv_y[r + 1] <= y <
// ControlDiv_y[r + 2] holds y among the viewer's rows, or -1; the click
// column of x (0 left of textDiv_xa, 1 up to textDiv_xb), or -1 further right.
int panel_row(const Viewer& v, int y);
int panel_column(int x);

// The step of a Next or Last button of the Node, Element or Material row:
// the pick is chosen, and its number moves by one on every second event of
// a 0.5, 1.0, 0.0 cycle of the row's accumulator, wrapping at 0 and at its
// count. With Both on, the undeformed mesh alone is shown.
void step_pick(const Pick& p, double& half_step, bool next, bool set_solid = true);

// Rebuilds the caption, the eighteen box lines, the quantity highlights and
// the highlight flags from color_choice (BoxText and BoxData must be empty;
// the mouse handler clears them).
void readout_refresh(const Viewer& v);

// Which cells of row `row` are drawn lit (yellow) in the panel's state.
void lit_cells(const Viewer& v, int row, bool& left, bool& right);

// The display callback of the panel window.
void control_display(const Viewer& v);

// The mouse callback of the panel window: the button's action, the
// read-outs, the refresh, the closing rule, then redraws of the panel and
// the mesh window. A press and a release each act.
void control_mouse(const Viewer& v, int button, int state, int x, int y);

// Bounded writes into the 25-character read-outs and box lines: a value
// too long for the line is cut.
void put_double(char (&line)[25], const char* format, double value);
void put_int(char (&line)[25], int value);
void put_text(char (&line)[25], const char* text);
// Lines 1 to 2n of the material box: labels[i] on line 2i + 1, "%10.3e " of
// values[i] on line 2i + 2.
void material_lines(const char* const* labels, const double* values, int n);

}   // namespace viewer

#endif
