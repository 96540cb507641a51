// The brick viewer's mesh window drawing, in a real window: what the display
// callback sends (feedback mode) and what it paints (pixels).
#include <cmath>

#include "brick/brick_gr/brick_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "tests/solid/brick_fixture.h"
#include "tests/support/gl_harness.h"

using brick_test::kCubeData;
using brick_test::kCubePost;
using ktest::FbPrimitive;
using ktest::PrimType;

namespace {

// The mesh drawn primitive by primitive, as the feedback checks count
// them; the drawing from arrays is checked against it pixel for pixel below.
class MeshDraw : public ktest::MeshWindowTest {
protected:
    // Reads the model as the viewer does, then sets the window up as the
    // start-up does.
    void load(bool data, bool post)
    {
        if (data) dir.write("cube", kCubeData);
        if (post) dir.write("cube.obr", kCubePost);
        brick_test::load(dir, data ? "cube\n" : "cube.obr\n");
        open_mesh();
        if (input_flag) {
            DispList = glGenLists(1);
            brdisp_vectors0(DispList, bc, coord0);
            ForceList = glGenLists(1);
            brforce_vectors0(ForceList, bc, coord0, force_vec);
        }
    }

    std::vector<FbPrimitive> frame()
    {
        return ktest::feedback([] { brMeshDisplay(); });
    }

    // The colour the unlit drawing gives a vertex of band b.
    static bool is_band(const ktest::FbVertex& v, int b)
    {
        return std::fabs(v.r - MeshColor[b][0]) < 1e-3 && std::fabs(v.g - MeshColor[b][1]) < 1e-3 &&
               std::fabs(v.b - MeshColor[b][2]) < 1e-3;
    }
};

TEST_F(MeshDraw, OneBrickDeformedUnlit)
{
    load(true, true);
    color_choice = 10;   // stress xx: -10 at node 0, 30 at node 6
    const auto prims = frame();
    // Faces seen from the front: the back faces are still sent (no culling).
    EXPECT_EQ(ktest::only(prims, PrimType::Polygon).size(), 12u);
    // Six outline loops of four segments.
    EXPECT_EQ(ktest::lines(prims).size(), 24u);
    int band7 = 0, band0 = 0;
    for (const FbPrimitive& p : ktest::only(prims, PrimType::Polygon))
        for (const auto& v : p.v) {
            EXPECT_FLOAT_EQ(v.a, 1.0f);
            band7 += is_band(v, 7);
            band0 += is_band(v, 0);
        }
    // Node 6 is a corner of three faces, two triangles each that hold it: 5 of them
    // (triangle table), node 0 likewise.
    EXPECT_GT(band7, 0);
    EXPECT_GT(band0, 0);
    for (const FbPrimitive& l : ktest::lines(prims))
        for (const auto& v : l.v) EXPECT_TRUE(v.r == 0 && v.g == 0 && v.b == 0) << "outlines are black";
}

TEST_F(MeshDraw, BothPassesAndTheInputColour)
{
    load(true, true);
    color_choice = 10;
    Before_flag = 1;
    input_color_flag = 1;
    Transparent_flag = 1;
    const auto prims = frame();
    const auto polys = ktest::only(prims, PrimType::Polygon);
    ASSERT_EQ(polys.size(), 24u);
    // The deformed pass first (bands, translucent), then the undeformed one in
    // entry 8, opaque.
    for (int i = 0; i < 12; ++i)
        for (const auto& v : polys[i].v) EXPECT_NEAR(v.a, 0.075f, 1e-6);
    for (int i = 12; i < 24; ++i)
        for (const auto& v : polys[i].v) {
            EXPECT_TRUE(is_band(v, 8));
            EXPECT_FLOAT_EQ(v.a, 1.0f);
        }
    EXPECT_EQ(ktest::lines(prims).size(), 48u);
}

TEST_F(MeshDraw, ChosenElementStaysOpaqueWhenTranslucent)
{
    load(true, true);
    color_choice = 32;
    ele_choice = 0;
    Transparent_flag = 1;
    for (const FbPrimitive& p : ktest::only(frame(), PrimType::Polygon))
        for (const auto& v : p.v) {
            EXPECT_TRUE(is_band(v, 7));
            EXPECT_FLOAT_EQ(v.a, 1.0f);
        }
    ele_choice = 5;   // another element: band 0, translucent
    for (const FbPrimitive& p : ktest::only(frame(), PrimType::Polygon))
        for (const auto& v : p.v) {
            EXPECT_TRUE(is_band(v, 0));
            EXPECT_NEAR(v.a, 0.075f, 1e-6);
        }
}

TEST_F(MeshDraw, PassesFollowTheFiles)
{
    load(true, false);   // data file only
    After_flag = 1;
    Before_flag = 1;
    const auto prims = frame();
    EXPECT_EQ(ktest::only(prims, PrimType::Polygon).size(), 12u);
    EXPECT_EQ(After_flag, 0) << "no deformed mesh without a post file";
    EXPECT_EQ(Before_flag, 1);
}

TEST_F(MeshDraw, WireFrameOutlinesAreBlueUndeformed)
{
    load(true, true);
    Solid_flag = 0;
    After_flag = 0;
    Before_flag = 1;
    const auto prims = frame();
    EXPECT_TRUE(ktest::only(prims, PrimType::Polygon).empty());
    const auto ls = ktest::lines(prims);
    ASSERT_EQ(ls.size(), 24u);
    for (const auto& v : ls[0].v) EXPECT_TRUE(v.r == 0 && v.g == 0 && v.b == 1);
    Outline_flag = 0;
    EXPECT_TRUE(frame().empty()) << "neither faces nor outlines";
}

TEST_F(MeshDraw, CrossSectionHidesWhatLiesBeyond)
{
    load(true, true);
    CrossSection_flag = 1;
    cross_sec_left_right = 0.999;   // just below the brick's largest x
    auto prims = frame();
    EXPECT_TRUE(ktest::only(prims, PrimType::Polygon).empty());
    // Only the plane outlines are left (what of them lies in view).
    EXPECT_GT(ktest::lines(prims).size(), 0u);
    EXPECT_LE(ktest::lines(prims).size(), 12u);
    cross_sec_left_right = 1.0;   // a corner on the plane keeps the element
    prims = frame();
    EXPECT_EQ(ktest::only(prims, PrimType::Polygon).size(), 12u);
}

TEST_F(MeshDraw, ChosenNodeIsAYellowPoint)
{
    load(true, true);
    color_choice = 31;
    node_choice = 6;
    Outline_flag = 0;
    Solid_flag = 0;
    auto points = ktest::only(frame(), PrimType::Point);
    ASSERT_EQ(points.size(), 1u);
    const auto at = ktest::project(coord[18], coord[19], coord[20]);
    EXPECT_NEAR(points[0].v[0].x, at[0], 0.01);
    EXPECT_NEAR(points[0].v[0].y, at[1], 0.01);
    EXPECT_TRUE(points[0].v[0].r == 1 && points[0].v[0].g == 1 && points[0].v[0].b == 0);
    for (int bad : {-1, 8, 1000000}) {
        node_choice = bad;
        EXPECT_TRUE(ktest::only(frame(), PrimType::Point).empty()) << bad;
    }
}

TEST_F(MeshDraw, SymbolsOnBothMeshes)
{
    load(true, true);
    AppliedDisp_flag = 1;
    AppliedForce_flag = 1;
    Before_flag = 1;
    Solid_flag = 0;
    Outline_flag = 0;
    const auto prims = frame();
    // Prescribed: 2 x, 1 y and 4 z lines, and one load line, on each mesh.
    EXPECT_EQ(ktest::lines(prims).size(), 2u * (2 + 1 + 4 + 1));
}

TEST_F(MeshDraw, PixelsUnlitAndLit)
{
    load(true, true);
    color_choice = 32;
    ele_choice = 0;
    brMeshDisplay();
    // The brick fills the middle of the window in band 7 (red); the corners
    // show the grey background.
    EXPECT_EQ(ktest::front_pixel(160, 160), (ktest::RGB{255, 0, 0}));
    EXPECT_EQ(ktest::front_pixel(5, 5), (ktest::RGB{128, 128, 128}));

    Render_flag = 1;
    MeshInit();
    brMeshDisplay();
    const ktest::RGB lit = ktest::front_pixel(160, 160);
    // The face toward the light shows the specular highlight over its red.
    EXPECT_EQ(lit.r, 255);
    EXPECT_GT(lit.g, 100);
    EXPECT_EQ(lit.g, lit.b);
    EXPECT_EQ(ktest::front_pixel(5, 5), (ktest::RGB{128, 128, 128}));
}

}   // namespace
