// The brick viewer's steps from the file to the colour indices: the
// post-file tail, the surface file, the face normals, the parameter step
// and view file, and the colour set step.
#ifndef KORVAT_BRICK_BRMODEL_H
#define KORVAT_BRICK_BRMODEL_H

#include <string>

#include "brick/brick/brstruct.h"
#include "brick/brick_gr/solid_load.h"
#include "brick/brick_gr/solid_shape.h"
#include "common/textfile.h"

int brreader_gr(TextFile* o1, brick::SDIM* strain_node, brick::SDIM* stress_node);
int brConnectSurfreader(int* connecter, int* el_matl, const std::string& name);
int brnormal_vectors(int* connecter, double* coord, brick::NORM* norm);
int brparameter(double* coord, brick::SDIM* strain_node, brick::SDIM* stress_node, double* U);
void brReGetparameter();
int brset(brick::BOUND bc, int* connecter, double* force, brick::XYZF* force_vec0, brick::SDIM* strain_node,
          brick::ISTRAIN* strain_color, brick::SDIM* stress_node, brick::ISTRESS* stress_color, double* U,
          int* U_color);

namespace brick {
// The brick's corners, triangles and outline loops.
extern const solid::Shape shape;
// The brick's steps of the read sequence.
extern const solid::LoadSteps load_steps;
}  // namespace brick

#endif
