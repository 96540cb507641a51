// The brick's mesh window display callback, which the thermal brick viewer
// links too: the view, the symbols of brick::bc on the deformed mesh, and
// the mesh drawn by the program's own brmeshdraw (unlit) or brrender (lit).
#ifndef KORVAT_BRICK_BRMESHDISPLAY_H
#define KORVAT_BRICK_BRMESHDISPLAY_H

void brMeshDisplay();
void brmeshdraw();
void brrender();

#endif
