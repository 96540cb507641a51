// The parameter step of every viewer and its view file: the extents, the
// coordinate rescale, the extremes of every quantity of the family's table,
// the view values, the view file written from the table's rows, and its
// re-read.
#ifndef KORVAT_COMMON_PARAMETER_H
#define KORVAT_COMMON_PARAMETER_H

#include "common/family.h"

namespace viewer {

// Runs the step on the points of `coords`, the displacements `disp` and the
// arrays `a` (which the quantities' values are read from); writes the
// family's view file. 1, or 0 when the view file cannot be written (every
// value is set all the same).
int parameter(const Model& m, double* coords, double* disp, const Arrays& a);

// Reads the view file back into the extremes and the view values it holds,
// and echoes the values now in force.
void reget_parameter(const Model& m);

// Divides every coordinate of every point of coords by coord_rescale.
void rescale_points(double* coords, const Geometry& g);

}   // namespace viewer

#endif
