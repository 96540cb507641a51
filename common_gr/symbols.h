// Pieces of the boundary-condition and load symbols of the viewers: their
// material, their vertices, triangle outlines, the lines of prescribed
// displacements along x, y and z, the points on prescribed nodes, and the
// compiling of a symbol list.
#ifndef KORVAT_COMMON_GR_SYMBOLS_H
#define KORVAT_COMMON_GR_SYMBOLS_H

#include <GL/gl.h>

#include <functional>

#include "common/reader.h"

namespace viewer {

// The front ambient and diffuse material of every symbol, (0.5, 0, 0, 1).
void symbol_material();
// One vertex, handed to GL as floats.
void symbol_vertex(const double* p);
// Inside GL_LINES: the sides P-A, A-B and B-P.
void triangle_sides(const double* p, const double* a, const double* b);
// Line width 4: from every node of list d (d 0, 1, 2 for x, y, z; counts[d]
// nodes, three coordinates a node in xyz) a line of length L toward -d, in
// white, grey and black.
void displacement_lines(const IntColumn* lists, const int* counts, const double* xyz, double L);
// Point size 8: a blue point on every node of the n lists, list by list.
void prescribed_points(const IntColumn* lists, const int* counts, int n, const double* xyz);
// Compiles what draw() draws into display list `list`, the lighting
// attributes pushed around it.
void compile_symbols(GLuint list, const std::function<void()>& draw);

}   // namespace viewer

#endif
