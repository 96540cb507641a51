// The shape of an element as the viewer draws it: the triangles that cover
// its faces (corners in drawing order, each with one unit normal) and the
// closed loops that outline its faces; or, for bars and beams, one line
// segment from corner 0 to corner 1.
#ifndef KORVAT_COMMON_SHAPE_H
#define KORVAT_COMMON_SHAPE_H

namespace viewer {

struct Shape {
    int ntri = 0;
    int tri[12][3] = {};
    int nloop = 0;
    int loop_len[6] = {};
    int loop[6][4] = {};
    // The element is one segment, coloured from the band of corner 0 to
    // that of corner 1, unlit, with no faces and no outlines.
    bool segment = false;
};

// Eight corners, c0 c1 c2 c3 around one face and c4 c5 c6 c7 around the
// opposite one in the same sense, c4 over c0 (a brick, a shell's slab):
// twelve triangles, two per face, and six loops. With c0 c1 c2 c3
// counter-clockwise seen from the side of c4, every one of them runs
// counter-clockwise seen from outside.
Shape hexahedron_shape();

// Four corners c0 c1 c2 c3 of a plane element: two triangles, c1 c0 c2 and
// c3 c2 c0 (the diagonal from c0 to c2 shared), and one loop c3 c2 c1 c0.
Shape quadrilateral_shape();

}   // namespace viewer

#endif
