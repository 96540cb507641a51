// The shell viewer's mesh window and control panel in real windows: the
// slabs with their two coloured layers, the chosen top node, a model
// without thickness, the symbols of the prescribed rotations and the
// moments, and the panel's 43 rows with their highlights.
#include <cmath>
#include <cstring>
#include <memory>

#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/panel.h"
#include "shell/shell_gr/shell_gr.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/gl_harness.h"

using ktest::FbPrimitive;
using ktest::FbVertex;
using ktest::PrimType;
using namespace shell_test;

namespace {

bool is_colour(const FbVertex& v, const GLfloat* c)
{
    return std::fabs(v.r - c[0]) < 1e-3 && std::fabs(v.g - c[1]) < 1e-3 && std::fabs(v.b - c[2]) < 1e-3;
}

bool finite(const FbVertex& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class ShellDraw : public ktest::MeshWindowTest {
protected:
    void load(const std::string& data, const std::string& post)
    {
        dir.write("patch", data);
        dir.write("patch.osh", post);
        shell_test::load(dir, "patch\n");
        arrow_tails(false);
        open_mesh();
    }
    std::vector<FbPrimitive> frame()
    {
        return ktest::feedback([] { shMeshDisplay(); });
    }
};

TEST_F(ShellDraw, SlabsWithTwoLayers)
{
    load(kPatchData, kPatchPost);
    color_choice = 10;   // stress xx: node 4 the largest, its top node 10 the smallest
    auto polys = ktest::only(frame(), PrimType::Polygon);
    // Twelve triangles and six loops of four segments per slab.
    ASSERT_EQ(polys.size(), 24u);
    // Element 0 is nodes 0 1 4 3: triangle 0 (corners 1, 0, 2) ends at node 4,
    // triangle 10 (corners 5, 6, 4) has node 4's top point second.
    EXPECT_TRUE(is_colour(polys[0].v[2], MeshColor[7]));
    EXPECT_TRUE(is_colour(polys[10].v[1], MeshColor[0]));
    // A displacement colours both layers alike: node 4 and its top point.
    color_choice = 19;
    polys = ktest::only(frame(), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 24u);
    EXPECT_TRUE(is_colour(polys[0].v[2], MeshColor[U_color[5 * 4]]));
    EXPECT_TRUE(is_colour(polys[10].v[1], MeshColor[U_color[5 * 4]]));
    EXPECT_EQ(ktest::lines(frame()).size(), 48u);
}

TEST_F(ShellDraw, CrossSectionTestsTheTopPointsToo)
{
    load(kPatchData, kPatchPost);
    CrossSection_flag = 1;
    // Between the bottom surface (z = 0) and the top one (z = 0.1): every
    // slab has corners beyond the plane.
    cross_sec_in_out = 0.05;
    EXPECT_TRUE(ktest::only(frame(), PrimType::Polygon).empty());
    // On the top surface: drawn.
    cross_sec_in_out = 0.1;
    EXPECT_EQ(ktest::only(frame(), PrimType::Polygon).size(), 24u);
    // Element 1's top corners lie at x = 2.02: a plane at x = 2.01 hides it alone.
    cross_sec_left_right = 2.01;
    EXPECT_EQ(ktest::only(frame(), PrimType::Polygon).size(), 12u);
}

TEST_F(ShellDraw, ChosenTopNodeIsAYellowPoint)
{
    load(kPatchData, kPatchPost);
    color_choice = 31;
    Solid_flag = Outline_flag = 0;
    node_choice = numnp + 2;
    const auto points = ktest::only(frame(), PrimType::Point);
    ASSERT_EQ(points.size(), 1u);
    const double* p = coord + 3 * node_choice;
    const auto at = ktest::project(p[0], p[1], p[2]);
    EXPECT_NEAR(points[0].v[0].x, at[0], 0.01);
    EXPECT_NEAR(points[0].v[0].y, at[1], 0.01);
    EXPECT_TRUE(is_colour(points[0].v[0], yellow));
    for (int bad : {-1, 2 * numnp}) {
        node_choice = bad;
        EXPECT_TRUE(ktest::only(frame(), PrimType::Point).empty()) << bad;
    }
}

TEST_F(ShellDraw, WithoutThicknessEveryVertexIsFinite)
{
    load(without_thickness(kPatchData), without_thickness(kPatchPost));
    Before_flag = 1;
    AppliedDisp_flag = AppliedForce_flag = 1;
    for (int lit = 0; lit < 2; ++lit) {
        Render_flag = lit;
        MeshInit();
        for (int step = 0; step < 2; ++step) {
            const auto prims = frame();
            EXPECT_EQ(ktest::only(prims, PrimType::Polygon).size(), 48u);
            for (const FbPrimitive& p : prims)
                for (const FbVertex& v : p.v) EXPECT_TRUE(finite(v));
            shMeshKeys('.', 0, 0);
        }
    }
}

TEST_F(ShellDraw, RotationAndMomentSymbols)
{
    load(kPatchData, kPatchPost);
    // Window coordinates equal the model's x and y, shifted by 100 pixels.
    ktest::pixel_projection();
    glTranslatef(100, 100, 0);
    const double h = 0.5 * AxisLength_max;
    auto prims = ktest::feedback([] { shdisp_vectors(bc, coord0); });
    // Lines: x at nodes 0 and 3, y at 0, z at 0 and 3; the phi y triangle of node 0.
    const auto ls = ktest::lines(prims);
    ASSERT_EQ(ls.size(), 5u + 3u);
    const FbPrimitive& side = ls[5];   // P to A
    EXPECT_TRUE(is_colour(side.v[0], grey));
    EXPECT_NEAR(side.v[0].x, 100.0, 1e-4);
    EXPECT_NEAR(side.v[1].x, 100 - h, 1e-4);
    EXPECT_NEAR(side.v[1].y, 100 - h, 1e-4);
    EXPECT_NEAR(ls[6].v[1].x, 100 + h, 1e-4);   // A to B
    EXPECT_NEAR(ls[6].v[1].y, 100 - h, 1e-4);
    // A blue point per entry of the five lists: 2 + 1 + 2 + 0 + 1.
    const auto points = ktest::only(prims, PrimType::Point);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_TRUE(is_colour(points[0].v[0], blue));

    // Node 2 has a force alone, node 5 a force and a moment (0, 2): a line
    // each, then the wedge of node 5 toward -y, and two red points. The end
    // points on the undeformed mesh, as for the compiled list.
    arrow_tails(true);
    prims = ktest::feedback([] { shforce_vectors(bc, coord0, force_vec); });
    const auto fl = ktest::lines(prims);
    ASSERT_EQ(fl.size(), 2u + 3u);
    EXPECT_TRUE(is_colour(fl[0].v[0], white));
    EXPECT_TRUE(is_colour(fl[2].v[0], black));
    // P = (2, 1) and the tip T = (2, 1 - 2 AxisLength_max): dx = 0, so
    // a = 0 and b = 0.2 dy; A = (Tx + b, Ty), B = (Tx - b, Ty).
    const double Ty = 1.0 - 2 * AxisLength_max, b = 0.2 * (Ty - 1.0);
    EXPECT_NEAR(fl[2].v[0].x, 102.0, 1e-4);
    EXPECT_NEAR(fl[2].v[0].y, 101.0, 1e-4);
    EXPECT_NEAR(fl[2].v[1].x, 102.0 + b, 1e-4);
    EXPECT_NEAR(fl[2].v[1].y, 100 + Ty, 1e-4);
    EXPECT_NEAR(fl[3].v[1].x, 102.0 - b, 1e-4);
    EXPECT_NEAR(fl[3].v[1].y, 100 + Ty, 1e-4);
    EXPECT_EQ(ktest::only(prims, PrimType::Point).size(), 2u);

    // The compiled lists draw the same (drawn, as feedback may lose points
    // after lines in a list).
    DispList = glGenLists(1);
    shdisp_vectors0(DispList, bc, coord0);
    ForceList = glGenLists(1);
    shforce_vectors0(ForceList, bc, coord0, force_vec);
    EXPECT_EQ(ktest::lines(ktest::feedback([] { glCallList(DispList); })).size(), 8u);
    EXPECT_EQ(ktest::lines(ktest::feedback([] { glCallList(ForceList); })).size(), 5u);
}

class ShellPanel : public ktest::GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        viewer::control_texts_init(shell_viewer());
        ControlDimInit();
        ktest::WindowOptions o = ktest::control_window_options();
        o.display = shControlDisplay;
        o.reshape = ControlReshape;
        win = std::make_unique<ktest::GlWindow>(o);
    }
    // The yellow and white glyph pixels of text row r, in its left cell and
    // in the rest of the row (a margin after the left cell keeps its last
    // stroke out of the right one).
    void count(int row, int* yellow, int* white)
    {
        const int split = static_cast<int>(std::strlen(ControlText[2 * row]) * 104.76 * 0.1) + 3;
        win->display();
        const int base = 700 - (15 * row + 20);
        const int width = 165;
        const auto px = ktest::read_region(0, base, width, 11, GL_FRONT);
        yellow[0] = yellow[1] = white[0] = white[1] = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < width; ++x) {
                const ktest::RGB p = px[static_cast<std::size_t>(y) * width + x];
                yellow[x >= split] += p == ktest::RGB{255, 255, 0};
                white[x >= split] += p == ktest::RGB{255, 255, 255};
            }
    }
    std::unique_ptr<ktest::GlWindow> win;
};

TEST_F(ShellPanel, FortyThreeRowsAndTheirHighlights)
{
    // Row 42 is the last that draws; nothing below it but the box lines.
    int yellow[2], white[2];
    count(42, yellow, white);
    EXPECT_GT(white[0], 0);
    count(43, yellow, white);
    EXPECT_EQ(white[0] + white[1], 0);

    struct Case {
        int row;
        int* flag;   // set with Color_flag[row]
        bool left;   // the left cell lights, else the right one
    };
    const Case cases[] = {{40, &disp_flag, true},   {40, &angle_flag, false},  {41, &angle_flag, false},
                          {29, &stress_flag, true}, {37, &strain_flag, false}, {23, nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        std::memset(Color_flag, 0, sizeof Color_flag);
        disp_flag = angle_flag = stress_flag = strain_flag = 0;
        Color_flag[c.row] = 1;
        if (c.flag) *c.flag = 1;
        count(c.row, yellow, white);
        EXPECT_GT(yellow[c.left ? 0 : 1], 0);
        EXPECT_EQ(yellow[c.left ? 1 : 0], 0);
    }
    // Row 26, the amplification, never lights.
    std::memset(Color_flag, 0, sizeof Color_flag);
    Color_flag[26] = 1;
    count(26, yellow, white);
    EXPECT_EQ(yellow[0] + yellow[1], 0);
}

}   // namespace
