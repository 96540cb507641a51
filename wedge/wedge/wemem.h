// Memory of the wedge viewer: the brick's blocks, with the wedge's records.
#ifndef KORVAT_WEDGE_WEMEM_H
#define KORVAT_WEDGE_WEMEM_H

#include "wedge/wedge/westruct.h"

int weMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, wedge::MATL** matl, int nmat,
             wedge::XYZI** mem_XYZI, int sofmXYZI, wedge::SDIM** mem_SDIM, int sofmSDIM);
// At a reload: taking a block releases the old one first and zeroes the new.
int weReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, wedge::MATL** matl, int nmat,
                  wedge::XYZI** mem_XYZI, int sofmXYZI, wedge::SDIM** mem_SDIM, int sofmSDIM);
int weMemory_gr(wedge::ISTRAIN** strain_color, wedge::ISTRESS** stress_color, wedge::NORM** mem_NORM, int sofmISTRESS,
                int sofmNORM);
int weReGetMemory_gr(wedge::ISTRAIN** strain_color, wedge::ISTRESS** stress_color, wedge::NORM** mem_NORM,
                     int sofmISTRESS, int sofmNORM);

#endif
