// The brick's graphics blocks, which the thermal brick viewer takes too.
#include "brick/brick/brmemory_gr.h"

using namespace brick;

// Binds the shared template to the brick's record types. sofmISTRESS sizes both band blocks, while
// sofmNORM is separate because the thermal viewer asks for twice as many normals when it keeps two
// sets.
int brMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    return solid_memory_gr(strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}

int brReGetMemory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    // The first-load path serves a reload too, since take_block itself gives up the old block.
    return brMemory_gr(strain_color, stress_color, mem_NORM, sofmISTRESS, sofmNORM);
}

int brMemory2_gr(XYZF** mem_XYZF, int sofmXYZF)
{
    take_block(mem_XYZF, sofmXYZF, "failed to allocate memory for XYZF doubles\n ");
    return 1;
}

int brReGetMemory2_gr(XYZF** mem_XYZF, int sofmXYZF)
{
    return brMemory2_gr(mem_XYZF, sofmXYZF);
}
