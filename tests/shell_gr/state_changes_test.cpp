// The shell viewer's mesh window after each change of its state is the
// state drawn afresh, on the sample strip.
#include "shell/shell_gr/shell_gr.h"
#include "tests/support/gl_state_changes.h"

namespace {

using ktest::InSight;
using ktest::StateChanges;

ktest::ViewerUnderTest strip()
{
    ktest::ViewerUnderTest v = ktest::on_sample(shell::shell_viewer, shMenuSelect, "strip", ".osh");
    v.colour_key = '!';   // stress xx
    v.other_colour_key = '=';   // displacement z
    v.displacement_key = '=';
    v.element = 5;
    return v;
}

const ktest::ViewerUnderTest kStrip = strip();

KORVAT_VIEWER_TABLES(Shell, kStrip);

}   // namespace
