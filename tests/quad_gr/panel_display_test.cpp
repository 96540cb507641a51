// The quadrilateral's control panel drawn in a real window: its 40 lines
// and no more, and which cell of the quantity lines is lit for each code.
#include <cstring>
#include <memory>

#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/panel.h"
#include "quad/quad_gr/quad_gr.h"
#include "tests/support/gl_panel.h"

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
    std::unique_ptr<ktest::GlWindow> win;
};

// Lines 0 to 39 are drawn and nothing below them, though the text table
// has rows after the last (a longer panel's texts put there stay undrawn).
TEST_F(QuadPanelDisplay, FortyLinesAndNoMore)
{
    std::strcpy(ControlText[2 * 40], " Z  ");
    std::strcpy(ControlText[2 * 41 + 1], "   Y       ");
    const auto v = ktest::panel_strokes(qdControlDisplay);
    for (int i : {0, 2, 21, 26, 28, 29, 32, 34, 37, 38, 39}) EXPECT_TRUE(ktest::panel_line_drawn(v, i)) << i;
    for (int i : {40, 41, 42, 43}) EXPECT_FALSE(ktest::panel_line_drawn(v, i)) << i;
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
        ktest::expect_lit_cell(qdControlDisplay, c.line, ControlText[2 * c.line], c.left);
    }
}

}   // namespace
