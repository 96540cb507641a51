// The brick, tetrahedron and wedge tables against their keys, panel, view
// file and the README.
#include "brick/brick_gr/brick_gr.h"
#include "tests/support/family_checks.h"
#include "tetra/tetra_gr/tetra_gr.h"
#include "wedge/wedge_gr/wedge_gr.h"

namespace {

TEST(FamilyTables, Brick)
{
    ktest::check_family_tables(brick::brick_viewer());
}

TEST(FamilyTables, Tetrahedron)
{
    ktest::check_family_tables(tetra::tetra_viewer());
}

TEST(FamilyTables, Wedge)
{
    ktest::check_family_tables(wedge::wedge_viewer());
}

}   // namespace
