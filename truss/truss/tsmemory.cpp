/*
 * Takes the truss model's memory, each block through take_block with its own failure message. The
 * reload functions simply run the first-time ones, and the load-arrow block is left to the brick's
 * functions. Sizes are counts of records, not bytes, and dividing a block into arrays is the
 * caller's work.
 */
#include "truss/truss/tsmemory.h"

#include "brick/brick/brmemory.h"
#include "common/blocks.h"

using namespace truss;

int tsMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
             int sofmXYZI, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    take_block(mem_double, sofmf, "failed to allocate memory for doubles\n ");
    take_block(matl, nmat, "failed to allocate memory for matl doubles\n ");
    take_block(stress, sofmSTRESS, "failed to allocate memory for stress doubles\n ");
    // The stress count sizes this block too, as each bar has one record of either kind.
    take_block(strain, sofmSTRESS, "failed to allocate memory for strain doubles\n ");
    take_block(mem_int, sofmi, "failed to allocate memory for integers\n ");
    take_block(mem_XYZI, sofmXYZI, "failed to allocate memory for XYZI integers\n ");
    return 1;
}

int tsReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
                  int sofmXYZI, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    return tsMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYZI, sofmXYZI, strain, stress, sofmSTRESS);
}

int tsMemory_gr(int** strain_color, int** stress_color, int count)
{
    // Both parameters are int** and strain comes first, so swapped arguments would compile
    // unnoticed.
    take_block(stress_color, count, "failed to allocate memory for stress integers\n ");
    take_block(strain_color, count, "failed to allocate memory for strain integers\n ");
    return 1;
}

int tsReGetMemory_gr(int** strain_color, int** stress_color, int count)
{
    return tsMemory_gr(strain_color, stress_color, count);
}

int tsMemory2_gr(XYZF** mem_XYZF, int sofmXYZF)
{
    return brMemory2_gr(mem_XYZF, sofmXYZF);
}

int tsReGetMemory2_gr(XYZF** mem_XYZF, int sofmXYZF)
{
    return brReGetMemory2_gr(mem_XYZF, sofmXYZF);
}
