// The beam viewer's mesh window after each change of its state is the
// state drawn afresh, on the sample frames.
#include "beam/beam_gr/beam_gr.h"
#include "tests/support/gl_state_changes.h"

namespace {

using ktest::InSight;
using ktest::StateChanges;

ktest::ViewerUnderTest frames()
{
    ktest::ViewerUnderTest v = ktest::on_sample(beam::beam_viewer, bmMenuSelect, "frame", ".obm");
    v.faces = false;
    v.colour_key = '@';   // moment yy
    v.other_colour_key = '$';   // stress xx
    v.displacement_key = '0';   // displacement x
    v.element = 3;
    v.reset = [] {
        beam::Dist_Load_flag = 0;
        beam::Dist_LoadList = 0;
    };
    return v;
}

const ktest::ViewerUnderTest kFrames = frames();

KORVAT_VIEWER_TABLES(Beam, kFrames);

}   // namespace
