// The truss structural data file reader.
#ifndef KORVAT_TRUSS_TSREADER_H
#define KORVAT_TRUSS_TSREADER_H

#include "common/textfile.h"
#include "truss/truss/tsstruct.h"

// Reads the body of a truss data or post file o1 (positioned after its
// count line) into the model arrays, echoing everything read: materials,
// bars, node coordinates into coord, the prescribed lists, the loads and,
// while stress_read_flag is set, the element stresses. 1, or 0 after a
// message on a bad file.
int tsreader(truss::BOUND bc, int* connect, double* coord, int* el_matl, double* force, truss::MATL* matl, TextFile* o1,
             truss::STRESS* stress, double* U);

#endif
