// The beam family's model arrays and values of its own record types: the
// boundary conditions, materials, element types, local z axes, distributed
// loads, element-end results, their colour bands and symbols, with the
// extremes and colour scales of the rotations and results. The arrays point
// into the blocks of bmmem.h; the neutral arrays (coord, coord0, force, U,
// connecter, el_matl, U_color) are the common library's.
#ifndef KORVAT_BEAM_BMGLOBALS_H
#define KORVAT_BEAM_BMGLOBALS_H

#include "beam/beam/bmstruct.h"
#include "common/model_arrays.h"

namespace beam {

inline BOUND bc;
inline XYZPhiI* mem_XYZPhiI = nullptr;
inline MATL *matl = nullptr, *matl_crtl = nullptr;
// qy, qz of element e at 2e, 2e + 1, in its local axes.
inline double* dist_load = nullptr;
// The local z axis of each element, from the post file and from the data file.
inline double *axis_z = nullptr, *axis_z0 = nullptr;
inline int* el_type = nullptr;

inline MOMENT* moment = nullptr;
inline STRESS* stress = nullptr;
inline CURVATURE* curve = nullptr;
inline STRAIN* strain = nullptr;
inline IMOMENT* moment_color = nullptr;
inline ISTRESS* stress_color = nullptr;
inline ICURVATURE* curve_color = nullptr;
inline ISTRAIN* strain_color = nullptr;

inline XYZPhiF *mem_XYZPhiF = nullptr, *force_vec = nullptr, *force_vec0 = nullptr;
inline XYZF_GR* dist_load_vec = nullptr;
inline QYQZ* dist_load_vec0 = nullptr;

// 1 while a result section holds three axial and shear values a line.
inline int stress_xyzx_flag = 0;
// The distributed-load symbols are drawn; their list on the undeformed mesh.
inline int Dist_Load_flag = 0;
inline unsigned int Dist_LoadList = 0;

// Extremes (the parameter step; the displacements' are the viewer state's).
inline double min_Uphi_x, max_Uphi_x, min_Uphi_y, max_Uphi_y, min_Uphi_z, max_Uphi_z;
inline MDIM min_moment, max_moment, min_curve, max_curve;
inline SDIM min_stress, max_stress, min_strain, max_strain;

// Colour scales (the set step): bound k of every component in record k.
inline double del_Uphi_x, del_Uphi_y, del_Uphi_z;
inline double Uphi_x_div[9], Uphi_y_div[9], Uphi_z_div[9];
inline MDIM del_moment, del_curve;
inline MDIM moment_div[9], curve_div[9];
inline SDIM del_stress, del_strain;
inline SDIM stress_div[9], strain_div[9];

}   // namespace beam

#endif
