// The mesh window: arrow keys, the projection set by a reshape, and the
// drawing state of the one-time set-up, lit and unlit.
#include <GL/freeglut.h>

#include <array>
#include <cmath>
#include <vector>

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "tests/support/gl_harness.h"

namespace {

using M4 = std::array<double, 16>;   // column-major, as GL keeps it

// The matrix glFrustum is defined to build, worked out here so that the expected values don't come
// from GL itself. For (-2, 2, -1, 1, 2, 1000), entry 0 is 4 / 4 = 1 and entry 5 is 4 / 2 = 2.
// Opposite planes must differ, or a division by zero follows.
M4 frustum(double l, double r, double b, double t, double n, double fa)
{
    M4 m{};
    m[0] = 2 * n / (r - l);
    m[5] = 2 * n / (t - b);
    m[8] = (r + l) / (r - l);
    m[9] = (t + b) / (t - b);
    m[10] = -(fa + n) / (fa - n);
    m[11] = -1;
    m[14] = -2 * fa * n / (fa - n);
    return m;
}

// The counterpart for glOrtho, where a negative near plane is legal. For (-5, 5, -2.5, 2.5, -10,
// 1000), entry 0 is 0.2, entry 5 is 0.4 and entry 14 is -990 / 1010.
M4 ortho(double l, double r, double b, double t, double n, double fa)
{
    M4 m{};
    m[0] = 2 / (r - l);
    m[5] = 2 / (t - b);
    m[10] = -2 / (fa - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(fa + n) / (fa - n);
    m[15] = 1;
    return m;
}

M4 identity()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// Reads from the current context; which must name a matrix, as GL writes sixteen values into the
// buffer.
M4 get_matrix(GLenum which)
{
    GLdouble m[16];
    glGetDoublev(which, m);
    M4 out;
    for (int i = 0; i < 16; ++i) out[i] = m[i];
    return out;
}

// The tolerance is absolute near zero and grows with the wanted entry, which leaves room for
// matrices that GL keeps in single precision.
void expect_matrix(const M4& got, const M4& want)
{
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got[i], want[i], 1e-6 * (1 + std::fabs(want[i]))) << "entry " << i;
}

// ---- Arrow keys ----

struct KeyCase {
    const char* what;
    // 1 makes the arrows move the cross-section position, 0 makes them pan the view.
    int cross_section;
    int key;
    int presses;
    double cs_lr, cs_ud, lr, ud;   // start values
    double want_cs_lr, want_cs_ud, want_lr, want_ud;
};

// Opens no window, as only the arithmetic on the globals is checked here; the redraw request has
// its own test below.
TEST(MeshKeySpecial, ArrowsPanOrMoveThePlanesWithinTheAxes)
{
    // With steps of 0.5 and 0.25, a cross-section move is clamped to the axis range: -0.8 - 0.5 =
    // -1.3 is raised to -1, and 1.8 + 0.5 = 2.3 is lowered to 2. Panning has no limit: 30 presses
    // down give 30 * -0.25 = -7.5, well below the axis minimum of -3.
    const std::vector<KeyCase> cases = {
        {"cs left", 1, GLUT_KEY_LEFT, 1, 0, 0, 0, 0, -0.5, 0, 0, 0},
        {"cs left at AxisMin_x stays", 1, GLUT_KEY_LEFT, 1, -1, 0, 0, 0, -1, 0, 0, 0},
        {"cs left past AxisMin_x is raised to it", 1, GLUT_KEY_LEFT, 1, -0.8, 0, 0, 0, -1, 0, 0, 0},
        {"cs right past AxisMax_x is lowered to it", 1, GLUT_KEY_RIGHT, 1, 1.8, 0, 0, 0, 2, 0, 0, 0},
        {"cs right many times", 1, GLUT_KEY_RIGHT, 20, 0, 0, 0, 0, 2, 0, 0, 0},
        {"cs up", 1, GLUT_KEY_UP, 1, 0, 1, 0, 0, 0, 1.25, 0, 0},
        {"cs up past AxisMax_y", 1, GLUT_KEY_UP, 1, 0, 3.9, 0, 0, 0, 4, 0, 0},
        {"cs down past AxisMin_y", 1, GLUT_KEY_DOWN, 1, 0, -2.9, 0, 0, 0, -3, 0, 0},
        {"cs other key", 1, GLUT_KEY_F1, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
        {"pan left without end", 0, GLUT_KEY_LEFT, 10, 0, 0, 0, 0, 0, 0, -5, 0},
        {"pan right", 0, GLUT_KEY_RIGHT, 1, 0, 0, 0, 0, 0, 0, 0.5, 0},
        {"pan up", 0, GLUT_KEY_UP, 1, 0, 0, 0, 0, 0, 0, 0, 0.25},
        {"pan down past the axes", 0, GLUT_KEY_DOWN, 30, 0, 0, 0, 0, 0, 0, 0, -7.5},
        {"pan other key", 0, GLUT_KEY_HOME, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        // The four limits and the two steps all differ in value, so mixing up an axis or a
        // direction changes a result.
        AxisMin_x = -1;
        AxisMax_x = 2;
        AxisMin_y = -3;
        AxisMax_y = 4;
        step_sizex = 0.5;
        step_sizey = 0.25;
        CrossSection_flag = c.cross_section;
        cross_sec_left_right = c.cs_lr;
        cross_sec_up_down = c.cs_ud;
        // A marker value: the arrow keys must leave the in-out position alone in both modes.
        cross_sec_in_out = 0.7;
        left_right = c.lr;
        up_down = c.ud;
        for (int i = 0; i < c.presses; ++i) MeshKey_Special(c.key, 11, 22);
        EXPECT_DOUBLE_EQ(cross_sec_left_right, c.want_cs_lr);
        EXPECT_DOUBLE_EQ(cross_sec_up_down, c.want_cs_ud);
        EXPECT_DOUBLE_EQ(left_right, c.want_lr);
        EXPECT_DOUBLE_EQ(up_down, c.want_ud);
        EXPECT_EQ(cross_sec_in_out, 0.7);
        EXPECT_EQ(in_out, 0.0);
    }
}

class MeshWindowTest : public ktest::GlTest {};

TEST_F(MeshWindowTest, EverySpecialKeyAsksForARedraw)
{
    ktest::GlWindow win(ktest::mesh_window_options());
    ASSERT_TRUE(win.ready());
    // One key that moves something and one that isn't an arrow; both have to lead to a redraw.
    for (int key : {GLUT_KEY_LEFT, GLUT_KEY_F5}) {
        SCOPED_TRACE(key);
        // A redisplay request goes to the current window, so this one must be current before the
        // key handler runs.
        win.make_current();
        MeshKey_Special(key, 0, 0);
        EXPECT_TRUE(win.wait_for_display());
    }
}

// ---- Reshape ----

struct ReshapeCase {
    const char* what;
    int perspective;
    int w, h;
    M4 projection;
};

TEST_F(MeshWindowTest, ReshapeSetsViewportAndProjection)
{
    ktest::GlWindow win(ktest::mesh_window_options());
    ASSERT_TRUE(win.ready());
    // In perspective the vertical extent stays at -1 to 1 and the horizontal one is the aspect
    // ratio: 640 / 320 gives 2, and 100 / 300 gives a third. A height of 0 is replaced by 1 for
    // the division, so 320 x 0 gives 320. The orthographic box comes from the ortho globals
    // whatever the window size.
    const std::vector<ReshapeCase> cases = {
        {"perspective 640 x 320", 1, 640, 320, frustum(-2, 2, -1, 1, 2, 1000)},
        {"perspective square", 1, 320, 320, frustum(-1, 1, -1, 1, 2, 1000)},
        {"perspective tall", 1, 100, 300, frustum(-1.0 / 3, 1.0 / 3, -1, 1, 2, 1000)},
        {"perspective height 0 counts as 1", 1, 320, 0, frustum(-320, 320, -1, 1, 2, 1000)},
        {"orthographic", 0, 640, 320, ortho(-5, 5, -2.5, 2.5, -10, 1000)},
        {"orthographic ignores the size", 0, 17, 900, ortho(-5, 5, -2.5, 2.5, -10, 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        Perspective_flag = c.perspective;
        ortho_left = -5;
        ortho_right = 5;
        ortho_bottom = -2.5;
        ortho_top = 2.5;
        // Used by the orthographic projection only; the perspective cases expect a near plane of 2
        // in spite of this value.
        near = -10;
        far = 3;   // not used by the projection
        win.make_current();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // A modelview that isn't the identity, followed by the texture matrix as current mode:
        // MeshReshape has to select and reset its matrices itself, or the checks on mode and
        // modelview fail.
        glTranslatef(1, 2, 3);
        glMatrixMode(GL_TEXTURE);

        MeshReshape(c.w, c.h);

        EXPECT_EQ(mesh_width, c.w);
        EXPECT_EQ(mesh_height, c.h);
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        EXPECT_EQ(vp[0], 0);
        EXPECT_EQ(vp[1], 0);
        EXPECT_EQ(vp[2], c.w);
        // The viewport receives the height as given, so it is 0 in the case where the aspect ratio
        // counts it as 1.
        EXPECT_EQ(vp[3], c.h);
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        expect_matrix(get_matrix(GL_PROJECTION_MATRIX), c.projection);
        expect_matrix(get_matrix(GL_MODELVIEW_MATRIX), identity());
        // GL holds an error until it is asked for, so one query after the call also catches a
        // projection rejected for bad planes.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(MeshWindowTest, RegisteredReshapeFollowsTheWindow)
{
    ktest::WindowOptions o = ktest::mesh_window_options();
    o.reshape = MeshReshape;
    ktest::GlWindow win(o);
    ASSERT_TRUE(win.ready());
    EXPECT_EQ(mesh_width, 320);
    glutReshapeWindow(400, 200);
    // The resize has only been requested, so its callback can't have been counted yet. Waiting for
    // both a new call and the width 400 keeps an unrelated reshape from ending the wait early.
    const int before = win.reshape_count();
    ASSERT_TRUE(ktest::pump_until([&] { return win.reshape_count() > before && mesh_width == 400; }));
    EXPECT_EQ(mesh_height, 200);
    // 400 / 200 is an aspect ratio of 2, hence the same matrix as for 640 x 320.
    expect_matrix(get_matrix(GL_PROJECTION_MATRIX), frustum(-2, 2, -1, 1, 2, 1000));
}

// ---- Set-up ----

std::array<float, 4> get_light_position()
{
    std::array<float, 4> p{};
    // GL returns the position in eye coordinates, already multiplied by the modelview that was
    // current when the light was set.
    glGetLightfv(GL_LIGHT0, GL_POSITION, p.data());
    return p;
}

// Shininess fills only the first element; the others keep the zeros they start with.
std::array<float, 4> get_material(GLenum what)
{
    std::array<float, 4> p{};
    glGetMaterialfv(GL_FRONT, what, p.data());
    return p;
}

// The state MeshInit must leave whatever Render_flag says; called after both the lit and the unlit
// set-up.
void expect_fixed_state()
{
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, GL_LEQUAL);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.5f);
    EXPECT_FLOAT_EQ(clear[1], 0.5f);
    EXPECT_FLOAT_EQ(clear[2], 0.5f);
    EXPECT_FLOAT_EQ(clear[3], 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
}

GLint shade_model()
{
    GLint m = 0;
    glGetIntegerv(GL_SHADE_MODEL, &m);
    return m;
}

TEST_F(MeshWindowTest, InitUnlit)
{
    ktest::GlWindow win(ktest::mesh_window_options());
    ASSERT_TRUE(win.ready());
    win.make_current();
    // A turn of 90 degrees about z is current: the light's direction turns with it.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 0, 0, 1);
    // Flat shading, a dull specular colour and enabled lighting are set beforehand to tell apart
    // what the unlit set-up changes, which is lighting, from what it leaves alone.
    glShadeModel(GL_FLAT);
    const GLfloat dull[4] = {0.2f, 0.3f, 0.4f, 1};
    glMaterialfv(GL_FRONT, GL_SPECULAR, dull);
    glEnable(GL_LIGHTING);

    Render_flag = 0;
    MeshInit();

    const auto p = get_light_position();
    // Turning (1, 1, 6) by 90 degrees about z gives (-1, 1, 6). The fourth component is 0, which
    // makes it a direction, so a translation would not affect it.
    EXPECT_NEAR(p[0], -1, 1e-6);
    EXPECT_NEAR(p[1], 1, 1e-6);
    EXPECT_NEAR(p[2], 6, 1e-6);
    EXPECT_EQ(p[3], 0);
    expect_fixed_state();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(shade_model(), GL_FLAT);   // left as it was
    EXPECT_FLOAT_EQ(get_material(GL_SPECULAR)[1], 0.3f);
    // The modelview is not reset in unlit mode.
    EXPECT_NEAR(get_matrix(GL_MODELVIEW_MATRIX)[1], 1, 1e-6);
    EXPECT_TRUE(win.wait_for_display());

    // The background is a middle grey.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const ktest::RGB bg = ktest::back_pixel(160, 160);
    // 0.5 * 255 is 127.5, so 127 and 128 are both acceptable.
    EXPECT_NEAR(bg.r, 128, 1);
    EXPECT_EQ(bg.r, bg.g);
    EXPECT_EQ(bg.g, bg.b);
}

TEST_F(MeshWindowTest, InitLitThenBackToUnlit)
{
    ktest::GlWindow win(ktest::mesh_window_options());
    ASSERT_TRUE(win.ready());
    win.make_current();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 1, 0, 0);   // (1, 1, 6) becomes (1, -6, 1)
    glShadeModel(GL_FLAT);

    Render_flag = 1;
    MeshInit();

    const auto p = get_light_position();
    EXPECT_NEAR(p[0], 1, 1e-6);
    EXPECT_NEAR(p[1], -6, 1e-6);
    EXPECT_NEAR(p[2], 1, 1e-6);
    EXPECT_EQ(p[3], 0);
    expect_fixed_state();
    // The lit set-up resets the modelview, but only after placing the light: the direction read
    // above is still the turned one. Resetting first would give (1, 1, 6).
    expect_matrix(get_matrix(GL_MODELVIEW_MATRIX), identity());
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(shade_model(), GL_SMOOTH);
    EXPECT_EQ(get_material(GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(get_material(GL_SHININESS)[0], 50);

    // Key r again: unlit. Only lighting goes off.
    Render_flag = 0;
    MeshInit();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    // Shading and material keep their lit values, unlike in the test above, where they were never
    // set up for light.
    EXPECT_EQ(shade_model(), GL_SMOOTH);
    EXPECT_EQ(get_material(GL_SPECULAR), (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(get_material(GL_SHININESS)[0], 50);
    expect_fixed_state();
}

}   // namespace
