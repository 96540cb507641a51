// Records of the truss family: one axial stress and strain per bar, and
// materials with a cross-section area. The boundary-condition lists and
// the load arrows have the brick's records, which the brick's symbols draw.
#ifndef KORVAT_TRUSS_TSSTRUCT_H
#define KORVAT_TRUSS_TSSTRUCT_H

#include "brick/brick/brstruct.h"

namespace truss {

using brick::BOUND;
using brick::XYZF;
using brick::XYZI;

struct MATL {
    double E, rho, area;
};

// The axial stress (strain) of one element.
struct STRESS {
    double xx;
};
struct STRAIN {
    double xx;
};

}   // namespace truss

#endif
