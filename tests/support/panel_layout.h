// Where a test clicks in a control panel at its nominal layout: text lines
// 15 pixels apart from y = 10, click columns 50 and 110 wide.
#ifndef KORVAT_TESTS_SUPPORT_PANEL_LAYOUT_H
#define KORVAT_TESTS_SUPPORT_PANEL_LAYOUT_H

namespace ktest {

// A y inside panel line r.
inline int row_y(int r)
{
    return 15 * r + 12;
}

// An x inside click column c: 0 the first, 1 the second, 2 right of both.
inline int column_x(int c)
{
    return c == 0 ? 20 : c == 1 ? 80 : 200;
}

}   // namespace ktest

#endif
