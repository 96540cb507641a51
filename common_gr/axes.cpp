// The axes display list, the axis numbers and the cross-section outlines.
#include "common_gr/common_gr.h"

#include <cstdio>

#include "common/rotate.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"

namespace {

// More tick points than this on one axis is no sensible axis; the count is
// capped so that a degenerate step cannot make the list or a frame endless.
constexpr int kMaxTicks = 100000;

// Number of tick points of an axis of the given length: length / step,
// truncated. A step that is not positive, a negative length or a NaN
// gives 0.
int tick_count(double length, double step)
{
    if (!(step > 0.0)) return 0;
    const double n = length / step;
    if (!(n >= 0.0)) return 0;
    if (n >= kMaxTicks) return kMaxTicks;
    return static_cast<int>(n);
}

void vertex(double x, double y, double z)
{
    glVertex3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

// One axis's tick points, along axis 0 (x), 1 (y) or 2 (z).
void tick_points(int axis, double first, double length)
{
    const int n = tick_count(length, AxisPoint_step);
    double pos = first;
    glBegin(GL_POINTS);
    glColor4fv(black);
    for (int k = 0; k < n; ++k) {
        vertex(axis == 0 ? pos : 0.0, axis == 1 ? pos : 0.0, axis == 2 ? pos : 0.0);
        pos += AxisPoint_step;
    }
    glEnd();
}

enum class LabelTurn { Facing, WithModel };

// The labels of one axis: n + 1 of them, from first in steps of
// AxisPoint_step, each placed where the mesh display shows its point.
void axis_labels(int axis, double first, double length, LabelTurn turn)
{
    const double f = 0.004 * AxisLength_max;
    const int n = tick_count(length, AxisPoint_step);
    double v = first;
    glColor4fv(white);
    for (int k = 0; k <= n; ++k) {
        double p[3] = {axis == 0 ? v : 0.0, axis == 1 ? v : 0.0, axis == 2 ? v : 0.0};
        PointLocate(p, xAngle, yAngle, zAngle);
        glLoadIdentity();
        glTranslatef(static_cast<GLfloat>(p[0] + left_right), static_cast<GLfloat>(p[1] + up_down),
                     static_cast<GLfloat>(p[2] + in_out));
        if (turn == LabelTurn::WithModel) {
            glRotatef(static_cast<GLfloat>(xAngle), 1.0f, 0.0f, 0.0f);
            glRotatef(static_cast<GLfloat>(yAngle), 0.0f, 1.0f, 0.0f);
            glRotatef(static_cast<GLfloat>(zAngle), 0.0f, 0.0f, 1.0f);
            if (axis == 0) {
                glRotatef(-90.0f, 0.0f, 1.0f, 0.0f);
                glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
            } else if (axis == 2) {
                glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
                glRotatef(180.0f, 0.0f, 1.0f, 0.0f);
            }
        }
        glScalef(static_cast<GLfloat>(f), static_cast<GLfloat>(f), 1.0f);
        char text[64];
        std::snprintf(text, sizeof text, "%10.3e ", v * coord_rescale);
        printText(text);
        v += AxisPoint_step;
    }
}

void all_labels(LabelTurn turn)
{
    glLineWidth(1.0f);
    axis_labels(0, IAxisMin_x, AxisLength_x, turn);
    axis_labels(1, IAxisMin_y, AxisLength_y, turn);
    axis_labels(2, IAxisMin_z, AxisLength_z, turn);
}

}   // namespace

void agvMakeAxesList(GLuint list)
{
    const double L = AxisLength_max;
    static const GLfloat axes_material[4] = {0.5f, 0.0f, 0.0f, 1.0f};

    glNewList(list, GL_COMPILE);
    // Line width and point size are not lighting attributes: they stay set
    // after the list has run.
    glLineWidth(2.0f);
    glPushAttrib(GL_LIGHTING_BIT);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, axes_material);

    glBegin(GL_LINES);
    glColor4fv(white);
    vertex(AxisMax_x, 0.0, 0.0);
    vertex(AxisMin_x, 0.0, 0.0);
    glColor4fv(grey);
    vertex(0.0, AxisMax_y, 0.0);
    vertex(0.0, AxisMin_y, 0.0);
    glColor4fv(black);
    vertex(0.0, 0.0, AxisMax_z);
    vertex(0.0, 0.0, AxisMin_z);
    glEnd();

    glPointSize(4.0f);
    tick_points(0, IAxisMin_x, AxisLength_x);
    tick_points(1, IAxisMin_y, AxisLength_y);
    tick_points(2, IAxisMin_z, AxisLength_z);

    // The letters. Setting the line width again changes nothing drawn; it
    // starts a new block of the list after the points, which Mesa's feedback
    // mode needs to see the letters' lines at all.
    glLineWidth(2.0f);

    // X in the plane y = 0.
    double r = AxisMax_x + 1.5 * L;
    double q = r + L;
    glBegin(GL_LINES);
    glColor4fv(white);
    vertex(q, 0.0, 0.0);
    vertex(r, 0.0, L);
    vertex(r, 0.0, 0.0);
    vertex(q, 0.0, L);
    glEnd();

    // Y in the plane z = 0.
    r = AxisMax_y + 1.5 * L;
    glBegin(GL_LINES);
    glColor4fv(grey);
    vertex(0.0, r, 0.0);
    vertex(0.0, r + 0.5 * L, 0.0);
    vertex(0.0, r + 0.5 * L, 0.0);
    vertex(0.5 * L, r + L, 0.0);
    vertex(0.0, r + 0.5 * L, 0.0);
    vertex(-0.5 * L, r + L, 0.0);
    glEnd();

    // Z in the plane y = 0.
    r = AxisMax_z + 1.5 * L;
    q = r + L;
    glBegin(GL_LINES);
    glColor4fv(black);
    vertex(0.0, 0.0, r);
    vertex(L, 0.0, r);
    vertex(L, 0.0, r);
    vertex(0.0, 0.0, q);
    vertex(0.0, 0.0, q);
    vertex(L, 0.0, q);
    glEnd();

    glPopAttrib();
    glEndList();
}

void AxesNumbers()
{
    all_labels(LabelTurn::Facing);
}

void AxesNumbers2()
{
    all_labels(LabelTurn::WithModel);
}

void CrossSetionPlaneDraw()
{
    const double mx = 0.95 * AxisMax_x;
    const double my = 0.95 * AxisMax_y;
    const double mz = 0.95 * AxisMax_z;

    glLineWidth(1.0f);
    glColor4fv(white);

    double x = cross_sec_left_right;
    glBegin(GL_LINE_LOOP);
    vertex(x, AxisMin_y, AxisMin_z);
    vertex(x, my, AxisMin_z);
    vertex(x, my, mz);
    vertex(x, AxisMin_y, mz);
    glEnd();

    double y = cross_sec_up_down;
    glBegin(GL_LINE_LOOP);
    vertex(AxisMin_x, y, AxisMin_z);
    vertex(AxisMin_x, y, mz);
    vertex(mx, y, mz);
    vertex(mx, y, AxisMin_z);
    glEnd();

    double z = cross_sec_in_out;
    glBegin(GL_LINE_LOOP);
    vertex(AxisMin_x, AxisMin_y, z);
    vertex(mx, AxisMin_y, z);
    vertex(mx, my, z);
    vertex(AxisMin_x, my, z);
    glEnd();
}
