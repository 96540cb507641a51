// The shell viewer's steps from the file to the colour indices (the
// post-file tail, the face normals, the parameter step and view file, the
// colour set step) and its description for the engines: slabs of eight
// corners over four nodes, two points per node, five degrees of freedom.
#ifndef KORVAT_SHELL_SHMODEL_H
#define KORVAT_SHELL_SHMODEL_H

#include "common/family.h"
#include "common/textfile.h"
#include "shell/shell/shglobals.h"
#include "shell/shell/shmem.h"
#include "shell/shell/shreader.h"
#include "shell/shell_gr/shtop.h"

// The post file's tail: principal stresses, strains and principal strains
// of both surfaces' nodes.
int shreader_gr(TextFile* file, shell::SDIM* strain_node, shell::SDIM* stress_node);
int shnormal_vectors(int* connecter, double* coord, shell::NORM* norm);
int shparameter(double* coord, shell::SDIM* strain_node, shell::SDIM* stress_node, double* U);
void shReGetparameter();
int shset(shell::BOUND bc, int* connecter, double* force, shell::XYZPhiF* force_vec0, shell::SDIM* strain_node,
          shell::ISTRAIN* strain_color, shell::SDIM* stress_node, shell::ISTRESS* stress_color, double* U,
          int* U_color);

namespace shell {

// The shell family's description.
const viewer::Model& shell_model();

// The symbol end points of every loaded node on the bottom points of coord
// (or coord0): the node less its force offset, and in its plane the node
// less its moment offset.
void arrow_tails(bool undeformed);

}   // namespace shell

#endif
