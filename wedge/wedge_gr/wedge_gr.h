// The wedge viewer's program: the engines with the wedge's
// description. Its symbols and load-arrow memory are the brick's, under
// the wedge's names.
#ifndef KORVAT_WEDGE_WEDGE_GR_H
#define KORVAT_WEDGE_WEDGE_GR_H

#include "brick/brick_gr/brick_gr.h"
#include "wedge/wedge_gr/wemodel.h"

int weMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);
int weReGetMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);
void wedisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0);
void weforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec);

int weGetNewMesh();
void weMeshDisplay();
void wemeshdraw();
void werender();
void weMeshKeys(unsigned char key, int x, int y);
void weMenu();
void weMenuSelect(int value);
void weControlDisplay();
void weControlMouse(int button, int state, int x, int y);

namespace wedge {

// The wedge viewer's description.
const viewer::Viewer& wedge_viewer();

}   // namespace wedge

#endif
