// The quadrilateral's control panel drawn in a real window: its 40 lines
// and no more, and which cell of the quantity lines is lit for each code.
#include <GL/freeglut.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/panel.h"
#include "quad/quad_gr/quad_gr.h"
#include "tests/support/gl_harness.h"

namespace {

class QuadPanelDisplay : public ktest::GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        viewer::control_texts_init(quad::quad_viewer());
        ControlDimInit();
        ktest::WindowOptions o = ktest::control_window_options();
        o.display = qdControlDisplay;
        o.reshape = ControlReshape;
        win = std::make_unique<ktest::GlWindow>(o);
    }
    // The vertices of the panel's text strokes.
    static std::vector<ktest::FbVertex> strokes()
    {
        std::vector<ktest::FbVertex> out;
        for (const auto& p : ktest::lines(ktest::feedback([] { qdControlDisplay(); })))
            out.insert(out.end(), p.v.begin(), p.v.end());
        return out;
    }
    std::unique_ptr<ktest::GlWindow> win;
};

// Baseline of line i at the nominal size, from the bottom edge.
int baseline(int i)
{
    return 700 - (15 * i + 20);
}

// Lines 0 to 39 are drawn; below them nothing, though the text table holds
// rows the plate's panel fills (left over here from nothing: they stay empty).
TEST_F(QuadPanelDisplay, FortyLinesAndNoMore)
{
    // Texts a longer panel would draw in the rows after the last.
    std::strcpy(ControlText[2 * 40], " Z  ");
    std::strcpy(ControlText[2 * 41 + 1], "   Y       ");
    const auto v = strokes();
    auto on_line = [&](int i) {
        return std::any_of(v.begin(), v.end(), [&](const ktest::FbVertex& p) {
            return p.x < 165 && p.y >= baseline(i) - 3 && p.y <= baseline(i) + 12;
        });
    };
    for (int i : {0, 2, 21, 26, 28, 29, 32, 34, 37, 38, 39}) EXPECT_TRUE(on_line(i)) << "line " << i;
    for (int i : {40, 41, 42, 43}) EXPECT_FALSE(on_line(i)) << "line " << i;
    EXPECT_STREQ(ControlText[2 * 37 + 1], " displacement  ");
    EXPECT_STREQ(ControlText[2 * 39], " Y  ");
    EXPECT_STREQ(ControlText[2 * 32], " principal");
}

TEST_F(QuadPanelDisplay, LitCellOfTheQuantityLines)
{
    struct Case {
        int code, line;
        bool left;
    };
    const Case cases[] = {{10, 29, true}, {1, 29, false}, {13, 31, true}, {7, 34, false},
                          {17, 35, true}, {19, 38, true}, {20, 39, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        qdControlMouse(1, 0, 300, 300);   // the refresh of a middle-button event
        const float left_end = static_cast<float>(std::strlen(ControlText[2 * c.line]) * 104.76 * 0.1);
        int yellow = 0;
        for (const auto& p : strokes()) {
            // Yellow in the quantity lines (the option lines above light as their flags are).
            if (!(p.r == 1.0f && p.g == 1.0f && p.b == 0.0f) || p.y > baseline(27)) continue;
            ++yellow;
            EXPECT_GE(p.y, baseline(c.line) - 0.5);
            EXPECT_LE(p.y, baseline(c.line) + 12.5);
            if (c.left)
                EXPECT_LE(p.x, left_end + 0.5);
            else
                EXPECT_GE(p.x, left_end - 0.5);
        }
        EXPECT_GT(yellow, 0);
    }
}

}   // namespace
