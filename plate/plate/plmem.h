// Memory of the plate viewer: the model blocks, the colour-band and normal
// blocks, and the load-symbol block, each taken zero-filled at start-up
// and taken again, resized and zeroed, when another model is loaded.
#ifndef KORVAT_PLATE_PLMEM_H
#define KORVAT_PLATE_PLMEM_H

#include "plate/plate/plstruct.h"

int plMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, plate::MATL** matl, int nmat,
             plate::ZPhiI** mem_ZPhiI, int sofmZPhiI, plate::MDIM** mem_MDIM, plate::SDIM** mem_SDIM, int sofmSDIM,
             plate::CURVATURE** curve, plate::MOMENT** moment, plate::STRAIN** strain, plate::STRESS** stress,
             int sofmSTRESS);
int plReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, plate::MATL** matl, int nmat,
                  plate::ZPhiI** mem_ZPhiI, int sofmZPhiI, plate::MDIM** mem_MDIM, plate::SDIM** mem_SDIM, int sofmSDIM,
                  plate::CURVATURE** curve, plate::MOMENT** moment, plate::STRAIN** strain, plate::STRESS** stress,
                  int sofmSTRESS);

int plMemory_gr(plate::ICURVATURE** curve_color, plate::IMOMENT** moment_color, plate::ISTRAIN** strain_color,
                plate::ISTRESS** stress_color, plate::NORM** mem_NORM, int sofmISTRESS, int sofmNORM);
int plReGetMemory_gr(plate::ICURVATURE** curve_color, plate::IMOMENT** moment_color, plate::ISTRAIN** strain_color,
                     plate::ISTRESS** stress_color, plate::NORM** mem_NORM, int sofmISTRESS, int sofmNORM);

int plMemory2_gr(plate::ZPhiF** mem_ZPhiF, int sofmZPhiF);
int plReGetMemory2_gr(plate::ZPhiF** mem_ZPhiF, int sofmZPhiF);

#endif
