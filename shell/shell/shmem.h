// Memory of the shell viewer: the model blocks, the colour-band and normal
// blocks, and the symbol block, taken at start-up and taken again, resized
// and zeroed, at a reload.
#ifndef KORVAT_SHELL_SHMEM_H
#define KORVAT_SHELL_SHMEM_H

#include "shell/shell/shstruct.h"

int shMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, shell::MATL** matl, int nmat,
             shell::XYZPhiI** mem_XYZPhiI, int sofmXYZPhiI, shell::SDIM** mem_SDIM, int sofmSDIM,
             shell::STRAIN** strain, shell::STRESS** stress, int sofmSTRESS);
int shReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, shell::MATL** matl, int nmat,
                  shell::XYZPhiI** mem_XYZPhiI, int sofmXYZPhiI, shell::SDIM** mem_SDIM, int sofmSDIM,
                  shell::STRAIN** strain, shell::STRESS** stress, int sofmSTRESS);

int shMemory_gr(shell::ISTRAIN** strain_color, shell::ISTRESS** stress_color, shell::NORM** mem_NORM, int sofmISTRESS,
                int sofmNORM);
int shReGetMemory_gr(shell::ISTRAIN** strain_color, shell::ISTRESS** stress_color, shell::NORM** mem_NORM,
                     int sofmISTRESS, int sofmNORM);

int shMemory2_gr(shell::XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF);
int shReGetMemory2_gr(shell::XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF);

#endif
