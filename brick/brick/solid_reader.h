// The readers of the solid-element families (brick, tetrahedron, wedge):
// one grammar, told here once, for elements of any number of corners.
//
// Every reader echoes what it reads. Every number that indexes memory is
// checked; on the first thing it cannot take (a number out of range, a list
// longer than the node count, a word where a number belongs, the end of the
// file) it prints one line "FILE: line N: what is wrong", closes its lists,
// and returns 0. What it stored until then stays, and is safe to draw.
#ifndef KORVAT_BRICK_SOLID_READER_H
#define KORVAT_BRICK_SOLID_READER_H

#include <string>

#include "brick/brick/brstruct.h"
#include "common/textfile.h"

namespace solid {

// The body of a data or post file (everything after the counts line).
// Reads numel, numnp, nmat, nmode, dof and stress_read_flag.
int read_body(TextFile& f, brick::BOUND bc, int corners, int* connect, double* coord, int* el_matl,
              double* force, brick::MATL* matl, brick::SDIM* stress_node, double* U);

// The post file's result sections after its node stresses.
int read_tail(TextFile& f, brick::SDIM* strain_node, brick::SDIM* stress_node);

// The optional surface connectivity file of the data file `name`: when it
// exists its elements replace the drawn set and its count replaces numel.
int read_surface(int corners, int* connecter, int* el_matl, const std::string& name);

// The surface file's name: the data file's name cut to 25 characters, ".con".
std::string surface_name(const std::string& name);

}  // namespace solid

#endif
