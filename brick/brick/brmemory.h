// Memory of the brick viewer: the model blocks, and the colour-band,
// normal and load-arrow blocks that the other solid viewers and the
// thermal brick viewer take with the same functions.
#ifndef KORVAT_BRICK_BRMEMORY_H
#define KORVAT_BRICK_BRMEMORY_H

#include "brick/brick/brstruct.h"
#include "common/blocks.h"

int brMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, brick::MATL** matl, int nmat,
             brick::XYZI** mem_XYZI, int sofmXYZI, brick::SDIM** mem_SDIM, int sofmSDIM);
// At a reload: taking a block releases the old one first and zeroes the new.
int brReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, brick::MATL** matl, int nmat,
                  brick::XYZI** mem_XYZI, int sofmXYZI, brick::SDIM** mem_SDIM, int sofmSDIM);

int brMemory_gr(brick::ISTRAIN** strain_color, brick::ISTRESS** stress_color, brick::NORM** mem_NORM, int sofmISTRESS,
                int sofmNORM);
int brReGetMemory_gr(brick::ISTRAIN** strain_color, brick::ISTRESS** stress_color, brick::NORM** mem_NORM,
                     int sofmISTRESS, int sofmNORM);

int brMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);
int brReGetMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);

// The colour-band and normal blocks of any solid family, with its records.
template <class ISTRAIN, class ISTRESS, class NORM>
int solid_memory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    take_block(stress_color, sofmISTRESS, "failed to allocate memory for stress integers\n ");
    take_block(strain_color, sofmISTRESS, "failed to allocate memory for strain integers\n ");
    take_block(mem_NORM, sofmNORM, "failed to allocate memory for NORM doubles\n ");
    return 1;
}

#endif
