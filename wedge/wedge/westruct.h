// Records of the wedge family: the brick's, with six corners to an element
// and eight triangles to its faces.
#ifndef KORVAT_WEDGE_WESTRUCT_H
#define KORVAT_WEDGE_WESTRUCT_H

#include "brick/brick/brstruct.h"

namespace wedge {

using brick::BOUND;
using brick::ISDIM;
using brick::MATL;
using brick::SDIM;
using brick::XYZF;
using brick::XYZF_GR;
using brick::XYZI;

// Colour bands at the six corners of one element.
struct ISTRESS {
    ISDIM pt[6];
};
struct ISTRAIN {
    ISDIM pt[6];
};

// The normals of the eight triangles that cover one wedge's five faces.
struct NORM {
    XYZF_GR face[8];
};

inline SDIM* mem_SDIM = nullptr;
inline ISTRESS* stress_color = nullptr;
inline ISTRAIN* strain_color = nullptr;
inline NORM *mem_NORM = nullptr, *norm = nullptr, *norm0 = nullptr;

}   // namespace wedge

#endif
