// Boundary-condition symbols: a short line from each node with a prescribed
// displacement in the negative direction of that component (blue point on
// the node), and a line from each loaded node back along its load (red
// point on the node).
#include "brick/brick_gr/brsymbols.h"

#include "common_gr/symbols.h"

namespace {

void disp_symbols(const brick::BOUND& bc, const double* coord)
{
    using brick::XYZI;
    const viewer::IntColumn lists[3] = {viewer::column(bc.fix, &XYZI::x), viewer::column(bc.fix, &XYZI::y),
                                        viewer::column(bc.fix, &XYZI::z)};
    const int counts[3] = {bc.num_fix->x, bc.num_fix->y, bc.num_fix->z};
    viewer::fixed_symbols(viewer::Points{coord, 3, nullptr}, lists, counts, 3);
}

void force_symbols(const brick::BOUND& bc, const double* coord, const brick::XYZF* force_vec)
{
    viewer::load_symbols(viewer::Points{coord, 3, nullptr}, bc.force, *bc.num_force,
                         reinterpret_cast<const double*>(force_vec), 3);
}

}   // namespace

void brdisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0)
{
    viewer::symbol_list(displaylistnum, [&] { disp_symbols(bc, coord0); });
}

void brforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec)
{
    viewer::symbol_list(displaylistnum, [&] { force_symbols(bc, coord0, force_vec); });
}

void brdisp_vectors(brick::BOUND bc, double* coord)
{
    disp_symbols(bc, coord);
}

void brforce_vectors(brick::BOUND bc, double* coord, brick::XYZF* force_vec)
{
    force_symbols(bc, coord, force_vec);
}
