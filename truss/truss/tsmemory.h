// Memory of the truss viewer: the model blocks, the colour bands of the
// element results, and the load-arrow block (the brick's, under the
// truss's names).
#ifndef KORVAT_TRUSS_TSMEMORY_H
#define KORVAT_TRUSS_TSMEMORY_H

#include "truss/truss/tsstruct.h"

int tsMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, truss::MATL** matl, int nmat,
             truss::XYZI** mem_XYZI, int sofmXYZI, truss::STRAIN** strain, truss::STRESS** stress, int sofmSTRESS);
// At a reload: taking a block releases the old one first and zeroes the new.
int tsReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, truss::MATL** matl, int nmat,
                  truss::XYZI** mem_XYZI, int sofmXYZI, truss::STRAIN** strain, truss::STRESS** stress, int sofmSTRESS);

int tsMemory_gr(int** strain_color, int** stress_color, int count);
int tsReGetMemory_gr(int** strain_color, int** stress_color, int count);

int tsMemory2_gr(truss::XYZF** mem_XYZF, int sofmXYZF);
int tsReGetMemory2_gr(truss::XYZF** mem_XYZF, int sofmXYZF);

#endif
