// The mesh window: arrow keys, projection and the one-time drawing set-up.
#include "common_gr/common_gr.h"

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/glut_seam.h"

namespace {

constexpr int kKeyLeft = 100;   // GLUT_KEY_LEFT
constexpr int kKeyUp = 101;   // GLUT_KEY_UP
constexpr int kKeyRight = 102;   // GLUT_KEY_RIGHT
constexpr int kKeyDown = 103;   // GLUT_KEY_DOWN

constexpr double kNearPerspective = 2.0;
constexpr double kFar = 1000.0;

}   // namespace

void MeshKey_Special(int key, int x, int y)
{
    (void)x;
    (void)y;
    if (CrossSection_flag) {
        // The arrows move the x and y cross-section planes within the axes.
        switch (key) {
        case kKeyLeft:
            cross_sec_left_right -= step_sizex;
            if (cross_sec_left_right < AxisMin_x) cross_sec_left_right = AxisMin_x;
            break;
        case kKeyRight:
            cross_sec_left_right += step_sizex;
            if (cross_sec_left_right > AxisMax_x) cross_sec_left_right = AxisMax_x;
            break;
        case kKeyUp:
            cross_sec_up_down += step_sizey;
            if (cross_sec_up_down > AxisMax_y) cross_sec_up_down = AxisMax_y;
            break;
        case kKeyDown:
            cross_sec_up_down -= step_sizey;
            if (cross_sec_up_down < AxisMin_y) cross_sec_up_down = AxisMin_y;
            break;
        default: break;
        }
    } else {
        // The arrows pan the model, without limits.
        switch (key) {
        case kKeyLeft: left_right -= step_sizex; break;
        case kKeyRight: left_right += step_sizex; break;
        case kKeyUp: up_down += step_sizey; break;
        case kKeyDown: up_down -= step_sizey; break;
        default: break;
        }
    }
    post_redisplay();
}

void MeshReshape(int w, int h)
{
    mesh_width = w;
    mesh_height = h;
    glViewport(0, 0, w, h);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (Perspective_flag) {
        // A window of height 0 (minimised) counts as 1 pixel high.
        const double aspect = static_cast<double>(w) / static_cast<double>(h != 0 ? h : 1);
        glFrustum(-aspect, aspect, -1.0, 1.0, kNearPerspective, kFar);
    } else {
        glOrtho(ortho_left, ortho_right, ortho_bottom, ortho_top, near, kFar);
    }

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void MeshInit()
{
    // The light is a direction, fixed under whatever modelview is current.
    glLightfv(GL_LIGHT0, GL_POSITION, light_position);
    glEnable(GL_LIGHT0);

    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);

    if (Render_flag) {
        glLoadIdentity();
        glMaterialfv(GL_FRONT, GL_SPECULAR, mat_specular);
        glMaterialfv(GL_FRONT, GL_SHININESS, mat_shininess);
        glEnable(GL_LIGHTING);
        glShadeModel(GL_SMOOTH);
    } else {
        // Material and shading stay as they are; only lighting goes off.
        glDisable(GL_LIGHTING);
    }

    post_redisplay();
}
