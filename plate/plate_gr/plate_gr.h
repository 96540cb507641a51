// The plate viewer's program: start-up, reload, the mesh window's drawing
// and symbols, its keys, the pop-up menu and the control panel.
#ifndef KORVAT_PLATE_PLATE_GR_H
#define KORVAT_PLATE_PLATE_GR_H

#include <GL/gl.h>

#include "common_gr/viewer.h"
#include "plate/plate_gr/plmodel.h"

int plGetNewMesh();
void plMeshDisplay();
void plmeshdraw();
void plrender();
void plMeshKeys(unsigned char key, int x, int y);
void plMenu();
void plMenuSelect(int value);
void plControlDisplay();
void plControlMouse(int button, int state, int x, int y);

// The symbols of the prescribed deflections and rotations and of the loads:
// compiled into a display list on the undeformed plate (z 0), or drawn at
// once on the deformed one (at each node's zcoord).
void pldisp_vectors0(int displaylistnum, plate::BOUND bc, double* coord0);
void plforce_vectors0(int displaylistnum, plate::BOUND bc, double* coord0, plate::ZPhiF* force_vec);
void pldisp_vectors(plate::BOUND bc, double* coord, double* zcoord);
void plforce_vectors(plate::BOUND bc, double* coord, double* zcoord, plate::ZPhiF* force_vec);

namespace plate {

// The plate viewer's description.
const viewer::Viewer& plate_viewer();

}   // namespace plate

#endif
