#include "common/family.h"

#include <climits>
#include <cstdlib>

#include "common/model_arrays.h"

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

Points Model::points(bool undeformed) const
{
    Points p;
    p.xyz = undeformed ? coord0 : coord;
    p.dims = geometry.dims;
    if (!undeformed && deformed_z) p.z = reinterpret_cast<const double*>(deformed_z());
    return p;
}

StepMessage problem(const std::string& start, const std::string& reload)
{
    return {" Problems with " + start + " \n", " Problems with " + reload + " \n"};
}

const char* const kFourCountNames[4] = {"number of elements", "number of nodes", "number of materials",
                                        "number of modes"};

void take_four_counts(const int* c)
{
    numel = c[0];
    numnp = c[1];
    nmat = c[2];
    nmode = c[3] == INT_MIN ? INT_MAX : std::abs(c[3]);
}

std::vector<Quantity> pick_quantities(std::initializer_list<int*> highlights)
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
        for (int* h : highlights) q.flags[f++] = {h, 0};
        q.flags[f++] = {&Node_flag, p.code == 31};
        q.flags[f++] = {&Element_flag, p.code == 32};
        q.flags[f++] = {&Material_flag, p.code == 30};
        out.push_back(q);
    }
    return out;
}

}   // namespace viewer
