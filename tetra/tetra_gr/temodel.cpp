#include "tetra/tetra_gr/temodel.h"

namespace tetra {

// One triangle per face, named by the corner it lies opposite; each outline
// loop runs through its triangle's corners. With c0 c1 c2 counter-clockwise
// seen from c3 every normal points out.
const solid::Shape shape = {
    4,
    4,
    {{1, 0, 2}, {1, 3, 0}, {2, 0, 3}, {1, 2, 3}},
    4,
    {3, 3, 3, 3},
    {{1, 0, 2}, {1, 3, 0}, {2, 0, 3}, {1, 2, 3}},
};

}  // namespace tetra

SOLID_FAMILY_MODEL_DEFINITIONS(te, tetra, tetra::Family)
