// The control panel frame: row and column bounds, drawing set-up, reshape,
// and the stroke text that the panel and the axis labels are written with.
#include "common_gr/common_gr.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include "common/viewer_state.h"
#include "common_gr/glut_seam.h"

namespace {

constexpr int kRowPitch = 15;   // pixels per text row at scale 1
constexpr int kRowOffset = 5;   // the bounds start 5 pixels above the top
constexpr int kBoundsSize = static_cast<int>(sizeof ControlDiv_y / sizeof ControlDiv_y[0]);

// Last row bound to write: row_number + 1, kept inside ControlDiv_y.
int last_bound()
{
    const int last = row_number + 1;
    return last < kBoundsSize ? last : kBoundsSize - 1;
}

}   // namespace

int ControlDimInit()
{
    for (int i = 0; i <= last_bound(); ++i) ControlDiv_y[i] = kRowPitch * i - kRowOffset;
    return 1;
}

void ControlInit()
{
    glShadeModel(GL_SMOOTH);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void ControlReshape(int w, int h)
{
    control_width = current_width = w;
    control_height = current_height = h;

    ratio_width = static_cast<double>(w) / com_control_width0;
    ratio_height = static_cast<double>(h) / com_control_height0;

    // The layout shrinks with the narrower dimension but never grows past
    // its nominal size. A scale that is no positive number counts as 0, so
    // the bounds below always fit an int.
    ratio2 = ratio_width < ratio_height ? ratio_width : ratio_height;
    if (ratio2 > 1.0) ratio2 = 1.0;
    if (!(ratio2 > 0.0)) ratio2 = 0.0;
    ratio = 0.1 * ratio2;

    for (int i = 0; i <= last_bound(); ++i) ControlDiv_y[i] = static_cast<int>(ratio2 * kRowPitch * i - kRowOffset);
    textDiv_xa = static_cast<int>(ratio2 * 5 * 10);
    textDiv_xb = static_cast<int>(ratio2 * 11 * 10);

    // One unit per pixel, origin at the lower-left corner.
    glViewport(0, 0, control_width, control_height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, static_cast<GLdouble>(window_width()), 0.0, static_cast<GLdouble>(window_height()));
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void printText(const char* text)
{
    // freeglut ends the process on a stroke call before glutInit.
    if (text == nullptr || !glut_ready()) return;
    for (const char* p = text; *p != '\0'; ++p)
        glutStrokeCharacter(GLUT_STROKE_MONO_ROMAN, static_cast<unsigned char>(*p));
}
