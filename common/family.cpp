#include "common/family.h"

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

}   // namespace viewer
