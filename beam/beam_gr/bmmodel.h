// The beam viewer's steps from the files to the colour indices (the post
// file's strains and curvatures, the parameter step and view file, the
// colour set step with the element types' band 12), the rotation of a
// distributed load into global axes, the symbol points, and its
// description for the engines.
#ifndef KORVAT_BEAM_BMMODEL_H
#define KORVAT_BEAM_BMMODEL_H

#include "beam/beam/bmglobals.h"
#include "beam/beam/bmmem.h"
#include "beam/beam/bmreader.h"
#include "common/family.h"
#include "common/textfile.h"

// The post file's strains and curvatures at the element ends, after its
// stresses and moments.
int bmreader_gr(TextFile* o1, beam::CURVATURE* curve, beam::STRAIN* strain);
int bmparameter(double* coord, beam::CURVATURE* curve, beam::MOMENT* moment, beam::STRAIN* strain, beam::STRESS* stress,
                double* U);
void bmReGetparameter();
int bmset(beam::BOUND bc, beam::CURVATURE* curve, beam::ICURVATURE* curve_color, double* dist_load,
          beam::QYQZ* dist_load_vec0, int* el_type, double* force, beam::XYZPhiF* force_vec0, beam::MOMENT* moment,
          beam::IMOMENT* moment_color, beam::STRAIN* strain, beam::ISTRAIN* strain_color, beam::STRESS* stress,
          beam::ISTRESS* stress_color, double* U, int* U_color);
// The vector vec_in given in the axes of the element from (coord_el[0..2])
// to (coord_el[3..5]) (its x axis along it, its y axis horizontal) in
// global axes, into vec_out. An element without length turns every vector
// into 0. Returns 1.
int bmrotate(double* coord_el, double* vec_in, double* vec_out);

namespace beam {

// The beam family's description.
const viewer::Model& beam_model();

// The symbol points on the undeformed or the deformed coordinates: each
// loaded node less its force and moment offsets (force_vec), and each
// distributed load's offset in global axes (dist_load_vec).
void symbol_ends(bool undeformed);

}   // namespace beam

#endif
