// The shell's boundary-condition and load symbols: a line against each
// prescribed displacement, a triangle in the node's plane for each
// prescribed rotation, a blue point on each prescribed node; a line back
// along each force, a wedge back along each moment, a red point on each
// loaded node.
#ifndef KORVAT_SHELL_SHSYMBOLS_H
#define KORVAT_SHELL_SHSYMBOLS_H

#include <GL/gl.h>

#include "shell/shell/shstruct.h"

// Compiled into a display list on the undeformed coordinates.
void shdisp_vectors0(GLuint list, shell::BOUND bc, double* coord0);
void shforce_vectors0(GLuint list, shell::BOUND bc, double* coord0, shell::XYZPhiF* force_vec);
// Drawn at once on the deformed coordinates.
void shdisp_vectors(shell::BOUND bc, double* coord);
void shforce_vectors(shell::BOUND bc, double* coord, shell::XYZPhiF* force_vec);

#endif
