// The brick family's model arrays and values of its own record types: the
// boundary-condition lists, materials, node results, their extremes and
// colour scales, the colour bands, the face normals and the load arrows.
// The tetrahedron and wedge viewers, whose records are the brick's, use
// the same ones, but for their element-shaped bands and normals.
#ifndef KORVAT_BRICK_BRGLOBALS_H
#define KORVAT_BRICK_BRGLOBALS_H

#include "brick/brick/brbc.h"
#include "brick/brick/brstruct.h"
#include "common/model_arrays.h"

namespace brick {

extern XYZI* mem_XYZI;
extern MATL *matl, *matl_crtl;
extern SDIM *mem_SDIM, *stress_node, *strain_node;

// Extremes of the node results and their nodes (the parameter step).
extern SDIM min_strain, max_strain, min_stress, max_stress;
extern int min_strain_node[9], max_strain_node[9], min_stress_node[9], max_stress_node[9];
extern int node_Ux_min, node_Ux_max, node_Uy_min, node_Uy_max, node_Uz_min, node_Uz_max;

// Colour scales of the node results (the set step): row k of *_div holds
// bound k of every component.
extern SDIM del_strain, del_stress;
extern SDIM strain_div[9], stress_div[9];

// The brick's bands per element corner and its twelve face normals.
extern ISTRESS* stress_color;
extern ISTRAIN* strain_color;
extern NORM *mem_NORM, *norm, *norm0;

}   // namespace brick

#endif
