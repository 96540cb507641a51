// Small vector and matrix helpers shared by the viewers.
#include "common/vecmat.h"

#include <cmath>
#include <cstdio>

namespace {

// Vectors shorter than this count as of zero length.
constexpr double kTiny = 1e-20;

}   // namespace

int normal(double* v)
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(length >= kTiny)) {
        std::printf("zero length vector\n");
        return 0;
    }
    v[0] /= length;
    v[1] /= length;
    v[2] /= length;
    return 1;
}

void cross(const double* a, const double* b, double* out)
{
    // Computed into locals first, so that out may even overlap a or b.
    const double x = a[1] * b[2] - a[2] * b[1];
    const double y = a[2] * b[0] - a[0] * b[2];
    const double z = a[0] * b[1] - a[1] * b[0];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

int normcrossX(const double* a, const double* b, double* out)
{
    cross(a, b, out);
    return normal(out);
}

int matX(double* product, const double* A, const double* B, int n, int m, int p)
{
    for (int i = 0; i < n * m; ++i) product[i] = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            for (int k = 0; k < p; ++k) product[i * m + j] += A[i * p + k] * B[k * m + j];
        }
    }
    return 1;
}

int dotX(double* result, const double* A, const double* B, int n)
{
    *result = 0.0;
    for (int i = 0; i < n; ++i) *result += A[i] * B[i];
    return 1;
}

int node_normals(const int* connect, const double* coord, double* norm_vec, double* node_counter, int numel, int numnp)
{
    for (int e = 0; e < numel; ++e) {
        const int* nodes = connect + 4 * e;
        // An element that names a node outside the mesh adds nothing.
        bool inside = true;
        for (int c = 0; c < 4; ++c) inside = inside && nodes[c] >= 0 && nodes[c] < numnp;
        if (!inside) continue;

        for (int c = 0; c < 4; ++c) node_counter[nodes[c]] += 1.0;

        for (int c = 0; c < 4; ++c) {
            const double* P = coord + 3 * nodes[c];
            const double* next = coord + 3 * nodes[(c + 1) % 4];
            const double* prev = coord + 3 * nodes[(c + 3) % 4];
            const double a[3] = {next[0] - P[0], next[1] - P[1], next[2] - P[2]};
            const double b[3] = {prev[0] - P[0], prev[1] - P[1], prev[2] - P[2]};
            double corner[3];
            if (!normcrossX(a, b, corner)) std::printf("Problems with normcrossX \n");
            double* sum = norm_vec + 3 * nodes[c];
            sum[0] += corner[0];
            sum[1] += corner[1];
            sum[2] += corner[2];
        }
    }

    for (int k = 0; k < numnp; ++k) {
        // A node that no element uses has no normal: it stays (0, 0, 0).
        if (node_counter[k] == 0.0) continue;
        double* v = norm_vec + 3 * k;
        v[0] /= node_counter[k];
        v[1] /= node_counter[k];
        v[2] /= node_counter[k];
        if (!normal(v)) std::printf("Problems with normal \n");
    }
    return 1;
}
