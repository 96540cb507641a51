#include "common_gr/symbols.h"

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
    for (int d = 0; d < directions && d < 3; ++d) {
        glColor4fv(colour[d]);
        for (int k = 0; k < counts[d]; ++k) {
            const Point3 a = p[lists[d][k]];
            Point3 b = a;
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
    for (int d = 0; d < n; ++d)
        for (int k = 0; k < counts[d]; ++k) vertex(p[lists[d][k]]);
    glEnd();
}

void fixed_symbols(const Points& p, const IntColumn* lists, const int* counts, int directions)
{
    symbol_material();
    displacement_lines(p, lists, counts, directions, AxisLength_max);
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
        vertex(Point3{{t[0], t[1], dims >= 3 ? t[2] : 0.0}});
    }
    glEnd();
    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(red);
    for (int k = 0; k < count; ++k) vertex(p[loaded[k]]);
    glEnd();
}

}   // namespace viewer
