// Mouse rotation, panning and zoom of the mesh window.
//
// A press anchors the camera values of its button; every motion event then
// recomputes the camera from those anchors and the pointer's travel since the
// press, so dragging back to the press point gives the press-time values.
#include "common_gr/common_gr.h"

#include "common/viewer_state.h"
#include "common_gr/glut_seam.h"

namespace {

constexpr int kPressed = 0;   // GLUT_DOWN
constexpr int kReleased = 1;   // GLUT_UP
constexpr int kLeft = 0;   // GLUT_LEFT_BUTTON
constexpr int kMiddle = 1;   // GLUT_MIDDLE_BUTTON
constexpr int kRight = 2;   // GLUT_RIGHT_BUTTON
constexpr int kNoDrag = -1;

constexpr double kPan = 0.01;   // display units per pixel
constexpr double kTurn = 0.5;   // degrees per pixel

}   // namespace

void agvHandleButton(int button, int state, int x, int y)
{
    if (state == kPressed) {
        if (downb != kNoDrag) return;   // one drag at a time
        downx = x;
        downy = y;
        downb = button;
        switch (button) {
        case kLeft:
            downDist = static_cast<float>(in_out);
            downAy = static_cast<float>(-zAngle);
            break;
        case kMiddle:
            horzDist = static_cast<float>(left_right);
            vertDist = static_cast<float>(-up_down);
            break;
        case kRight:
            downEl = static_cast<float>(xAngle);
            downAz = static_cast<float>(yAngle);
            break;
        default: break;   // holds the drag, moves nothing
        }
    } else if (state == kReleased) {
        if (button == downb) downb = kNoDrag;
    }
}

void agvHandleMotion(int x, int y)
{
    // Travel in double: no integer overflow whatever the positions.
    const double dx = static_cast<double>(x) - downx;
    const double dy = static_cast<double>(y) - downy;
    switch (downb) {
    case kLeft:
        in_out = downDist + kPan * dy;
        zAngle = -downAy - kTurn * dx;
        break;
    case kMiddle:
        left_right = horzDist + kPan * dx;
        up_down = -vertDist - kPan * dy;
        break;
    case kRight:
        xAngle = downEl + kTurn * dy;
        yAngle = downAz + kTurn * dx;
        break;
    default: break;
    }
    post_redisplay();
}
