/*
 * Defines the storage behind the thermal viewer's model arrays, scales and flags, which its other
 * pieces share through the header.
 */
#include "brick/brick2/br2globals.h"

#include "brick/brick/brbc.h"

namespace thermal {

int numel_film, Tdof, linear_analysis, thermal_analysis;

double *heat_el, *heat_node, *Q, *T, *TB;
int *connecter_film, *el_matl_film, *T_color, *Q_color;

XYZI* mem_XYZI;
BOUND bc;
MATL *matl, *matl_crtl;
STRESS* stress;
STRAIN* strain;
SDIM *mem_SDIM, *stress_node, *strain_node;
ISTRESS* stress_color;
ISTRAIN* strain_color;
NORM *mem_NORM, *norm, *norm0;

SDIM min_strain, max_strain, min_stress, max_stress;
SDIM del_strain, del_stress;
SDIM strain_div[9], stress_div[9];

double max_T, min_T, del_T, T_div[9];
double max_Q, min_Q, del_Q, Q_div[9];

int thermal_flag;

void share_brick_lists()
{
    // Only pointers are copied, so both views see the same nodes and counts. Once the blocks are
    // taken again these copies are stale, which is why carve ends with this call.
    brick::bc.num_fix = bc.num_fix;
    brick::bc.num_force = bc.num_force;
    brick::bc.fix = bc.fix;
    brick::bc.force = bc.force;
}

}   // namespace thermal
