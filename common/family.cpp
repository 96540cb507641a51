#include "common/family.h"

#include <deque>

#include "common/viewer_state.h"

namespace viewer {

const char* keep_text(const std::string& s)
{
    // A deque keeps its elements where they are.
    static std::deque<std::string> texts;
    texts.push_back(s);
    return texts.back().c_str();
}

Quantity result_quantity(const ResultTable& t, bool strain, const ResultComponent& k, int c, int code,
                         unsigned char key)
{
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
    q.min = reinterpret_cast<double*>(t.min[i] + k.offset);
    q.max = reinterpret_cast<double*>(t.max[i] + k.offset);
    q.del = reinterpret_cast<double*>(t.del[i] + k.offset);
    q.div = Field{t.div[i], t.record, k.offset};
    if (t.node_min[i]) q.node_min = t.node_min[i] + c;
    if (t.node_max[i]) q.node_max = t.node_max[i] + c;
    q.block = strain ? 3 : 2;
    q.label = q.shows;
    q.line = k.line;
    q.flags[0] = {&stress_flag, strain ? 0 : 1};
    q.flags[1] = {&strain_flag, strain ? 1 : 0};
    q.select[strain ? 1 : 0] = k.bound;
    return q;
}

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
