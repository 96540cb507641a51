// The shell's slabs drawn from arrays leave out the side faces two drawn
// slabs share, and give the picture of every face: the sample strip, a
// 4 x 2 grid of slabs, shows 56 of its 96 triangles.
#include <memory>

#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "shell/shell_gr/shell_gr.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gl_draw_compare.h"

namespace {

class ShellVisibleFaces : public ktest::GlTest {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        if (HasFatalFailure()) return;
        win = std::make_unique<ktest::GlWindow>(ktest::mesh_window_options());
        for (const char* f : {"strip", "strip.osh"})
            dir.write(f, ktest::read_file(std::string(KORVAT_SOURCE_DIR) + "/examples/" + f));
        const std::string out = shell_test::load(dir, "strip\n");
        ASSERT_EQ(out.find("Problems"), std::string::npos) << out;
        win->make_current();
        xAngle = -50;
        yAngle = 20;
        zAngle = 15;
        color_choice = 10;
    }
    void TearDown() override { viewer::exact_drawing = false; }

    ktest::TempDir dir;
    std::unique_ptr<ktest::GlWindow> win;
};

TEST_F(ShellVisibleFaces, SharedSidesAreLeftOut)
{
    EXPECT_EQ(ktest::mesh_triangles(shMeshDisplay, true), 8 * 12);
    // Ten inner sides, each of two slabs: 20 faces, 40 triangles.
    EXPECT_EQ(ktest::mesh_triangles(shMeshDisplay, false), 96 - 40);
    // The cross-section hides the slabs beyond x = 2: the 2 x 2 left have
    // four inner sides.
    CrossSection_flag = 1;
    cross_sec_left_right = 2.01 / coord_rescale;
    EXPECT_EQ(ktest::mesh_triangles(shMeshDisplay, false), 4 * 12 - 16);
}

TEST_F(ShellVisibleFaces, SamePictureAsEveryFace)
{
    const std::vector<ktest::DrawMode> modes = {
        {"stress", [] {}},
        {"lit", [] { Render_flag = 1; }},
        {"both meshes, lit", [] { Before_flag = 1; }},
        {"both meshes", [] { Render_flag = 0; }},
        {"cross-section",
         [] {
             CrossSection_flag = 1;
             cross_sec_left_right = 2.01 / coord_rescale;
         }},
        {"faces only",
         [] {
             CrossSection_flag = 0;
             Before_flag = 0;
             Outline_flag = 0;
         }},
    };
    ktest::expect_pictures_of_every_face(shMeshDisplay, modes);
}

}   // namespace
