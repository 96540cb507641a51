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
#include "common/family.h"

int brreader_gr(TextFile* o1, brick::SDIM* strain_node, brick::SDIM* stress_node);
int brConnectSurfreader(int* connecter, int* el_matl, const std::string& name);
int brnormal_vectors(int* connecter, double* coord, brick::NORM* norm);
int brparameter(double* coord, brick::SDIM* strain_node, brick::SDIM* stress_node, double* U);
void brReGetparameter();
int brset(brick::BOUND bc, int* connecter, double* force, brick::XYZF* force_vec0, brick::SDIM* strain_node,
          brick::ISTRAIN* strain_color, brick::SDIM* stress_node, brick::ISTRESS* stress_color, double* U,
          int* U_color);

namespace brick {

// The brick family's description.
const viewer::Model& brick_model();

// ---- Pieces of every solid family on the brick's records ----

// The arrays a solid family's tables read.
enum Slot {
    kU,
    kUColor,
    kStressNode,
    kStrainNode,
    kStressColor,
    kStrainColor,
    kStressDiv,
    kStrainDiv,
    kUxDiv,
    kUyDiv,
    kUzDiv,
    kNorm,
    kNorm0,
    kSlots
};

// Where a solid family keeps its strain and stress bands: ISDIM records
// per node (band records `record` bytes apart), or per element corner
// (element records `record` bytes apart, corners `corner` bytes apart).
struct SolidBands {
    viewer::BandKind kind;
    std::size_t record;
    std::size_t corner;
};

// A solid family's description: elements of `corners` nodes drawn with
// `shape`, its bands where `bands` says, its texts under prefix `prefix`
// ("br", "te", "we"). The family then adds its arrays (kStressColor,
// kStrainColor, kNorm, kNorm0), its normal stride and its steps.
viewer::Model solid_model(int corners, const SolidBands& bands, const char* prefix);

// The carving of the blocks a solid family shares (doubles, ints, XYZI,
// SDIM) for elements of `corners` nodes; without a post file coord is coord0.
void carve_solid(int corners);

// The parameter step and the set step of a solid family on the arrays
// they are given.
int solid_parameter(const viewer::Model& m, double* coord, SDIM* strain_node, SDIM* stress_node, double* U);
int solid_set(const viewer::Model& m, BOUND bc, int* connecter, double* force, XYZF* force_vec0, SDIM* strain_node,
              void* strain_color, SDIM* stress_node, void* stress_color, double* U, int* U_color);

// force_vec[i] = the position in coord (or coord0) of loaded node i less its
// arrow offset.
void arrow_tails(bool undeformed);

}   // namespace brick

#endif
