// The quadrilateral structural data file reader: the body of a data file
// or of a post file (materials, elements, node coordinates x and y, the
// prescribed x and y displacements, the loads and the node stresses).
#ifndef KORVAT_QUAD_QDREADER_H
#define KORVAT_QUAD_QDREADER_H

#include "common/textfile.h"
#include "quad/quad/qdstruct.h"

// Reads the body of o1 (positioned after its count line) into the model
// arrays, the coordinates into `coord` (two a node), echoing everything
// read. `name` and `stress` are not used. 1, or 0 after a message on a bad
// file.
int qdreader(quad::BOUND bc, int* connect, double* coord, int* el_matl, double* force, quad::MATL* matl,
             const char* name, TextFile* o1, quad::STRESS* stress, quad::SDIM* stress_node, double* U);

#endif
