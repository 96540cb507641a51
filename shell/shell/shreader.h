// The shell structural data file and post file reader.
#ifndef KORVAT_SHELL_SHREADER_H
#define KORVAT_SHELL_SHREADER_H

#include "common/textfile.h"
#include "shell/shell/shstruct.h"

// Reads the body of a shell data or post file (positioned after its count
// line) into the model arrays, echoing everything read: materials with
// their optional thickness, elements, the bottom nodes, the top nodes when
// the file lists them (doubly_curved_flag), the five prescribed lists, the
// loads, and the node stresses of both surfaces while stress_read_flag is
// set. 1, or 0 after a message on a bad file.
int shreader(shell::BOUND bc, int* connect, double* coord, int* el_matl, double* force, shell::MATL* matl,
             TextFile* file, shell::SDIM* stress_node, double* U);

#endif
