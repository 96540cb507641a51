// The control panel frame: initial row bounds, reshape of the layout at
// several panel sizes, the drawing set-up and stroke text.
#include <GL/freeglut.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "tests/support/gl_harness.h"

namespace {

// Checks how the panel's row bounds and text columns follow its size, what GL state the reshape
// and the set-up leave, and how stroke text moves the pen. The layout lives in globals that
// ControlDimInit and ControlReshape write and the tests read back, so the size tests reset those
// globals before each case. Apart from the row-bound test, the tests open a window first, because
// GL calls act on the context that is current. Reshape is tried both by direct call, which leaves
// the real window size alone, and as a GLUT callback, which needs events to be pumped.
class ControlTest : public ktest::GlTest {};

TEST_F(ControlTest, DimInitGivesTheNominalRowBounds)
{
    // Filled with a value no bound can have, so that an entry ControlDimInit skips shows up in the
    // loop below instead of passing on an earlier value.
    for (int& b : ControlDiv_y) b = 999;
    EXPECT_EQ(ControlDimInit(), 1);
    for (int i = 0; i < 47; ++i) EXPECT_EQ(ControlDiv_y[i], 15 * i - 5) << "bound " << i;
    EXPECT_EQ(ControlDiv_y[0], -5);
    EXPECT_EQ(ControlDiv_y[1], 10);
    EXPECT_EQ(ControlDiv_y[46], 685);
    // The layout scale is untouched until the first reshape.
    EXPECT_EQ(ratio, 0.1);
    EXPECT_EQ(ratio2, 1.0);
    EXPECT_EQ(ratio_width, 1.0);
    EXPECT_EQ(ratio_height, 1.0);
    EXPECT_EQ(textDiv_xa, 50);
    EXPECT_EQ(textDiv_xb, 110);
}

struct PanelCase {
    int w, h;
    double ratio_width, ratio_height, ratio2;
    std::array<int, 5> first_bounds;
    int last_bound;   // ControlDiv_y[46]
    int xa, xb;
};

// Calls ControlReshape directly, so the numbers depend on the arguments alone. ratio2 comes out as
// the smaller of the two ratios, capped at 1: 700 x 1400 keeps the nominal layout, while 350 x 350
// halves it because of its height.
TEST_F(ControlTest, ReshapeScalesTheLayout)
{
    ktest::WindowOptions o = ktest::control_window_options();
    ktest::GlWindow win(o);
    ASSERT_TRUE(win.ready());
    // Row bounds are 15 * ratio2 * i - 5 cut toward zero, with the offset of 5 left unscaled. At
    // ratio2 0.1, row 1 is 1.5 - 5 = -3.5 and gives -3, and row 3 is -0.5 and gives 0. The text
    // columns are cut in the same way; at width 329 the exact product 50 * 0.94 is 47, yet 46 is
    // wanted, so regrouping the multiplication can shift a column by a pixel.
    const std::vector<PanelCase> cases = {
        {350, 700, 1.0, 1.0, 1.0, {-5, 10, 25, 40, 55}, 685, 50, 110},
        {700, 1400, 2.0, 2.0, 1.0, {-5, 10, 25, 40, 55}, 685, 50, 110},
        {700, 700, 2.0, 1.0, 1.0, {-5, 10, 25, 40, 55}, 685, 50, 110},
        {175, 700, 0.5, 1.0, 0.5, {-5, 2, 10, 17, 25}, 340, 25, 55},
        {350, 350, 1.0, 0.5, 0.5, {-5, 2, 10, 17, 25}, 340, 25, 55},
        {35, 700, 0.1, 1.0, 0.1, {-5, -3, -2, 0, 1}, 64, 5, 11},
        {100, 100, 100.0 / 350, 100.0 / 700, 100.0 / 700, {-5, -2, 0, 1, 3}, 93, 7, 15},
        // Sizes at which 50 * ratio2 would give one pixel less or more.
        {203, 700, 0.58, 1.0, 0.58, {-5, 3, 12, 21, 29}, 395, 29, 63},
        {329, 700, 0.94, 1.0, 0.94, {-5, 9, 23, 37, 51}, 643, 46, 103},
        {0, 700, 0.0, 1.0, 0.0, {-5, -5, -5, -5, -5}, -5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // Each case starts from reset globals, so a value that ControlReshape failed to write
        // could not pass on what the case before it left.
        viewer_state_reset();
        win.make_current();
        ControlReshape(c.w, c.h);
        EXPECT_EQ(control_width, c.w);
        EXPECT_EQ(current_width, c.w);
        EXPECT_EQ(control_height, c.h);
        EXPECT_EQ(current_height, c.h);
        EXPECT_DOUBLE_EQ(ratio_width, c.ratio_width);
        EXPECT_DOUBLE_EQ(ratio_height, c.ratio_height);
        EXPECT_DOUBLE_EQ(ratio2, c.ratio2);
        EXPECT_DOUBLE_EQ(ratio, 0.1 * c.ratio2);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(ControlDiv_y[i], c.first_bounds[i]) << "bound " << i;
        EXPECT_EQ(ControlDiv_y[46], c.last_bound);
        EXPECT_EQ(textDiv_xa, c.xa);
        EXPECT_EQ(textDiv_xb, c.xb);
        // Bounds never decrease down the panel.
        for (int i = 1; i < 47; ++i) EXPECT_LE(ControlDiv_y[i - 1], ControlDiv_y[i]);

        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        EXPECT_EQ(vp[2], c.w);
        EXPECT_EQ(vp[3], c.h);
    }
}

TEST_F(ControlTest, ReshapeProjectsOneUnitPerPixelOfTheWindow)
{
    ktest::GlWindow win(ktest::control_window_options());
    ASSERT_TRUE(win.ready());
    win.make_current();
    glMatrixMode(GL_MODELVIEW);
    // A leftover translation that the reshape has to discard; if it survived, the origin would
    // project to (5, 5) instead of (0, 0).
    glTranslatef(5, 5, 0);
    ControlReshape(350, 700);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    // Drawing coordinates are window pixels from the lower-left corner.
    const auto a = ktest::project(0, 0, 0);
    const auto b = ktest::project(350, 700, 0);
    const auto c = ktest::project(100, 250, 0);
    EXPECT_NEAR(a[0], 0, 1e-4);
    EXPECT_NEAR(a[1], 0, 1e-4);
    EXPECT_NEAR(b[0], 350, 1e-4);
    EXPECT_NEAR(b[1], 700, 1e-4);
    EXPECT_NEAR(c[0], 100, 1e-4);
    EXPECT_NEAR(c[1], 250, 1e-4);

    // The projection follows the window as GLUT reports it, the viewport the
    // size handed in.
    ControlReshape(175, 700);
    GLdouble pr[16];
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    // Entry 0 of an orthographic matrix is 2 / width. The window is still 350 wide, since
    // ControlReshape was called without resizing it, so 2 / 350 is wanted here although the
    // viewport below is 175 wide.
    EXPECT_NEAR(pr[0], 2.0 / 350, 1e-9);
    EXPECT_NEAR(pr[5], 2.0 / 700, 1e-9);
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    EXPECT_EQ(vp[2], 175);
}

TEST_F(ControlTest, RegisteredReshapeFollowsThePanel)
{
    ktest::WindowOptions o = ktest::control_window_options();
    o.reshape = ControlReshape;
    ktest::GlWindow win(o);
    ASSERT_TRUE(win.ready());
    EXPECT_EQ(control_width, 350);
    EXPECT_EQ(ratio2, 1.0);
    glutReshapeWindow(175, 700);
    // glutReshapeWindow only files a request; the callback runs once events are processed, so the
    // globals can't be read before this wait ends.
    ASSERT_TRUE(ktest::pump_until([] { return control_width == 175; }));
    EXPECT_EQ(current_width, 175);
    EXPECT_EQ(ratio2, 0.5);
    EXPECT_EQ(ControlDiv_y[1], 2);
    EXPECT_EQ(textDiv_xb, 55);
}

TEST_F(ControlTest, InitSetsThePanelState)
{
    ktest::GlWindow win(ktest::control_window_options());
    ASSERT_TRUE(win.ready());
    win.make_current();
    // Smooth shading and a disabled depth test are GL's defaults, so the state is first turned the
    // other way; otherwise a ControlInit that did nothing would pass those two checks.
    glShadeModel(GL_FLAT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_GREATER);
    ControlInit();
    GLint shade = 0, func = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(shade, GL_SMOOTH);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(func, GL_LEQUAL);
}

std::array<double, 16> modelview()
{
    std::array<double, 16> m{};
    glGetDoublev(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

TEST_F(ControlTest, PrintTextStrokesEachCharacterAndMovesOn)
{
    ktest::GlWindow win(ktest::control_window_options());
    ASSERT_TRUE(win.ready());
    win.make_current();
    ktest::pixel_projection();
    glTranslatef(20, 300, 0);
    // Scaling after the translation leaves the pen at (20, 300) and shrinks only the glyph units.
    glScalef(0.1f, 0.1f, 1);

    // An empty text draws nothing and leaves the transform.
    const auto before = modelview();
    EXPECT_TRUE(ktest::feedback([] { printText(""); }).empty());
    EXPECT_EQ(modelview(), before);

    // "Ab1" draws what the three stroke characters draw, in that order.
    glPushMatrix();
    const auto got = ktest::feedback([] { printText("Ab1"); });
    // Read before the pop, which brings the pen back so that the reference text starts at the same
    // place.
    const auto after = modelview();
    glPopMatrix();
    glPushMatrix();
    const auto want = ktest::feedback([] {
        glutStrokeCharacter(GLUT_STROKE_MONO_ROMAN, 'A');
        glutStrokeCharacter(GLUT_STROKE_MONO_ROMAN, 'b');
        glutStrokeCharacter(GLUT_STROKE_MONO_ROMAN, '1');
    });
    glPopMatrix();
    // Two empty lists would compare equal, so some output is required first.
    ASSERT_FALSE(got.empty());
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].v.size(), want[i].v.size());
        for (std::size_t k = 0; k < got[i].v.size(); ++k) {
            EXPECT_FLOAT_EQ(got[i].v[k].x, want[i].v[k].x);
            EXPECT_FLOAT_EQ(got[i].v[k].y, want[i].v[k].y);
        }
    }
    // The transform moved on by the three widths (scaled by 0.1).
    const float width = glutStrokeWidthf(GLUT_STROKE_MONO_ROMAN, 'A') + glutStrokeWidthf(GLUT_STROKE_MONO_ROMAN, 'b') +
                        glutStrokeWidthf(GLUT_STROKE_MONO_ROMAN, '1');
    // Entries 12 and 13 hold the translation in GL's column-major order. With widths adding up to
    // 300 units, x would end at 20 + 0.1 * 300 = 50.
    EXPECT_NEAR(after[12], 20 + 0.1 * width, 1e-3);
    EXPECT_NEAR(after[13], 300, 1e-6);

    // Two texts continue on one line: "Ab" then "1" is "Ab1".
    glPushMatrix();
    const auto split = ktest::feedback([] {
        printText("Ab");
        printText("1");
    });
    glPopMatrix();
    ASSERT_EQ(split.size(), got.size());
    // The end of the last stroke is enough to show a pen that was reset between the two calls, as
    // the "1" would then lie further left.
    EXPECT_FLOAT_EQ(split.back().v[1].x, got.back().v[1].x);

    // Bytes outside the font draw nothing and do no harm.
    EXPECT_TRUE(ktest::feedback([] { printText("\xe9\xff"); }).empty());
}

}   // namespace
