// The brick viewer's keys, menu and panel mouse with real windows: the
// pop-up menu on the panel, the projection and render keys, the screenshot
// key, loading another model, and which windows each event redraws.
#include <GL/freeglut.h>

#include <array>
#include <memory>

#include "brick/brick_gr/brick_gr.h"
#include "common_gr/panel.h"
#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "tests/solid/brick_fixture.h"
#include "tests/support/gl_harness.h"

namespace {

// Drives the brick viewer's callbacks directly against real mesh and panel windows. The fixture
// sets up the panel's texts and dimensions before opening the windows. A test then makes one
// window current, calls a key, mouse or menu callback, and checks the viewer's global state, the
// GL state of the current context or the redraws that follow.
class ViewerWindowsTest : public ktest::GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        viewer::control_texts_init(brick::brick_viewer());
        ControlDimInit();
        windows = std::make_unique<ktest::ViewerWindows>(brControlDisplay);
        mesh = windows->mesh.get();
        panel = windows->panel.get();
    }
    void TearDown() override { windows.reset(); }
    // Reads from the current context, so the mesh window must be current. OpenGL stores matrices
    // by column: entries 0 and 5 are the x and y scales, and entry 11 is -1 for a perspective
    // matrix but 0 for an orthographic one.
    static std::array<double, 16> projection()
    {
        std::array<double, 16> m{};
        glGetDoublev(GL_PROJECTION_MATRIX, m.data());
        return m;
    }
    std::unique_ptr<ktest::ViewerWindows> windows;
    // Borrowed from windows, which owns both; they dangle once TearDown has reset it.
    ktest::GlWindow *mesh = nullptr, *panel = nullptr;
    ktest::TempDir dir;
};

TEST_F(ViewerWindowsTest, MenuHasItsFiveEntriesOnThePanel)
{
    panel->make_current();
    brMenu();
    const int menu = glutGetMenu();
    EXPECT_NE(menu, 0);
    EXPECT_EQ(glutGet(GLUT_MENU_NUM_ITEMS), 5);
    // Detaching acts on the current window and the current menu, so it comes before the menu is
    // destroyed.
    glutDetachMenu(GLUT_RIGHT_BUTTON);
    glutDestroyMenu(menu);
}

TEST_F(ViewerWindowsTest, MenuEntriesRedrawTheWindowTheyWereUsedIn)
{
    // No model is loaded here, so the node count is set by hand; the 7 typed below lies within 0
    // to 9.
    numnp = 10;
    panel->make_current();
    {
        ktest::ScopedPromptInput in("7\n");
        ktest::capture_stdout([] { brMenuSelect(1); });
    }
    EXPECT_EQ(node_choice, 7);
    EXPECT_TRUE(panel->wait_for_display());
}

TEST_F(ViewerWindowsTest, PanelEventsRedrawBothWindows)
{
    int mesh_draws = 0;
    // A counter replaces the mesh drawing, so this test needs no model.
    mesh->set_display([&] { ++mesh_draws; });
    panel->make_current();
    // The panel may already have been drawn, so only displays beyond this count prove a redraw.
    const int panel_before = panel->display_count();
    // Left button, pressed. y = 177 falls within text row 11, whose baseline at nominal size is 15
    // * 11 + 20 = 185 pixels from the top.
    brControlMouse(0, 0, 80, 15 * 11 + 12);   // +x of Angle x
    EXPECT_EQ(xAngle, 5.0);
    EXPECT_TRUE(ktest::pump_until([&] { return mesh_draws > 0 && panel->display_count() > panel_before; }));
}

TEST_F(ViewerWindowsTest, KeysRedrawTheMeshWindow)
{
    mesh->make_current();
    brMeshKeys('x', 0, 0);
    EXPECT_TRUE(mesh->wait_for_display());
}

TEST_F(ViewerWindowsTest, ProjectionKeysUseTheWindowSize)
{
    mesh->make_current();
    // The box is 4 wide and 2 high; the copies ending in 0 are what key v goes back to.
    ortho_left0 = ortho_left = -2;
    ortho_right0 = ortho_right = 2;
    ortho_bottom0 = ortho_bottom = -1;
    ortho_top0 = ortho_top = 1;
    near = -10;
    // Zeroed so that the 320s below can only come from the key asking the window for its size.
    mesh_width = mesh_height = 0;

    brMeshKeys('p', 0, 0);   // orthographic: the box as it stands
    EXPECT_EQ(mesh_width, 320);
    EXPECT_EQ(mesh_height, 320);
    EXPECT_NEAR(projection()[0], 2.0 / 4.0, 1e-6);
    EXPECT_NEAR(projection()[5], 2.0 / 2.0, 1e-6);

    brMeshKeys('i', 0, 0);   // zoom in: the box shrinks by 0.9 and applies at once
    EXPECT_NEAR(projection()[0], 2.0 / 3.6, 1e-6);
    brMeshKeys('o', 0, 0);
    // Zooming out does not undo zooming in: 4 * 0.9 * 1.1 = 3.96, not 4.
    EXPECT_NEAR(projection()[0], 2.0 / (3.6 * 1.1), 1e-6);
    brMeshKeys('v', 0, 0);   // the start box again
    EXPECT_NEAR(projection()[0], 2.0 / 4.0, 1e-6);

    brMeshKeys('p', 0, 0);   // perspective: a square window gives the frustum (-1, 1, -1, 1, 2)
    // A frustum scales by 2 * near / width, here 2 * 2 / 2 = 2.
    EXPECT_NEAR(projection()[0], 2.0, 1e-6);
    EXPECT_NEAR(projection()[5], 2.0, 1e-6);
    EXPECT_NEAR(projection()[11], -1.0, 1e-6);
}

TEST_F(ViewerWindowsTest, RenderKeyTogglesTheLighting)
{
    mesh->make_current();
    brMeshKeys('r', 0, 0);
    EXPECT_EQ(Render_flag, 1);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    brMeshKeys('r', 0, 0);
    EXPECT_EQ(Render_flag, 0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST_F(ViewerWindowsTest, ScreenshotKeyWritesTheMeshSize)
{
    mesh->make_current();
    glClear(GL_COLOR_BUFFER_BIT);
    // Unequal sides, both unlike the window's 320, show up a swapped or wrongly sourced size.
    mesh_width = 200;
    mesh_height = 100;
    ktest::ScopedChdir cd(dir.path());
    brMeshKeys('y', 0, 0);
    const std::string tga = ktest::read_file(dir.file("Screen.tga"));
    // An 18-byte TGA header and three bytes per pixel: 60018 bytes in all.
    ASSERT_EQ(tga.size(), 18u + 200u * 100u * 3u);
    // The sizes are stored low byte first. The casts matter where char is signed: 200 would
    // otherwise read as -56.
    EXPECT_EQ(static_cast<unsigned char>(tga[12]) + 256 * static_cast<unsigned char>(tga[13]), 200);
    EXPECT_EQ(static_cast<unsigned char>(tga[14]) + 256 * static_cast<unsigned char>(tga[15]), 100);
}

TEST_F(ViewerWindowsTest, KeyHAppliesTheViewFileAndTheProjection)
{
    dir.write("cube", brick_test::kCubeData);
    dir.write("cube.obr", brick_test::kCubePost);
    mesh->make_current();
    brick_test::load(dir, "cube\n");
    ktest::ScopedChdir cd(dir.path());
    // Orthographic, so that the x scale checked below is simply 2 / box width.
    Perspective_flag = 0;
    ortho_left = ortho_right = 0;   // the view file's box comes back
    ktest::capture_stdout([] { brMeshKeys('h', 0, 0); });
    EXPECT_NEAR(projection()[0], 2.0 / (ortho_right - ortho_left), 1e-6);
    EXPECT_GT(ortho_right - ortho_left, 0.0);
    EXPECT_EQ(mesh_width, 320);
}

TEST_F(ViewerWindowsTest, KeyGLoadsAnotherModel)
{
    dir.write("cube", brick_test::kCubeData);
    dir.write("cube.obr", brick_test::kCubePost);
    dir.write("one", brick_test::kCubeData);   // a data file alone
    mesh->make_current();
    brick_test::load(dir, "cube\n");
    // Values that differ from those expected after the load, so the checks below cannot pass on
    // leftovers.
    node_choice = ele_choice = matl_choice = -1;
    amplify_factor = 3.0;
    color_choice = 10;
    ktest::ScopedChdir cd(dir.path());
    ktest::ScopedPromptInput in("one\n");
    const std::string out = ktest::capture_stdout([] { brMeshKeys('g', 0, 0); });
    EXPECT_NE(out.find("There is no post file"), std::string::npos) << out;
    EXPECT_EQ(post_flag, 0);
    EXPECT_EQ(input_flag, 1);
    EXPECT_EQ(node_choice, 0);
    EXPECT_EQ(ele_choice, 0);
    EXPECT_EQ(matl_choice, 0);
    EXPECT_EQ(amplify_factor, 1.0);
    // The closing rule ran on the new state: no deformed mesh, and the data
    // file's stresses keep their colours.
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(input_color_flag, 0);
    EXPECT_NE(AxesList, 0u);
    EXPECT_TRUE(glIsList(AxesList));
}

}   // namespace
