// The plate family's model arrays and values of its own record types: the
// boundary conditions, materials, node results, the z of the deflected
// surface, the colour bands, the face normals and the load symbols, with
// the extremes and colour scales of its quantities. The arrays point into
// the blocks of plmem.h; the neutral arrays (coord, coord0, force, U,
// connecter, el_matl, U_color) are the common library's.
#ifndef KORVAT_PLATE_PLGLOBALS_H
#define KORVAT_PLATE_PLGLOBALS_H

#include "common/model_arrays.h"
#include "plate/plate/plstruct.h"

namespace plate {

inline BOUND bc;
inline ZPhiI* mem_ZPhiI = nullptr;
inline MATL *matl = nullptr, *matl_crtl = nullptr;
// Element results: handed to the reader, which leaves them zero.
inline MOMENT* moment = nullptr;
inline STRESS* stress = nullptr;
inline CURVATURE* curve = nullptr;
inline STRAIN* strain = nullptr;
inline MDIM *mem_MDIM = nullptr, *moment_node = nullptr, *curve_node = nullptr;
inline SDIM *mem_SDIM = nullptr, *stress_node = nullptr, *strain_node = nullptr;
// z of the drawn deformed surface: amplification factor times deflection.
inline double* zcoord = nullptr;

inline IMOMENT* moment_color = nullptr;
inline ISTRESS* stress_color = nullptr;
inline ICURVATURE* curve_color = nullptr;
inline ISTRAIN* strain_color = nullptr;
inline NORM *mem_NORM = nullptr, *norm = nullptr, *norm0 = nullptr;
inline ZPhiF *mem_ZPhiF = nullptr, *force_vec = nullptr, *force_vec0 = nullptr;

// Extremes (the parameter step; min_Uz and max_Uz are the viewer state's).
inline double min_Uphi_x, max_Uphi_x, min_Uphi_y, max_Uphi_y;
inline MDIM min_moment, max_moment, min_curve, max_curve;
inline SDIM min_stress, max_stress, min_strain, max_strain;

// Colour scales (the set step): bound k of every component in record k.
inline double del_Uphi_x, del_Uphi_y;
inline double Uphi_x_div[9], Uphi_y_div[9];
inline MDIM del_moment, del_curve;
inline MDIM moment_div[9], curve_div[9];
inline SDIM del_stress, del_strain;
inline SDIM stress_div[9], strain_div[9];

}   // namespace plate

#endif
