#include "wedge/wedge_gr/wemodel.h"

namespace wedge {

// c0 c1 c2 one triangular face, c3 c4 c5 the other, c3 over c0, c4 over c1,
// c5 over c2. With c0 c1 c2 counter-clockwise seen from c3 c4 c5 every
// triangle and loop runs counter-clockwise seen from outside.
const solid::Shape shape = {
    6,
    8,
    {{1, 0, 2}, {1, 4, 0}, {3, 0, 4}, {1, 2, 4}, {5, 4, 2}, {5, 2, 3}, {0, 3, 2}, {4, 5, 3}},
    5,
    {3, 4, 4, 4, 3},
    {{1, 0, 2}, {0, 1, 4, 3}, {1, 2, 5, 4}, {2, 0, 3, 5}, {4, 5, 3}},
};

}  // namespace wedge

SOLID_FAMILY_MODEL_DEFINITIONS(we, wedge, wedge::Family)
