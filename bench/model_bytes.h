// The brick model's own arrays, in bytes: the blocks the memory steps take,
// sized from the counts as they do.
#ifndef KORVAT_BENCH_MODEL_BYTES_H
#define KORVAT_BENCH_MODEL_BYTES_H

#include "brick/brick/brstruct.h"

namespace bench {

// The model's arrays: doubles 2(sdof + dof), ints 9e + n + 2 + dof, XYZI
// n + 2, SDIM 2n, materials, ISTRESS and ISTRAIN e each, NORM 2e with both
// files (else e), XYZF twice the loads.
inline long long model_bytes(long long e, long long n, long long m, bool both, long long loads)
{
    using namespace brick;
    const long long sdof = 3 * n, dofs = 3 * n;
    return 2 * (sdof + dofs) * static_cast<long long>(sizeof(double)) +
           (9 * e + n + 2 + dofs) * static_cast<long long>(sizeof(int)) +
           (n + 2) * static_cast<long long>(sizeof(XYZI)) + 2 * n * static_cast<long long>(sizeof(SDIM)) +
           m * static_cast<long long>(sizeof(MATL)) + e * static_cast<long long>(sizeof(ISTRESS)) +
           e * static_cast<long long>(sizeof(ISTRAIN)) + (both ? 2 : 1) * e * static_cast<long long>(sizeof(NORM)) +
           2 * loads * static_cast<long long>(sizeof(XYZF));
}

}   // namespace bench

#endif
