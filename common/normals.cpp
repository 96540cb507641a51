/*
 * Computes one normal per triangle as the normalised cross product of two edges and writes it into
 * the family's records. Elements are handled in parallel first, with triangles too small to
 * normalise noted in a list per part; a second pass then hands those to normcrossX. The overload
 * for a plain coordinate array wraps it in a Points and forwards.
 */
#include "common/normals.h"

#include <cmath>
#include <utility>
#include <vector>

#include "common/parallel.h"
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
    model_changed();
    const Shape& s = m.shape;
    const int stride = m.geometry.nodes_per_element;
    // The elements are split over the cores; a degenerate triangle is noted
    // and reported afterwards, in element order, as one thread would.
    std::vector<std::vector<std::pair<int, int>>> degenerate(static_cast<std::size_t>(parallel_parts(numel)));
    auto sides = [&](const int* nodes, int k, double* ab, double* ac) {
        const Point3 a = points[m.point(nodes, s.tri[k][0])];
        const Point3 b = points[m.point(nodes, s.tri[k][1])];
        const Point3 c = points[m.point(nodes, s.tri[k][2])];
        for (int d = 0; d < 3; ++d) {
            ab[d] = b.v[d] - a.v[d];
            ac[d] = c.v[d] - a.v[d];
        }
    };
    parallel_for(numel, [&](int part, long long from, long long to) {
        for (long long e = from; e < to; ++e) {
            const int* nodes = connect + static_cast<long long>(stride) * e;
            // The stride is in bytes, so it is applied to the char pointer before the cast to
            // double.
            double* face = reinterpret_cast<double*>(normals + e * m.normal_stride);
            for (int k = 0; k < s.ntri; ++k) {
                double ab[3], ac[3];
                sides(nodes, k, ab, ac);
                // Swapping the edges flips the normal: a (0,0,0), b (2,0,0), c (0,3,0) give
                // (0,0,6), which divided by its length 6 is (0,0,1); reversed it is (0,0,-1).
                const double* d1 = m.normals_reversed ? ac : ab;
                const double* d2 = m.normals_reversed ? ab : ac;
                // normcrossX(d1, d2), inline: the same operations in the same order.
                double out[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                                 d1[0] * d2[1] - d1[1] * d2[0]};
                const double length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
                // A NaN length fails this test too, so such a triangle is listed rather than
                // divided.
                if (length >= 1e-20) {
                    out[0] /= length;
                    out[1] /= length;
                    out[2] /= length;
                } else {
                    // Each part appends only to its own list, so no lock is needed.
                    degenerate[static_cast<std::size_t>(part)].emplace_back(static_cast<int>(e), k);
                }
                face[3 * k] = out[0];
                face[3 * k + 1] = out[1];
                face[3 * k + 2] = out[2];
            }
        }
    });
    for (const auto& list : degenerate)
        for (const auto& [e, k] : list) {
            const int* nodes = connect + static_cast<long long>(stride) * e;
            double ab[3], ac[3];
            sides(nodes, k, ab, ac);
            // The same three doubles the parallel loop filled, so what normcrossX writes replaces
            // the undivided vector there.
            double* out = reinterpret_cast<double*>(normals + static_cast<long long>(e) * m.normal_stride) + 3 * k;
            normcrossX(m.normals_reversed ? ac : ab, m.normals_reversed ? ab : ac, out);   // reports it
        }
    return 1;
}

}   // namespace viewer
