// The tetrahedron viewer's program: the engines with the tetrahedron's
// description. Its symbols and load-arrow memory are the brick's, under
// the tetrahedron's names.
#ifndef KORVAT_TETRA_TETRA_GR_H
#define KORVAT_TETRA_TETRA_GR_H

#include "brick/brick_gr/brick_gr.h"
#include "tetra/tetra_gr/temodel.h"

int teMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);
int teReGetMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);
void tedisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0);
void teforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec);

int teGetNewMesh();
void teMeshDisplay();
void temeshdraw();
void terender();
void teMeshKeys(unsigned char key, int x, int y);
void teMenu();
void teMenuSelect(int value);
void teControlDisplay();
void teControlMouse(int button, int state, int x, int y);

namespace tetra {

// The tetrahedron viewer's description.
const viewer::Viewer& tetra_viewer();

}   // namespace tetra

#endif
