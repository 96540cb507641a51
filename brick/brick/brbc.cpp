// The boundary-condition lists and load arrows that the brick's symbols and
// mesh display draw: defined apart from the brick's other arrays, so that a
// viewer of other records that links those pieces has these alone.
#include "brick/brick/brbc.h"

namespace brick {

BOUND bc;
XYZF *mem_XYZF, *force_vec, *force_vec0;

}   // namespace brick
