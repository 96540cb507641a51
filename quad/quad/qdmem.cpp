/*
 * Sizes the quadrilateral's blocks through take_block, one call a block with the message for a
 * failed allocation. Sizes count records, not bytes. A first load and a reload share one path,
 * because the reload functions forward to the first-time ones. Each pointer must therefore be null
 * or hold an earlier block when it comes in.
 */
#include "quad/quad/qdmem.h"

#include "common/blocks.h"

using namespace quad;

int qdMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYI** mem_XYI,
             int sofmXYI, SDIM** mem_SDIM, int sofmSDIM, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    take_block(mem_double, sofmf, "failed to allocate memory for doubles\n ");
    take_block(matl, nmat, "failed to allocate memory for matl doubles\n ");
    take_block(stress, sofmSTRESS, "failed to allocate memory for stress doubles\n ");
    take_block(strain, sofmSTRESS, "failed to allocate memory for strain doubles\n ");
    take_block(mem_int, sofmi, "failed to allocate memory for integers\n ");
    take_block(mem_XYI, sofmXYI, "failed to allocate memory for XYI integers\n ");
    take_block(mem_SDIM, sofmSDIM, "failed to allocate memory for SDIM doubles\n ");
    return 1;
}

// Taking a block releases the old one first and zeroes the new.
int qdReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYI** mem_XYI,
                  int sofmXYI, SDIM** mem_SDIM, int sofmSDIM, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    // Arrays carved out of the old blocks are invalid after this, until carve points them into the
    // new ones.
    return qdMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYI, sofmXYI, mem_SDIM, sofmSDIM, strain, stress,
                    sofmSTRESS);
}

int qdMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, int sofmISTRESS)
{
    // Both blocks have the same length, one record an element.
    take_block(stress_color, sofmISTRESS, "failed to allocate memory for stress integers\n ");
    take_block(strain_color, sofmISTRESS, "failed to allocate memory for strain integers\n ");
    return 1;
}

int qdReGetMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, int sofmISTRESS)
{
    return qdMemory_gr(strain_color, stress_color, sofmISTRESS);
}

int qdMemory2_gr(XYF** mem_XYF, int sofmXYF)
{
    // One block serves both the arrow tails and the offsets; the caller asks for two records a
    // load and splits it.
    take_block(mem_XYF, sofmXYF, "failed to allocate memory for XYF doubles\n ");
    return 1;
}

int qdReGetMemory2_gr(XYF** mem_XYF, int sofmXYF)
{
    return qdMemory2_gr(mem_XYF, sofmXYF);
}
