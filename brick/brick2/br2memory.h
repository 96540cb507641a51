// Memory of the thermal brick viewer's model: the double and int blocks,
// the materials, the element result records, the prescribed-displacement
// lists and the node results. (Its colour-band, normal and load-arrow
// blocks are taken with the brick's functions.)
#ifndef KORVAT_BRICK2_BR2MEMORY_H
#define KORVAT_BRICK2_BR2MEMORY_H

#include "brick/brick2/br2struct.h"

int brMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, thermal::MATL** matl, int nmat,
             thermal::XYZI** mem_XYZI, int sofmXYZI, thermal::SDIM** mem_SDIM, int sofmSDIM, thermal::STRAIN** strain,
             thermal::STRESS** stress, int sofmSTRESS);
// At a reload: every block taken again at its new size, zeroed.
int brReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, thermal::MATL** matl, int nmat,
                  thermal::XYZI** mem_XYZI, int sofmXYZI, thermal::SDIM** mem_SDIM, int sofmSDIM,
                  thermal::STRAIN** strain, thermal::STRESS** stress, int sofmSTRESS);

#endif
