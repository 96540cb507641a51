// The quadrilateral's boundary-condition and load symbols, in the plane
// z = 0: a white line of length L toward -x from each node with a
// prescribed x displacement, a grey one toward -y for y, a blue point on
// every prescribed node; a white line from each loaded node to its arrow's
// tail, 3L away against the load, and a red point on the node.
#include "common_gr/symbols.h"
#include "quad/quad_gr/quad_gr.h"

void qddisp_vectors0(int displaylistnum, quad::BOUND bc, double* coord0)
{
    viewer::symbol_list(static_cast<GLuint>(displaylistnum), [&] { qddisp_vectors(bc, coord0); });
}

void qdforce_vectors0(int displaylistnum, quad::BOUND bc, double* coord0, quad::XYF* force_vec)
{
    viewer::symbol_list(static_cast<GLuint>(displaylistnum), [&] { qdforce_vectors(bc, coord0, force_vec); });
}

void qddisp_vectors(quad::BOUND bc, double* coord)
{
    viewer::boundary_fixed_symbols(bc, coord, 2);
}

void qdforce_vectors(quad::BOUND bc, double* coord, quad::XYF* force_vec)
{
    viewer::boundary_load_symbols(bc, coord, force_vec, 2);
}
