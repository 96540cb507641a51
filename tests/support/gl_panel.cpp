#include "tests/support/gl_panel.h"

#include <algorithm>
#include <cstring>

namespace ktest {

std::vector<FbVertex> panel_strokes(void (*display)())
{
    std::vector<FbVertex> out;
    for (const auto& p : lines(feedback(display))) out.insert(out.end(), p.v.begin(), p.v.end());
    return out;
}

int panel_baseline(int i)
{
    return 700 - (15 * i + 20);
}

bool panel_line_drawn(const std::vector<FbVertex>& strokes, int i)
{
    return std::any_of(strokes.begin(), strokes.end(), [&](const FbVertex& p) {
        return p.x < 165 && p.y >= panel_baseline(i) - 3 && p.y <= panel_baseline(i) + 12;
    });
}

void expect_lit_cell(void (*display)(), int line, const char* left_text, bool left)
{
    // The mono stroke font advances 104.76 units a character, at the scale 0.1.
    const float left_end = static_cast<float>(std::strlen(left_text) * 104.76 * 0.1);
    int yellow = 0;
    for (const FbVertex& p : panel_strokes(display)) {
        // Yellow in the quantity lines (the option lines above light as their flags are).
        if (!(p.r == 1.0f && p.g == 1.0f && p.b == 0.0f) || p.y > panel_baseline(27)) continue;
        ++yellow;
        EXPECT_GE(p.y, panel_baseline(line) - 0.5);
        EXPECT_LE(p.y, panel_baseline(line) + 12.5);
        if (left)
            EXPECT_LE(p.x, left_end + 0.5);
        else
            EXPECT_GE(p.x, left_end - 0.5);
    }
    EXPECT_GT(yellow, 0);
}

}   // namespace ktest
