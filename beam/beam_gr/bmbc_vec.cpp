// The beam's boundary-condition, load and distributed-load symbols. A
// prescribed displacement is a line of length L from its node toward minus
// its direction (white x, grey y, black z); a prescribed rotation a
// triangle with its apex at the node (white about x, grey about y, black
// about z); a blue point on every prescribed node. A force is a white line
// from the node opposite the force; a moment a narrow black triangle from
// the node to a base across its tip, opposite the moment vector; a red
// point on every loaded node. A distributed load is a grey strip beside
// its element, with two ticks across it, and white points on the
// element's ends.
#include <cmath>

#include "beam/beam_gr/beam_gr.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/symbols.h"

using namespace beam;
using viewer::column;
using viewer::IntColumn;
using viewer::symbol_vertex;
using viewer::triangle_sides;

namespace {

void disp_symbols(const BOUND& bc, const double* xyz)
{
    const double L = AxisLength_max, h = 0.5 * L;
    const IntColumn lists[6] = {column(bc.fix, &XYZPhiI::x),    column(bc.fix, &XYZPhiI::y),
                                column(bc.fix, &XYZPhiI::z),    column(bc.fix, &XYZPhiI::phix),
                                column(bc.fix, &XYZPhiI::phiy), column(bc.fix, &XYZPhiI::phiz)};
    const XYZPhiI& n = *bc.num_fix;
    const int counts[6] = {n.x, n.y, n.z, n.phix, n.phiy, n.phiz};
    const viewer::Points points{xyz, 3, nullptr};
    viewer::symbol_material();
    viewer::displacement_lines(points, lists, counts, 3, L);
    viewer::rotation_triangles(points, lists + 3, counts + 3, 3, h);
    viewer::prescribed_points(points, lists, counts, 6);
}

void force_symbols(const BOUND& bc, const double* xyz, const XYZPhiF* force_vec)
{
    const viewer::Points points{xyz, 3, nullptr};
    viewer::symbol_material();
    viewer::force_lines(points, bc.force, *bc.num_force, reinterpret_cast<const double*>(force_vec),
                        sizeof(XYZPhiF) / sizeof(double));

    // The moment: from the node to a base across the tip t, a fifth of the
    // distance from the node wide to either side.
    glLineWidth(2);
    glBegin(GL_LINES);
    glColor4fv(black);
    for (int k = 0; k < *bc.num_force; ++k) {
        const double* p = xyz + 3LL * bc.force[k];
        const double t[3] = {force_vec[k].phix, force_vec[k].phiy, force_vec[k].phiz};
        const double d[3] = {t[0] - p[0], t[1] - p[1], t[2] - p[2]};
        if (!(std::fabs(d[0]) + std::fabs(d[1]) + std::fabs(d[2]) > 1e-20)) continue;
        const double ex = 0.2 * d[0], ey = 0.2 * d[1], ez = 0.2 * d[2];
        const double a[3] = {t[0] + ey + ez, t[1] - ex - ez, t[2] + ex - ey};
        const double b[3] = {t[0] - ey - ez, t[1] + ex + ez, t[2] - ex + ey};
        triangle_sides(p, a, b);
    }
    glEnd();

    viewer::loaded_points(points, bc.force, *bc.num_force);
}

// Point q moved by the strip's offset v (global axes).
void offset(const double* q, const XYZF_GR& v, double* out)
{
    out[0] = q[0] + v.x;
    out[1] = q[1] + v.y;
    out[2] = q[2] + v.z;
}

void dist_load_symbols(const BOUND& bc, const int* connecter, const double* xyz, const XYZF_GR* dist_load_vec)
{
    viewer::symbol_material();
    glLineWidth(2);
    glBegin(GL_LINES);
    glColor4fv(grey);
    for (int k = 0; k < *bc.num_dist_load; ++k) {
        const int* ends = connecter + 2LL * bc.dist_load[k];
        const double* p0 = xyz + 3LL * ends[0];
        const double* p1 = xyz + 3LL * ends[1];
        const XYZF_GR& v = dist_load_vec[k];
        double t1[3], t2[3];
        for (int d = 0; d < 3; ++d) {
            t1[d] = 0.66 * p0[d] + 0.33 * p1[d];
            t2[d] = 0.33 * p0[d] + 0.66 * p1[d];
        }
        double q0[3], q1[3], s1[3], s2[3];
        offset(p0, v, q0);
        offset(p1, v, q1);
        offset(t1, v, s1);
        offset(t2, v, s2);
        // Three sides of the strip, then the ticks.
        const double* const from[5] = {p0, q0, q1, t1, t2};
        const double* const to[5] = {q0, q1, p1, s1, s2};
        for (int s = 0; s < 5; ++s) {
            symbol_vertex(from[s]);
            symbol_vertex(to[s]);
        }
    }
    glEnd();

    glPointSize(8);
    glBegin(GL_POINTS);
    glColor4fv(white);
    for (int k = 0; k < *bc.num_dist_load; ++k) {
        const int* ends = connecter + 2LL * bc.dist_load[k];
        symbol_vertex(xyz + 3LL * ends[0]);
        symbol_vertex(xyz + 3LL * ends[1]);
    }
    glEnd();
}

}   // namespace

void bmdisp_vectors0(int displaylistnum, BOUND bc, double* coord0)
{
    viewer::symbol_list(static_cast<GLuint>(displaylistnum), [&] { disp_symbols(bc, coord0); });
}

void bmforce_vectors0(int displaylistnum, BOUND bc, double* coord0, XYZPhiF* force_vec)
{
    viewer::symbol_list(static_cast<GLuint>(displaylistnum), [&] { force_symbols(bc, coord0, force_vec); });
}

void bmdist_load_vectors0(int displaylistnum, BOUND bc, int* connecter, double* coord0, XYZF_GR* dist_load_vec)
{
    viewer::symbol_list(static_cast<GLuint>(displaylistnum),
                        [&] { dist_load_symbols(bc, connecter, coord0, dist_load_vec); });
}

void bmdisp_vectors(BOUND bc, double* coord)
{
    disp_symbols(bc, coord);
}

void bmforce_vectors(BOUND bc, double* coord, XYZPhiF* force_vec)
{
    force_symbols(bc, coord, force_vec);
}

void bmdist_load_vectors(BOUND bc, int* connecter, double* coord, XYZF_GR* dist_load_vec)
{
    dist_load_symbols(bc, connecter, coord, dist_load_vec);
}
