/*
 * Answers the engines' questions about the current model from the family's tables and the shared
 * globals. Array starts and counts are looked up at each call, so a result taken before the arrays
 * are carved anew must not be kept.
 */
#include "common/family.h"

#include "common/model_arrays.h"
#include "common/viewer_state.h"

namespace viewer {

const Quantity* Model::quantity(int code) const
{
    for (const Quantity& q : quantities)
        if (q.code == code) return &q;
    return nullptr;
}

Arrays Model::arrays() const
{
    Arrays a;
    for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(kMaxSlots); ++i)
        if (slots[i]) a.at[i] = slots[i]();
    return a;
}

Arrays Model::arrays(std::initializer_list<Handed> handed) const
{
    // Resolve first, then overwrite, so that a handed array wins over the slot's own start.
    Arrays a = arrays();
    for (const Handed& h : handed) a.at[h.slot] = static_cast<char*>(h.array);
    return a;
}

Points Model::points(bool undeformed) const
{
    Points p;
    p.xyz = undeformed ? coord0 : coord;
    p.dims = geometry.dims;
    if (!undeformed && deformed_z) p.z = reinterpret_cast<const double*>(deformed_z());
    return p;
}

long long value_records(ValueKind k, const Geometry& g)
{
    switch (k) {
    case ValueKind::Dof: return numnp;
    // Widened before multiplying so that the product cannot overflow int: 2 points per node and
    // 1500000000 nodes give 3000000000.
    case ValueKind::Node: return static_cast<long long>(g.points_per_node) * numnp;
    case ValueKind::Element: return numel;
    case ValueKind::Corner: return static_cast<long long>(g.corners) * numel;
    default: return 0;
    }
}

StepMessage problem(const std::string& start, const std::string& reload)
{
    return {" Problems with " + start + " \n", " Problems with " + reload + " \n"};
}

}   // namespace viewer
