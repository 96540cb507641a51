// The plate viewer's steps from the files to the colour indices (the post
// file's further results, the face normals, the parameter step and view
// file, the colour set step), its own rules for the deformed plate, and its
// description for the engines.
#ifndef KORVAT_PLATE_PLMODEL_H
#define KORVAT_PLATE_PLMODEL_H

#include "common/family.h"
#include "common/textfile.h"
#include "plate/plate/plglobals.h"
#include "plate/plate/plmem.h"
#include "plate/plate/plreader.h"

// The post file's principal moments, curvatures and shear strains, and
// principal curvatures, after its node results. `stress_node` is not used.
int plreader_gr(TextFile* o1, plate::MDIM* curve_node, plate::MDIM* moment_node, plate::SDIM* strain_node,
                plate::SDIM* stress_node);
// The two triangle normals of every element, its corner n at (coord[2n],
// coord[2n + 1], zcoord[n]); a zcoord of nullptr puts every corner at z 0
// (the undeformed plate).
int plnormal_vectors(int* connecter, double* coord, plate::NORM* norm, double* zcoord);
int plparameter(double* coord, plate::MDIM* curve_node, plate::MDIM* moment_node, plate::SDIM* strain_node,
                plate::SDIM* stress_node, double* U);
void plReGetparameter();
int plset(plate::BOUND bc, int* connecter, plate::MDIM* curve_node, plate::ICURVATURE* curve_color, double* force,
          plate::ZPhiF* force_vec0, plate::MDIM* moment_node, plate::IMOMENT* moment_color, plate::SDIM* strain_node,
          plate::ISTRAIN* strain_color, plate::SDIM* stress_node, plate::ISTRESS* stress_color, double* U,
          int* U_color);

namespace plate {

// The plate family's description.
const viewer::Model& plate_model();

// The deformed plate from coord0, U and amplify_factor f: x0 + Uz phi_y f,
// y0 - Uz phi_x f, and zcoord = Uz f.
void deform();
// The load symbols' ends (force_vec) on the undeformed plate (z 0) or on
// the deformed one (its zcoord): the loaded node less its offset.
void symbol_ends(bool undeformed);

}   // namespace plate

#endif
