// The solid families draw, from their arrays, only the faces that are not
// shared by two drawn elements: a block of 2 x 2 x 2 cubes, made of bricks,
// of tetrahedra (six a cube) or of wedges (two a cube), shows its 24 outer
// squares as 48 triangles, and the picture is that of every face.
#include <memory>

#include "brick/brick_gr/brick_gr.h"
#include "brick/brick_gr/brmodel.h"
#include "common/read_sequence.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "tests/brick_gr/solid_block.h"
#include "tests/solid/brick_fixture.h"
#include "tests/support/gl_draw_compare.h"
#include "tetra/tetra_gr/temodel.h"
#include "tetra/tetra_gr/tetra_gr.h"
#include "wedge/wedge_gr/wedge_gr.h"
#include "wedge/wedge_gr/wemodel.h"

namespace {

using namespace solid_block;

struct SolidCase {
    const char* name;
    const viewer::Model& (*model)();
    void (*display)();
    const char* suffix;
    Split split;
    int triangles;   // of every element
};

const SolidCase kSolids[] = {
    {"brick", brick::brick_model, brMeshDisplay, ".obr", brick_cube, 8 * 12},
    {"tetrahedron", tetra::tetra_model, teMeshDisplay, ".ote", tetra_cube, 48 * 4},
    {"wedge", wedge::wedge_model, weMeshDisplay, ".owe", wedge_cube, 16 * 8},
};

class VisibleFaces : public ktest::GlTest, public ::testing::WithParamInterface<SolidCase> {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        if (HasFatalFailure()) return;
        win = std::make_unique<ktest::GlWindow>(ktest::mesh_window_options());
        const SolidCase& c = GetParam();
        write_block(dir, "block", c.suffix, c.split);
        {
            ktest::ScopedChdir cd(dir.path());
            ktest::ScopedPromptInput in("block\n");
            const std::string out = ktest::capture_stdout([&] { viewer::read_model(c.model(), false); });
            ASSERT_EQ(out.find("Problems"), std::string::npos) << out;
        }
        win->make_current();
        xAngle = -35;
        yAngle = 25;
        zAngle = 10;
        color_choice = 10;
    }
    void TearDown() override { viewer::exact_drawing = false; }

    ktest::TempDir dir;
    std::unique_ptr<ktest::GlWindow> win;
};

TEST_P(VisibleFaces, OuterTrianglesOnly)
{
    const SolidCase& c = GetParam();
    EXPECT_EQ(ktest::mesh_triangles(c.display, true), c.triangles);
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 48);
    // Both meshes: each its own outside.
    Before_flag = 1;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 96);
    // A cross-section that hides the cubes of x > 1 leaves a block of 1 x 2 x 2:
    // its cut face shows (two squares of the four, and their wedges' or
    // tetrahedra's triangles).
    Before_flag = 0;
    CrossSection_flag = 1;
    cross_sec_left_right = 1.02 / coord_rescale;
    cross_sec_up_down = cross_sec_in_out = 1e9;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 2 * 16);
    // Wire-frame: no faces, and every outline shows.
    CrossSection_flag = 0;
    Solid_flag = 0;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 0);
    // Translucent faces blend in drawing order: every face is drawn.
    Solid_flag = 1;
    Transparent_flag = 1;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), c.triangles);
}

TEST_P(VisibleFaces, SamePictureAsEveryFace)
{
    const std::vector<ktest::DrawMode> modes = {
        {"stress", [] {}},
        {"lit", [] { Render_flag = 1; }},
        {"both meshes, lit", [] { Before_flag = 1; }},
        {"both meshes, unlit", [] { Render_flag = 0; }},
        {"cross-section",
         [] {
             Before_flag = 0;
             CrossSection_flag = 1;
             cross_sec_left_right = 1.02 / coord_rescale;
         }},
        {"cross-section, lit", [] { Render_flag = 1; }},
        {"faces only",
         [] {
             CrossSection_flag = 0;
             Outline_flag = 0;
         }},
    };
    ktest::expect_pictures_of_every_face(GetParam().display, modes);
}

INSTANTIATE_TEST_SUITE_P(Solid, VisibleFaces, ::testing::ValuesIn(kSolids),
                         [](const ::testing::TestParamInfo<SolidCase>& i) { return std::string(i.param.name); });

}   // namespace
