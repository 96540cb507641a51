// The thermal viewer in real windows: the brick's display callback drawing
// with the thermal brmeshdraw and brrender (the temperature and heat Q
// bands, both passes, lit), the brick's symbols on the thermal lists, the
// keys [ and ] and the reload, and the panel's thermal highlight.
#include <GL/freeglut.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "brick/brick2/brick2_gr.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/panel.h"
#include "common_gr/program.h"
#include "tests/support/gl_harness.h"
#include "tests/thermal/thermal_fixture.h"

using ktest::FbPrimitive;
using ktest::PrimType;
using thermal_test::kCubeData;
using thermal_test::kCubePost;

namespace {

class ThermalWindows : public ktest::GlTest {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        if (HasFatalFailure()) return;
        disp_flag = thermal_flag = 0;
        viewer::control_texts_init(thermal_viewer());
        ControlDimInit();
        windows = std::make_unique<ktest::ViewerWindows>(brControlDisplay);
        mesh = windows->mesh.get();
        panel = windows->panel.get();
        // Primitive by primitive, as the feedback checks count them.
        viewer::exact_drawing = true;
    }
    void TearDown() override
    {
        viewer::exact_drawing = false;
        windows.reset();
    }
    // Reads the cube as the viewer does (neither file: the "cube" the test
    // wrote), then sets the mesh window up as the
    // start-up does (its lists and the arrow tails).
    void load(bool data, bool post)
    {
        if (data) dir.write("cube", kCubeData);
        if (post) dir.write("cube.obr", kCubePost);
        thermal_test::load(dir, data || !post ? "cube\n" : "cube.obr\n");
        mesh->make_current();
        MeshInit();
        MeshReshape(320, 320);
        AxesList = glGenLists(1);
        agvMakeAxesList(AxesList);
        viewer::build_symbol_lists(thermal_viewer());
    }
    static std::vector<FbPrimitive> frame()
    {
        return ktest::feedback([] { brMeshDisplay(); });
    }
    static bool is_band(const ktest::FbVertex& v, int b)
    {
        return std::fabs(v.r - MeshColor[b][0]) < 1e-3 && std::fabs(v.g - MeshColor[b][1]) < 1e-3 &&
               std::fabs(v.b - MeshColor[b][2]) < 1e-3;
    }
    // The node a feedback vertex of the deformed cube lies at: its corner of
    // the window box of the cube's eight projected nodes.
    static int node_of(const ktest::FbVertex& v)
    {
        int best = -1;
        double d = 1e30;
        for (int n = 0; n < numnp; ++n) {
            const auto p = ktest::project(coord[3 * n], coord[3 * n + 1], coord[3 * n + 2]);
            const double e = std::hypot(p[0] - v.x, p[1] - v.y) + std::fabs(p[2] - v.z) * 1000;
            if (e < d) {
                d = e;
                best = n;
            }
        }
        return best;
    }
    std::unique_ptr<ktest::ViewerWindows> windows;
    ktest::GlWindow *mesh = nullptr, *panel = nullptr;
    ktest::TempDir dir;
};

TEST_F(ThermalWindows, DisplayCallbackDrawsTheTemperatureBands)
{
    load(true, true);
    br2MeshKeys('[', 0, 0);
    ASSERT_EQ(color_choice, 22);
    mesh->make_current();
    // The feedback needs the view transform the display sets up.
    const auto prims = frame();
    const auto polys = ktest::only(prims, PrimType::Polygon);
    ASSERT_EQ(polys.size(), 12u);   // the deformed pass alone
    glLoadIdentity();
    glTranslatef(static_cast<GLfloat>(left_right), static_cast<GLfloat>(up_down), static_cast<GLfloat>(in_out));
    int checked = 0;
    for (const FbPrimitive& p : polys)
        for (const auto& v : p.v) {
            // The base (100 degrees) in band 7, the top (60) in band 0.
            const int n = node_of(v);
            EXPECT_TRUE(is_band(v, n < 4 ? 7 : 0)) << "node " << n;
            ++checked;
        }
    EXPECT_EQ(checked, 36);
}

TEST_F(ThermalWindows, HeatQAndTheUndeformedMeshInMagenta)
{
    load(true, true);
    br2MeshKeys(']', 0, 0);
    Before_flag = 1;   // both meshes
    mesh->make_current();
    const auto polys = ktest::only(frame(), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 24u);
    int band7 = 0, band0 = 0;
    for (int i = 0; i < 12; ++i)
        for (const auto& v : polys[i].v) {
            band7 += is_band(v, 7);
            band0 += is_band(v, 0);
        }
    EXPECT_GT(band7, 0);
    EXPECT_GT(band0, 0);
    EXPECT_EQ(band7 + band0, 36);   // heat in at the base, out at the top: nothing between
    for (int i = 12; i < 24; ++i)
        for (const auto& v : polys[i].v) EXPECT_TRUE(is_band(v, 8));
}

TEST_F(ThermalWindows, SymbolsOfTheThermalLists)
{
    load(true, true);
    AppliedDisp_flag = AppliedForce_flag = 1;
    Before_flag = 1;
    Solid_flag = Outline_flag = 0;
    mesh->make_current();
    // Prescribed: 2 x, 2 y and 4 z lines, and one load line, on each mesh.
    EXPECT_EQ(ktest::lines(frame()).size(), 2u * (2 + 2 + 4 + 1));
    // The load's tail on the deformed mesh: node 6 less its offset (0, 0, -0.45).
    EXPECT_NEAR(brick::force_vec[0].z, 1.002 + 0.45, 1e-12);
}

TEST_F(ThermalWindows, AModelWithoutLoadsHasNoArrows)
{
    dir.write("cube", thermal_test::replaced(kCubeData, "6 0.0 0.0 -10.0\n-10", "-10"));
    load(false, false);
    ASSERT_EQ(*bc.num_force, 0);
    AppliedDisp_flag = AppliedForce_flag = 1;
    Solid_flag = Outline_flag = 0;
    mesh->make_current();
    // The undeformed mesh alone: its 2 x, 2 y and 4 z lines, no load line.
    EXPECT_EQ(ktest::lines(frame()).size(), 2u + 2 + 4);
    AppliedDisp_flag = 0;
    EXPECT_EQ(ktest::lines(frame()).size(), 0u);
}

TEST_F(ThermalWindows, LitDrawingOfTheTemperature)
{
    load(true, true);
    br2MeshKeys('[', 0, 0);
    mesh->make_current();
    brMeshDisplay();
    const ktest::RGB unlit = ktest::front_pixel(160, 150);
    EXPECT_NE(unlit, (ktest::RGB{128, 128, 128}));
    br2MeshKeys('r', 0, 0);
    mesh->make_current();
    brMeshDisplay();
    const ktest::RGB lit = ktest::front_pixel(160, 150);
    EXPECT_NE(lit, unlit);
    EXPECT_NE(lit, (ktest::RGB{128, 128, 128}));
    EXPECT_EQ(ktest::front_pixel(5, 5), (ktest::RGB{128, 128, 128}));
    // The lit drawing sets a material per corner: the last is band 0 or 7.
    GLfloat diffuse[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_TRUE(std::memcmp(diffuse, MeshColor[0], sizeof diffuse) == 0 ||
                std::memcmp(diffuse, MeshColor[7], sizeof diffuse) == 0);
}

TEST_F(ThermalWindows, KeyGLoadsAnotherModel)
{
    load(true, true);
    dir.write("one", kCubeData);   // a data file alone
    node_choice = -1;
    amplify_factor = 3.0;
    ktest::ScopedChdir cd(dir.path());
    ktest::ScopedPromptInput in("one\n");
    mesh->make_current();
    const std::string out = ktest::capture_stdout([] { br2MeshKeys('g', 0, 0); });
    EXPECT_NE(out.find("brick 2 structural data? \n"), std::string::npos) << out;
    EXPECT_NE(out.find("There is no post file"), std::string::npos) << out;
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(post_flag, 0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);
    EXPECT_EQ(node_choice, 0);
    EXPECT_EQ(amplify_factor, 1.0);
    EXPECT_EQ(coord, coord0);
    EXPECT_DOUBLE_EQ(T[4], 0.0);   // nothing of the old model shows through
    EXPECT_TRUE(glIsList(DispList));
    EXPECT_TRUE(glIsList(ForceList));
    EXPECT_EQ(brick::bc.fix, bc.fix);   // the symbols draw the new lists
}

TEST_F(ThermalWindows, PanelLightsTheThermalCell)
{
    load(true, true);
    panel->make_current();
    // The middle column of row 42: the temperature.
    br2ControlMouse(0, 0, 80, 15 * 42 + 12);
    EXPECT_EQ(color_choice, 22);
    panel->display();
    const int base = 700 - (15 * 42 + 20);
    const int left_end = static_cast<int>(std::strlen(ControlText[2 * 42]) * 104.76 * 0.1);
    const auto pixels = ktest::read_region(0, base, 165, 11, GL_FRONT);
    int yellow_left = 0, yellow_right = 0, white_left = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 165; ++x) {
            const ktest::RGB p = pixels[static_cast<std::size_t>(y) * 165 + x];
            const bool yellow = p == ktest::RGB{255, 255, 0};
            if (x < left_end) {
                yellow_left += yellow;
                white_left += p == ktest::RGB{255, 255, 255};
            } else if (x >= left_end + 3) {
                yellow_right += yellow;
            }
        }
    EXPECT_GT(yellow_right, 0);   // "   T       "
    EXPECT_EQ(yellow_left, 0);   // " X  " stays white
    EXPECT_GT(white_left, 0);
}

}   // namespace
