// Boundary-condition symbols: a short line from each node with a prescribed
// displacement in the negative direction of that component (blue point on
// the node), and a line from each loaded node back along its load (red
// point on the node).
#include "brick/brick_gr/brsymbols.h"

#include "common_gr/symbols.h"

void brdisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0)
{
    viewer::symbol_list(displaylistnum, [&] { viewer::boundary_fixed_symbols(bc, coord0, 3); });
}

void brforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec)
{
    viewer::symbol_list(displaylistnum, [&] { viewer::boundary_load_symbols(bc, coord0, force_vec, 3); });
}

void brdisp_vectors(brick::BOUND bc, double* coord)
{
    viewer::boundary_fixed_symbols(bc, coord, 3);
}

void brforce_vectors(brick::BOUND bc, double* coord, brick::XYZF* force_vec)
{
    viewer::boundary_load_symbols(bc, coord, force_vec, 3);
}
