#include "brick/brick_gr/brmodel.h"

namespace brick {

// Corners c0 c1 c2 c3 around one face and c4 c5 c6 c7 around the opposite
// one in the same sense: every triangle and loop then runs counter-clockwise
// seen from outside.
const solid::Shape shape = {
    8,
    12,
    {{1, 0, 2}, {3, 2, 0}, {1, 5, 0}, {4, 0, 5}, {1, 2, 5}, {6, 5, 2},
     {7, 6, 3}, {2, 3, 6}, {7, 3, 4}, {0, 4, 3}, {5, 6, 4}, {7, 4, 6}},
    6,
    {4, 4, 4, 4, 4, 4},
    {{3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5}, {7, 6, 2, 3}, {3, 0, 4, 7}, {4, 5, 6, 7}},
};

}  // namespace brick

SOLID_FAMILY_MODEL_DEFINITIONS(br, brick, brick::Family)
