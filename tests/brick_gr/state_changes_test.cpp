// The solid viewers' mesh windows after each change of their state are the
// state drawn afresh: the brick viewer on the sample block (a model that
// is rescaled), the tetrahedron and wedge viewers on a block of theirs.
#include "brick/brick_gr/brick_gr.h"
#include "tests/brick_gr/solid_block.h"
#include "tests/support/gl_state_changes.h"
#include "tetra/tetra_gr/tetra_gr.h"
#include "wedge/wedge_gr/wedge_gr.h"

namespace {

using ktest::InSight;
using ktest::StateChanges;

ktest::ViewerUnderTest solid(ktest::ViewerUnderTest v, int element)
{
    v.colour_key = '!';   // stress xx
    v.other_colour_key = '=';   // displacement z
    v.displacement_key = '=';
    v.element = element;
    return v;
}

// The block of 2 x 2 x 2 cubes in the viewer's elements.
ktest::ViewerUnderTest block_of(const viewer::Viewer& (*viewer)(), void (*menu_select)(int), const char* suffix,
                                solid_block::Split split)
{
    ktest::ViewerUnderTest v;
    v.viewer = viewer;
    v.menu_select = menu_select;
    v.files = {{"block", solid_block::block_file(split, false)},
               {std::string("block") + suffix, solid_block::block_file(split, true)}};
    v.typed = "block";
    return solid(v, 5);
}

// Element 61 lies on top of the sample block, beside the next one.
const ktest::ViewerUnderTest kBlock = solid(ktest::on_sample(brick::brick_viewer, brMenuSelect, "block", ".obr"), 61);
const ktest::ViewerUnderTest kTetraBlock = block_of(tetra::tetra_viewer, teMenuSelect, ".ote", solid_block::tetra_cube);
const ktest::ViewerUnderTest kWedgeBlock = block_of(wedge::wedge_viewer, weMenuSelect, ".owe", solid_block::wedge_cube);

KORVAT_VIEWER_TABLES(Brick, kBlock);
KORVAT_VIEWER_TABLES(Tetra, kTetraBlock);
KORVAT_VIEWER_TABLES(Wedge, kWedgeBlock);

}   // namespace
