// The thermal brick viewer's program: start-up, reload, the mesh window's
// drawings, its keys, the pop-up menu and the control panel. The display
// callback and the symbols are the brick's (brMeshDisplay draws with this
// program's brmeshdraw and brrender).
#ifndef KORVAT_BRICK2_BRICK2_GR_H
#define KORVAT_BRICK2_BRICK2_GR_H

#include "brick/brick2/br2model.h"
#include "brick/brick_gr/brmeshdisplay.h"
#include "brick/brick_gr/brsymbols.h"
#include "common_gr/viewer.h"

int br2GetNewMesh();
void brmeshdraw();
void brrender();
void br2MeshKeys(unsigned char key, int x, int y);
void br2Menu();
void br2MenuSelect(int value);
void brControlDisplay();
void br2ControlMouse(int button, int state, int x, int y);

namespace thermal {

// The thermal brick viewer's description.
const viewer::Viewer& thermal_viewer();

}   // namespace thermal

#endif
