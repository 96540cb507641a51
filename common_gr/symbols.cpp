/*
 * Draws the symbols for prescribed displacements, rotations, forces and moments in immediate-mode
 * GL. fixed_symbols and load_symbols set the material and then combine the smaller pieces, which
 * can also be called one by one. Node numbers from the lists index the points, and tails are read
 * from a flat array of doubles by stride. Line width and point size are set before glBegin, since
 * GL rejects them inside it, and stay changed afterwards.
 */
#include "common_gr/symbols.h"

#include <cmath>

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"

namespace viewer {

namespace {

const GLfloat kSymbolMaterial[4] = {0.5f, 0.0f, 0.0f, 1.0f};

inline void vertex(const Point3& p)
{
    symbol_vertex(p.v);
}

}   // namespace

void symbol_material()
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, kSymbolMaterial);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, kSymbolMaterial);
}

void symbol_vertex(const double* p)
{
    glVertex3f(static_cast<GLfloat>(p[0]), static_cast<GLfloat>(p[1]), static_cast<GLfloat>(p[2]));
}

void triangle_sides(const double* p, const double* a, const double* b)
{
    // P stands at both ends so that three consecutive pairs close the outline.
    const double* const corners[4] = {p, a, b, p};
    for (int i = 0; i < 3; ++i) {
        symbol_vertex(corners[i]);
        symbol_vertex(corners[i + 1]);
    }
}

void displacement_lines(const Points& p, const IntColumn* lists, const int* counts, int directions, double L)
{
    GLfloat* const colour[3] = {white, grey, black};
    glLineWidth(4);
    glBegin(GL_LINES);
    // The bound of 3 protects the colour table and the three coordinates of a point.
    for (int d = 0; d < directions && d < 3; ++d) {
        glColor4fv(colour[d]);
        for (int k = 0; k < counts[d]; ++k) {
            const Point3 a = p[lists[d][k]];
            Point3 b = a;
            // With L 0.5, a node at (2, 5, 0) prescribed in y (d = 1) gets a line to (2, 4.5, 0).
            b.v[d] -= L;
            vertex(a);
            vertex(b);
        }
    }
    glEnd();
}

void prescribed_points(const Points& p, const IntColumn* lists, const int* counts, int n)
{
    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(blue);
    // n is not capped here, so lists and counts must both hold n entries; a node in two lists is
    // drawn twice on the same spot.
    for (int d = 0; d < n; ++d)
        for (int k = 0; k < counts[d]; ++k) vertex(p[lists[d][k]]);
    glEnd();
}

void rotation_triangles(const Points& p, const IntColumn* lists, const int* counts, int rotations, double h)
{
    GLfloat* const colour[3] = {white, grey, black};
    glLineWidth(2);
    glBegin(GL_LINES);
    for (int r = 0; r < rotations && r < 3; ++r) {
        glColor4fv(colour[r]);
        for (int k = 0; k < counts[r]; ++k) {
            const Point3 n = p[lists[r][k]];
            const double x = n.v[0], y = n.v[1], z = n.v[2];
            // Row r holds the two far corners for rotation r. For a node at (1, 2, 0) and h 0.5,
            // row 0 gives (0.5, 1.5, 0) and (0.5, 2.5, 0).
            const double a[3][3] = {{x - h, y - h, z}, {x - h, y - h, z}, {x - h, y, z - h}};
            const double b[3][3] = {{x - h, y + h, z}, {x + h, y - h, z}, {x + h, y, z - h}};
            triangle_sides(n.v, a[r], b[r]);
        }
    }
    glEnd();
}

void force_lines(const Points& p, const int* loaded, int count, const double* tails, int stride)
{
    glLineWidth(4);
    glBegin(GL_LINES);
    glColor4fv(white);
    for (int k = 0; k < count; ++k) {
        const Point3 n = p[loaded[k]];
        // Widening before the product keeps a large stride times k from overflowing int.
        const double* t = tails + static_cast<long long>(stride) * k;
        if (std::fabs(t[0] - n.v[0]) + std::fabs(t[1] - n.v[1]) + std::fabs(t[2] - n.v[2]) > 1e-20) {
            vertex(n);
            symbol_vertex(t);
        }
    }
    glEnd();
}

void moment_wedges(const Points& p, const int* loaded, int count, const double* tails, int stride, int first)
{
    glLineWidth(2);
    glBegin(GL_LINES);
    glColor4fv(black);
    for (int k = 0; k < count; ++k) {
        const Point3 n = p[loaded[k]];
        const double* t = tails + static_cast<long long>(stride) * k + first;
        const double dx = t[0] - n.v[0], dy = t[1] - n.v[1];
        // Written as a negated test so that a NaN tip is skipped too.
        if (!(std::fabs(dx) + std::fabs(dy) > 1e-20)) continue;
        // (ey, -ex) is the node-to-tip vector turned a quarter and scaled to a fifth. With the
        // node at (0, 0) and the tip at (1, 0), the base runs from (1, -0.2) to (1, 0.2).
        const double ex = 0.2 * dx, ey = 0.2 * dy;
        const double a[3] = {t[0] + ey, t[1] - ex, n.v[2]};
        const double b[3] = {t[0] - ey, t[1] + ex, n.v[2]};
        triangle_sides(n.v, a, b);
    }
    glEnd();
}

void loaded_points(const Points& p, const int* loaded, int count)
{
    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(red);
    for (int k = 0; k < count; ++k) vertex(p[loaded[k]]);
    glEnd();
}

void fixed_symbols(const Points& p, const IntColumn* lists, const int* counts, int directions)
{
    symbol_material();
    displacement_lines(p, lists, counts, directions, AxisLength_max);
    // prescribed_points has no limit of its own, so the count is held to 3 here to match the
    // lines.
    prescribed_points(p, lists, counts, directions < 3 ? directions : 3);
}

void load_symbols(const Points& p, const int* loaded, int count, const double* tails, int dims)
{
    symbol_material();
    glLineWidth(4);
    glBegin(GL_LINES);
    glColor4fv(white);
    for (int k = 0; k < count; ++k) {
        vertex(p[loaded[k]]);
        const double* t = tails + static_cast<long long>(dims) * k;
        // With dims 2, t[2] would already be the next node's x, or lie past the end for the last
        // node, hence the fixed 0. A tail on its node is not filtered out, unlike in force_lines.
        vertex(Point3{{t[0], t[1], dims >= 3 ? t[2] : 0.0}});
    }
    glEnd();
    loaded_points(p, loaded, count);
}

}   // namespace viewer
