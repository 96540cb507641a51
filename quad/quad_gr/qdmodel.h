// The quadrilateral viewer's steps from the files to the colour indices
// (the post file's further results, the parameter step and view file, the
// colour set step) and its description for the engines.
#ifndef KORVAT_QUAD_QDMODEL_H
#define KORVAT_QUAD_QDMODEL_H

#include "common/family.h"
#include "common/textfile.h"
#include "quad/quad/qdglobals.h"
#include "quad/quad/qdmem.h"
#include "quad/quad/qdreader.h"

// The post file's principal stresses, strains and principal strains,
// after its node stresses.
int qdreader_gr(TextFile* o1, quad::SDIM* strain_node, quad::SDIM* stress_node);
int qdparameter(double* coord, quad::SDIM* strain_node, quad::SDIM* stress_node, double* U);
void qdReGetparameter();
int qdset(quad::BOUND bc, int* connecter, double* force, quad::XYF* force_vec0, quad::SDIM* strain_node,
          quad::ISTRAIN* strain_color, quad::SDIM* stress_node, quad::ISTRESS* stress_color, double* U, int* U_color);

namespace quad {

// The quadrilateral family's description.
const viewer::Model& quad_model();

// The load arrows' tails (force_vec) on the undeformed model (coord0) or
// on the deformed one (coord): the loaded node less its offset.
void arrow_tails(bool undeformed);

}   // namespace quad

#endif
