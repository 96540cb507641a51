// Start-up and reload of a solid-element viewer around the read sequence:
// the two windows, their display lists and callbacks.
#ifndef KORVAT_BRICK_SOLID_PROGRAM_H
#define KORVAT_BRICK_SOLID_PROGRAM_H

#include <GL/gl.h>

#include "brick/brick/brstruct.h"
#include "brick/brick_gr/solid_load.h"

namespace solid {

struct Program {
    const LoadSteps* load;
    void (*mesh_display)();
    void (*mesh_keys)(unsigned char, int, int);
    void (*menu)();
    void (*control_display)();
    void (*control_mouse)(int, int, int, int);
    void (*disp_vectors0)(GLuint, brick::BOUND, double*);
    void (*force_vectors0)(GLuint, brick::BOUND, double*, brick::XYZF*);
};

// Everything before the main loop: the read sequence, then the mesh window
// ("KORVAT") with its lists and callbacks, then the control panel ("KORVAT
// Control Panel") with its menu and callbacks.
void start(const Program& p, int* argc, char** argv);
// Loads another model into the running viewer; the windows stay.
int reload(const Program& p);
// force_vec[i] = the position in xyz of loaded node i less its arrow offset.
void arrow_tails(const double* xyz);
// The symbol lists of the undeformed mesh and the arrow tails (only with a
// data file); the tails are then set on the deformed mesh when there is one.
void build_symbol_lists(const Program& p);

}  // namespace solid

#endif
