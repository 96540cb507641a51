// Face normals of the drawn elements, for lighting: one unit normal per
// triangle of the family's shape.
#ifndef KORVAT_COMMON_NORMALS_H
#define KORVAT_COMMON_NORMALS_H

#include "common/family.h"
#include "common/points.h"

namespace viewer {

// The unit normal (b - a) x (c - a) of each triangle (a, b, c) of every
// element (or (c - a) x (b - a) when the family's normals are reversed),
// from the points of `coords` (three coordinates each), into the family's
// normal records starting at `normals`: element e's record, face k at k * 3
// doubles. A degenerate triangle keeps the short vector that normcrossX
// leaves (it reports it). Returns 1.
int face_normals(const Model& m, const int* connect, const double* coords, char* normals);
// The same from points of any form.
int face_normals(const Model& m, const int* connect, const Points& points, char* normals);

}   // namespace viewer

#endif
