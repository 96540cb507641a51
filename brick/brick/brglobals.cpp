/*
 * Defines the storage for the model arrays, extremes and colour scales that the brick family
 * shares; the pointers start null and the numbers zero.
 */
#include "brick/brick/brglobals.h"

namespace brick {

XYZI* mem_XYZI;
MATL *matl, *matl_crtl;
SDIM *mem_SDIM, *stress_node, *strain_node;

SDIM min_strain, max_strain, min_stress, max_stress;
int min_strain_node[9], max_strain_node[9], min_stress_node[9], max_stress_node[9];
int node_Ux_min, node_Ux_max, node_Uy_min, node_Uy_max, node_Uz_min, node_Uz_max;

SDIM del_strain, del_stress;
SDIM strain_div[9], stress_div[9];

ISTRESS* stress_color;
ISTRAIN* strain_color;
NORM *mem_NORM, *norm, *norm0;

}   // namespace brick
