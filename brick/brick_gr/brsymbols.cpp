// Boundary-condition symbols: a short line from each node with a prescribed
// displacement in the negative direction of that component (blue point on
// the node), and a line from each loaded node back along its load (red
// point on the node).
#include "brick/brick_gr/brsymbols.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"

namespace {

const GLfloat kSymbolMaterial[4] = {0.5f, 0.0f, 0.0f, 1.0f};

inline void vertex(const double* p)
{
    glVertex3f(static_cast<GLfloat>(p[0]), static_cast<GLfloat>(p[1]), static_cast<GLfloat>(p[2]));
}

void material()
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, kSymbolMaterial);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, kSymbolMaterial);
    glLineWidth(4);
}

void disp_symbols(const brick::BOUND& bc, const double* coord)
{
    const double L = AxisLength_max;
    const int count[3] = {bc.num_fix->x, bc.num_fix->y, bc.num_fix->z};
    GLfloat* colour[3] = {white, grey, black};
    material();
    glBegin(GL_LINES);
    for (int d = 0; d < 3; ++d) {
        glColor4fv(colour[d]);
        for (int k = 0; k < count[d]; ++k) {
            const int n = d == 0 ? bc.fix[k].x : d == 1 ? bc.fix[k].y : bc.fix[k].z;
            const double* p = coord + 3 * n;
            double q[3] = {p[0], p[1], p[2]};
            q[d] -= L;
            vertex(p);
            vertex(q);
        }
    }
    glEnd();
    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(blue);
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < count[d]; ++k) {
            const int n = d == 0 ? bc.fix[k].x : d == 1 ? bc.fix[k].y : bc.fix[k].z;
            vertex(coord + 3 * n);
        }
    glEnd();
}

void force_symbols(const brick::BOUND& bc, const double* coord, const brick::XYZF* force_vec)
{
    material();
    glBegin(GL_LINES);
    glColor4fv(white);
    for (int i = 0; i < *bc.num_force; ++i) {
        vertex(coord + 3 * bc.force[i]);
        glVertex3f(static_cast<GLfloat>(force_vec[i].x), static_cast<GLfloat>(force_vec[i].y),
                   static_cast<GLfloat>(force_vec[i].z));
    }
    glEnd();
    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(red);
    for (int i = 0; i < *bc.num_force; ++i) vertex(coord + 3 * bc.force[i]);
    glEnd();
}

}   // namespace

void brdisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0)
{
    glNewList(displaylistnum, GL_COMPILE);
    glPushAttrib(GL_LIGHTING_BIT);
    disp_symbols(bc, coord0);
    glPopAttrib();
    glEndList();
}

void brforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec)
{
    glNewList(displaylistnum, GL_COMPILE);
    glPushAttrib(GL_LIGHTING_BIT);
    force_symbols(bc, coord0, force_vec);
    glPopAttrib();
    glEndList();
}

void brdisp_vectors(brick::BOUND bc, double* coord)
{
    disp_symbols(bc, coord);
}

void brforce_vectors(brick::BOUND bc, double* coord, brick::XYZF* force_vec)
{
    force_symbols(bc, coord, force_vec);
}
