// The colour-band, normal and load-arrow blocks of the brick's records,
// which the other solid viewers and the thermal brick viewer take too.
#ifndef KORVAT_BRICK_BRMEMORY_GR_H
#define KORVAT_BRICK_BRMEMORY_GR_H

#include "brick/brick/brstruct.h"
#include "common/blocks.h"

int brMemory_gr(brick::ISTRAIN** strain_color, brick::ISTRESS** stress_color, brick::NORM** mem_NORM, int sofmISTRESS,
                int sofmNORM);
int brReGetMemory_gr(brick::ISTRAIN** strain_color, brick::ISTRESS** stress_color, brick::NORM** mem_NORM,
                     int sofmISTRESS, int sofmNORM);

int brMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);
int brReGetMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF);

// The colour-band and normal blocks of any solid family, with its records.
template <class ISTRAIN, class ISTRESS, class NORM>
int solid_memory_gr(ISTRAIN** strain_color, ISTRESS** stress_color, NORM** mem_NORM, int sofmISTRESS, int sofmNORM)
{
    take_block(stress_color, sofmISTRESS, "failed to allocate memory for stress integers\n ");
    take_block(strain_color, sofmISTRESS, "failed to allocate memory for strain integers\n ");
    take_block(mem_NORM, sofmNORM, "failed to allocate memory for NORM doubles\n ");
    return 1;
}

#endif
