// The parameter step, the view file and its re-read, and the colour set
// step of the solid-element viewers, which differ only in the view file's
// name and in where a corner's result bands are kept.
#ifndef KORVAT_BRICK_SOLID_PARAM_H
#define KORVAT_BRICK_SOLID_PARAM_H

#include <vector>

#include "brick/brick/brstruct.h"
#include "common/viewer_state.h"

namespace solid {

// Extents, rescaling, extremes and the view values; writes view_file.
int parameter(const char* view_file, double* coord, brick::SDIM* strain_node, brick::SDIM* stress_node, double* U);
// Reads view_file back and echoes the values now in force.
void reget_parameter(const char* view_file);

// The eight-band scales of the displacements and of every strain and stress
// component, the displacement bands, and the load-arrow offsets. The result
// bands are written by the caller (per element corner or per node).
void set_scales_and_displacements(brick::BOUND bc, double* force, brick::XYZF* force_vec0, double* U, int* U_color);
// The nine strain and nine stress bands of one node's results.
void node_bands(const brick::SDIM& strain, const brick::SDIM& stress, brick::ISDIM& strain_band,
                brick::ISDIM& stress_band);
// Bands at the corners of every element (records with pt[corners]), from
// the results of each corner's node.
template <int corners, class ISTRAIN, class ISTRESS>
void corner_bands(const int* connecter, const brick::SDIM* strain_node, const brick::SDIM* stress_node,
                  ISTRAIN* strain_color, ISTRESS* stress_color)
{
    ++model_generation;
    // Corners that share a node share its bands: find each node's once.
    std::vector<brick::ISDIM> strain(static_cast<std::size_t>(numnp)), stress(static_cast<std::size_t>(numnp));
    for (int n = 0; n < numnp; ++n) node_bands(strain_node[n], stress_node[n], strain[n], stress[n]);
    for (int e = 0; e < numel; ++e)
        for (int j = 0; j < corners; ++j) {
            const int node = connecter[corners * e + j];
            strain_color[e].pt[j] = strain[node];
            stress_color[e].pt[j] = stress[node];
        }
}

}  // namespace solid

#endif
