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

}   // namespace viewer

#endif
