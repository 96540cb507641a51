// The brick viewer's program: start-up, reload, the mesh window's drawing
// and symbols, its keys, the pop-up menu and the control panel.
#ifndef KORVAT_BRICK_BRICK_GR_H
#define KORVAT_BRICK_BRICK_GR_H

#include "brick/brick_gr/brmeshdisplay.h"
#include "brick/brick_gr/brmodel.h"
#include "brick/brick_gr/brsymbols.h"
#include "common_gr/viewer.h"

int brGetNewMesh();
void brMeshKeys(unsigned char key, int x, int y);
void brMenu();
void brMenuSelect(int value);
void brControlDisplay();
void brControlMouse(int button, int state, int x, int y);

namespace brick {

// The brick viewer's description.
const viewer::Viewer& brick_viewer();

// The keys and panel rows of every solid viewer on the brick's records,
// with their symbols and material box; the family adds its model and its
// entry points.
viewer::Viewer solid_viewer();

}   // namespace brick

#endif
