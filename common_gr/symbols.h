// The symbols of prescribed displacements and of loads, on the points of a
// family of two or three coordinates (two: at z 0), and their pieces: a
// line of AxisLength_max from each prescribed node against its direction
// (white for x, grey for y, black for z) with a blue point on the node, a
// white line from each loaded node to its arrow's tail with a red point on
// the node; all in the symbol material (0.5, 0, 0, 1).
#ifndef KORVAT_COMMON_GR_SYMBOLS_H
#define KORVAT_COMMON_GR_SYMBOLS_H

#include <GL/gl.h>

#include <type_traits>

#include "common/points.h"
#include "common/reader.h"

namespace viewer {

// Direction d (0 to directions - 1) has counts[d] nodes, lists[d][k] its k-th.
void fixed_symbols(const Points& p, const IntColumn* lists, const int* counts, int directions);
// The k-th of `count` loaded nodes, loaded[k], has its tail at tails[dims
// k ..] (dims 2: at z 0).
void load_symbols(const Points& p, const int* loaded, int count, const double* tails, int dims);

// The same for a family's boundary record bc, whose fix and num_fix
// records hold one int a direction (x, y and, with dims 3, z), on points
// of `dims` coordinates (coord), with load tails of `dims` doubles.
template <class Bound>
void boundary_fixed_symbols(const Bound& bc, const double* coord, int dims)
{
    using Slots = std::remove_pointer_t<decltype(bc.fix)>;
    static_assert(sizeof(Slots) >= 2 * sizeof(int), "a slot of ints per direction");
    IntColumn lists[3];
    int counts[3] = {0, 0, 0};
    for (int d = 0; d < dims && d < 3; ++d) {
        lists[d] = IntColumn{reinterpret_cast<int*>(bc.fix) + d, sizeof(Slots)};
        counts[d] = reinterpret_cast<const int*>(bc.num_fix)[d];
    }
    fixed_symbols(Points{coord, dims, nullptr}, lists, counts, dims);
}
template <class Bound, class Tail>
void boundary_load_symbols(const Bound& bc, const double* coord, const Tail* tails, int dims)
{
    static_assert(sizeof(Tail) >= 2 * sizeof(double), "a tail of doubles");
    load_symbols(Points{coord, dims, nullptr}, bc.force, *bc.num_force, reinterpret_cast<const double*>(tails), dims);
}

// Compiles draw() into `list`, the lighting attributes kept around it.
template <class Draw>
void symbol_list(GLuint list, Draw&& draw)
{
    glNewList(list, GL_COMPILE);
    glPushAttrib(GL_LIGHTING_BIT);
    draw();
    glPopAttrib();
    glEndList();
}

// ---- Pieces, for the symbols a family draws its own way ----

// The front ambient and diffuse material of every symbol, (0.5, 0, 0, 1).
void symbol_material();
// One vertex, handed to GL as floats.
void symbol_vertex(const double* p);
// Inside GL_LINES: the sides P-A, A-B and B-P.
void triangle_sides(const double* p, const double* a, const double* b);
// Line width 4: from every node of lists 0 .. directions - 1 (x, y, z) a
// line of length L toward minus its direction, in white, grey and black.
void displacement_lines(const Points& p, const IntColumn* lists, const int* counts, int directions, double L);
// Point size 8: a blue point on every node of the n lists, list by list.
void prescribed_points(const Points& p, const IntColumn* lists, const int* counts, int n);
// Line width 2: on every node of lists 0 .. rotations - 1 (the prescribed
// rotations about x, y, z) a triangle with its apex at the node and its
// other corners h from it along two axes: about x in the node's x-y plane
// toward -x, about y toward -y, about z in its x-z plane toward -z; in
// white, grey and black.
void rotation_triangles(const Points& p, const IntColumn* lists, const int* counts, int rotations, double h);
// Line width 4, white: a line from the k-th of `count` loaded nodes,
// loaded[k], to its force's tail at tails[stride k ..] (x, y, z), where the
// two differ.
void force_lines(const Points& p, const int* loaded, int count, const double* tails, int stride);
// Line width 2, black: a narrow triangle in the node's plane from the
// k-th loaded node to a base across its moment's tip at tails[stride k +
// first ..] (x, y), a fifth of the distance from the node wide to either
// side; none where the tip is on the node.
void moment_wedges(const Points& p, const int* loaded, int count, const double* tails, int stride, int first);
// Point size 8: a red point on every loaded node.
void loaded_points(const Points& p, const int* loaded, int count);

}   // namespace viewer

#endif
