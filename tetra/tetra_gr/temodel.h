// The tetrahedron viewer's steps from the file to the colour indices.
#ifndef KORVAT_TETRA_TEMODEL_H
#define KORVAT_TETRA_TEMODEL_H

#include "brick/brick_gr/solid_family.h"
#include "tetra/tetra/temem.h"

SOLID_FAMILY_MODEL_DECLARATIONS(te, tetra)

namespace tetra {

extern const solid::Shape shape;

// The tetrahedron family: four corners, results and bands per node.
struct Family : solid::Records<4, true, NORM, ISTRESS, ISTRAIN, &norm, &norm0, &mem_NORM, &stress_color, &strain_color,
                               teMemory, teReGetMemory, teMemory_gr, teReGetMemory_gr> {
    static constexpr const char *prompt2 = "tetrahedral structural data? \n", *suffix = ".ote", *view_file = "teview.dat";
    static constexpr const char* reload_reader_msg = SOLID_PROBLEM("reader");
    static constexpr const solid::Shape& shape = tetra::shape;
    static constexpr brick::SDIM **mem_stress = &tetra::mem_stress, **mem_strain = &tetra::mem_strain;
    SOLID_FAMILY_MESSAGES(te)
};

inline const solid::LoadSteps& load_steps = solid::Family<Family>::load_steps;

}  // namespace tetra

#endif
