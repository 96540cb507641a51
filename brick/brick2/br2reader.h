// The thermal brick structural data file reader, which reads the body of a
// data or post file: materials, elements, convection surfaces, coordinates,
// the prescribed displacement, temperature and bulk temperature lists,
// loads, heat Q, heat generation per node and per element, node stresses.
#ifndef KORVAT_BRICK2_BR2READER_H
#define KORVAT_BRICK2_BR2READER_H

#include "brick/brick2/br2struct.h"
#include "common/textfile.h"

// Reads the body of file (positioned after its count line) into the model
// arrays, echoing everything read; coord receives the coordinates (coord
// for the post file, coord0 for the data file), the node stresses are read
// while stress_read_flag is set. 1, or 0 after a message on a bad file.
int br2reader(thermal::BOUND bc, int* connecter, int* connecter_film, double* coord, int* el_matl, int* el_matl_film,
              double* force, double* heat_el, double* heat_node, thermal::MATL* matl, TextFile* file, double* Q,
              thermal::SDIM* stress_node, double* T, double* TB, double* U);

#endif
