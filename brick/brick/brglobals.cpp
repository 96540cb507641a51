#include "brick/brick/brglobals.h"

double* mem_double;
double *coord, *coord0, *force, *U;
int* mem_int;
int *connecter, *el_matl, *el_matl_color, *U_color;
brick::XYZI* mem_XYZI;
brick::BOUND bc;
brick::MATL *matl, *matl_crtl;
brick::XYZF *mem_XYZF, *force_vec, *force_vec0;
brick::SDIM *stress_node, *strain_node;

brick::SDIM min_strain, max_strain, min_stress, max_stress;
int min_strain_node[9], max_strain_node[9], min_stress_node[9], max_stress_node[9];
int node_Ux_min, node_Ux_max, node_Uy_min, node_Uy_max, node_Uz_min, node_Uz_max;

brick::SDIM del_strain, del_stress;
brick::SDIM strain_div[9], stress_div[9];

namespace brick {
SDIM* mem_SDIM;
ISTRESS* stress_color;
ISTRAIN* strain_color;
NORM *mem_NORM, *norm, *norm0;
}  // namespace brick
