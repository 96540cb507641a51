// Start-up and reload of every viewer around the read sequence: the two
// windows, their display lists and callbacks.
#ifndef KORVAT_COMMON_GR_PROGRAM_H
#define KORVAT_COMMON_GR_PROGRAM_H

#include "common_gr/viewer.h"

namespace viewer {

// Everything before the main loop: the read sequence, then the mesh window
// ("KORVAT") with its lists and callbacks, then the control panel ("KORVAT
// Control Panel") with its menu and callbacks. Closing either window ends
// the program with status 0.
void start(const Viewer& v, int* argc, char** argv);
// Loads another model into the running viewer; the windows stay.
int reload(const Viewer& v);
// The symbol lists of the undeformed mesh and the arrow tails (only with a
// data file); the tails are then set on the deformed mesh when there is one.
void build_symbol_lists(const Viewer& v);

}   // namespace viewer

#endif
