// The plate's boundary-condition and load symbols. A prescribed deflection
// is a black line of length L straight down from its node; a prescribed
// rotation a triangle in the plane of the plate with its apex at the node
// (white about x, grey about y); a blue point on every prescribed node. A
// force is a white line along z to the side opposite its sign; a moment a
// narrow black triangle from the node to a base across its tip, 2L from
// the node opposite the moment vector; a red point on every loaded node.
#include <cmath>

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/symbols.h"
#include "plate/plate_gr/plate_gr.h"

namespace {

using plate::BOUND;
using plate::ZPhiF;

const GLfloat kSymbolMaterial[4] = {0.5f, 0.0f, 0.0f, 1.0f};

// The z of node n's symbols: 0 on the undeformed plate.
inline double height(const double* zcoord, int n)
{
    return zcoord ? zcoord[n] : 0.0;
}

inline void vertex(double x, double y, double z)
{
    glVertex3f(static_cast<GLfloat>(x), static_cast<GLfloat>(y), static_cast<GLfloat>(z));
}

// Segments P-A, A-B, B-P.
void triangle(const double p[3], const double a[3], const double b[3])
{
    vertex(p[0], p[1], p[2]);
    vertex(a[0], a[1], a[2]);
    vertex(a[0], a[1], a[2]);
    vertex(b[0], b[1], b[2]);
    vertex(b[0], b[1], b[2]);
    vertex(p[0], p[1], p[2]);
}

void disp_symbols(const BOUND& bc, const double* coord, const double* zcoord)
{
    const double L = AxisLength_max, h = 0.5 * L;
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, kSymbolMaterial);

    glLineWidth(4);
    glBegin(GL_LINES);
    glColor4fv(black);
    for (int k = 0; k < bc.num_fix->z; ++k) {
        const int n = bc.fix[k].z;
        const double z0 = height(zcoord, n);
        vertex(coord[2 * n], coord[2 * n + 1], z0);
        vertex(coord[2 * n], coord[2 * n + 1], z0 - L);
    }
    glEnd();

    glLineWidth(2);
    glBegin(GL_LINES);
    for (int about = 0; about < 2; ++about) {
        glColor4fv(about == 0 ? white : grey);
        const int count = about == 0 ? bc.num_fix->phix : bc.num_fix->phiy;
        for (int k = 0; k < count; ++k) {
            const int n = about == 0 ? bc.fix[k].phix : bc.fix[k].phiy;
            const double x = coord[2 * n], y = coord[2 * n + 1], z0 = height(zcoord, n);
            const double p[3] = {x, y, z0};
            const double a[3] = {x - h, y - h, z0};
            const double b[3] = {about == 0 ? x - h : x + h, about == 0 ? y + h : y - h, z0};
            triangle(p, a, b);
        }
    }
    glEnd();

    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(blue);
    const int counts[3] = {bc.num_fix->z, bc.num_fix->phix, bc.num_fix->phiy};
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < counts[d]; ++k) {
            const int n = d == 0 ? bc.fix[k].z : d == 1 ? bc.fix[k].phix : bc.fix[k].phiy;
            vertex(coord[2 * n], coord[2 * n + 1], height(zcoord, n));
        }
    glEnd();
}

void force_symbols(const BOUND& bc, const double* coord, const double* zcoord, const ZPhiF* force_vec)
{
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, kSymbolMaterial);

    glLineWidth(4);
    glBegin(GL_LINES);
    glColor4fv(white);
    for (int k = 0; k < *bc.num_force; ++k) {
        const int n = bc.force[k];
        const double z0 = height(zcoord, n);
        if (!(std::fabs(force_vec[k].z - z0) > 1e-20)) continue;
        vertex(coord[2 * n], coord[2 * n + 1], z0);
        vertex(coord[2 * n], coord[2 * n + 1], force_vec[k].z);
    }
    glEnd();

    glLineWidth(2);
    glBegin(GL_LINES);
    glColor4fv(black);
    for (int k = 0; k < *bc.num_force; ++k) {
        const int n = bc.force[k];
        const double x = coord[2 * n], y = coord[2 * n + 1], z0 = height(zcoord, n);
        const double tx = force_vec[k].phix, ty = force_vec[k].phiy;
        const double dx = tx - x, dy = ty - y;
        if (!(std::fabs(dx) + std::fabs(dy) > 1e-20)) continue;
        const double ex = 0.2 * dx, ey = 0.2 * dy;
        const double p[3] = {x, y, z0};
        const double a[3] = {tx + ey, ty - ex, z0};
        const double b[3] = {tx - ey, ty + ex, z0};
        triangle(p, a, b);
    }
    glEnd();

    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(red);
    for (int k = 0; k < *bc.num_force; ++k) {
        const int n = bc.force[k];
        vertex(coord[2 * n], coord[2 * n + 1], height(zcoord, n));
    }
    glEnd();
}

}   // namespace

void pldisp_vectors0(int displaylistnum, BOUND bc, double* coord0)
{
    viewer::symbol_list(static_cast<GLuint>(displaylistnum), [&] { disp_symbols(bc, coord0, nullptr); });
}

void plforce_vectors0(int displaylistnum, BOUND bc, double* coord0, ZPhiF* force_vec)
{
    viewer::symbol_list(static_cast<GLuint>(displaylistnum), [&] { force_symbols(bc, coord0, nullptr, force_vec); });
}

void pldisp_vectors(BOUND bc, double* coord, double* zcoord)
{
    disp_symbols(bc, coord, zcoord);
}

void plforce_vectors(BOUND bc, double* coord, double* zcoord, ZPhiF* force_vec)
{
    force_symbols(bc, coord, zcoord, force_vec);
}
