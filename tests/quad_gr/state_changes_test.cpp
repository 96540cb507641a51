// The quadrilateral viewer's mesh window after each change of its state is
// the state drawn afresh, on the sample bracket.
#include "quad/quad_gr/quad_gr.h"
#include "tests/support/gl_state_changes.h"

namespace {

using ktest::InSight;
using ktest::StateChanges;

ktest::ViewerUnderTest bracket()
{
    ktest::ViewerUnderTest v = ktest::on_sample(quad::quad_viewer, qdMenuSelect, "bracket", ".oqd");
    v.colour_key = '!';   // stress xx
    v.other_colour_key = '@';   // stress yy
    v.displacement_key = '-';   // displacement y
    v.element = 5;
    return v;
}

const ktest::ViewerUnderTest kBracket = bracket();

KORVAT_VIEWER_TABLES(Quad, kBracket);

}   // namespace
