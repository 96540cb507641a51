// The quadrilateral viewer's program: start-up, reload, the mesh window's
// drawing and symbols, its keys, the pop-up menu and the control panel.
#ifndef KORVAT_QUAD_QUAD_GR_H
#define KORVAT_QUAD_QUAD_GR_H

#include <GL/gl.h>

#include "common_gr/viewer.h"
#include "quad/quad_gr/qdmodel.h"

int qdGetNewMesh();
void qdMeshDisplay();
void qdmeshdraw();
void qdrender();
void qdMeshKeys(unsigned char key, int x, int y);
void qdMenu();
void qdMenuSelect(int value);
void qdControlDisplay();
void qdControlMouse(int button, int state, int x, int y);

// The symbols of the prescribed x and y displacements and of the loads, in
// the plane z = 0: compiled into a display list on the undeformed model, or
// drawn at once on the deformed one.
void qddisp_vectors0(int displaylistnum, quad::BOUND bc, double* coord0);
void qdforce_vectors0(int displaylistnum, quad::BOUND bc, double* coord0, quad::XYF* force_vec);
void qddisp_vectors(quad::BOUND bc, double* coord);
void qdforce_vectors(quad::BOUND bc, double* coord, quad::XYF* force_vec);

namespace quad {

// The quadrilateral viewer's description.
const viewer::Viewer& quad_viewer();

}   // namespace quad

#endif
