// Mouse drags of the mesh window: press anchors rounded to float, camera
// values computed from the anchors, one drag at a time.
#include <GL/freeglut.h>

#include <string>
#include <vector>

#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "tests/support/gl_harness.h"

namespace {

constexpr int kDown = 0, kUp = 1;

struct Camera {
    double in_out, zAngle, left_right, up_down, xAngle, yAngle;
};

Camera camera()
{
    return {in_out, zAngle, left_right, up_down, xAngle, yAngle};
}

void set_camera(const Camera& c)
{
    in_out = c.in_out;
    zAngle = c.zAngle;
    left_right = c.left_right;
    up_down = c.up_down;
    xAngle = c.xAngle;
    yAngle = c.yAngle;
}

double f(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

void expect_camera(const Camera& got, const Camera& want)
{
    EXPECT_DOUBLE_EQ(got.in_out, want.in_out);
    EXPECT_DOUBLE_EQ(got.zAngle, want.zAngle);
    EXPECT_DOUBLE_EQ(got.left_right, want.left_right);
    EXPECT_DOUBLE_EQ(got.up_down, want.up_down);
    EXPECT_DOUBLE_EQ(got.xAngle, want.xAngle);
    EXPECT_DOUBLE_EQ(got.yAngle, want.yAngle);
}

// Start values that float cannot hold exactly, so the rounding shows.
const Camera kStart = {0.3, 10.1, 1.7, -0.45, 33.3, -12.7};

struct DragCase {
    const char* what;
    int button;
    int dx, dy;   // travel from the press point
    Camera after_move;   // camera after the move
    Camera after_return;   // camera after moving back to the press point
};

TEST(Drag, MovesFromThePressAnchors)
{
    viewer_state_reset();
    const Camera s = kStart;
    const std::vector<DragCase> cases = {
        {"left: zoom and turn about z",
         0,
         40,
         100,
         {f(0.3) + 1.0, f(10.1) - 20.0, s.left_right, s.up_down, s.xAngle, s.yAngle},
         {f(0.3), f(10.1), s.left_right, s.up_down, s.xAngle, s.yAngle}},
        {"middle: pan",
         1,
         -30,
         25,
         {s.in_out, s.zAngle, f(1.7) - 0.3, f(-0.45) - 0.25, s.xAngle, s.yAngle},
         {s.in_out, s.zAngle, f(1.7), f(-0.45), s.xAngle, s.yAngle}},
        {"right: turn about x and y",
         2,
         10,
         -20,
         {s.in_out, s.zAngle, s.left_right, s.up_down, f(33.3) - 10.0, f(-12.7) + 5.0},
         {s.in_out, s.zAngle, s.left_right, s.up_down, f(33.3), f(-12.7)}},
        {"another button moves nothing", 3, 55, -70, s, s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        set_camera(kStart);
        agvHandleButton(c.button, kDown, 120, 80);
        EXPECT_EQ(downb, c.button);
        EXPECT_EQ(downx, 120);
        EXPECT_EQ(downy, 80);
        agvHandleMotion(120 + c.dx / 2, 80 + c.dy / 2);   // an intermediate event changes nothing below
        agvHandleMotion(120 + c.dx, 80 + c.dy);
        expect_camera(camera(), c.after_move);
        agvHandleMotion(120, 80);
        // Back at the press point: exactly the press-time values as floats.
        const Camera back = camera();
        EXPECT_EQ(back.in_out, c.after_return.in_out);
        EXPECT_EQ(back.zAngle, c.after_return.zAngle);
        EXPECT_EQ(back.left_right, c.after_return.left_right);
        EXPECT_EQ(back.up_down, c.after_return.up_down);
        EXPECT_EQ(back.xAngle, c.after_return.xAngle);
        EXPECT_EQ(back.yAngle, c.after_return.yAngle);
        agvHandleButton(c.button, kUp, 0, 0);
        EXPECT_EQ(downb, -1);
    }
}

TEST(Drag, AnchorsAreStoredAsFloats)
{
    viewer_state_reset();
    set_camera(kStart);
    agvHandleButton(0, kDown, 0, 0);
    EXPECT_EQ(downDist, 0.3f);
    EXPECT_EQ(downAy, -10.1f);
    agvHandleButton(0, kUp, 0, 0);
    agvHandleButton(1, kDown, 0, 0);
    EXPECT_EQ(horzDist, 1.7f);
    EXPECT_EQ(vertDist, 0.45f);
    agvHandleButton(1, kUp, 0, 0);
    agvHandleButton(2, kDown, 0, 0);
    EXPECT_EQ(downEl, 33.3f);
    EXPECT_EQ(downAz, -12.7f);
    agvHandleButton(2, kUp, 0, 0);
}

TEST(Drag, OneDragAtATime)
{
    viewer_state_reset();
    set_camera(kStart);
    agvHandleButton(0, kDown, 10, 10);
    // The middle button pressed during the left drag: ignored, anchors kept.
    agvHandleButton(1, kDown, 50, 50);
    EXPECT_EQ(downb, 0);
    EXPECT_EQ(downx, 10);
    EXPECT_EQ(horzDist, 0.0f);
    // Its release is ignored too; the left drag goes on.
    agvHandleButton(1, kUp, 50, 50);
    EXPECT_EQ(downb, 0);
    agvHandleMotion(10, 110);
    EXPECT_DOUBLE_EQ(in_out, f(0.3) + 1.0);
    EXPECT_EQ(left_right, kStart.left_right);
    // Releasing the left button ends it; motion then moves nothing.
    agvHandleButton(0, kUp, 10, 110);
    EXPECT_EQ(downb, -1);
    const Camera ended = camera();
    agvHandleMotion(300, 300);
    expect_camera(camera(), ended);
}

TEST(Drag, AnotherButtonHoldsTheDragUntilItsRelease)
{
    viewer_state_reset();
    set_camera(kStart);
    agvHandleButton(4, kDown, 5, 5);
    EXPECT_EQ(downb, 4);
    agvHandleButton(0, kDown, 6, 6);   // ignored
    EXPECT_EQ(downb, 4);
    EXPECT_EQ(downx, 5);
    agvHandleButton(0, kUp, 6, 6);   // not the dragging button
    EXPECT_EQ(downb, 4);
    agvHandleMotion(100, 100);
    expect_camera(camera(), kStart);
    agvHandleButton(4, kUp, 6, 6);
    EXPECT_EQ(downb, -1);
    // Now a press counts again.
    agvHandleButton(2, kDown, 7, 7);
    EXPECT_EQ(downb, 2);
    agvHandleButton(2, kUp, 7, 7);
}

TEST(Drag, ReleaseWithoutDragAndUnknownStatesChangeNothing)
{
    viewer_state_reset();
    agvHandleButton(0, kUp, 3, 4);
    EXPECT_EQ(downb, -1);
    agvHandleButton(0, 7, 3, 4);
    EXPECT_EQ(downb, -1);
    EXPECT_EQ(downx, 0);
}

class DragRedisplayTest : public ktest::GlTest {};

TEST_F(DragRedisplayTest, MotionAsksTheMeshWindowToRedraw)
{
    ktest::GlWindow win(ktest::mesh_window_options());
    ASSERT_TRUE(win.ready());
    win.make_current();
    agvHandleButton(0, kDown, 10, 10);
    agvHandleMotion(10, 20);
    EXPECT_TRUE(win.wait_for_display());
    agvHandleButton(0, kUp, 10, 20);
    // Even without a drag.
    agvHandleMotion(30, 30);
    EXPECT_TRUE(win.wait_for_display());
}

}   // namespace
