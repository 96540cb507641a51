// The tetrahedron viewer's steps from the file to the colour indices, and
// its description for the engines: the brick's records, four corners,
// results and bands per node.
#ifndef KORVAT_TETRA_TEMODEL_H
#define KORVAT_TETRA_TEMODEL_H

#include <string>

#include "brick/brick_gr/brmodel.h"
#include "tetra/tetra/temem.h"
#include "tetra/tetra/tereader.h"

int tereader_gr(TextFile* o1, tetra::STRAIN* strain_node, tetra::STRESS* stress_node);
int teConnectSurfreader(int* connecter, int* el_matl, const std::string& name);
int tenormal_vectors(int* connecter, double* coord, tetra::NORM* norm);
int teparameter(double* coord, tetra::STRAIN* strain_node, tetra::STRESS* stress_node, double* U);
void teReGetparameter();
int teset(tetra::BOUND bc, int* connecter, double* force, tetra::XYZF* force_vec0, tetra::STRAIN* strain_node,
          tetra::ISTRAIN* strain_color, tetra::STRESS* stress_node, tetra::ISTRESS* stress_color, double* U,
          int* U_color);

namespace tetra {

// The tetrahedron family's description.
const viewer::Model& tetra_model();

}   // namespace tetra

#endif
