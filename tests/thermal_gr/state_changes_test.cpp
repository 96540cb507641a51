// The thermal brick viewer's mesh window after each change of its state is
// the state drawn afresh, on the sample fin (a model that is rescaled).
#include "brick/brick2/brick2_gr.h"
#include "tests/support/gl_state_changes.h"

namespace {

using ktest::InSight;
using ktest::StateChanges;

ktest::ViewerUnderTest fin()
{
    ktest::ViewerUnderTest v = ktest::on_sample(thermal::thermal_viewer, br2MenuSelect, "fin", ".obr");
    v.colour_key = '[';   // temperature
    v.other_colour_key = '=';   // displacement z
    v.displacement_key = '0';   // displacement x
    v.element = 5;
    v.reset = [] { thermal::thermal_flag = 0; };
    return v;
}

const ktest::ViewerUnderTest kFin = fin();

KORVAT_VIEWER_TABLES(Thermal, kFin);

}   // namespace
