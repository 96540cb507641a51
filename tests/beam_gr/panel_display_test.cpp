// The beam's control panel drawn in a real window: its 41 lines, line 2's
// lit cell with the distributed loads, and the lit cell of the quantity
// lines for each code.
#include <GL/freeglut.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "beam/beam_gr/beam_gr.h"
#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/panel.h"
#include "tests/support/gl_harness.h"

namespace {

// Each test gets a fresh panel window, and the tests judge the panel by the line vertices its
// display callback emits in feedback mode, not by pixels.
class BeamPanelDisplay : public ktest::GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // The flag is a global, so it is cleared here to keep one test's clicks out of the next.
        beam::Dist_Load_flag = 0;
        viewer::control_texts_init(beam::beam_viewer());
        ControlDimInit();
        ktest::WindowOptions o = ktest::control_window_options();
        o.display = bmControlDisplay;
        o.reshape = ControlReshape;
        win = std::make_unique<ktest::GlWindow>(o);
    }
    static std::vector<ktest::FbVertex> strokes()
    {
        std::vector<ktest::FbVertex> out;
        for (const auto& p : ktest::lines(ktest::feedback([] { bmControlDisplay(); })))
            out.insert(out.end(), p.v.begin(), p.v.end());
        return out;
    }
    // Destroyed with the fixture, after TearDown has run but before the GlTest base goes.
    std::unique_ptr<ktest::GlWindow> win;
};

// Baseline of line i at the nominal size, from the bottom edge.
int baseline(int i)
{
    return 700 - (15 * i + 20);
}

bool yellow(const ktest::FbVertex& p)
{
    return p.r == 1.0f && p.g == 1.0f && p.b == 0.0f;
}

TEST_F(BeamPanelDisplay, FortyOneLines)
{
    const auto v = strokes();
    auto on_line = [&](int i) {
        return std::any_of(v.begin(), v.end(), [&](const ktest::FbVertex& p) {
            // The band is as tall as the line spacing, so neighbouring bands only touch and a
            // stroke inside one belongs to that line.
            return p.x < 165 && p.y >= baseline(i) - 3 && p.y <= baseline(i) + 12;
        });
    };
    EXPECT_TRUE(on_line(0));
    EXPECT_TRUE(on_line(2));
    EXPECT_TRUE(on_line(28));
    EXPECT_TRUE(on_line(40));
    EXPECT_FALSE(on_line(41)) << "no line below the rotation Z";
    EXPECT_FALSE(on_line(42));
}

TEST_F(BeamPanelDisplay, LitCells)
{
    // Line 2's left cell lights while the distributed loads are on.
    auto lit_on_line_2 = [] {
        int n = 0;
        for (const auto& p : strokes())
            if (yellow(p) && p.y >= baseline(2) - 0.5 && p.y <= baseline(2) + 12.5) {
                ++n;
                EXPECT_LE(p.x, std::strlen(" On ") * 104.76 * 0.1 + 0.5);
            }
        return n;
    };
    bmControlMouse(0, 0, 20, 15 * 2 + 12);
    ASSERT_EQ(beam::Dist_Load_flag, 1);
    EXPECT_GT(lit_on_line_2(), 0);
    bmControlMouse(0, 0, 80, 15 * 2 + 12);
    ASSERT_EQ(beam::Dist_Load_flag, 0);
    EXPECT_EQ(lit_on_line_2(), 0);

    beam::Dist_Load_flag = 0;
    struct Case {
        int code, line;
        bool left;
    };
    const Case cases[] = {{11, 30, true}, {1, 29, false},  {15, 35, true}, {5, 34, false},
                          {21, 40, true}, {22, 38, false}, {24, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        bmControlMouse(1, 0, 300, 300);
        const float left_end = static_cast<float>(std::strlen(ControlText[2 * c.line]) * 104.76 * 0.1);
        int n = 0;
        for (const auto& p : strokes()) {
            // Yellow above 275 belongs to the lines before 28 and is not judged here.
            if (!yellow(p) || p.y > baseline(27)) continue;
            ++n;
            EXPECT_GE(p.y, baseline(c.line) - 0.5);
            EXPECT_LE(p.y, baseline(c.line) + 12.5);
            if (c.left)
                EXPECT_LE(p.x, left_end + 0.5);
            else
                EXPECT_GE(p.x, left_end - 0.5);
        }
        // Without a count, the range checks would pass when nothing is lit.
        EXPECT_GT(n, 0);
    }
}

}   // namespace
