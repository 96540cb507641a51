#include "shell/shell_gr/shsymbols.h"

#include <cmath>

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"

using shell::BOUND;
using shell::XYZPhiF;

namespace {

const GLfloat kSymbolMaterial[4] = {0.5f, 0.0f, 0.0f, 1.0f};

inline void vertex(double x, double y, double z)
{
    glVertex3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

// The three sides of the triangle P, A, B as lines.
void triangle(const double* P, const double* A, const double* B)
{
    const double* const corners[4] = {P, A, B, P};
    for (int i = 0; i < 3; ++i) {
        vertex(corners[i][0], corners[i][1], corners[i][2]);
        vertex(corners[i + 1][0], corners[i + 1][1], corners[i + 1][2]);
    }
}

// The node of entry k of prescribed list d.
int fixed_node(const BOUND& bc, int d, int k)
{
    const shell::XYZPhiI& f = bc.fix[k];
    const int nodes[5] = {f.x, f.y, f.z, f.phix, f.phiy};
    return nodes[d];
}

int fixed_count(const BOUND& bc, int d)
{
    const shell::XYZPhiI& c = *bc.num_fix;
    const int counts[5] = {c.x, c.y, c.z, c.phix, c.phiy};
    return counts[d];
}

void disp_symbols(const BOUND& bc, const double* xyz)
{
    const double L = AxisLength_max, h = 0.5 * L;
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, kSymbolMaterial);

    // A line from the node against each prescribed displacement.
    GLfloat* const line_colour[3] = {white, grey, black};
    glLineWidth(4);
    glBegin(GL_LINES);
    for (int d = 0; d < 3; ++d) {
        glColor4fv(line_colour[d]);
        for (int k = 0; k < fixed_count(bc, d); ++k) {
            const double* P = xyz + 3LL * fixed_node(bc, d, k);
            double Q[3] = {P[0], P[1], P[2]};
            Q[d] -= L;
            vertex(P[0], P[1], P[2]);
            vertex(Q[0], Q[1], Q[2]);
        }
    }
    glEnd();

    // A triangle in the node's plane for each prescribed rotation: toward
    // -x for phi x, toward -y for phi y.
    glLineWidth(2);
    glBegin(GL_LINES);
    for (int d = 3; d < 5; ++d) {
        glColor4fv(d == 3 ? white : grey);
        for (int k = 0; k < fixed_count(bc, d); ++k) {
            const double* P = xyz + 3LL * fixed_node(bc, d, k);
            const double A[3] = {P[0] - h, P[1] - h, P[2]};
            const double B[3] = {d == 3 ? P[0] - h : P[0] + h, d == 3 ? P[1] + h : P[1] - h, P[2]};
            triangle(P, A, B);
        }
    }
    glEnd();

    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(blue);
    for (int d = 0; d < 5; ++d)
        for (int k = 0; k < fixed_count(bc, d); ++k) {
            const double* P = xyz + 3LL * fixed_node(bc, d, k);
            vertex(P[0], P[1], P[2]);
        }
    glEnd();
}

void force_symbols(const BOUND& bc, const double* xyz, const XYZPhiF* force_vec)
{
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, kSymbolMaterial);

    // The force: a line from the node to the end point of its symbol.
    glLineWidth(4);
    glBegin(GL_LINES);
    glColor4fv(white);
    for (int k = 0; k < *bc.num_force; ++k) {
        const double* P = xyz + 3LL * bc.force[k];
        const XYZPhiF& F = force_vec[k];
        if (std::fabs(F.x - P[0]) + std::fabs(F.y - P[1]) + std::fabs(F.z - P[2]) > 1e-20) {
            vertex(P[0], P[1], P[2]);
            vertex(F.x, F.y, F.z);
        }
    }
    glEnd();

    // The moment: a wedge in the node's plane from the node to a base
    // through the tip T, across P-T, of half-width 0.2 |P-T|.
    glLineWidth(2);
    glBegin(GL_LINES);
    glColor4fv(black);
    for (int k = 0; k < *bc.num_force; ++k) {
        const double* P = xyz + 3LL * bc.force[k];
        const double Tx = force_vec[k].phix, Ty = force_vec[k].phiy;
        const double dx = Tx - P[0], dy = Ty - P[1];
        if (std::fabs(dx) + std::fabs(dy) > 1e-20) {
            const double a = 0.2 * dx, b = 0.2 * dy;
            const double A[3] = {Tx + b, Ty - a, P[2]};
            const double B[3] = {Tx - b, Ty + a, P[2]};
            triangle(P, A, B);
        }
    }
    glEnd();

    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(red);
    for (int k = 0; k < *bc.num_force; ++k) {
        const double* P = xyz + 3LL * bc.force[k];
        vertex(P[0], P[1], P[2]);
    }
    glEnd();
}

}   // namespace

void shdisp_vectors0(GLuint list, BOUND bc, double* coord0)
{
    glNewList(list, GL_COMPILE);
    glPushAttrib(GL_LIGHTING_BIT);
    disp_symbols(bc, coord0);
    glPopAttrib();
    glEndList();
}

void shforce_vectors0(GLuint list, BOUND bc, double* coord0, XYZPhiF* force_vec)
{
    glNewList(list, GL_COMPILE);
    glPushAttrib(GL_LIGHTING_BIT);
    force_symbols(bc, coord0, force_vec);
    glPopAttrib();
    glEndList();
}

void shdisp_vectors(BOUND bc, double* coord)
{
    disp_symbols(bc, coord);
}

void shforce_vectors(BOUND bc, double* coord, XYZPhiF* force_vec)
{
    force_symbols(bc, coord, force_vec);
}
