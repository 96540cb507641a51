// The shell's top surface, fibre directions and lever arm. A node's top
// point is point n + numnp of coord and coord0; a file that lists no top
// nodes gets them from each node's fibre direction and the thicknesses of
// the elements at the node. The fibre between a node's two points turns its
// rotations into displacements of both points: the lever arm Uz_lam.
#ifndef KORVAT_SHELL_SHTOP_H
#define KORVAT_SHELL_SHTOP_H

#include "shell/shell/shstruct.h"

// Adds to each node's top point (zero before) the thickness of every element
// at the node along the node's fibre direction (fiber_vec, from
// node_normals on the same coordinates), then divides by the node's element
// count (node_counter) and adds the bottom point. A node in no element gets
// its top point on its bottom point. Returns 1.
int shTopCoordinates(int* connect, double* coord, int* el_matl, double* fiber_vec, shell::MATL* matl,
                     double* node_counter);

namespace shell {

// The top surface of coordinates xyz (coord or coord0) from its bottom
// surface: node_normals into fiber_vec and node_counter, shTopCoordinates,
// and both working arrays cleared again.
void build_top_surface(double* xyz);

// Uz_lam of every node from coord and U: the unit fibre from the node's
// bottom point to its top point, dotted with its displacement (Ux, Uy, Uz);
// 0 where the two points coincide.
void lever_arm();

// The displacement that node n gives both of its points:
// (Ux + Uz_lam phi y, Uy - Uz_lam phi x, Uz).
void point_displacement(int n, double w[3]);

// Without a data file: coord0 of both surfaces is coord less each node's
// point displacement (the lever arm first).
void undeformed_points();

// The deformed points of both surfaces: coord0 plus amplify_factor times
// each node's point displacement.
void deformed_points();

}   // namespace shell

#endif
