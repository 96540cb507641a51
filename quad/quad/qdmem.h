// Memory of the quadrilateral viewer: the model blocks, the colour-band
// blocks and the load-arrow block, each taken zero-filled at start-up and
// taken again, resized and zeroed, when another model is loaded.
#ifndef KORVAT_QUAD_QDMEM_H
#define KORVAT_QUAD_QDMEM_H

#include "quad/quad/qdstruct.h"

int qdMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, quad::MATL** matl, int nmat, quad::XYI** mem_XYI,
             int sofmXYI, quad::SDIM** mem_SDIM, int sofmSDIM, quad::STRAIN** strain, quad::STRESS** stress,
             int sofmSTRESS);
int qdReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, quad::MATL** matl, int nmat,
                  quad::XYI** mem_XYI, int sofmXYI, quad::SDIM** mem_SDIM, int sofmSDIM, quad::STRAIN** strain,
                  quad::STRESS** stress, int sofmSTRESS);

int qdMemory_gr(quad::ISTRAIN** strain_color, quad::ISTRESS** stress_color, int sofmISTRESS);
int qdReGetMemory_gr(quad::ISTRAIN** strain_color, quad::ISTRESS** stress_color, int sofmISTRESS);

int qdMemory2_gr(quad::XYF** mem_XYF, int sofmXYF);
int qdReGetMemory2_gr(quad::XYF** mem_XYF, int sofmXYF);

#endif
