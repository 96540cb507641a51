// Memory of the brick viewer: the model blocks, and (brmemory_gr.h) the
// colour-band, normal and load-arrow blocks that the other solid viewers
// and the thermal brick viewer take with the same functions.
#ifndef KORVAT_BRICK_BRMEMORY_H
#define KORVAT_BRICK_BRMEMORY_H

#include "brick/brick/brmemory_gr.h"
#include "brick/brick/brstruct.h"
#include "common/blocks.h"

int brMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, brick::MATL** matl, int nmat,
             brick::XYZI** mem_XYZI, int sofmXYZI, brick::SDIM** mem_SDIM, int sofmSDIM);
// At a reload: taking a block releases the old one first and zeroes the new.
int brReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, brick::MATL** matl, int nmat,
                  brick::XYZI** mem_XYZI, int sofmXYZI, brick::SDIM** mem_SDIM, int sofmSDIM);

#endif
