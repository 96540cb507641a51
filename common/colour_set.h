// The colour set step of every viewer: the eight-band scale of every
// quantity of the family's table, from its extremes, and the band of every
// value where the quantity's bands live (per degree of freedom, per point,
// per element corner or per element).
#ifndef KORVAT_COMMON_COLOUR_SET_H
#define KORVAT_COMMON_COLOUR_SET_H

#include "common/family.h"

namespace viewer {

// Band widths and bounds of every quantity, and every band, from the
// arrays `a` and the connectivity `connect`.
void colour_set(const Model& m, const Arrays& a, const int* connect);

}   // namespace viewer

#endif
