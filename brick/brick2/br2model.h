// The thermal brick viewer's steps from the file to the colour indices
// (the parameter step and view file, the colour set step) and its
// description for the engines. The post-file tail, the surface file, the
// face normals and the load arrows are the brick's pieces.
#ifndef KORVAT_BRICK2_BR2MODEL_H
#define KORVAT_BRICK2_BR2MODEL_H

#include "brick/brick2/br2globals.h"
#include "brick/brick2/br2memory.h"
#include "brick/brick2/br2reader.h"
#include "brick/brick_gr/brpieces.h"
#include "common/family.h"

int br2parameter(double* coord, double* Q, thermal::SDIM* strain_node, thermal::SDIM* stress_node, double* T,
                 double* U);
void br2ReGetparameter();
int br2set(thermal::BOUND bc, int* connecter, double* force, thermal::XYZF* force_vec0, double* Q, int* Q_color,
           thermal::SDIM* strain_node, thermal::ISTRAIN* strain_color, thermal::SDIM* stress_node,
           thermal::ISTRESS* stress_color, double* T, int* T_color, double* U, int* U_color);

namespace thermal {

// The arrays of the thermal tables beyond those of every solid family.
enum Slot { kT = brick::kSlots, kQ, kTColor, kQColor, kTDiv, kQDiv, kSlots };

// The thermal brick family's description.
const viewer::Model& thermal_model();

}   // namespace thermal

#endif
