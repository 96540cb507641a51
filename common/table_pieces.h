// Pieces of the families' tables that several families share: the count
// line of four counts, the displacement quantities of the families whose
// nodes move along x, y and z, and the node, element and material picks.
#ifndef KORVAT_COMMON_TABLE_PIECES_H
#define KORVAT_COMMON_TABLE_PIECES_H

#include <initializer_list>

#include "common/family.h"

namespace viewer {

// The four counts of the count line (elements, nodes, materials, modes),
// as the messages name them.
extern const char* const kCountNames[4];
// Sets numel, numnp, nmat and nmode (its magnitude) from the four counts,
// and dof = sdof = 3 * numnp: three displacements a node.
void take_xyz_counts(const int* counts);

// Displacement d (0 x, 1 y, 2 z): code 19 + d, key "0", "-" or "=", caption
// "disp X", view-file row "displacement Ux" in the node table, held divided
// by coord_rescale; its values and bands are member d of every three in the
// slots u and u_color, its bounds the nine doubles of slot div_x + d. The
// family adds its panel line, its select bounds and its highlight flags.
Quantity xyz_displacement(int d, int u, int u_color, int div_x);

// The pick of code 30 (material), 31 (node) or 32 (element): its caption,
// its bands and its box; it sets its jump flag and clears the other two and
// every flag of `cleared` (the family's highlight flags).
Quantity pick_quantity(int code, std::initializer_list<int*> cleared);

}   // namespace viewer

#endif
