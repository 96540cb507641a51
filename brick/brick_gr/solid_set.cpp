// The colour set step of the solid-element viewers.
#include <cmath>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/solid_param.h"
#include "common/bands.h"
#include "common/viewer_state.h"

using brick::ISDIM;
using brick::SDIM;

namespace solid {

namespace {

// One index c picks the same component in values, scales and, through kBand, in bands, so both
// tables must keep the same order.
double SDIM::*const kComp[9] = {&SDIM::xx, &SDIM::yy, &SDIM::zz, &SDIM::xy, &SDIM::zx,
                                &SDIM::yz, &SDIM::I,  &SDIM::II, &SDIM::III};
int ISDIM::*const kBand[9] = {&ISDIM::xx, &ISDIM::yy, &ISDIM::zz, &ISDIM::xy, &ISDIM::zx,
                              &ISDIM::yz, &ISDIM::I,  &ISDIM::II, &ISDIM::III};

// The bounds of each component, component by component, for the band search.
double strain_bounds[9][9], stress_bounds[9][9];

// Stores each scale twice: div[k] holds bound k of all nine components, while bounds[c] holds the
// nine bounds of component c side by side, as band_of needs them.
void make_result_scales(const SDIM& min, const SDIM& max, SDIM& del, SDIM div[9], double bounds[9][9])
{
    for (int c = 0; c < 9; ++c) {
        double d;
        make_scale(min.*kComp[c], max.*kComp[c], d, bounds[c]);
        del.*kComp[c] = d;
        for (int k = 0; k < 9; ++k) div[k].*kComp[c] = bounds[c][k];
    }
}

}  // namespace

// Must run before node_bands, which reads the strain and stress bounds filled here; the extremes
// must already be those of the present model.
void set_scales_and_displacements(brick::BOUND bc, double* force, brick::XYZF* force_vec0, double* U, int* U_color)
{
    ++model_generation;
    make_scale(min_Ux, max_Ux, del_Ux, Ux_div);
    make_scale(min_Uy, max_Uy, del_Uy, Uy_div);
    make_scale(min_Uz, max_Uz, del_Uz, Uz_div);
    make_result_scales(min_strain, max_strain, del_strain, strain_div, strain_bounds);
    make_result_scales(min_stress, max_stress, del_stress, stress_div, stress_bounds);

    for (int n = 0; n < numnp; ++n) {
        U_color[3 * n] = band_of(U[3 * n], Ux_div);
        U_color[3 * n + 1] = band_of(U[3 * n + 1], Uy_div);
        U_color[3 * n + 2] = band_of(U[3 * n + 2], Uz_div);
    }

    // Every load arrow has the length 3 * AxisLength_max, whatever the load.
    for (int i = 0; i < *bc.num_force; ++i) {
        const int node = bc.force[i];
        const double fx = force[3 * node], fy = force[3 * node + 1], fz = force[3 * node + 2];
        // The 1e-20 keeps length above zero, so a zero load gives a zero offset. A load of (3, 4,
        // 0) has length 5 and gives (1.8, 2.4, 0) times AxisLength_max.
        const double length = std::sqrt(fx * fx + fy * fy + fz * fz + 1e-20);
        force_vec0[i].x = fx * 3 * AxisLength_max / length;
        force_vec0[i].y = fy * 3 * AxisLength_max / length;
        force_vec0[i].z = fz * 3 * AxisLength_max / length;
    }
}

void node_bands(const SDIM& strain, const SDIM& stress, ISDIM& strain_band, ISDIM& stress_band)
{
    // A component with the same value at every node gets band 0, as no value is strictly above a
    // bound.
    for (int c = 0; c < 9; ++c) {
        strain_band.*kBand[c] = band_of(strain.*kComp[c], strain_bounds[c]);
        stress_band.*kBand[c] = band_of(stress.*kComp[c], stress_bounds[c]);
    }
}

}  // namespace solid
