// The faces two drawn elements share. An opaque picture shows only the
// outside of what it draws, so the drawing leaves out every face that two
// drawn elements of one mesh have in common (the same corner points, in any
// order); a face that matches no other (the outside, a cut, a hole, a
// non-conforming neighbour) stays.
#ifndef KORVAT_COMMON_SHARED_FACES_H
#define KORVAT_COMMON_SHARED_FACES_H

#include <vector>

#include "common/family.h"

namespace viewer {

// The face of each triangle of the shape: the outline loop that holds its
// three corners (-1 for a triangle on no loop).
void triangle_faces(const Shape& s, int face_of_triangle[12]);

// For every element e with drawn[e] set, bit f of shared[e] is set when face
// f (the shape's loop f) of e is also a face of another drawn element. The
// faces are bucketed by their lowest point and sorted within each bucket:
// linear in the model.
void shared_faces(const Model& m, const int* connect, const std::vector<unsigned char>& drawn,
                  std::vector<unsigned char>& shared);

}   // namespace viewer

#endif
