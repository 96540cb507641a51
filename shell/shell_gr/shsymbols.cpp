#include "shell/shell_gr/shsymbols.h"

#include "common/viewer_state.h"
#include "common_gr/symbols.h"

using shell::BOUND;
using shell::XYZPhiF;
using shell::XYZPhiI;

namespace {

using viewer::column;
using viewer::IntColumn;

void disp_symbols(const BOUND& bc, const double* xyz)
{
    const double L = AxisLength_max;
    const viewer::Points p{xyz, 3, nullptr};
    const IntColumn lists[5] = {column(bc.fix, &XYZPhiI::x), column(bc.fix, &XYZPhiI::y), column(bc.fix, &XYZPhiI::z),
                                column(bc.fix, &XYZPhiI::phix), column(bc.fix, &XYZPhiI::phiy)};
    const XYZPhiI& n = *bc.num_fix;
    const int counts[5] = {n.x, n.y, n.z, n.phix, n.phiy};
    viewer::symbol_material();
    // A line from the node against each prescribed displacement, a
    // triangle in the node's plane for each prescribed rotation.
    viewer::displacement_lines(p, lists, counts, 3, L);
    viewer::rotation_triangles(p, lists + 3, counts + 3, 2, 0.5 * L);
    viewer::prescribed_points(p, lists, counts, 5);
}

void force_symbols(const BOUND& bc, const double* xyz, const XYZPhiF* force_vec)
{
    const viewer::Points p{xyz, 3, nullptr};
    const double* tails = reinterpret_cast<const double*>(force_vec);
    const int stride = sizeof(XYZPhiF) / sizeof(double);
    viewer::symbol_material();
    // The force: a line from the node to the end point of its symbol; the
    // moment: a wedge in the node's plane from the node to its tip.
    viewer::force_lines(p, bc.force, *bc.num_force, tails, stride);
    viewer::moment_wedges(p, bc.force, *bc.num_force, tails, stride, 3);
    viewer::loaded_points(p, bc.force, *bc.num_force);
}

}   // namespace

void shdisp_vectors0(GLuint list, BOUND bc, double* coord0)
{
    viewer::symbol_list(list, [&] { disp_symbols(bc, coord0); });
}

void shforce_vectors0(GLuint list, BOUND bc, double* coord0, XYZPhiF* force_vec)
{
    viewer::symbol_list(list, [&] { force_symbols(bc, coord0, force_vec); });
}

void shdisp_vectors(BOUND bc, double* coord)
{
    disp_symbols(bc, coord);
}

void shforce_vectors(BOUND bc, double* coord, XYZPhiF* force_vec)
{
    force_symbols(bc, coord, force_vec);
}
