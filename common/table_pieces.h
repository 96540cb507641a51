// Pieces of the families' tables that several families share: the count
// line of four counts, the displacement quantities of the families whose
// nodes move along x, y and z, and the node, element and material picks.
#ifndef KORVAT_COMMON_TABLE_PIECES_H
#define KORVAT_COMMON_TABLE_PIECES_H

#include <cstddef>
#include <string>
#include <vector>

#include "common/family.h"

namespace viewer {

// The four counts of the count line (elements, nodes, materials, modes),
// as the messages name them.
extern const char* const kCountNames[4];
// Sets numel, numnp, nmat and nmode (its magnitude) from the four counts;
// dof and sdof are the family's.
void take_four_counts(const int* counts);
// The same, and dof = sdof = 3 * numnp: three displacements a node.
void take_xyz_counts(const int* counts);

// Displacement d (0 x, 1 y, 2 z): code 19 + d, key "0", "-" or "=", caption
// "disp X", view-file row "displacement Ux" in the node table, held divided
// by coord_rescale; its values and bands are member d of every `stride`
// (the degrees of freedom of a node) in the slots u and u_color, its bounds
// the nine doubles of slot div_x + d. The family adds its panel line, its
// select bounds and its highlight flags.
Quantity xyz_displacement(int d, int u, int u_color, int div_x, int stride = 3);

// Rotation d (0 phi x, 1 phi y, 2 phi z): code 22 + d, key "[", "]" or
// "\\", caption "Angle X", view-file row "angle phi x" (three words) in
// the node table, not rescaled; its values and bands are degree of freedom
// first + d of every `stride` in the slots u and u_color, its bounds the
// nine doubles of slot div + d. The family adds where its extremes and
// band width are kept, its panel line, its select bounds and its highlight
// flags.
Quantity phi_rotation(int d, int first, int stride, int u, int u_color, int div);

// The pick of code 30 (material), 31 (node) or 32 (element): its caption,
// its bands and its box; it sets its jump flag and clears the other two and
// every flag of `cleared` (the family's highlight flags, five at the most).
Quantity pick_quantity(int code, const std::vector<int*>& cleared);
// The three picks, in code order.
std::vector<Quantity> pick_quantities(const std::vector<int*>& cleared);

// A text that lives as long as the program (captions and labels made at
// start-up).
const char* keep_text(const std::string& s);

// A family's stress and strain results: records of `record` bytes per
// point, bands where `kind` says (records `band_record` bytes apart, corners
// `corner_stride` apart), and for the strains [0] and the stresses [1] the
// slots of the values, the bands and the nine bounds, the records of the
// extremes and band widths, and where the extremes' nodes are kept (one int
// per component, or nullptr).
struct ResultTable {
    std::size_t record;
    BandKind kind;
    std::size_t band_record, corner_stride;
    int values[2], bands[2], div[2];
    char* min[2];
    char* max[2];
    char* del[2];
    int* node_min[2];
    int* node_max[2];
};

// One component of the results: where it is in a value record and in a
// band record, its name ("xx", "XX"), the panel line it lights and the row
// bound from which a click chooses it (strains in the second column,
// stresses in the first).
struct ResultComponent {
    std::size_t offset, band_offset;
    const char *lower, *upper;
    int line, bound;
};

// Component c of the strains (strain true) or the stresses, with its code
// and key: its texts ("strain xx", "strain XX"), values, bands and scale,
// its view-file row (block 3 for strains, 2 for stresses), its panel line
// and bound, and the highlight flags it sets.
Quantity result_quantity(const ResultTable& t, bool strain, const ResultComponent& k, int c, int code,
                         unsigned char key);

}   // namespace viewer

#endif
