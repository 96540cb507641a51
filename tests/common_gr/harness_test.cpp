// The GL harness itself: windows as the viewers open them, and reading back
// the back buffer before a swap and the front buffer after it.
#include <GL/freeglut.h>

#include "common_gr/common_gr.h"
#include "common/viewer_state.h"
#include "tests/support/gl_harness.h"

namespace {

// Checks the helpers that the drawing tests lean on: opening windows, reading pixels back and
// collecting primitives in feedback mode. Each test draws something whose result can be worked out
// by hand and compares it with what the helpers return. Most calls act on the current window, so
// the order of opening, drawing, swapping and reading matters.
class HarnessTest : public ktest::GlTest {};

TEST_F(HarnessTest, OpensTheViewerWindows)
{
    ktest::WindowOptions mesh = ktest::mesh_window_options();
    mesh.reshape = MeshReshape;
    ktest::GlWindow mesh_win(mesh);
    ASSERT_TRUE(mesh_win.ready());
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 320);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 320);
    EXPECT_EQ(glutGet(GLUT_WINDOW_DOUBLEBUFFER), 1);
    EXPECT_GT(glutGet(GLUT_WINDOW_DEPTH_SIZE), 0);
    EXPECT_EQ(glutGet(GLUT_WINDOW_RGBA), 1);
    EXPECT_EQ(ktest::window_title(), "KORVAT");
    // The reshape callback ran as GLUT's, as in a viewer.
    EXPECT_EQ(mesh_width, 320);
    EXPECT_EQ(mesh_height, 320);

    // Opened while the mesh window is still alive. Creating a window makes it GLUT's current one,
    // so the glutGet queries below now describe the panel.
    ktest::WindowOptions panel = ktest::control_window_options();
    panel.reshape = ControlReshape;
    ktest::GlWindow panel_win(panel);
    ASSERT_TRUE(panel_win.ready());
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 350);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 700);
    EXPECT_EQ(glutGet(GLUT_WINDOW_DOUBLEBUFFER), 1);
    EXPECT_EQ(ktest::window_title(), "KORVAT Control Panel");
    EXPECT_EQ(control_width, 350);
    EXPECT_EQ(current_height, 700);
    EXPECT_NE(mesh_win.id(), panel_win.id());
}

TEST_F(HarnessTest, ReadsBackAndFrontBuffers)
{
    ktest::GlWindow win(ktest::window_options("readback", 64, 48));
    ASSERT_TRUE(win.ready());
    win.set_display([] {
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // glClear obeys the scissor box, so the second clear paints just the pixel at column 10,
        // row 5, counted from the lower-left corner.
        glScissor(10, 5, 1, 1);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Left on, the scissor would confine later clears to that one pixel.
        glDisable(GL_SCISSOR_TEST);
    });
    win.display();
    EXPECT_EQ(ktest::back_pixel(0, 0), (ktest::RGB{255, 0, 0}));
    EXPECT_EQ(ktest::back_pixel(10, 5), (ktest::RGB{0, 0, 255}));
    // Three columns by two rows, stored row after row: pixel (10, 5) is index 1, and index 4 is
    // (10, 6), right above it and still red.
    const auto region = ktest::read_region(9, 5, 3, 2);
    ASSERT_EQ(region.size(), 6u);
    EXPECT_EQ(region[1], (ktest::RGB{0, 0, 255}));   // bottom row first
    EXPECT_EQ(region[4], (ktest::RGB{255, 0, 0}));

    ktest::swap_buffers();
    // A swap leaves the back buffer's contents undefined, so only the front is read until
    // something is drawn again.
    EXPECT_EQ(ktest::front_pixel(10, 5), (ktest::RGB{0, 0, 255}));
    EXPECT_EQ(ktest::front_pixel(63, 47), (ktest::RGB{255, 0, 0}));

    // Drawing again without a swap leaves the front as it was.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(ktest::back_pixel(10, 5), (ktest::RGB{0, 255, 0}));
    EXPECT_EQ(ktest::front_pixel(10, 5), (ktest::RGB{0, 0, 255}));
}

TEST_F(HarnessTest, FeedbackGivesWindowCoordinatesAndColours)
{
    ktest::GlWindow win(ktest::window_options("feedback", 100, 80));
    ASSERT_TRUE(win.ready());
    ktest::pixel_projection();
    const auto prims = ktest::feedback([] {
        glPassThrough(7);
        glBegin(GL_POINTS);
        glColor4f(1, 0, 0, 1);
        glVertex3f(10, 20, 0);
        glEnd();
        glBegin(GL_LINE_STRIP);
        glColor4f(0, 1, 0, 0.5f);
        glVertex3f(1, 2, 50);
        glVertex3f(30, 40, 50);
        glVertex3f(60, 40, 50);
        glEnd();
        glBegin(GL_TRIANGLES);
        glVertex3f(0, 0, 0);
        glVertex3f(10, 0, 0);
        glVertex3f(0, 10, 0);
        glEnd();
    });
    // One pass-through marker, one point, two segments from the three-vertex strip and one polygon
    // from the triangle make five.
    ASSERT_EQ(prims.size(), 5u);
    EXPECT_EQ(prims[0].type, ktest::PrimType::PassThrough);
    EXPECT_EQ(prims[0].pass_value, 7.0f);
    EXPECT_EQ(prims[1].type, ktest::PrimType::Point);
    EXPECT_FLOAT_EQ(prims[1].v[0].x, 10);
    EXPECT_FLOAT_EQ(prims[1].v[0].y, 20);
    // Depth 0 lands in the middle of the range and z = 50 at 0.25, so a larger z is nearer to the
    // viewer: 0.5 - 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(prims[1].v[0].z, 0.5f);
    EXPECT_FLOAT_EQ(prims[1].v[0].r, 1);
    // Mesa marks no stipple reset here; either token is a line.
    EXPECT_EQ(ktest::lines(prims).size(), 2u);
    EXPECT_EQ(prims[3].type, ktest::PrimType::Line);
    // The second segment of the strip ends at its third vertex, (60, 40, 50).
    EXPECT_FLOAT_EQ(prims[3].v[1].x, 60);
    EXPECT_FLOAT_EQ(prims[3].v[1].z, 0.25f);
    EXPECT_FLOAT_EQ(prims[3].v[1].a, 0.5f);
    EXPECT_EQ(prims[4].type, ktest::PrimType::Polygon);
    EXPECT_EQ(prims[4].v.size(), 3u);
    // The same vertex sent through project has to agree with what feedback reported.
    const auto w = ktest::project(30, 40, 50);
    EXPECT_NEAR(w[0], 30, 1e-4);
    EXPECT_NEAR(w[2], 0.25, 1e-6);
}

}   // namespace
