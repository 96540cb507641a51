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
// The same rows for a panel of shared rows (ClickRule::SharedRows): the
// second columns of the Solid and Applied Disp rows also hold the first
// pixel row of the row after them.
std::vector<PanelRow> standard_shared_rows();

// A row of two cells without actions, lit as h says (ByFlags: its left cell
// by left_flag, its right one by right_flag).
PanelRow text_row(const char* left, const char* right, Highlight h = Highlight::None, const int* left_flag = nullptr,
                  const int* right_flag = nullptr);

// Box line writers: each fills one 25-character line, cut short if need be.
void put_double(char (&line)[25], const char* format, double value);
void put_int(char (&line)[25], int value);
void put_text(char (&line)[25], const char* text);

// Box lines from line `first` on: name k on line first + 2k, its value
// ("%10.3e ") on the line after it.
void box_values(int first, const char* const* names, const double* values, int n);
// The material box of an elastic material: "Emod", "Poisson" and "Mass"
// with their values on lines 1 to 6, " " on the even lines 10 to 16.
void elastic_material_box(double E, double nu, double rho);

// Fills ControlText with the panel's rows of two cells; called once at
// start-up (nothing else resets the texts).
void control_texts_init(const Viewer& v);

// Hit test on the panel: the text row whose band ControlDiv_y[r + 1] <= y <
// ControlDiv_y[r + 2] holds y among the viewer's rows, or -1; the click
// column of x (0 left of textDiv_xa, 1 up to textDiv_xb), or -1 further right.
int panel_row(const Viewer& v, int y);
// Whether row r's band holds y in click column `column` (-1: the text row)
// under the viewer's click rule.
bool in_band(const Viewer& v, int r, int y, int column);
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

}   // namespace viewer

#endif
