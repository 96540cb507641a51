// Records of the tetrahedron family. Results and their colour bands are
// kept per node, in flat nine-value records; the boundary conditions,
// materials and normals have the brick's layout.
#ifndef KORVAT_TETRA_TESTRUCT_H
#define KORVAT_TETRA_TESTRUCT_H

#include "brick/brick/brstruct.h"

namespace tetra {

using brick::BOUND;
using brick::MATL;
using brick::XYZF;
using brick::XYZF_GR;
using brick::XYZI;

// Stress (strain) components and principal values at one node.
using STRESS = brick::SDIM;
using STRAIN = brick::SDIM;
// The colour band of each member, at one node.
using ISTRESS = brick::ISDIM;
using ISTRAIN = brick::ISDIM;
// Face normals of one element: a tetrahedron fills face[0] to face[3].
using NORM = brick::NORM;

// The blocks of the node results (stress_node and strain_node point at them).
inline STRESS* mem_stress = nullptr;
inline STRAIN* mem_strain = nullptr;
inline ISTRESS* stress_color = nullptr;
inline ISTRAIN* strain_color = nullptr;
inline NORM *mem_NORM = nullptr, *norm = nullptr, *norm0 = nullptr;

}   // namespace tetra

#endif
