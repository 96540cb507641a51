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

using plate::ZPhiI;
using viewer::column;
using viewer::IntColumn;

// The plate's points: z 0 on the undeformed plate.
viewer::Points points(const double* coord, const double* zcoord)
{
    return viewer::Points{coord, 2, zcoord};
}

void disp_symbols(const BOUND& bc, const double* coord, const double* zcoord)
{
    const double L = AxisLength_max;
    const viewer::Points p = points(coord, zcoord);
    viewer::symbol_material();

    glLineWidth(4);
    glBegin(GL_LINES);
    glColor4fv(black);
    for (int k = 0; k < bc.num_fix->z; ++k) {
        viewer::Point3 a = p[bc.fix[k].z];
        viewer::symbol_vertex(a.v);
        a.v[2] -= L;
        viewer::symbol_vertex(a.v);
    }
    glEnd();

    const IntColumn lists[3] = {column(bc.fix, &ZPhiI::z), column(bc.fix, &ZPhiI::phix), column(bc.fix, &ZPhiI::phiy)};
    const int counts[3] = {bc.num_fix->z, bc.num_fix->phix, bc.num_fix->phiy};
    viewer::rotation_triangles(p, lists + 1, counts + 1, 2, 0.5 * L);
    viewer::prescribed_points(p, lists, counts, 3);
}

void force_symbols(const BOUND& bc, const double* coord, const double* zcoord, const ZPhiF* force_vec)
{
    const viewer::Points p = points(coord, zcoord);
    viewer::symbol_material();

    glLineWidth(4);
    glBegin(GL_LINES);
    glColor4fv(white);
    for (int k = 0; k < *bc.num_force; ++k) {
        viewer::Point3 a = p[bc.force[k]];
        if (!(std::fabs(force_vec[k].z - a.v[2]) > 1e-20)) continue;
        viewer::symbol_vertex(a.v);
        a.v[2] = force_vec[k].z;
        viewer::symbol_vertex(a.v);
    }
    glEnd();

    const double* tails = reinterpret_cast<const double*>(force_vec);
    viewer::moment_wedges(p, bc.force, *bc.num_force, tails, sizeof(ZPhiF) / sizeof(double), 1);
    viewer::loaded_points(p, bc.force, *bc.num_force);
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
