// The load arrows of the viewers whose loads are forces along the axes: one
// arrow a loaded node, 3 * AxisLength_max long along its load, from its tail
// to the node. Loads and points have N components (x, y, z; in-plane
// models x and y); offsets and tails are records with members x, y (and z).
#ifndef KORVAT_COMMON_ARROWS_H
#define KORVAT_COMMON_ARROWS_H

#include <cmath>

#include "common/viewer_state.h"

namespace viewer {

// offsets[i] = 3 * AxisLength_max * F / |F| for the load F of the i-th
// loaded node (force: N per node); a zero load gives a zero offset.
template <int N = 3, class V>
void arrow_offsets(const int* loaded, int count, const double* force, V* offsets)
{
    static_assert(N == 2 || N == 3, "loads along two or three axes");
    for (int i = 0; i < count; ++i) {
        const double* f = force + static_cast<long long>(N) * loaded[i];
        double sum = f[0] * f[0] + f[1] * f[1];
        if constexpr (N == 3) sum += f[2] * f[2];
        const double length = std::sqrt(sum + 1e-20);
        offsets[i].x = f[0] * 3 * AxisLength_max / length;
        offsets[i].y = f[1] * 3 * AxisLength_max / length;
        if constexpr (N == 3) offsets[i].z = f[2] * 3 * AxisLength_max / length;
    }
}

// tails[i] = the i-th loaded node's point in xyz (N per node) less offsets[i].
template <int N = 3, class V>
void arrow_tails(const int* loaded, int count, const double* xyz, const V* offsets, V* tails)
{
    static_assert(N == 2 || N == 3, "points of two or three coordinates");
    for (int i = 0; i < count; ++i) {
        const double* p = xyz + static_cast<long long>(N) * loaded[i];
        tails[i].x = p[0] - offsets[i].x;
        tails[i].y = p[1] - offsets[i].y;
        if constexpr (N == 3) tails[i].z = p[2] - offsets[i].z;
    }
}

// The force and moment symbols of the families whose loads are forces
// along x, y and z and moments (records of `dof` doubles: x, y, z, then
// the moments about x, y and so on). offsets: 3 * AxisLength_max * F / |F|
// and 2 * AxisLength_max * M / |M| for the load (F, M) of the i-th loaded
// node (force: dof per node); a zero force or moment gives a zero offset.
void load_offsets(const int* loaded, int count, const double* force, int dof, double* offsets);
// tails: the i-th loaded node's point in xyz less its offsets, member j
// from coordinate j % 3 (the moment about x from x, ...).
void load_tails(const int* loaded, int count, const double* xyz, const double* offsets, int dof, double* tails);

// The same on records of all doubles (XYZPhiF).
template <class V>
void load_offsets(const int* loaded, int count, const double* force, V* offsets)
{
    static_assert(sizeof(V) % sizeof(double) == 0, "records of doubles");
    load_offsets(loaded, count, force, sizeof(V) / sizeof(double), reinterpret_cast<double*>(offsets));
}
template <class V>
void load_tails(const int* loaded, int count, const double* xyz, const V* offsets, V* tails)
{
    static_assert(sizeof(V) % sizeof(double) == 0, "records of doubles");
    load_tails(loaded, count, xyz, reinterpret_cast<const double*>(offsets), sizeof(V) / sizeof(double),
               reinterpret_cast<double*>(tails));
}

}   // namespace viewer

#endif
