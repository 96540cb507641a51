// The truss viewer's mesh window after each change of its state is the
// state drawn afresh, on the sample bridge (a model that is rescaled).
#include "tests/support/gl_state_changes.h"
#include "truss/truss_gr/truss_gr.h"

namespace {

using ktest::InSight;
using ktest::StateChanges;

ktest::ViewerUnderTest bridge()
{
    ktest::ViewerUnderTest v = ktest::on_sample(truss::truss_viewer, tsMenuSelect, "bridge", ".ots");
    v.faces = false;
    v.colour_key = '!';   // axial stress
    v.other_colour_key = '=';   // displacement z
    v.displacement_key = '=';
    v.element = 10;
    return v;
}

const ktest::ViewerUnderTest kBridge = bridge();

KORVAT_VIEWER_TABLES(Truss, kBridge);

}   // namespace
