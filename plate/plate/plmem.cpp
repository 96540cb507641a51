/*
 * Replaces the plate viewer's storage through take_block, one call per block, each with its own
 * failure text. The callers pass the address of their pointer, so the new block lands in the
 * global itself. Pointers carved out of a block, such as coord or bc.fix, are not updated here and
 * have to be set again after each call.
 */
#include "plate/plate/plmem.h"

#include "common/blocks.h"

using namespace plate;

// Sizes are counts of records, not bytes. They are all plain ints, so two swapped sizes would
// still compile. sofmSDIM sizes both the MDIM and the SDIM block, and sofmSTRESS all four element
// results.
int plMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, ZPhiI** mem_ZPhiI,
             int sofmZPhiI, MDIM** mem_MDIM, SDIM** mem_SDIM, int sofmSDIM, CURVATURE** curve, MOMENT** moment,
             STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    take_block(mem_double, sofmf, "failed to allocate memory for doubles\n ");
    take_block(matl, nmat, "failed to allocate memory for matl doubles\n ");
    take_block(moment, sofmSTRESS, "failed to allocate memory for moment doubles\n ");
    take_block(stress, sofmSTRESS, "failed to allocate memory for stress doubles\n ");
    take_block(curve, sofmSTRESS, "failed to allocate memory for curve doubles\n ");
    take_block(strain, sofmSTRESS, "failed to allocate memory for strain doubles\n ");
    take_block(mem_int, sofmi, "failed to allocate memory for integers\n ");
    take_block(mem_ZPhiI, sofmZPhiI, "failed to allocate memory for ZPhiI integers\n ");
    take_block(mem_MDIM, sofmSDIM, "failed to allocate memory for MDIM doubles\n ");
    take_block(mem_SDIM, sofmSDIM, "failed to allocate memory for SDIM doubles\n ");
    return 1;
}

// Taking a block releases the old one first and zeroes the new.
int plReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, ZPhiI** mem_ZPhiI,
                  int sofmZPhiI, MDIM** mem_MDIM, SDIM** mem_SDIM, int sofmSDIM, CURVATURE** curve, MOMENT** moment,
                  STRAIN** strain, STRESS** stress, int sofmSTRESS)
{
    return plMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_ZPhiI, sofmZPhiI, mem_MDIM, mem_SDIM, sofmSDIM,
                    curve, moment, strain, stress, sofmSTRESS);
}

// sofmISTRESS counts elements, as one record holds the bands of four corners. sofmNORM is separate
// because the normals may be wanted for two shapes of the mesh, which takes twice the element
// count.
int plMemory_gr(ICURVATURE** curve_color, IMOMENT** moment_color, ISTRAIN** strain_color, ISTRESS** stress_color,
                NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    take_block(moment_color, sofmISTRESS, "failed to allocate memory for moment integers\n ");
    take_block(stress_color, sofmISTRESS, "failed to allocate memory for stress integers\n ");
    take_block(curve_color, sofmISTRESS, "failed to allocate memory for curve integers\n ");
    take_block(strain_color, sofmISTRESS, "failed to allocate memory for strain integers\n ");
    take_block(mem_NORM, sofmNORM, "failed to allocate memory for NORM doubles\n ");
    return 1;
}

int plReGetMemory_gr(ICURVATURE** curve_color, IMOMENT** moment_color, ISTRAIN** strain_color, ISTRESS** stress_color,
                     NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    return plMemory_gr(curve_color, moment_color, strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}

// Kept apart from the other blocks because its size follows from the number of loaded nodes, known
// only once the model has been read.
int plMemory2_gr(ZPhiF** mem_ZPhiF, int sofmZPhiF)
{
    take_block(mem_ZPhiF, sofmZPhiF, "failed to allocate memory for ZPhiF doubles\n ");
    return 1;
}

int plReGetMemory2_gr(ZPhiF** mem_ZPhiF, int sofmZPhiF)
{
    return plMemory2_gr(mem_ZPhiF, sofmZPhiF);
}
