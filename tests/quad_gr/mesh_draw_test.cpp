// The quadrilateral viewer's mesh window in a real window: what the display
// callback sends (feedback mode) and what it paints (pixels): the two
// triangles and the outline of every element in the plane z = 0, both
// models in one plane, the cross-section planes, the chosen node, the
// symbols with the plane drawn between them, and the lit picture with the
// normal +z.
#include <cmath>
#include <memory>

#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/program.h"
#include "quad/quad_gr/quad_gr.h"
#include "tests/quad/quad_fixture.h"
#include "tests/support/gl_harness.h"

using ktest::FbPrimitive;
using ktest::FbVertex;
using ktest::PrimType;
using quad_test::kPanelData;
using quad_test::kPanelPost;

namespace {

class QuadDraw : public ktest::MeshWindowTest {
protected:
    // Reads the panel as the viewer does, then sets the window up as the
    // start-up does (the symbol lists and the arrow tails).
    void load(bool data = true, bool post = true)
    {
        if (data) dir.write("panel", kPanelData);
        if (post) dir.write("panel.oqd", kPanelPost);
        quad_test::load(dir, data ? "panel\n" : "panel.oqd\n");
        open_mesh();
        viewer::build_symbol_lists(quad_viewer());
    }

    std::vector<FbPrimitive> frame()
    {
        return ktest::feedback([] { qdMeshDisplay(); });
    }

    static bool at(const FbVertex& v, double x, double y) { return ktest::projects_to(v, x, y, 0.0); }
    static bool deformed(const FbVertex& v, int n) { return at(v, coord[2 * n], coord[2 * n + 1]); }
    static bool undeformed(const FbVertex& v, int n) { return at(v, coord0[2 * n], coord0[2 * n + 1]); }
};

TEST_F(QuadDraw, TrianglesAndOutlinesInThePlane)
{
    load();
    xAngle = -60;   // z shows in depth and in y
    yAngle = 20;
    color_choice = 19;
    const auto prims = frame();
    const auto polys = ktest::only(prims, PrimType::Polygon);
    ASSERT_EQ(polys.size(), 4u);
    // Element e's triangles: corners 1, 0, 2, then 3, 2, 0, all at z 0.
    const int order[2][3] = {{1, 0, 2}, {3, 2, 0}};
    for (int e = 0; e < 2; ++e)
        for (int t = 0; t < 2; ++t)
            for (int v = 0; v < 3; ++v)
                EXPECT_TRUE(deformed(polys[2 * e + t].v[v], connecter[4 * e + order[t][v]]))
                    << "element " << e << " triangle " << t << " vertex " << v;
    // One black outline loop of four segments per element, corners 3 2 1 0.
    const auto ls = ktest::lines(prims);
    ASSERT_EQ(ls.size(), 8u);
    EXPECT_TRUE(deformed(ls[0].v[0], connecter[3]));
    EXPECT_TRUE(deformed(ls[0].v[1], connecter[2]));
    for (const auto& l : ls)
        for (const auto& v : l.v) EXPECT_TRUE(v.r == 0 && v.g == 0 && v.b == 0);
    // Displacement x: each corner by its node's band. Element 1's first
    // triangle is nodes 2, 1, 5: node 2 (Ux 0.002, band 7) red, node 5
    // (-0.002, band 0) blue.
    const FbVertex& node2 = polys[2].v[0];
    const FbVertex& node5 = polys[2].v[2];
    EXPECT_NEAR(node2.r, 1.0f, 1e-3);
    EXPECT_NEAR(node2.g, 0.0f, 1e-3);
    EXPECT_NEAR(node5.b, 1.0f, 1e-3);
    EXPECT_NEAR(node5.r, 0.0f, 1e-3);
}

TEST_F(QuadDraw, BothModelsInOnePlane)
{
    load();
    xAngle = -60;
    Before_flag = 1;
    color_choice = 10;
    input_color_flag = 0;
    auto polys = ktest::only(frame(), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 8u);
    // Per element the deformed pass first, then the undeformed one, both
    // at z 0 and in the same colours.
    EXPECT_TRUE(deformed(polys[0].v[0], connecter[1]));
    EXPECT_TRUE(undeformed(polys[2].v[0], connecter[1]));
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(polys[0].v[v].r, polys[2].v[v].r);
        EXPECT_EQ(polys[0].v[v].b, polys[2].v[v].b);
    }
    // Under the input colour rule the undeformed model is colour 8.
    input_color_flag = 1;
    polys = ktest::only(frame(), PrimType::Polygon);
    EXPECT_NEAR(polys[2].v[0].g, MeshColor[8][1], 1e-3);
}

// The z cross-section plane against z 0: below it hides every element of
// both models, on it keeps them all.
TEST_F(QuadDraw, CrossSectionAlongZ)
{
    load();
    Before_flag = 1;
    CrossSection_flag = 1;
    cross_sec_in_out = -0.01;
    EXPECT_EQ(ktest::only(frame(), PrimType::Polygon).size(), 0u);
    cross_sec_in_out = 0.0;
    EXPECT_EQ(ktest::only(frame(), PrimType::Polygon).size(), 8u);
    // The x plane through the middle: element 0 (x up to 1.001) stays
    // on the undeformed model (x up to 1) only.
    cross_sec_left_right = 1.0;
    const auto polys = ktest::only(frame(), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_TRUE(undeformed(polys[0].v[0], connecter[1]));
}

TEST_F(QuadDraw, ChosenNodeAndTransparency)
{
    load();
    Before_flag = 1;
    color_choice = 31;
    node_choice = 4;
    Solid_flag = 0;
    Outline_flag = 0;
    const auto points = ktest::only(frame(), PrimType::Point);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(deformed(points[0].v[0], 4));
    EXPECT_TRUE(undeformed(points[1].v[0], 4));
    EXPECT_TRUE(points[0].v[0].r == 1 && points[0].v[0].g == 1 && points[0].v[0].b == 0);
    node_choice = -1;   // no valid node: no point
    EXPECT_TRUE(ktest::only(frame(), PrimType::Point).empty());

    // The chosen element stays opaque in translucent drawing, 0.075 unlit
    // and 0.175 lit elsewhere.
    Solid_flag = 1;
    Before_flag = 0;
    Transparent_flag = 1;
    color_choice = 32;
    ele_choice = 1;
    auto polys = ktest::only(frame(), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 4u);
    EXPECT_NEAR(polys[0].v[0].a, 0.075f, 1e-3);
    EXPECT_NEAR(polys[2].v[0].a, 1.0f, 1e-3);
    Render_flag = 1;
    MeshInit();
    qdMeshDisplay();
    EXPECT_NEAR(MeshColor[0][3], 0.175f, 1e-6);
    EXPECT_NEAR(MeshColor[7][3], 1.0f, 1e-6);
}

// Prescribed: x at nodes 0 and 3 (white, L toward -x), y at node 0 (grey,
// L toward -y), three blue points. Loads: a white line from each loaded
// node 3L against its load, two red points.
TEST_F(QuadDraw, SymbolsOnTheDeformedModel)
{
    load();
    frame();   // the view transform stays for the symbols drawn on their own
    const double L = AxisLength_max;
    auto disp = ktest::feedback([] { qddisp_vectors(bc, coord); });
    auto ls = ktest::lines(disp);
    ASSERT_EQ(ls.size(), 3u);
    EXPECT_TRUE(at(ls[0].v[0], 0, 0));
    EXPECT_TRUE(at(ls[0].v[1], -L, 0));
    EXPECT_TRUE(at(ls[1].v[0], 0, 1.0005));
    EXPECT_TRUE(at(ls[1].v[1], -L, 1.0005));
    EXPECT_NEAR(ls[1].v[0].r, 1.0f, 1e-3) << "white";
    EXPECT_TRUE(at(ls[2].v[1], 0, -L));
    EXPECT_NEAR(ls[2].v[0].r, 0.75f, 1e-3) << "grey";
    const auto points = ktest::only(disp, PrimType::Point);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].v[0].b, 1.0f, 1e-3);
    EXPECT_NEAR(points[0].v[0].r, 0.0f, 1e-3);

    auto loads = ktest::feedback([] { qdforce_vectors(bc, coord, force_vec); });
    ls = ktest::lines(loads);
    ASSERT_EQ(ls.size(), 2u);
    // (3, -4) at node 2: 3L from the node toward (-0.6, 0.8); (0, -10) at
    // node 5: 3L toward +y.
    EXPECT_TRUE(at(ls[0].v[0], 2.002, -0.006));
    EXPECT_TRUE(at(ls[0].v[1], 2.002 - 1.8 * L, -0.006 + 2.4 * L));
    EXPECT_TRUE(at(ls[1].v[1], 1.998, 0.9935 + 3 * L));
    EXPECT_EQ(ktest::only(loads, PrimType::Point).size(), 2u);
}

TEST_F(QuadDraw, SymbolListsOnTheUndeformedModel)
{
    load();
    AppliedDisp_flag = AppliedForce_flag = 1;
    Before_flag = 1;
    After_flag = 0;
    Solid_flag = Outline_flag = 0;
    const auto ls = ktest::lines(frame());
    ASSERT_EQ(ls.size(), 3u + 2u);
    EXPECT_TRUE(at(ls[0].v[0], 0, 0));
    EXPECT_TRUE(at(ls[4].v[0], 2, 1));
    EXPECT_TRUE(at(ls[4].v[1], 2, 1 + 3 * AxisLength_max));
}

// With both kinds of symbol and the cross-section planes on, the planes
// (three white loops) come after the prescribed displacements and before
// the loads.
TEST_F(QuadDraw, PlaneBetweenTheSymbols)
{
    load();
    AppliedDisp_flag = AppliedForce_flag = CrossSection_flag = 1;
    Solid_flag = Outline_flag = 0;
    xAngle = -60;
    in_out = -20;   // the planes wholly in view
    const auto ls = ktest::lines(frame());
    ASSERT_EQ(ls.size(), 3u + 12u + 2u);
    const double L = AxisLength_max;
    EXPECT_TRUE(at(ls[0].v[1], -L, 0));
    bool plane = true;
    for (int i = 3; i < 15; ++i) plane = plane && ls[i].v[0].r == 1.0f && ls[i].v[0].g == 1.0f;
    EXPECT_TRUE(plane) << "the planes' loops follow the prescribed displacements";
    EXPECT_TRUE(at(ls[15].v[0], 2.002, -0.006)) << "the loads follow the planes";
}

// Lit, every face has the normal +z: drawn from vertex arrays it is the
// same picture as drawn one primitive at a time, and the element is shaded
// as a plate's flat face toward the light.
TEST_F(QuadDraw, LitWithTheNormalUp)
{
    load();
    color_choice = 32;
    ele_choice = 1;
    Render_flag = 1;
    MeshInit();
    const auto prims = frame();
    ASSERT_EQ(ktest::only(prims, PrimType::Polygon).size(), 4u);
    qdMeshDisplay();
    const auto one_by_one = ktest::read_region(0, 0, 320, 320, GL_FRONT);
    const auto p = ktest::project(1.6, 0.5, 0.0);
    const ktest::RGB lit = ktest::front_pixel(static_cast<int>(p[0]), static_cast<int>(p[1]));
    EXPECT_GT(lit.r, 200);

    viewer::exact_drawing = false;
    qdMeshDisplay();
    EXPECT_EQ(ktest::read_region(0, 0, 320, 320, GL_FRONT), one_by_one) << "vertex arrays draw the same picture";

    // Seen from below the faces' normal points away from the viewer and the
    // light's diffuse part is lost: darker.
    xAngle = 180;
    qdMeshDisplay();
    const auto q = ktest::project(1.6, 0.5, 0.0);
    const ktest::RGB below = ktest::front_pixel(static_cast<int>(q[0]), static_cast<int>(q[1]));
    EXPECT_LT(below.r, lit.r);
}

}   // namespace
