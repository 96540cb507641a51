// Memory of the tetrahedron viewer.
#ifndef KORVAT_TETRA_TEMEM_H
#define KORVAT_TETRA_TEMEM_H

#include "tetra/tetra/testruct.h"

int teMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, tetra::MATL** matl, int nmat,
             tetra::XYZI** mem_XYZI, int sofmXYZI, tetra::STRAIN** strain_node, tetra::STRESS** stress_node,
             int sofmSTRESS_node);
// At a reload: taking a block releases the old one first and zeroes the new.
int teReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, tetra::MATL** matl, int nmat,
                  tetra::XYZI** mem_XYZI, int sofmXYZI, tetra::STRAIN** strain_node, tetra::STRESS** stress_node,
                  int sofmSTRESS_node);
int teMemory_gr(tetra::ISTRAIN** strain_color, tetra::ISTRESS** stress_color, tetra::NORM** mem_NORM, int sofmISTRESS,
                int sofmNORM);
int teReGetMemory_gr(tetra::ISTRAIN** strain_color, tetra::ISTRESS** stress_color, tetra::NORM** mem_NORM,
                     int sofmISTRESS, int sofmNORM);

#endif
