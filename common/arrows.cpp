/*
 * Scales loads to arrow offsets and takes these from node points to get tails, on flat records of
 * dof doubles. Loads and points are found by node number, offsets and tails by place in the loaded
 * list.
 */
#include "common/arrows.h"

namespace viewer {

void load_offsets(const int* loaded, int count, const double* force, int dof, double* offsets)
{
    const double L = AxisLength_max;
    for (int i = 0; i < count; ++i) {
        const double* f = force + static_cast<long long>(dof) * loaded[i];
        double* o = offsets + static_cast<long long>(dof) * i;
        double m2 = 0;
        for (int d = 3; d < dof; ++d) m2 += f[d] * f[d];
        // With dof 3 the moment sum stays 0 and M goes unused.
        const double F = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + 1e-20), M = std::sqrt(m2 + 1e-20);
        for (int d = 0; d < dof; ++d) o[d] = d < 3 ? 3 * L * f[d] / F : 2 * L * f[d] / M;
    }
}

void load_tails(const int* loaded, int count, const double* xyz, const double* offsets, int dof, double* tails)
{
    for (int i = 0; i < count; ++i) {
        const double* p = xyz + 3LL * loaded[i];
        const double* o = offsets + static_cast<long long>(dof) * i;
        double* t = tails + static_cast<long long>(dof) * i;
        for (int d = 0; d < dof; ++d) t[d] = p[d % 3] - o[d];
    }
}

}   // namespace viewer
