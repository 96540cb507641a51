/*
 * Holds the storage the truss steps share: block pointers, null until memory is taken, and result
 * extremes and scales.
 */
#include "truss/truss/tsglobals.h"

namespace truss {

XYZI* mem_XYZI;
BOUND bc;
MATL *matl, *matl_crtl;
STRESS* stress;
STRAIN* strain;
XYZF *mem_XYZF, *force_vec, *force_vec0;

double min_stress, max_stress, min_strain, max_strain;

double del_stress, del_strain;
double stress_div[9], strain_div[9];
int *stress_color, *strain_color;

}   // namespace truss
