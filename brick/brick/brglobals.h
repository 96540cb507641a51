// The model arrays of the solid-element viewers (brick, tetrahedron, wedge):
// the blocks taken by the memory step and the named arrays carved from them.
// Arrays whose records differ between these families live in each family's
// own namespace (brick::stress_color, brick::norm, ...).
#ifndef KORVAT_BRICK_BRGLOBALS_H
#define KORVAT_BRICK_BRGLOBALS_H

#include "brick/brick/brstruct.h"

extern double* mem_double;
extern double *coord, *coord0, *force, *U;
extern int* mem_int;
extern int *connecter, *el_matl, *el_matl_color, *U_color;
extern brick::XYZI* mem_XYZI;
extern brick::BOUND bc;
extern brick::MATL *matl, *matl_crtl;
extern brick::XYZF *mem_XYZF, *force_vec, *force_vec0;
extern brick::SDIM *stress_node, *strain_node;

// Extremes of the node results and their nodes (the parameter step).
extern brick::SDIM min_strain, max_strain, min_stress, max_stress;
extern int min_strain_node[9], max_strain_node[9], min_stress_node[9], max_stress_node[9];
extern int node_Ux_min, node_Ux_max, node_Uy_min, node_Uy_max, node_Uz_min, node_Uz_max;

// Colour scales of the node results (the set step): row k of *_div holds
// bound k of every component.
extern brick::SDIM del_strain, del_stress;
extern brick::SDIM strain_div[9], stress_div[9];

namespace brick {
extern SDIM* mem_SDIM;
extern ISTRESS* stress_color;
extern ISTRAIN* strain_color;
extern NORM *mem_NORM, *norm, *norm0;
}  // namespace brick

#endif
