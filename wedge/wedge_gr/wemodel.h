// The wedge viewer's steps from the file to the colour indices, and its
// description for the engines: the brick's records, six corners, bands per
// element corner.
#ifndef KORVAT_WEDGE_WEMODEL_H
#define KORVAT_WEDGE_WEMODEL_H

#include <string>

#include "brick/brick_gr/brmodel.h"
#include "wedge/wedge/wemem.h"
#include "wedge/wedge/wereader.h"

int wereader_gr(TextFile* o1, wedge::SDIM* strain_node, wedge::SDIM* stress_node);
int weConnectSurfreader(int* connecter, int* el_matl, const std::string& name);
int wenormal_vectors(int* connecter, double* coord, wedge::NORM* norm);
int weparameter(double* coord, wedge::SDIM* strain_node, wedge::SDIM* stress_node, double* U);
void weReGetparameter();
int weset(wedge::BOUND bc, int* connecter, double* force, wedge::XYZF* force_vec0, wedge::SDIM* strain_node,
          wedge::ISTRAIN* strain_color, wedge::SDIM* stress_node, wedge::ISTRESS* stress_color, double* U,
          int* U_color);

namespace wedge {

// The wedge family's description.
const viewer::Model& wedge_model();

}   // namespace wedge

#endif
