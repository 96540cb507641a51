// The shape of an element as the viewer draws it: the triangles that cover
// its faces (corners in drawing order, each with one unit normal) and the
// closed loops that outline its faces.
#ifndef KORVAT_COMMON_SHAPE_H
#define KORVAT_COMMON_SHAPE_H

namespace viewer {

struct Shape {
    int ntri = 0;
    int tri[12][3] = {};
    int nloop = 0;
    int loop_len[6] = {};
    int loop[6][4] = {};
};

}   // namespace viewer

#endif
