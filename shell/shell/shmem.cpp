/*
 * Takes the shell viewer's memory in three groups: the model blocks, the colour bands with the
 * normals, and the load symbols. Each function passes the address of the caller's pointer, a count
 * and a message to take_block, and the reload versions simply call the start-up ones. Pointers
 * carved out of a block are not updated here, so the caller must set them again after each call.
 */
#include "shell/shell/shmem.h"

#include "common/blocks.h"

using namespace shell;

// Sizes are counts of records, not bytes. The stress and strain blocks share the one count
// sofmSTRESS.
int shMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZPhiI** mem_XYZPhiI,
             int sofmXYZPhiI, SDIM** mem_SDIM, int sofmSDIM, STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    take_block(mem_double, sofmf, "failed to allocate memory for doubles\n ");
    take_block(matl, nmat, "failed to allocate memory for matl doubles\n ");
    take_block(stress, sofmSTRESS, "failed to allocate memory for stress doubles\n ");
    take_block(strain, sofmSTRESS, "failed to allocate memory for strain doubles\n ");
    take_block(mem_int, sofmi, "failed to allocate memory for integers\n ");
    take_block(mem_XYZPhiI, sofmXYZPhiI, "failed to allocate memory for XYZPhiI integers\n ");
    take_block(mem_SDIM, sofmSDIM, "failed to allocate memory for SDIM doubles\n ");
    return 1;
}

// Taking a block again releases the old one and zeroes the new.
int shReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat,
                  XYZPhiI** mem_XYZPhiI, int sofmXYZPhiI, SDIM** mem_SDIM, int sofmSDIM, STRAIN** strain,
                  STRESS** stress, int sofmSTRESS)
{
    return shMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYZPhiI, sofmXYZPhiI, mem_SDIM, sofmSDIM, strain,
                    stress, sofmSTRESS);
}

// The strain pointer comes first in the parameters, although the stress block is taken first. The
// normals have a count of their own because the caller may keep one or two sets per element.
int shMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    take_block(stress_color, sofmISTRESS, "failed to allocate memory for stress integers\n ");
    take_block(strain_color, sofmISTRESS, "failed to allocate memory for strain integers\n ");
    take_block(mem_NORM, sofmNORM, "failed to allocate memory for NORM doubles\n ");
    return 1;
}

int shReGetMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    return shMemory_gr(strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}

// This block is separate because its size depends on the number of loaded nodes, which is known
// only after the file has been read.
int shMemory2_gr(XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF)
{
    take_block(mem_XYZPhiF, sofmXYZPhiF, "failed to allocate memory for XYZPhiF doubles\n ");
    return 1;
}

int shReGetMemory2_gr(XYZPhiF** mem_XYZPhiF, int sofmXYZPhiF)
{
    return shMemory2_gr(mem_XYZPhiF, sofmXYZPhiF);
}
