// The truss viewer with its two windows: loading another model (key g),
// with its display lists and arrow tails, and the control panel drawn.
#include <GL/freeglut.h>

#include <memory>

#include "common_gr/common_gr.h"
#include "common_gr/panel.h"
#include "tests/support/gl_harness.h"
#include "tests/truss/truss_fixture.h"

using namespace truss_test;

namespace {

class TrussWindows : public ktest::GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        viewer::control_texts_init(truss_viewer());
        ControlDimInit();
        ktest::WindowOptions m = ktest::mesh_window_options();
        m.reshape = MeshReshape;
        mesh = std::make_unique<ktest::GlWindow>(m);
        ktest::WindowOptions c = ktest::control_window_options();
        c.display = tsControlDisplay;
        c.reshape = ControlReshape;
        panel = std::make_unique<ktest::GlWindow>(c);
        MeshWindow = mesh->id();
        ControlWindow = panel->id();
    }
    void TearDown() override
    {
        panel.reset();
        mesh.reset();
    }
    // Key g with the answers given; its output.
    std::string reload(const std::string& answers)
    {
        mesh->make_current();
        ktest::ScopedChdir cd(dir.path());
        ktest::ScopedPromptInput in(answers);
        return ktest::capture_stdout([] { tsMeshKeys('g', 0, 0); });
    }
    std::unique_ptr<ktest::GlWindow> mesh, panel;
    ktest::TempDir dir;
};

TEST_F(TrussWindows, KeyGLoadsAnotherModel)
{
    dir.write("tri", kTriangleData);
    dir.write("tri.ots", kTrianglePost);
    dir.write("post.ots", kTrianglePost);   // a post file alone
    mesh->make_current();
    truss_test::load(dir, "tri\n");
    node_choice = ele_choice = matl_choice = -1;
    amplify_factor = 3.0;

    std::string out = reload("tri\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(amplify_factor, 1.0);
    EXPECT_EQ(node_choice, 0);
    EXPECT_EQ(ele_choice, 0);
    EXPECT_EQ(matl_choice, 0);
    EXPECT_TRUE(glIsList(AxesList));
    EXPECT_TRUE(glIsList(DispList));
    EXPECT_TRUE(glIsList(ForceList));
    // The arrow tails end on the deformed model: node 2 less the offset.
    EXPECT_NEAR(force_vec[0].y, 2.996 + 0.9, 1e-12);

    // A post file alone: no symbol lists, the undeformed model from it.
    const GLuint disp = DispList;
    out = reload("post.ots\n");
    EXPECT_NE(out.find("There is no input file"), std::string::npos) << out;
    EXPECT_EQ(input_flag, 0);
    EXPECT_FALSE(glIsList(disp));
    EXPECT_EQ(DispList, 0u);
    EXPECT_NEAR(coord0[3 * 2 + 1], 3.0, 1e-12);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
}

TEST_F(TrussWindows, ThePanelDrawsItsThirtyFiveLines)
{
    dir.write("tri", kTriangleData);
    dir.write("tri.ots", kTrianglePost);
    truss_test::load(dir, "tri\n");
    panel->make_current();
    // Displacement y chosen on the blank right cell of line 33.
    tsControlMouse(GLUT_LEFT_BUTTON, 0, 80, 15 * 33 + 12);
    ASSERT_EQ(color_choice, 20);
    std::vector<ktest::FbVertex> yellow, text;
    for (const auto& p : ktest::lines(ktest::feedback([] { tsControlDisplay(); })))
        for (const auto& v : p.v) {
            if (v.x >= 150) continue;   // the caption, the legend and its squares
            (v.r == 1 && v.g == 1 && v.b == 0 ? yellow : text).push_back(v);
        }
    // Of the quantity lines only " Y  " of line 33 is lit: its baseline
    // 700 - 15 * 33 - 20 (line 24, After, is lit too, far above).
    int lit = 0;
    for (const auto& v : yellow) {
        if (v.y > 290) continue;
        ++lit;
        EXPECT_NEAR(v.y, 185, 12);
        EXPECT_LT(v.x, 30);
    }
    EXPECT_GT(lit, 0);
    // Lines 0 to 34: nothing below line 34's baseline (170), and nothing on
    // line 2's (650).
    for (const auto& v : text) {
        EXPECT_GT(v.y, 165);
        EXPECT_FALSE(v.y > 648 && v.y < 662) << v.x << " " << v.y;
    }
}

}   // namespace
