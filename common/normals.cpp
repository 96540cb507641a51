#include "common/normals.h"

#include <cmath>

#include "common/vecmat.h"
#include "common/viewer_state.h"

namespace viewer {

int face_normals(const Model& m, const int* connect, const double* coords, char* normals)
{
    ++model_generation;
    const Shape& s = m.shape;
    const int stride = m.geometry.nodes_per_element;
    for (int e = 0; e < numel; ++e) {
        const int* nodes = connect + static_cast<long long>(stride) * e;
        double* face = reinterpret_cast<double*>(normals + static_cast<long long>(e) * m.normal_stride);
        for (int k = 0; k < s.ntri; ++k) {
            const double* a = coords + 3LL * m.point(nodes, s.tri[k][0]);
            const double* b = coords + 3LL * m.point(nodes, s.tri[k][1]);
            const double* c = coords + 3LL * m.point(nodes, s.tri[k][2]);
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
            face[3 * k] = out[0];
            face[3 * k + 1] = out[1];
            face[3 * k + 2] = out[2];
        }
    }
    return 1;
}

}   // namespace viewer
