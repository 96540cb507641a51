// The brick viewer's steps from the file to the colour indices (the
// post-file tail, the surface file, the face normals, the parameter step
// and view file, the colour set step), and its description for the
// engines. The solid families that share the brick's records (tetrahedron,
// wedge) build their descriptions from the same pieces.
#ifndef KORVAT_BRICK_BRMODEL_H
#define KORVAT_BRICK_BRMODEL_H

#include <string>

#include "brick/brick/brglobals.h"
#include "brick/brick/brmemory.h"
#include "brick/brick/brreader.h"
#include "brick/brick_gr/brpieces.h"
#include "common/family.h"

int brparameter(double* coord, brick::SDIM* strain_node, brick::SDIM* stress_node, double* U);
void brReGetparameter();
int brset(brick::BOUND bc, int* connecter, double* force, brick::XYZF* force_vec0, brick::SDIM* strain_node,
          brick::ISTRAIN* strain_color, brick::SDIM* stress_node, brick::ISTRESS* stress_color, double* U,
          int* U_color);

namespace brick {

// The brick family's description.
const viewer::Model& brick_model();

// ---- Pieces of every solid family on the brick's records ----

// A solid family's description: elements of `corners` nodes drawn with
// `shape`, its bands where `bands` says, its texts under prefix `prefix`
// ("br", "te", "we"). The family then adds its arrays (kStressColor,
// kStrainColor, kNorm, kNorm0), its normal stride and its steps.
viewer::Model solid_model(int corners, const SolidBands& bands, const char* prefix);

// The arrays a solid family keeps in its own namespace: its stress and
// strain band records and the face normals of both meshes (the addresses
// of its pointer globals), and the normal records' size.
template <auto* StressColor, auto* StrainColor, auto* Norm, auto* Norm0>
void solid_arrays(viewer::Model& m)
{
    m.slots[kStressColor] = viewer::current<StressColor>;
    m.slots[kStrainColor] = viewer::current<StrainColor>;
    m.slots[kNorm] = viewer::current<Norm>;
    m.slots[kNorm0] = viewer::current<Norm0>;
    m.normal_stride = sizeof(**Norm);
}

// The carving of the blocks a solid family shares (doubles, ints, XYZI,
// SDIM) for elements of `corners` nodes; without a post file coord is coord0.
void carve_solid(int corners);

// The parameter step and the set step of a solid family on the arrays
// they are given.
int solid_parameter(const viewer::Model& m, double* coord, SDIM* strain_node, SDIM* stress_node, double* U);
int solid_set(const viewer::Model& m, BOUND bc, int* connecter, double* force, XYZF* force_vec0, SDIM* strain_node,
              void* strain_color, SDIM* stress_node, void* stress_color, double* U, int* U_color);

}   // namespace brick

#endif
