#include "common_gr/symbols.h"

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"

namespace viewer {

namespace {

const GLfloat kSymbolMaterial[4] = {0.5f, 0.0f, 0.0f, 1.0f};

inline void vertex(const Point3& p)
{
    glVertex3f(static_cast<GLfloat>(p.v[0]), static_cast<GLfloat>(p.v[1]), static_cast<GLfloat>(p.v[2]));
}

void material()
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, kSymbolMaterial);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, kSymbolMaterial);
    glLineWidth(4);
}

}   // namespace

void fixed_symbols(const Points& p, const IntColumn* lists, const int* counts, int directions)
{
    const double L = AxisLength_max;
    GLfloat* const colour[3] = {white, grey, black};
    material();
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
    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(blue);
    for (int d = 0; d < directions && d < 3; ++d)
        for (int k = 0; k < counts[d]; ++k) vertex(p[lists[d][k]]);
    glEnd();
}

void load_symbols(const Points& p, const int* loaded, int count, const double* tails, int dims)
{
    material();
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
