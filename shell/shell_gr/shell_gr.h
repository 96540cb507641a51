// The shell viewer's program: start-up and reload, the mesh window's
// drawing and symbols, its keys, the pop-up menu and the control panel.
#ifndef KORVAT_SHELL_SHELL_GR_H
#define KORVAT_SHELL_SHELL_GR_H

#include "common_gr/viewer.h"
#include "shell/shell_gr/shmodel.h"
#include "shell/shell_gr/shsymbols.h"

int shGetNewMesh();
void shMeshDisplay();
void shmeshdraw();
void shrender();
void shMeshKeys(unsigned char key, int x, int y);
void shMenu();
void shMenuSelect(int value);
void shControlDisplay();
void shControlMouse(int button, int state, int x, int y);

namespace shell {

// The shell viewer's description.
const viewer::Viewer& shell_viewer();

// The node that key n and the panel's Node row choose: a bottom node or,
// from numnp on, a top node (the menu's jump takes bottom nodes only).
extern const viewer::Pick surface_node_pick;

}   // namespace shell

#endif
