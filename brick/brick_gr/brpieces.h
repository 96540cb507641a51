// The brick pieces that other viewers link without the brick's own records
// and memory: the post-file tail and surface connectivity readers, the face
// normals of the brick's shape, the load arrows and their memory, and the
// quantity table of the node results kept in the brick's records.
#ifndef KORVAT_BRICK_BRPIECES_H
#define KORVAT_BRICK_BRPIECES_H

#include <string>
#include <vector>

#include "brick/brick/brstruct.h"
#include "common/family.h"
#include "common/solid_body.h"
#include "common/textfile.h"

int brreader_gr(TextFile* o1, brick::SDIM* strain_node, brick::SDIM* stress_node);
int brConnectSurfreader(int* connecter, int* el_matl, const std::string& name);
int brnormal_vectors(int* connecter, double* coord, brick::NORM* norm);

namespace brick {

// The post file's further result sections into the brick's records.
viewer::SolidTail solid_tail(SDIM* strain_node, SDIM* stress_node);

// ---- Load arrows (brick::bc, force_vec, force_vec0) ----

// force_vec[i] = the position in coord (or coord0) of loaded node i less its
// arrow offset.
void arrow_tails(bool undeformed);
// The arrow block for the loads of brick::bc, taken (or taken again) and
// carved into force_vec and force_vec0.
int arrow_memory(bool reload);

// ---- The quantity table of node results in the brick's records ----

// The arrays the tables of a solid family read. A family with arrays of its
// own numbers them from kSlots on.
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

// Where a solid family keeps the extremes and band widths of its node
// results, and the nodes of the extremes (nullptr: not kept).
struct SolidScales {
    SDIM *min_strain, *max_strain, *min_stress, *max_stress;
    SDIM *del_strain, *del_stress;
    int *min_strain_node, *max_strain_node, *min_stress_node, *max_stress_node;   // nine each
    int* node_U[2][3];   // the nodes of the minimum ([0]) and maximum ([1]) of Ux, Uy, Uz
};

// The strains (codes 1 to 9), stresses (10 to 18), displacements (19 to 21)
// and the material, node and element picks (30 to 32), in this order.
std::vector<viewer::Quantity> solid_quantities(const SolidBands& bands, const SolidScales& scales);

}   // namespace brick

#endif
