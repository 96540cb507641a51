/*
 * Fills the triangle and outline tables for eight-cornered and four-cornered elements, starting
 * from a default Shape, so unused entries stay 0 and segment stays false.
 */
#include "common/shape.h"

namespace viewer {

Shape hexahedron_shape()
{
    Shape s;
    s.ntri = 12;
    const int tri[12][3] = {{1, 0, 2}, {3, 2, 0}, {1, 5, 0}, {4, 0, 5}, {1, 2, 5}, {6, 5, 2},
                            {7, 6, 3}, {2, 3, 6}, {7, 3, 4}, {0, 4, 3}, {5, 6, 4}, {7, 4, 6}};
    // Each triangle's corners must lie together in one loop, because triangle_faces matches them
    // that way: {7, 3, 4} falls in loop 4, {3, 0, 4, 7}.
    const int loop[6][4] = {{3, 2, 1, 0}, {0, 1, 5, 4}, {1, 2, 6, 5}, {7, 6, 2, 3}, {3, 0, 4, 7}, {4, 5, 6, 7}};
    for (int k = 0; k < 12; ++k)
        for (int v = 0; v < 3; ++v) s.tri[k][v] = tri[k][v];
    s.nloop = 6;
    for (int l = 0; l < 6; ++l) {
        s.loop_len[l] = 4;
        for (int v = 0; v < 4; ++v) s.loop[l][v] = loop[l][v];
    }
    return s;
}

Shape quadrilateral_shape()
{
    Shape s;
    s.ntri = 2;
    const int tri[2][3] = {{1, 0, 2}, {3, 2, 0}};
    for (int k = 0; k < 2; ++k)
        for (int v = 0; v < 3; ++v) s.tri[k][v] = tri[k][v];
    s.nloop = 1;
    s.loop_len[0] = 4;
    const int loop[4] = {3, 2, 1, 0};
    for (int v = 0; v < 4; ++v) s.loop[0][v] = loop[v];
    return s;
}

}   // namespace viewer
