// The read sequence of the solid-element viewers: from the prompt for the
// data file to the colour indices, the same at start-up and at a reload.
// Each family supplies its steps and its texts.
#ifndef KORVAT_BRICK_SOLID_LOAD_H
#define KORVAT_BRICK_SOLID_LOAD_H

#include <string>

#include "common/textfile.h"

namespace solid {

// A step's message when it returns 0: at start-up and at a reload.
struct StepMessage {
    const char* start;
    const char* reload;
};

// What a family adds to the sequence: its texts, its element size and view
// file, and the steps whose records are its own. The readers, the surface
// file, the load-arrow memory and the parameter step are the same for every
// solid family, given the element size and the view file.
struct LoadSteps {
    const char* prompt2;     // second line of the prompt
    const char* suffix;      // post-file suffix, four characters
    int corners;             // nodes per element
    const char* view_file;   // "brview.dat", ...
    // Takes the blocks (again, zeroed, at a reload) and carves the arrays.
    int (*memory)(bool reload);
    int (*memory_gr)(bool reload, bool both);
    void (*carve)(bool both);
    // Face normals of coords (the deformed or the undeformed coordinates).
    int (*normals)(double* coords, bool undeformed);
    int (*set)();
    StepMessage msg_memory, msg_memory_gr, msg_reader, msg_reader_gr, msg_surface, msg_memory2,
        msg_parameter, msg_set;
};

// Carving of the blocks every solid family shares (doubles, ints, XYZI) for
// elements of `corners` nodes; when there is no post file coord is coord0.
void carve_common(int corners);

// Runs the sequence; returns 1. Ends the program (status 1) when the typed
// name cannot be opened or a counts line cannot be used.
int read_model(const LoadSteps& s, bool reload);

}  // namespace solid

#endif
