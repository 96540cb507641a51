// The thermal brick viewer's model arrays and values of its own records:
// the thermal arrays and lists, the materials, the node results with their
// extremes and colour scales, the bands, the face normals, and the
// temperature and heat Q scales. The coordinates, loads, displacements,
// connectivity and displacement bands are the common model arrays; the
// load arrows are the brick's (brick::force_vec, brick::force_vec0), drawn
// from brick::bc, which views the four lists of bc the brick's symbols use.
#ifndef KORVAT_BRICK2_BR2GLOBALS_H
#define KORVAT_BRICK2_BR2GLOBALS_H

#include "brick/brick2/br2struct.h"
#include "common/model_arrays.h"

namespace thermal {

// The count line's further numbers.
extern int numel_film, Tdof, linear_analysis, thermal_analysis;

// The thermal arrays of the double block: heat generation per element and
// per node, heat Q, temperature and bulk temperature per node.
extern double *heat_el, *heat_node, *Q, *T, *TB;
// The convection surfaces (four nodes each) and their materials; the bands
// of the temperature and heat Q of each node.
extern int *connecter_film, *el_matl_film, *T_color, *Q_color;

extern XYZI* mem_XYZI;
extern BOUND bc;
extern MATL *matl, *matl_crtl;
extern STRESS* stress;
extern STRAIN* strain;
extern SDIM *mem_SDIM, *stress_node, *strain_node;
extern ISTRESS* stress_color;
extern ISTRAIN* strain_color;
extern NORM *mem_NORM, *norm, *norm0;

// Extremes and colour scales of the node results: row k of *_div holds
// bound k of every component.
extern SDIM min_strain, max_strain, min_stress, max_stress;
extern SDIM del_strain, del_stress;
extern SDIM strain_div[9], stress_div[9];

// Temperature and heat Q: extremes, band widths and bounds.
extern double max_T, min_T, del_T, T_div[9];
extern double max_Q, min_Q, del_Q, Q_div[9];

// Which cell of the panel's displacement and thermal rows is lit: a
// displacement (disp_flag 1), the temperature (thermal_flag 1) or heat Q
// (thermal_flag 2).
extern int thermal_flag;   // disp_flag is the viewer state's

// Points brick::bc at the four lists of bc that the brick's pieces draw.
void share_brick_lists();

}   // namespace thermal

#endif
