/*
 * Builds the shell's second surface and moves both surfaces by the nodal displacements.
 * build_top_surface turns bottom points into top points, with fiber_vec and node_counter as
 * working arrays. lever_arm fills Uz_lam, which point_displacement reads on behalf of
 * undeformed_points and deformed_points. The first of these fills it itself; the second takes it
 * as it stands, so it must have been filled before.
 */
#include "shell/shell_gr/shtop.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/vecmat.h"
#include "common/viewer_state.h"
#include "shell/shell/shglobals.h"

int shTopCoordinates(int* connect, double* coord, int* el_matl, double* fiber_vec, shell::MATL* matl,
                     double* node_counter)
{
    double* top = coord + sdof;
    // Sums each element's thickness along the node's fibre: with a unit fibre, elements 0.1 and
    // 0.3 thick give 0.4, which a count of 2 turns into 0.2. A material number out of range adds
    // no thickness.
    for (int e = 0; e < numel; ++e) {
        const int m = el_matl[e];
        const double t = m >= 0 && m < nmat ? matl[m].thick : 0.0;
        for (int c = 0; c < 4; ++c) {
            const long long n = connect[4LL * e + c];
            if (n < 0 || n >= numnp) continue;
            for (int d = 0; d < 3; ++d) top[3 * n + d] += t * fiber_vec[3 * n + d];
        }
    }
    for (long long n = 0; n < numnp; ++n)
        for (int d = 0; d < 3; ++d) {
            // A node in no element has nothing to average.
            if (node_counter[n] > 0) top[3 * n + d] /= node_counter[n];
            // Added after the division, so that the bottom point itself is not averaged.
            top[3 * n + d] += coord[3 * n + d];
        }
    return 1;
}

namespace shell {

void build_top_surface(double* xyz)
{
    if (!node_normals(connecter, xyz, fiber_vec, node_counter, numel, numnp))
        std::printf(" Problems with fiber_vec \n");
    shTopCoordinates(connecter, xyz, el_matl, fiber_vec, matl, node_counter);
    std::memset(node_counter, 0, sizeof(double) * static_cast<std::size_t>(numnp));
    std::memset(fiber_vec, 0, sizeof(double) * static_cast<std::size_t>(sdof));
}

void lever_arm()
{
    for (long long n = 0; n < numnp; ++n) {
        const double* bottom = coord + 3 * n;
        const double* top = coord + sdof + 3 * n;
        double D[3] = {top[0] - bottom[0], top[1] - bottom[1], top[2] - bottom[2]};
        const double length = std::sqrt(D[0] * D[0] + D[1] * D[1] + D[2] * D[2]);
        // Points that coincide (a material without thickness) have no fibre.
        if (!(length >= 1e-20)) {
            // The negated comparison brings a NaN length here too, so it never reaches the
            // division.
            Uz_lam[n] = 0.0;
            continue;
        }
        for (double& x : D) x /= length;
        if (!dotX(&Uz_lam[n], D, U + 5 * n, 3)) std::printf(" Problems with dotX \n");
    }
}

void point_displacement(int n, double w[3])
{
    const double* u = U + 5LL * n;
    const double lam = Uz_lam[n];
    // With u = (1, 2, 3, 0.1, 0.2) and lam = 0.5 this gives w = (1.1, 1.95, 3).
    w[0] = u[0] + lam * u[4];
    w[1] = u[1] - lam * u[3];
    w[2] = u[2];
}

void undeformed_points()
{
    lever_arm();
    for (int n = 0; n < numnp; ++n) {
        double w[3];
        point_displacement(n, w);
        const long long points[2] = {n, static_cast<long long>(n) + numnp};
        for (long long p : points)
            for (int d = 0; d < 3; ++d) coord0[3 * p + d] = coord[3 * p + d] - w[d];
    }
}

void deformed_points()
{
    for (int n = 0; n < numnp; ++n) {
        double w[3];
        point_displacement(n, w);
        const long long points[2] = {n, static_cast<long long>(n) + numnp};
        // Starting from coord0 each time keeps repeated calls from adding up.
        for (long long p : points)
            for (int d = 0; d < 3; ++d) coord[3 * p + d] = coord0[3 * p + d] + amplify_factor * w[d];
    }
}

}   // namespace shell
