/*
 * Takes the wedge viewer's blocks, at the first load and at a reload alike. Node and material
 * records are the brick's own types, so brMemory serves them; the wedge's band and normal records
 * have their own sizes and go through solid_memory_gr.
 */
#include "wedge/wedge/wemem.h"

#include "brick/brick/brmemory.h"

using namespace wedge;

int weMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
             int sofmXYZI, SDIM** mem_SDIM, int sofmSDIM)
{
    return brMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYZI, sofmXYZI, mem_SDIM, sofmSDIM);
}

// The pointers must still hold the old blocks here, since taking a new block releases the old one.
int weReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
                  int sofmXYZI, SDIM** mem_SDIM, int sofmSDIM)
{
    return weMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYZI, sofmXYZI, mem_SDIM, sofmSDIM);
}

int weMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    return solid_memory_gr(strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}

int weReGetMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    return weMemory_gr(strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}
