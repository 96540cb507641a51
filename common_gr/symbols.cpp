#include "common_gr/symbols.h"

#include "common_gr/color_gr.h"

namespace viewer {

namespace {

const GLfloat kSymbolMaterial[4] = {0.5f, 0.0f, 0.0f, 1.0f};

}   // namespace

void symbol_material()
{
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, kSymbolMaterial);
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

void displacement_lines(const IntColumn* lists, const int* counts, const double* xyz, double L)
{
    GLfloat* const colour[3] = {white, grey, black};
    glLineWidth(4);
    glBegin(GL_LINES);
    for (int d = 0; d < 3; ++d) {
        glColor4fv(colour[d]);
        for (int k = 0; k < counts[d]; ++k) {
            const double* p = xyz + 3LL * lists[d][k];
            double q[3] = {p[0], p[1], p[2]};
            q[d] -= L;
            symbol_vertex(p);
            symbol_vertex(q);
        }
    }
    glEnd();
}

void prescribed_points(const IntColumn* lists, const int* counts, int n, const double* xyz)
{
    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(blue);
    for (int d = 0; d < n; ++d)
        for (int k = 0; k < counts[d]; ++k) symbol_vertex(xyz + 3LL * lists[d][k]);
    glEnd();
}

void compile_symbols(GLuint list, const std::function<void()>& draw)
{
    glNewList(list, GL_COMPILE);
    glPushAttrib(GL_LIGHTING_BIT);
    draw();
    glPopAttrib();
    glEndList();
}

}   // namespace viewer
