// The GL test harness: real freeglut windows on an X display (Xvfb with
// Mesa's software renderer in CI), pixel read-back and feedback mode.
//
// Typical use:
//   class MyTest : public ktest::GlTest {};
//   TEST_F(MyTest, Draws) {
//       ktest::GlWindow win(ktest::mesh_window_options());
//       win.make_current();
//       ... call the viewer's callbacks directly ...
//       EXPECT_EQ(ktest::back_pixel(10, 10), (ktest::RGB{255, 0, 0}));
//   }
#ifndef KORVAT_TESTS_SUPPORT_GL_HARNESS_H
#define KORVAT_TESTS_SUPPORT_GL_HARNESS_H

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace ktest {

// Initialises freeglut once per process. False, with the reason in *why,
// when there is no display to open (DISPLAY unset).
bool gl_init(std::string* why = nullptr);

// How to open a window. display and reshape are the window's GLUT
// callbacks; without them the window draws nothing and a reshape sets only
// the viewport.
struct WindowOptions {
    std::string title;
    int width = 320;
    int height = 320;
    int x = 0;
    int y = 0;
    unsigned int mode = 0;   // GLUT display mode bits
    std::function<void()> display;
    std::function<void(int, int)> reshape;
};

// The mesh window as a viewer opens it: "KORVAT", 320 x 320 at (400, 215),
// double-buffered RGBA with depth.
WindowOptions mesh_window_options();
// The control panel as a viewer opens it: "KORVAT Control Panel", 350 x 700
// at (0, 0), double-buffered RGBA.
WindowOptions control_window_options();
// Any size: double-buffered RGBA with depth.
WindowOptions window_options(const std::string& title, int width, int height);

// One real window. The constructor creates it and pumps events until it is
// mapped and has had its first reshape (failing the test on a time-out); the
// destructor destroys it. The new window is left current.
class GlWindow {
public:
    explicit GlWindow(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    int id() const { return id_; }
    bool ready() const;
    void make_current() const;

    // Size given by the last reshape, and how often each callback ran.
    int width() const;
    int height() const;
    int display_count() const;
    int reshape_count() const;

    void set_display(std::function<void()> display);
    void set_reshape(std::function<void(int, int)> reshape);

    // Runs the display callback now, with this window current (no swap
    // unless the callback swaps).
    void display() const;

    // Pumps events until the display callback has run again (a redisplay
    // was posted) or timeout_ms passed; true when it ran.
    bool wait_for_display(int timeout_ms = 2000) const;

private:
    int id_ = 0;
};

// The two windows of a viewer as its start-up opens them: the mesh window
// with the library's reshape, then the control panel with the viewer's
// display callback and the library's reshape; MeshWindow and ControlWindow
// name them, and the panel is left current.
struct ViewerWindows {
    explicit ViewerWindows(void (*control_display)());
    ~ViewerWindows();
    ViewerWindows(const ViewerWindows&) = delete;
    ViewerWindows& operator=(const ViewerWindows&) = delete;
    std::unique_ptr<GlWindow> mesh, panel;
};

// The title the X server holds for the current window.
std::string window_title();

// Processes pending window-system events once (glutMainLoopEvent).
void pump_events();
// Pumps events until done() or the time-out; returns done().
bool pump_until(const std::function<bool()>& done, int timeout_ms = 5000);

struct RGB {
    unsigned char r = 0, g = 0, b = 0;
    bool operator==(const RGB& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const RGB& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& os, const RGB& c);

// Pixels of the current window, rows bottom first, each row left to right.
// GL_BACK: the back buffer, as drawn. GL_FRONT: what the window shows
// (read from the X server; the window must lie wholly on the screen).
std::vector<RGB> read_region(int x, int y, int w, int h, GLenum buffer = GL_BACK);
// One pixel of the back buffer (what the display callback drew, before or
// without a swap).
RGB back_pixel(int x, int y);
// One pixel of the front buffer (what a swap has shown).
RGB front_pixel(int x, int y);
// How far a picture drawn without inner faces is from the picture of every
// face (both w x h). Where an outline or a face meets an inner face at one
// depth, the pixel goes to whichever was drawn last, so leaving the inner
// face out can change a pixel there, never more than a lone pixel or two
// of a line's width. Returns "" when they differ only in such pixels, at
// most `ties` of them; otherwise what differs.
std::string differs_beyond_ties(const std::vector<RGB>& visible, const std::vector<RGB>& all, int w, int h,
                                int ties = 16);

// Swaps the current window's buffers and waits for GL to finish.
void swap_buffers();

// Feedback mode (GL_3D_COLOR): vertices in window coordinates with their
// RGBA colour.
enum class PrimType { Point, Line, LineReset, Polygon, Bitmap, DrawPixel, CopyPixel, PassThrough };
struct FbVertex {
    float x = 0, y = 0, z = 0;
    float r = 0, g = 0, b = 0, a = 0;
};
struct FbPrimitive {
    PrimType type = PrimType::Point;
    std::vector<FbVertex> v;   // 1 for points, 2 for lines, n for polygons
    float pass_value = 0;   // for PassThrough
};
// Runs draw under glRenderMode(GL_FEEDBACK) and returns what reached the
// rasteriser. draw may run more than once if the buffer overflows.
// Beware: Mesa 22's feedback mode loses lines that follow points inside one
// block of a display list (no state change between them); such lists
// come out right when drawn, so check them with pixels as well.
std::vector<FbPrimitive> feedback(const std::function<void()>& draw);
// The primitives of one type.
std::vector<FbPrimitive> only(const std::vector<FbPrimitive>& prims, PrimType type);
// Lines of both kinds (GL_LINE_TOKEN and GL_LINE_RESET_TOKEN).
std::vector<FbPrimitive> lines(const std::vector<FbPrimitive>& prims);

// Window coordinates (x, y, depth) of an object point under the current
// modelview, projection and viewport (gluProject).
std::array<double, 3> project(double x, double y, double z);

// Whether feedback vertex v is where object point (x, y, z) projects (to a
// hundredth of a pixel, and in depth).
bool projects_to(const FbVertex& v, double x, double y, double z);

// Sets a projection in which window coordinates equal object x and y
// (0 to the viewport size) and object z from -depth to depth maps to
// window z 1 to 0; loads an identity modelview.
void pixel_projection(double depth = 100.0);

// Base fixture of GL tests: freeglut is up (or the test fails, saying why),
// and the viewer state and colours hold their start values.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// Base fixture of the tests of a viewer's mesh window: GlTest with the mesh
// window open (win) and a folder for the model's files (dir). With exact,
// the mesh is drawn one primitive at a time, as feedback checks count it,
// until the test ends.
class MeshWindowTest : public GlTest {
protected:
    explicit MeshWindowTest(bool exact = true) : exact_(exact) {}
    void SetUp() override;
    void TearDown() override;
    // The mesh window made current and set up as the start-up sets it up
    // (MeshInit, a reshape to 320 x 320).
    void open_mesh();

    TempDir dir;
    std::unique_ptr<GlWindow> win;

private:
    bool exact_;
};

}   // namespace ktest

#endif
