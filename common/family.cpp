#include "common/family.h"

#include "common/viewer_state.h"

namespace viewer {

std::vector<Quantity> pick_quantities(const std::vector<int*>& cleared)
{
    struct Pick {
        int code;
        const char* caption;
        BandKind bands;
        Box box;
    };
    const Pick picks[3] = {{30, "Material", BandKind::Material, Box::Material},
                           {31, "Node", BandKind::None, Box::Node},
                           {32, "Element", BandKind::Chosen, Box::Element}};
    std::vector<Quantity> out;
    for (const Pick& p : picks) {
        Quantity q;
        q.code = p.code;
        q.caption = p.caption;
        q.bands.kind = p.bands;
        q.box = p.box;
        int f = 0;
        for (int* flag : cleared)
            if (f < 5) q.flags[f++] = {flag, 0};
        q.flags[f++] = {&Node_flag, p.code == 31};
        q.flags[f++] = {&Element_flag, p.code == 32};
        q.flags[f++] = {&Material_flag, p.code == 30};
        out.push_back(q);
    }
    return out;
}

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
