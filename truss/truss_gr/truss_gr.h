// The truss viewer's program: the engines with the truss's description.
// Its symbols are the brick's, under the truss's names.
#ifndef KORVAT_TRUSS_TRUSS_GR_H
#define KORVAT_TRUSS_TRUSS_GR_H

#include <GL/gl.h>

#include "common_gr/viewer.h"
#include "truss/truss_gr/tsmodel.h"

void tsdisp_vectors0(GLuint displaylistnum, truss::BOUND bc, double* coord0);
void tsforce_vectors0(GLuint displaylistnum, truss::BOUND bc, double* coord0, truss::XYZF* force_vec);
void tsdisp_vectors(truss::BOUND bc, double* coord);
void tsforce_vectors(truss::BOUND bc, double* coord, truss::XYZF* force_vec);

int tsGetNewMesh();
void tsMeshDisplay();
// The element drawer: every bar one line coloured at its two ends. The
// truss has no lit drawing: tsrender draws as tsmeshdraw does.
void tsmeshdraw();
void tsrender();
void tsMeshKeys(unsigned char key, int x, int y);
void tsMenu();
void tsMenuSelect(int value);
void tsControlDisplay();
void tsControlMouse(int button, int state, int x, int y);

namespace truss {

// The truss viewer's description.
const viewer::Viewer& truss_viewer();

}   // namespace truss

#endif
