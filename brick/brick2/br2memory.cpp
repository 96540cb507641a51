/*
 * Takes the seven blocks of the thermal brick model, each through take_block with its own failure
 * message. The reload function forwards its arguments to the first-load one.
 */
#include "brick/brick2/br2memory.h"

#include "common/blocks.h"

using namespace thermal;

// Sizes count records of each block's own type, not bytes; sofmSTRESS serves both stress and
// strain.
int brMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
             int sofmXYZI, SDIM** mem_SDIM, int sofmSDIM, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    take_block(mem_double, sofmf, "failed to allocate memory for doubles\n ");
    take_block(matl, nmat, "failed to allocate memory for matl doubles\n ");
    take_block(stress, sofmSTRESS, "failed to allocate memory for stress doubles\n ");
    take_block(strain, sofmSTRESS, "failed to allocate memory for strain doubles\n ");
    take_block(mem_int, sofmi, "failed to allocate memory for integers\n ");
    take_block(mem_XYZI, sofmXYZI, "failed to allocate memory for XYZI integers\n ");
    take_block(mem_SDIM, sofmSDIM, "failed to allocate memory for SDIM doubles\n ");
    return 1;
}

// Pointers into the old blocks are stale after this, so the named arrays must be cut again before
// use.
int brReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
                  int sofmXYZI, SDIM** mem_SDIM, int sofmSDIM, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    return brMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYZI, sofmXYZI, mem_SDIM, sofmSDIM, strain,
                    stress, sofmSTRESS);
}
