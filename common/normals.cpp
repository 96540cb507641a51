#include "common/normals.h"

#include <cmath>

#include "common/vecmat.h"
#include "common/viewer_state.h"

namespace viewer {

int face_normals(const Model& m, const int* connect, const double* coords, char* normals)
{
    Points p;
    p.xyz = coords;
    return face_normals(m, connect, p, normals);
}

int face_normals(const Model& m, const int* connect, const Points& points, char* normals)
{
    ++model_generation;
    const Shape& s = m.shape;
    const int stride = m.geometry.nodes_per_element;
    for (int e = 0; e < numel; ++e) {
        const int* nodes = connect + static_cast<long long>(stride) * e;
        double* face = reinterpret_cast<double*>(normals + static_cast<long long>(e) * m.normal_stride);
        for (int k = 0; k < s.ntri; ++k) {
            const Point3 a = points[m.point(nodes, s.tri[k][0])];
            const Point3 b = points[m.point(nodes, s.tri[k][1])];
            const Point3 c = points[m.point(nodes, s.tri[k][2])];
            double ab[3] = {b.v[0] - a.v[0], b.v[1] - a.v[1], b.v[2] - a.v[2]};
            double ac[3] = {c.v[0] - a.v[0], c.v[1] - a.v[1], c.v[2] - a.v[2]};
            const double* d1 = m.normals_reversed ? ac : ab;
            const double* d2 = m.normals_reversed ? ab : ac;
            // normcrossX(d1, d2), inline: the same operations in the same order.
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
