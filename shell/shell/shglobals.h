// The shell family's model arrays and values of its own record types: the
// boundary-condition lists, materials, surface results, their extremes and
// colour scales, colour bands, face normals, the force and moment symbols,
// the lever arm and the top-surface working arrays.
#ifndef KORVAT_SHELL_SHGLOBALS_H
#define KORVAT_SHELL_SHGLOBALS_H

#include "common/model_arrays.h"
#include "shell/shell/shstruct.h"

namespace shell {

inline XYZPhiI* mem_XYZPhiI = nullptr;
inline BOUND bc = {};
inline MATL *matl = nullptr, *matl_crtl = nullptr;
// One record each; the readers fill no element results.
inline STRESS* stress = nullptr;
inline STRAIN* strain = nullptr;
// One record per surface node: the bottom nodes, then the top nodes.
inline SDIM *mem_SDIM = nullptr, *stress_node = nullptr, *strain_node = nullptr;
inline ISTRESS* stress_color = nullptr;
inline ISTRAIN* strain_color = nullptr;
inline NORM *mem_NORM = nullptr, *norm = nullptr, *norm0 = nullptr;
// Symbol end points and their offsets from the nodes, one per loaded node.
inline XYZPhiF *mem_XYZPhiF = nullptr, *force_vec = nullptr, *force_vec0 = nullptr;
// The lever arm of each node; the working arrays of a top surface.
inline double *Uz_lam = nullptr, *node_counter = nullptr, *fiber_vec = nullptr;

// The fifth number of the count line, stored only.
inline int integ_flag = 0;
// 1 when the file just read listed its top nodes.
inline int doubly_curved_flag = 0;
// The rotation the panel shows: 1 phi x, 2 phi y, 0 none.

// Numbers that name a surface node: 2 numnp.
inline int surface_nodes = 0;

// Extremes and colour scales of the rotations and of the surface results.
inline double max_Uphi_x = 0, min_Uphi_x = 0, del_Uphi_x = 0;
inline double max_Uphi_y = 0, min_Uphi_y = 0, del_Uphi_y = 0;
inline double Uphi_x_div[9] = {}, Uphi_y_div[9] = {};
inline SDIM max_stress = {}, min_stress = {}, del_stress = {};
inline SDIM max_strain = {}, min_strain = {}, del_strain = {};
inline SDIM stress_div[9] = {}, strain_div[9] = {};

}   // namespace shell

#endif
