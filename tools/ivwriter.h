// The Inventor 2.0 scene "brick.iv" of a brick model: every node a point,
// every brick twelve triangles with one normal each. The normals pass through
// the scratch file "norms", which stays on disk.
#ifndef KORVAT_TOOLS_IVWRITER_H
#define KORVAT_TOOLS_IVWRITER_H

#include <cstdio>

// Writes "brick.iv" and "norms" in the working directory from the numel
// bricks of connect (8 nodes each) and the numnp nodes of coord (x, y, z
// each). Returns 1, or 0 when either file cannot be written (the reason is
// printed; an earlier "brick.iv" then stays as it was).
int writer(const int* connect, const double* coord);

// Writes the unit normal of triangle (a, b, c), (P1 - P0) x (P2 - P0), as a
// line of o. Returns 1.
int crossX(const double* coord, int a, int b, int c, std::FILE* o);

#endif
