// The shape of a solid element as the viewer draws it: the triangles that
// cover its faces (corners in drawing order, each with one unit normal) and
// the closed loops that outline its faces.
#ifndef KORVAT_BRICK_SOLID_SHAPE_H
#define KORVAT_BRICK_SOLID_SHAPE_H

#include <cmath>

#include "common/vecmat.h"
#include "common/viewer_state.h"

namespace solid {

struct Shape {
    int corners;
    int ntri;
    int tri[12][3];
    int nloop;
    int loop_len[6];
    int loop[6][4];
};

// The unit normal (b - a) x (c - a) of each triangle of every element, into
// norm[e].face[k]. A degenerate triangle keeps the short vector that
// normcrossX leaves (it reports it).
template <class NORMREC>
int face_normals(const Shape& s, const int* connecter, const double* coord, NORMREC* norm)
{
    ++model_generation;
    for (int e = 0; e < numel; ++e) {
        const int* nodes = connecter + static_cast<long long>(s.corners) * e;
        for (int k = 0; k < s.ntri; ++k) {
            const double* a = coord + 3 * nodes[s.tri[k][0]];
            const double* b = coord + 3 * nodes[s.tri[k][1]];
            const double* c = coord + 3 * nodes[s.tri[k][2]];
            double d1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            double d2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            // normcrossX, inline: the same operations in the same order.
            double out[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                             d1[0] * d2[1] - d1[1] * d2[0]};
            const double length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
            if (length >= 1e-20) {
                out[0] /= length;
                out[1] /= length;
                out[2] /= length;
            } else {
                normcrossX(d1, d2, out);   // reports the degenerate triangle
            }
            norm[e].face[k].x = out[0];
            norm[e].face[k].y = out[1];
            norm[e].face[k].z = out[2];
        }
    }
    return 1;
}

}  // namespace solid

#endif
