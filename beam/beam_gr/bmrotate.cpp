#include <algorithm>
#include <cmath>

#include "beam/beam_gr/bmmodel.h"
#include "common/vecmat.h"

int bmrotate(double* coord_el, double* vec_in, double* vec_out)
{
    double D[3], big = 0;
    for (int d = 0; d < 3; ++d) {
        D[d] = coord_el[3 + d] - coord_el[d];
        if (std::fabs(D[d]) > big) big = std::fabs(D[d]);
    }
    vec_out[0] = vec_out[1] = vec_out[2] = 0.0;
    if (!(big > 0) || !std::isfinite(big)) return 1;
    // Scaled by a power of two (exactly) so that no square overflows.
    const int scale = std::ilogb(big);
    for (double& d : D) d = std::ldexp(d, -scale);
    const double length = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
    const double Lx = D[0] / length, Ly = D[1] / length, Lz = D[2] / length;
    const double s = std::sqrt(Lx * Lx + Ly * Ly);

    // Rows: the element's axis, a horizontal axis across it, and the axis
    // that completes a right-handed frame; an element straight up or down
    // takes a frame of its own.
    double rotate[9] = {Lx, Ly, Lz, -Ly / s, Lx / s, 0.0, -Lx * Lz / s, -Ly * Lz / s, s};
    if (Lz > 0.99999) {
        const double up[9] = {0, 0, 1, 0, 1, 0, -1, 0, 0};
        std::copy(up, up + 9, rotate);
    }
    if (Lz < -0.99999) {
        const double down[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
        std::copy(down, down + 9, rotate);
    }
    // The rows are the local axes in global terms: a local vector turns
    // into global axes by the transpose.
    double local_to_global[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) local_to_global[3 * i + j] = rotate[3 * j + i];
    matX(vec_out, local_to_global, vec_in, 3, 1, 3);
    return 1;
}
