// Memory of the tetrahedron viewer.
#ifndef KORVAT_TETRA_TEMEM_H
#define KORVAT_TETRA_TEMEM_H

#include "tetra/tetra/testruct.h"

int teMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, tetra::MATL** matl, int nmat,
             tetra::XYZI** mem_XYZI, int sofmXYZI, tetra::STRAIN** strain_node, tetra::STRESS** stress_node,
             int sofmSTRESS_node);
// At a reload the same: taking a block releases the old one first.
inline constexpr auto teReGetMemory = teMemory;
int teMemory_gr(tetra::ISTRAIN** strain_color, tetra::ISTRESS** stress_color, tetra::NORM** mem_NORM, int sofmISTRESS,
                int sofmNORM);
// At a reload the same: taking a block releases the old one first.
inline constexpr auto teReGetMemory_gr = teMemory_gr;

#endif
