// The boundary-condition lists and load arrows that the brick's symbols and
// mesh display draw (brbc.cpp), apart from the brick's other arrays: a
// viewer of other records that links those pieces points bc at its own
// lists of the brick's layout.
#ifndef KORVAT_BRICK_BRBC_H
#define KORVAT_BRICK_BRBC_H

#include "brick/brick/brstruct.h"

namespace brick {

extern BOUND bc;
extern XYZF *mem_XYZF, *force_vec, *force_vec0;

}   // namespace brick

#endif
