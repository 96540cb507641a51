/*
 * Builds the Quantity records that describe what can be shown or picked: displacements, rotations,
 * stress and strain components, and the three picks. The records hold slots, offsets and pointers
 * rather than model values. dof_quantity fills what displacements and rotations share, and their
 * builders add the rest. The count functions set the global counts from the count line.
 */
#include "common/table_pieces.h"

#include <climits>
#include <cstdlib>
#include <deque>

namespace viewer {

const char* const kCountNames[4] = {"number of elements", "number of nodes", "number of materials", "number of modes"};

void take_four_counts(const int* c)
{
    numel = c[0];
    numnp = c[1];
    nmat = c[2];
    // INT_MIN has no positive counterpart in an int, so it becomes INT_MAX; -3 becomes 3.
    nmode = c[3] == INT_MIN ? INT_MAX : std::abs(c[3]);
}

void take_xyz_counts(const int* c)
{
    take_four_counts(c);
    // numnp must already be set by the call above: 8 nodes give 24.
    dof = sdof = 3 * numnp;
}

namespace {

// A colour choice of one degree of freedom of every node: member `member`
// of every `stride` in the slots u and u_color, its bounds slot div.
Quantity dof_quantity(int code, unsigned char key, const char* shows, const char* caption, const char* label, int u,
                      int u_color, int stride, int member, int div)
{
    Quantity q;
    q.code = code;
    q.key = key;
    q.shows = shows;
    q.caption = caption;
    q.bands.kind = BandKind::Dof;
    q.bands.field = KORVAT_STRIDED(u_color, int, stride, member);
    q.values_kind = ValueKind::Dof;
    // With stride 6 and member 4, the value of node n is number 6n + 4 of the slot, counted from
    // 0.
    q.values = KORVAT_STRIDED(u, double, stride, member);
    q.div = Field{div, sizeof(double), 0};
    q.block = 1;
    q.label = label;
    return q;
}

}   // namespace

Quantity xyz_displacement(int d, int u, int u_color, int div_x, int stride)
{
    static double* const mins[3] = {&min_Ux, &min_Uy, &min_Uz};
    static double* const maxs[3] = {&max_Ux, &max_Uy, &max_Uz};
    static double* const dels[3] = {&del_Ux, &del_Uy, &del_Uz};
    static const char* const shows[3] = {"displacement x", "displacement y", "displacement z"};
    static const char* const captions[3] = {"disp X", "disp Y", "disp Z"};
    static const char* const labels[3] = {"displacement Ux", "displacement Uy", "displacement Uz"};
    static const unsigned char keys[3] = {'0', '-', '='};
    Quantity q = dof_quantity(19 + d, keys[d], shows[d], captions[d], labels[d], u, u_color, stride, d, div_x + d);
    // Addresses, not values, so the record follows later changes of these globals.
    q.min = mins[d];
    q.max = maxs[d];
    q.del = dels[d];
    q.rescaled = true;
    return q;
}

Quantity phi_rotation(int d, int first, int stride, int u, int u_color, int div)
{
    static const char* const shows[3] = {"rotation phi x", "rotation phi y", "rotation phi z"};
    static const char* const captions[3] = {"Angle X", "Angle Y", "Angle Z"};
    static const char* const labels[3] = {"angle phi x", "angle phi y", "angle phi z"};
    static const unsigned char keys[3] = {'[', ']', '\\'};
    // With first 3 and stride 6, phi y (d = 1) is member 4 of each node.
    Quantity q =
        dof_quantity(22 + d, keys[d], shows[d], captions[d], labels[d], u, u_color, stride, first + d, div + d);
    q.words = 3;
    return q;
}

Quantity pick_quantity(int code, const std::vector<int*>& cleared)
{
    Quantity q;
    q.code = code;
    q.caption = code == 30 ? "Material" : code == 31 ? "Node" : "Element";
    q.bands.kind = code == 30 ? BandKind::Material : code == 31 ? BandKind::None : BandKind::Chosen;
    q.box = code == 30 ? Box::Material : code == 31 ? Box::Node : Box::Element;
    int k = 0;
    // Flags past the fifth are dropped, so the three jump flags end at index 7 at the latest; with
    // two cleared flags they take 2 to 4.
    for (int* f : cleared)
        if (k < 5) q.flags[k++] = {f, 0};
    q.flags[k++] = {&Node_flag, code == 31};
    q.flags[k++] = {&Element_flag, code == 32};
    q.flags[k] = {&Material_flag, code == 30};
    return q;
}

std::vector<Quantity> pick_quantities(const std::vector<int*>& cleared)
{
    std::vector<Quantity> out;
    for (int code = 30; code <= 32; ++code) out.push_back(pick_quantity(code, cleared));
    return out;
}

const char* keep_text(const std::string& s)
{
    // A deque keeps its elements where they are.
    static std::deque<std::string> texts;
    // The pointer must come from the stored copy, since s may be a temporary. Each call adds a
    // copy, even of a text already held.
    texts.push_back(s);
    return texts.back().c_str();
}

Quantity result_quantity(const ResultTable& t, bool strain, const ResultComponent& k, int c, int code,
                         unsigned char key)
{
    // Index 0 is strain and 1 stress in the table's pairs, the reverse of q.select below, where
    // strains take the second column.
    const int i = strain ? 0 : 1;
    const std::string kind = strain ? "strain" : "stress";
    Quantity q;
    q.code = code;
    q.key = key;
    q.shows = keep_text(kind + " " + k.lower);
    q.caption = keep_text(kind + " " + k.upper);
    q.bands.kind = t.kind;
    q.bands.field = Field{t.bands[i], t.band_record, k.band_offset};
    q.bands.corner_stride = t.corner_stride;
    q.values_kind = ValueKind::Node;
    q.values = Field{t.values[i], t.record, k.offset};
    // The extremes lie in records laid out like the values, so the same byte offset finds the
    // component; the node arrays below are indexed by c instead.
    q.min = reinterpret_cast<double*>(t.min[i] + k.offset);
    q.max = reinterpret_cast<double*>(t.max[i] + k.offset);
    q.del = reinterpret_cast<double*>(t.del[i] + k.offset);
    q.div = Field{t.div[i], t.record, k.offset};
    if (t.node_min[i]) q.node_min = t.node_min[i] + c;
    if (t.node_max[i]) q.node_max = t.node_max[i] + c;
    q.block = strain ? 3 : 2;
    q.label = q.shows;
    q.line = k.line;
    // Both flags are listed, so choosing a strain also turns the stress highlight off, and the
    // other way round.
    q.flags[0] = {&stress_flag, strain ? 0 : 1};
    q.flags[1] = {&strain_flag, strain ? 1 : 0};
    q.select[strain ? 1 : 0] = k.bound;
    return q;
}

}   // namespace viewer
