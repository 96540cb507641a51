// The wedge structural data file reader.
#ifndef KORVAT_WEDGE_WEREADER_H
#define KORVAT_WEDGE_WEREADER_H

#include "common/textfile.h"
#include "wedge/wedge/westruct.h"

// The caller picks the coordinates to read by passing coord or coord0; o1 is dereferenced, so
// never null.
int wereader(wedge::BOUND bc, int* connect, double* coord, int* el_matl, double* force, wedge::MATL* matl, TextFile* o1,
             wedge::SDIM* stress_node, double* U);

#endif
