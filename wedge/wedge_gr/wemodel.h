// The wedge viewer's steps from the file to the colour indices.
#ifndef KORVAT_WEDGE_WEMODEL_H
#define KORVAT_WEDGE_WEMODEL_H

#include "brick/brick_gr/solid_family.h"
#include "wedge/wedge/wemem.h"

SOLID_FAMILY_MODEL_DECLARATIONS(we, wedge)

namespace wedge {

extern const solid::Shape shape;

// The wedge family: six corners, bands per element corner.
struct Family : solid::Records<6, false, NORM, ISTRESS, ISTRAIN, &norm, &norm0, &mem_NORM, &stress_color, &strain_color,
                               weMemory, weReGetMemory, weMemory_gr, weReGetMemory_gr> {
    static constexpr const char *prompt2 = "wedge structural data? \n", *suffix = ".owe", *view_file = "weview.dat";
    static constexpr const char* reload_reader_msg = nullptr;
    static constexpr const solid::Shape& shape = wedge::shape;
    static constexpr brick::SDIM** mem_SDIM = &wedge::mem_SDIM;
    SOLID_FAMILY_MESSAGES(we)
};

inline const solid::LoadSteps& load_steps = solid::Family<Family>::load_steps;

}  // namespace wedge

#endif
