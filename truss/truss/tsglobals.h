// The truss family's model arrays and values of its own record types: the
// boundary-condition lists, materials, element results, their extremes and
// colour scales, the colour bands and the load arrows.
#ifndef KORVAT_TRUSS_TSGLOBALS_H
#define KORVAT_TRUSS_TSGLOBALS_H

#include "common/model_arrays.h"
#include "truss/truss/tsstruct.h"

namespace truss {

extern XYZI* mem_XYZI;
extern BOUND bc;
extern MATL *matl, *matl_crtl;
extern STRESS* stress;
extern STRAIN* strain;
extern XYZF *mem_XYZF, *force_vec, *force_vec0;

// Extremes of the element results (the parameter step).
extern double min_stress, max_stress, min_strain, max_strain;

// Colour scales of the element results (the set step) and the band of
// each element's stress and strain.
extern double del_stress, del_strain;
extern double stress_div[9], strain_div[9];
extern int *stress_color, *strain_color;

}   // namespace truss

#endif
