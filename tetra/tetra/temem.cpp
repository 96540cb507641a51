/*
 * Takes the memory blocks the tetrahedron viewer works in, first the model and its node results,
 * then the colour bands and normals used for drawing. A first load and a reload run the same code:
 * the pointer handed in must be null or a block taken earlier, because taking a block releases
 * what it held. Old addresses are therefore stale after a reload, and arrays carved from the
 * blocks must be carved again.
 */
#include "tetra/tetra/temem.h"

#include "brick/brick/brmemory.h"
#include "common/blocks.h"

using namespace tetra;

int teMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
             int sofmXYZI, STRAIN** strain_node, STRESS** stress_node, int sofmSTRESS_node)
{
    // sofmSTRESS_node sizes the stress and the strain block alike, one record per node. The
    // function returns 1 whenever it returns.
    take_block(mem_double, sofmf, "failed to allocate memory for doubles\n ");
    take_block(matl, nmat, "failed to allocate memory for matl doubles\n ");
    take_block(stress_node, sofmSTRESS_node, "failed to allocate memory for stress_node doubles\n ");
    take_block(strain_node, sofmSTRESS_node, "failed to allocate memory for strain_node doubles\n ");
    take_block(mem_int, sofmi, "failed to allocate memory for integers\n ");
    take_block(mem_XYZI, sofmXYZI, "failed to allocate memory for XYZI integers\n ");
    return 1;
}

int teReGetMemory(double** mem_double, int sofmf, int** mem_int, int sofmi, MATL** matl, int nmat, XYZI** mem_XYZI,
                  int sofmXYZI, STRAIN** strain_node, STRESS** stress_node, int sofmSTRESS_node)
{
    return teMemory(mem_double, sofmf, mem_int, sofmi, matl, nmat, mem_XYZI, sofmXYZI, strain_node, stress_node,
                    sofmSTRESS_node);
}

int teMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    return solid_memory_gr(strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}

int teReGetMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    return teMemory_gr(strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}
