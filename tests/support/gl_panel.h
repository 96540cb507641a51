// Checks of a control panel drawn in a real window: the vertices of its
// text strokes (feedback mode), the baseline of each line, and which cell
// of a line is drawn lit.
#ifndef KORVAT_TESTS_SUPPORT_GL_PANEL_H
#define KORVAT_TESTS_SUPPORT_GL_PANEL_H

#include <vector>

#include "tests/support/gl_harness.h"

namespace ktest {

// The vertices of the text strokes a panel's display callback draws.
std::vector<FbVertex> panel_strokes(void (*display)());
// Baseline of panel line i at the nominal size (350 by 700), from the bottom edge.
int panel_baseline(int i);
// Whether any stroke left of the legend (x below 165) lies on line i.
bool panel_line_drawn(const std::vector<FbVertex>& strokes, int i);
// Checks that the yellow strokes below line 27 all lie on line `line`, in
// its left cell (left) or in its right cell, and that there are some; the
// left cell's text is `left_text`.
void expect_lit_cell(void (*display)(), int line, const char* left_text, bool left);

}   // namespace ktest

#endif
