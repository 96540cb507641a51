// The truss viewer's mesh window drawing, in a real window: every bar one
// segment coloured at its two ends (feedback mode), and what it paints.
#include <cmath>
#include <memory>

#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "tests/support/gl_harness.h"
#include "tests/truss/truss_fixture.h"

using ktest::FbPrimitive;
using ktest::FbVertex;
using ktest::PrimType;
using namespace truss_test;

namespace {

class TrussDraw : public ktest::MeshWindowTest {
protected:
    TrussDraw() : MeshWindowTest(false) {}

    // The triangle read as the viewer reads it, and the window set up as the
    // start-up sets it.
    void load(bool data, bool post)
    {
        if (data) dir.write("tri", kTriangleData);
        if (post) dir.write("tri.ots", kTrianglePost);
        truss_test::load(dir, data ? "tri\n" : "tri.ots\n");
        open_mesh();
        if (input_flag) {
            DispList = glGenLists(1);
            tsdisp_vectors0(DispList, bc, coord0);
            truss_model().arrow_tails(true);
            ForceList = glGenLists(1);
            tsforce_vectors0(ForceList, bc, coord0, force_vec);
        }
        if (post_flag) truss_model().arrow_tails(false);
    }

    static std::vector<FbPrimitive> frame()
    {
        return ktest::feedback([] { tsMeshDisplay(); });
    }

    static bool is_band(const FbVertex& v, int b)
    {
        return std::fabs(v.r - MeshColor[b][0]) < 1e-3 && std::fabs(v.g - MeshColor[b][1]) < 1e-3 &&
               std::fabs(v.b - MeshColor[b][2]) < 1e-3;
    }
    // The band of each end of every segment drawn, in drawing order.
    static std::vector<std::array<int, 2>> bands(const std::vector<FbPrimitive>& prims)
    {
        std::vector<std::array<int, 2>> out;
        for (const FbPrimitive& p : ktest::lines(prims)) {
            std::array<int, 2> b = {-1, -1};
            for (int k = 0; k < 2; ++k)
                for (int c = 0; c < 13; ++c)
                    if (is_band(p.v[k], c)) {
                        b[k] = c;
                        break;
                    }
            out.push_back(b);
        }
        return out;
    }
};

using Bands = std::vector<std::array<int, 2>>;

TEST_F(TrussDraw, ColoursPerElementAndPerEnd)
{
    load(true, true);
    struct Case {
        int code;
        Bands bands;   // bars 0 (nodes 0-1), 1 (1-2), 2 (2-0)
    };
    const Case cases[] = {
        {10, {{7, 7}, {0, 0}, {0, 0}}},   // stress: one band along each bar
        {1, {{7, 7}, {0, 0}, {0, 0}}},   // strain likewise
        {19, {{0, 7}, {7, 3}, {3, 0}}},   // Ux of each end's node: 0, 0.002, 0.001
        {20, {{7, 7}, {7, 0}, {0, 7}}},   // Uy: 0, 0, -0.004
        {21, {{0, 0}, {0, 0}, {0, 0}}},   // Uz: all 0
        {30, {{7, 7}, {7, 7}, {7, 7}}},   // material 0: every bar
        {32, {{0, 0}, {7, 7}, {0, 0}}},   // element 1
        {31, {{0, 0}, {0, 0}, {0, 0}}},   // node: band 0 and a point
        {5, {{0, 0}, {0, 0}, {0, 0}}},   // no truss code: band 0
        {99, {{0, 0}, {0, 0}, {0, 0}}},
    };
    matl_choice = 0;
    ele_choice = 1;
    node_choice = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        const auto prims = frame();
        EXPECT_EQ(bands(prims), c.bands);
        // Lines only: no faces, whatever Solid_flag says.
        EXPECT_TRUE(ktest::only(prims, PrimType::Polygon).empty());
        EXPECT_EQ(ktest::only(prims, PrimType::Point).size(), c.code == 31 ? 1u : 0u);
    }
}

TEST_F(TrussDraw, TheSegmentsEndOnTheNodes)
{
    load(true, true);
    const auto ls = ktest::lines(frame());
    ASSERT_EQ(ls.size(), 3u);
    const int ends[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int e = 0; e < 3; ++e)
        for (int k = 0; k < 2; ++k) {
            const double* p = coord + 3 * ends[e][k];
            const auto at = ktest::project(p[0], p[1], p[2]);
            EXPECT_NEAR(ls[e].v[k].x, at[0], 0.01) << e << k;
            EXPECT_NEAR(ls[e].v[k].y, at[1], 0.01) << e << k;
        }
}

TEST_F(TrussDraw, BothModelsTheUndeformedInTheInputColour)
{
    load(true, true);
    color_choice = 10;
    Before_flag = 1;
    input_color_flag = 1;
    // Per bar the deformed pass, then the undeformed one in entry 8.
    EXPECT_EQ(bands(frame()), (Bands{{7, 7}, {8, 8}, {0, 0}, {8, 8}, {0, 0}, {8, 8}}));
    input_color_flag = 0;
    EXPECT_EQ(bands(frame()), (Bands{{7, 7}, {7, 7}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(TrussDraw, PassesFollowTheFiles)
{
    load(true, false);
    After_flag = Before_flag = 1;
    EXPECT_EQ(ktest::lines(frame()).size(), 3u);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);
}

TEST_F(TrussDraw, CrossSectionHidesBarsWithAnEndBeyond)
{
    load(true, true);
    color_choice = 10;
    CrossSection_flag = 1;
    cross_sec_up_down = cross_sec_in_out = 100;
    // Node 2 lies at x 2.001 on the deformed model: on the plane it keeps bar
    // 2; node 1 beyond it takes bars 0 and 1 away.
    cross_sec_left_right = 2.001;
    auto drawn = bands(frame());
    // The three plane outlines are lines too (white); the one bar left is blue.
    int bars = 0;
    for (const auto& b : drawn) bars += b[0] == 0;
    EXPECT_EQ(bars, 1);
    cross_sec_left_right = 2.0;
    drawn = bands(frame());
    bars = 0;
    for (const auto& b : drawn) bars += b[0] == 0 || b[0] == 7;
    EXPECT_EQ(bars, 0);
}

TEST_F(TrussDraw, TranslucentBarsButThePickedOne)
{
    load(true, true);
    Transparent_flag = 1;
    color_choice = 32;
    ele_choice = 1;
    const auto ls = ktest::lines(frame());
    ASSERT_EQ(ls.size(), 3u);
    for (int e = 0; e < 3; ++e)
        for (const auto& v : ls[e].v) EXPECT_NEAR(v.a, e == 1 ? 1.0f : 0.075f, 1e-6) << e;
    color_choice = 10;
    for (const auto& l : ktest::lines(frame()))
        for (const auto& v : l.v) EXPECT_NEAR(v.a, 0.075f, 1e-6);
}

TEST_F(TrussDraw, TheChosenNodeIsAYellowPointOnEachModel)
{
    load(true, true);
    color_choice = 31;
    node_choice = 2;
    Before_flag = 1;
    auto points = ktest::only(frame(), PrimType::Point);
    ASSERT_EQ(points.size(), 2u);
    const auto at = ktest::project(coord[6], coord[7], coord[8]);
    EXPECT_NEAR(points[0].v[0].x, at[0], 0.01);
    EXPECT_NEAR(points[0].v[0].y, at[1], 0.01);
    EXPECT_TRUE(points[0].v[0].r == 1 && points[0].v[0].g == 1 && points[0].v[0].b == 0);
    for (int bad : {-1, 3}) {
        node_choice = bad;
        EXPECT_TRUE(ktest::only(frame(), PrimType::Point).empty()) << bad;
    }
}

TEST_F(TrussDraw, SymbolsOnBothModels)
{
    load(true, true);
    AppliedDisp_flag = AppliedForce_flag = 1;
    Before_flag = 1;
    color_choice = 31;
    node_choice = -1;
    // Prescribed: 1 x, 2 y and 3 z lines, and one load line, on each model,
    // besides the three bars of each.
    EXPECT_EQ(ktest::lines(frame()).size(), 2u * (1 + 2 + 3 + 1) + 6u);
}

TEST_F(TrussDraw, TheRenderEntryDrawsTheSameLines)
{
    load(true, true);
    color_choice = 19;
    const auto unlit = ktest::feedback([] { tsmeshdraw(); });
    const auto other = ktest::feedback([] { tsrender(); });
    ASSERT_EQ(unlit.size(), other.size());
    EXPECT_EQ(bands(unlit), bands(other));
}

TEST_F(TrussDraw, PixelsOfTheStressKey)
{
    load(true, true);
    tsMeshKeys('!', 0, 0);
    ASSERT_EQ(color_choice, 10);
    tsMeshDisplay();
    // Bar 0 (the base, 25) in red, bars 1 and 2 (-41.5) in blue, on grey.
    int red = 0, blue = 0, grey = 0, other = 0;
    for (const ktest::RGB& p : ktest::read_region(0, 0, 320, 320, GL_FRONT)) {
        if (p == ktest::RGB{255, 0, 0})
            ++red;
        else if (p == ktest::RGB{0, 0, 255})
            ++blue;
        else if (p == ktest::RGB{128, 128, 128})
            ++grey;
        else
            ++other;
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 2 * red / 3);
    EXPECT_GT(grey, 90000);
    // The base runs along the bottom of the triangle, below its middle.
    const auto a = ktest::project(coord[0], coord[1], coord[2]);
    const auto b = ktest::project(coord[3], coord[4], coord[5]);
    const int mx = static_cast<int>((a[0] + b[0]) / 2), my = static_cast<int>((a[1] + b[1]) / 2);
    bool found = false;
    for (int dy = -2; dy <= 2 && !found; ++dy) found = ktest::front_pixel(mx, my + dy) == (ktest::RGB{255, 0, 0});
    EXPECT_TRUE(found);
}

}   // namespace
