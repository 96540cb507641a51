// The quadrilateral family's model arrays and values of its own record
// types: the boundary conditions, materials, node results, the colour bands
// and the load arrows, with the extremes and colour scales of the results.
// The arrays point into the blocks of qdmem.h; the neutral arrays (coord,
// coord0, force, U, connecter, el_matl, U_color) are the common library's.
#ifndef KORVAT_QUAD_QDGLOBALS_H
#define KORVAT_QUAD_QDGLOBALS_H

#include "common/model_arrays.h"
#include "quad/quad/qdstruct.h"

namespace quad {

// The fifth number of the count line: plane stress or plane strain. Only
// echoed.
inline int plane_stress_flag = 0;

inline BOUND bc;
inline XYI* mem_XYI = nullptr;
inline MATL *matl = nullptr, *matl_crtl = nullptr;
// Element results: handed to the reader, which leaves them zero.
inline STRESS* stress = nullptr;
inline STRAIN* strain = nullptr;
inline SDIM *mem_SDIM = nullptr, *stress_node = nullptr, *strain_node = nullptr;

inline ISTRESS* stress_color = nullptr;
inline ISTRAIN* strain_color = nullptr;
inline XYF *mem_XYF = nullptr, *force_vec = nullptr, *force_vec0 = nullptr;

// Extremes (the parameter step; those of Ux and Uy are the viewer state's).
inline SDIM min_stress, max_stress, min_strain, max_strain;

// Colour scales (the set step): bound k of every component in record k.
inline SDIM del_stress, del_strain;
inline SDIM stress_div[9], strain_div[9];

}   // namespace quad

#endif
