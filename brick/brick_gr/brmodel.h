// The brick viewer's steps from the file to the colour indices: the
// post-file tail, the surface file, the face normals, the parameter step
// and view file, and the colour set step.
#ifndef KORVAT_BRICK_BRMODEL_H
#define KORVAT_BRICK_BRMODEL_H

#include "brick/brick/brglobals.h"
#include "brick/brick/brmemory.h"
#include "brick/brick_gr/solid_family.h"

SOLID_FAMILY_MODEL_DECLARATIONS(br, brick)

namespace brick {

// The brick's corners, triangles and outline loops.
extern const solid::Shape shape;

// The brick family: eight corners, bands per element corner.
struct Family : solid::Records<8, false, NORM, ISTRESS, ISTRAIN, &norm, &norm0, &mem_NORM, &stress_color, &strain_color,
                               brMemory, brReGetMemory, brMemory_gr, brReGetMemory_gr> {
    static constexpr const char *prompt2 = "brick structural data? \n", *suffix = ".obr", *view_file = "brview.dat";
    static constexpr const char* reload_reader_msg = nullptr;
    static constexpr const solid::Shape& shape = brick::shape;
    static constexpr brick::SDIM** mem_SDIM = &brick::mem_SDIM;
    SOLID_FAMILY_MESSAGES(br)
};

inline const solid::LoadSteps& load_steps = solid::Family<Family>::load_steps;

}  // namespace brick

#endif
