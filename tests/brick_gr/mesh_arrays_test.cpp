// Drawing the mesh from vertex arrays, which leave out every face two drawn
// elements share, gives the picture of drawing every face one primitive at
// a time, in every mode that uses the arrays: the same pixels but for depth
// ties where an inner face meets the surface (see differs_beyond_ties).
#include <functional>

#include "brick/brick_gr/brick_gr.h"
#include "common_gr/color_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/program.h"
#include "common_gr/common_gr.h"
#include "tests/solid/brick_fixture.h"
#include "tests/support/gl_harness.h"

namespace {

// A block of 3 x 2 x 2 bricks with a displacement field and node stresses.
std::string block(bool post)
{
    const int nx = 3, ny = 2, nz = 2;
    auto id = [&](int i, int j, int k) { return (k * (ny + 1) + j) * (nx + 1) + i; };
    const int nn = (nx + 1) * (ny + 1) * (nz + 1), ne = nx * ny * nz;
    std::string s =
        "block\n" + std::to_string(ne) + " " + std::to_string(nn) + " 2 0\nmaterials\n0 1 0.3 1\n1 2 0.3 1\n";
    s += "elements\n";
    int e = 0;
    for (int k = 0; k < nz; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const int c[8] = {id(i, j, k),     id(i + 1, j, k),     id(i + 1, j + 1, k),     id(i, j + 1, k),
                                  id(i, j, k + 1), id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)};
                s += std::to_string(e);
                for (int n : c) s += " " + std::to_string(n);
                s += " " + std::to_string(e % 2) + "\n";
                ++e;
            }
    s += "nodes\n";
    for (int k = 0; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                const double dz = post ? -0.05 * i * k : 0.0;
                s += std::to_string(id(i, j, k)) + " " + std::to_string(i) + " " + std::to_string(j) + " " +
                     std::to_string(k + dz) + "\n";
            }
    s += "x\n0 0\n-1\ny\n0 0\n-1\nz\n";
    if (post)
        for (int n = 0; n < nn; ++n)
            s += std::to_string(n) + " " + std::to_string(-0.05 * (n % (nx + 1)) * (n / 12)) + "\n";
    else
        s += "0 0\n";
    s += "-1\nloads\n" + std::to_string(nn - 1) + " 0 0 -10\n-1\nstress\n";
    for (int n = 0; n < nn; ++n) s += std::to_string(n) + " " + std::to_string(n * 1.5) + " 0 0 0 0 0\n";
    s += "-1\n";
    if (post) s += "principal\n-1\nstrain\n-1\nprincipal strain\n-1\n";
    return s;
}

class MeshArrays : public ktest::GlTest {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        if (HasFatalFailure()) return;
        win = std::make_unique<ktest::GlWindow>(ktest::mesh_window_options());
        dir.write("block", block(false));
        dir.write("block.obr", block(true));
        brick_test::load(dir, "block\n");
        win->make_current();
        xAngle = -35;
        yAngle = 25;
        zAngle = 10;
        in_out += 2.5;   // closer, so the block fills much of the window
    }

    std::vector<ktest::RGB> picture(bool exact)
    {
        viewer::exact_drawing = exact;
        win->make_current();
        MeshInit();
        MeshReshape(320, 320);
        brMeshDisplay();
        viewer::exact_drawing = false;
        return ktest::read_region(0, 0, 320, 320, GL_FRONT);
    }

    void expect_same_picture(const char* what)
    {
        const auto one_by_one = picture(true);
        const auto arrays = picture(false);
        EXPECT_EQ(ktest::differs_beyond_ties(arrays, one_by_one, 320, 320), "") << what;
        int background = 0;
        for (const auto& p : arrays) background += p == ktest::RGB{128, 128, 128};
        EXPECT_LT(background, 320 * 320 * 98 / 100) << what << ": something of the model is in view";
    }

    ktest::TempDir dir;
    std::unique_ptr<ktest::GlWindow> win;
};

TEST_F(MeshArrays, SamePictureInEveryOpaqueMode)
{
    struct Mode {
        const char* name;
        std::function<void()> set;
    };
    const Mode modes[] = {
        {"stress, deformed, unlit", [] { color_choice = 10; }},
        {"stress, lit", [] { Render_flag = 1; }},
        {"both meshes, input colour",
         [] {
             Before_flag = 1;
             input_color_flag = 1;
             Render_flag = 0;
         }},
        {"both meshes lit", [] { Render_flag = 1; }},
        {"wire-frame",
         [] {
             Solid_flag = 0;
             Render_flag = 0;
         }},
        {"wire-frame lit", [] { Render_flag = 1; }},
        {"material",
         [] {
             Solid_flag = 1;
             Render_flag = 0;
             color_choice = 30;
             matl_choice = 1;
         }},
        {"element, lit",
         [] {
             color_choice = 32;
             ele_choice = 4;
             Render_flag = 1;
         }},
        {"cross-section",
         [] {
             CrossSection_flag = 1;
             cross_sec_left_right = 2.0;
             Render_flag = 0;
             color_choice = 19;
         }},
        {"cross-section, both meshes, lit",
         [] {
             cross_sec_up_down = 1.0;
             Before_flag = 1;
             Render_flag = 1;
         }},
        {"faces only",
         [] {
             CrossSection_flag = 0;
             Before_flag = 0;
             Render_flag = 0;
             Outline_flag = 0;
         }},
        // Near enough that the near plane cuts the block: its inside shows.
        {"cut by the near plane",
         [] {
             Outline_flag = 1;
             in_out += 2.5;
         }},
        {"cut by the near plane, lit", [] { Render_flag = 1; }},
    };
    for (const Mode& m : modes) {
        m.set();
        expect_same_picture(m.name);
    }
}

TEST_F(MeshArrays, ArraysFollowEveryChange)
{
    color_choice = 10;
    const auto first = picture(false);
    // A new amplification moves the deformed mesh: the next frame shows it.
    amplify_factor = 10;
    for (int i = 0; i < 3 * numnp; ++i) coord[i] = coord0[i] + amplify_factor * U[i];
    brnormal_vectors(connecter, coord, brick::norm);
    const auto moved = picture(false);
    EXPECT_NE(moved, first);
    EXPECT_EQ(ktest::differs_beyond_ties(moved, picture(true), 320, 320), "");
    // Another choice of colour.
    color_choice = 19;
    EXPECT_EQ(ktest::differs_beyond_ties(picture(false), picture(true), 320, 320), "");
    // The cross-section moves: the faces of the new cut show.
    CrossSection_flag = 1;
    cross_sec_left_right = 2.0;
    const auto cut = picture(false);
    EXPECT_EQ(ktest::differs_beyond_ties(cut, picture(true), 320, 320), "");
    cross_sec_left_right = 1.0;
    const auto cut_again = picture(false);
    EXPECT_NE(cut_again, cut);
    EXPECT_EQ(ktest::differs_beyond_ties(cut_again, picture(true), 320, 320), "");
}

// The sample block (64 bricks, both files), seen from many sides, lit and
// unlit, amplified, with both meshes, faces or outlines: the arrays give the
// one-by-one picture everywhere. (Amplified until its elements fold over,
// a mesh turns inner faces outwards, and those are left out: the
// amplifications stay below that.)
class MeshArraysSample : public ktest::GlTest {};

TEST_F(MeshArraysSample, SamePictureOfTheSampleBlockFromEverySide)
{
    auto win = std::make_unique<ktest::GlWindow>(ktest::mesh_window_options());
    ktest::TempDir dir;
    for (const char* f : {"block", "block.obr"})
        dir.write(f, ktest::read_file(std::string(KORVAT_SOURCE_DIR) + "/examples/" + f));
    brick_test::load(dir, "block\n");
    win->make_current();
    auto picture = [&](bool exact) {
        viewer::exact_drawing = exact;
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();   // the light is placed through the identity, as at start-up
        MeshInit();
        MeshReshape(320, 320);
        brMeshDisplay();
        viewer::exact_drawing = false;
        return ktest::read_region(0, 0, 320, 320, GL_FRONT);
    };
    const int codes[3] = {10, 19, 30};
    for (int t = 0; t < 24; ++t) {
        xAngle = (t * 47) % 360;
        yAngle = (t * 83) % 360;
        zAngle = (t * 29) % 360;
        Perspective_flag = t % 3 != 0;
        Render_flag = t % 2;
        Solid_flag = (t / 2) % 3 != 0;
        Before_flag = (t / 3) % 2;
        input_color_flag = (t / 4) % 2;
        color_choice = codes[t % 3];
        matl_choice = 1;
        amplify_factor = 1 + (t % 4) * 0.1 * amplify_step0;
        for (int i = 0; i < 3 * numnp; ++i) coord[i] = coord0[i] + amplify_factor * U[i];
        brnormal_vectors(connecter, coord, brick::norm);
        const auto one_by_one = picture(true);
        const auto arrays = picture(false);
        EXPECT_EQ(ktest::differs_beyond_ties(arrays, one_by_one, 320, 320), "")
            << "view " << t << ": lit " << Render_flag << ", faces " << Solid_flag << ", both meshes " << Before_flag
            << ", amplified " << amplify_factor;
    }
}

// A reload lets go of what the old model's frames kept (its vertices in GL,
// its faces and segments) before it takes the new model's memory, and the
// first frame after it builds them anew.
namespace reload_order {

bool kept_when_memory_taken = true;
viewer::Model model;

int memory(bool reload)
{
    kept_when_memory_taken = viewer::mesh_arrays_kept();
    return brick::brick_model().memory(reload);
}

}   // namespace reload_order

TEST_F(MeshArrays, ReloadLetsGoOfTheOldArraysFirst)
{
    for (const int wire : {0, 1}) {
        Solid_flag = 1 - wire;
        Outline_flag = 1;
        brMeshDisplay();
        ASSERT_TRUE(viewer::mesh_arrays_kept());
        reload_order::model = brick::brick_model();
        reload_order::model.memory = reload_order::memory;
        viewer::Viewer v = brick::brick_viewer();
        v.model = []() -> const viewer::Model& { return reload_order::model; };
        reload_order::kept_when_memory_taken = true;
        {
            ktest::ScopedChdir cd(dir.path());
            ktest::ScopedPromptInput in("block\n");
            ktest::capture_stdout([&] { viewer::reload(v); });
        }
        EXPECT_FALSE(reload_order::kept_when_memory_taken) << (wire ? "wire-frame" : "faces");
        brMeshDisplay();
        EXPECT_TRUE(viewer::mesh_arrays_kept());
        EXPECT_EQ(ktest::differs_beyond_ties(picture(false), picture(true), 320, 320), "");
    }
}

// The vertices kept in one window's GL are not drawn in another's: a new
// mesh window (the same state, nothing else changed) builds them anew.
TEST_F(MeshArrays, NewWindowBuildsItsOwnBuffer)
{
    const std::vector<ktest::RGB> before = picture(false);
    win.reset();
    win = std::make_unique<ktest::GlWindow>(ktest::mesh_window_options());
    EXPECT_EQ(ktest::differs_beyond_ties(picture(false), before, 320, 320, 0), "");
}

}   // namespace
