// The plate viewer's mesh window after each change of its state is the
// state drawn afresh, on the sample slab.
#include "plate/plate_gr/plate_gr.h"
#include "tests/support/gl_state_changes.h"

namespace {

using ktest::InSight;
using ktest::StateChanges;

ktest::ViewerUnderTest slab()
{
    ktest::ViewerUnderTest v = ktest::on_sample(plate::plate_viewer, plMenuSelect, "slab", ".opl");
    v.colour_key = '!';   // moment xx
    v.other_colour_key = '=';   // deflection z
    v.displacement_key = '=';
    v.element = 7;
    return v;
}

const ktest::ViewerUnderTest kSlab = slab();

KORVAT_VIEWER_TABLES(Plate, kSlab);

}   // namespace
