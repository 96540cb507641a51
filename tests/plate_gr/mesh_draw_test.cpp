// The plate viewer's mesh window in a real window: what the display
// callback sends (feedback mode) and what it paints (pixels): the two
// triangles and the outline of every element at the deflected surface's
// z, the undeformed plate at z 0, the cross-section planes, the chosen
// node, the symbols, and the lit picture shaded as the plate deflects.
#include <cmath>
#include <memory>

#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/program.h"
#include "plate/plate_gr/plate_gr.h"
#include "tests/plate/plate_fixture.h"
#include "tests/support/gl_harness.h"

using ktest::FbPrimitive;
using ktest::FbVertex;
using ktest::PrimType;
using plate_test::kStripData;
using plate_test::kStripPost;

namespace {

class PlateDraw : public ktest::MeshWindowTest {
protected:
    // Reads the strip as the viewer does, then sets the window up as the
    // start-up does (the symbol lists and the symbol ends).
    void load(bool data = true, bool post = true, const std::string& data_text = kStripData)
    {
        if (data) dir.write("strip", data_text);
        if (post) dir.write("strip.opl", kStripPost);
        plate_test::load(dir, data ? "strip\n" : "strip.opl\n");
        open_mesh();
        viewer::build_symbol_lists(plate_viewer());
    }

    std::vector<FbPrimitive> frame()
    {
        return ktest::feedback([] { plMeshDisplay(); });
    }

    // Whether a feedback vertex is where node n of the deformed (z = zcoord)
    // or the undeformed (z = 0) plate projects.
    static bool at(const FbVertex& v, double x, double y, double z)
    {
        const auto p = ktest::project(x, y, z);
        return std::fabs(v.x - p[0]) < 0.01 && std::fabs(v.y - p[1]) < 0.01 && std::fabs(v.z - p[2]) < 1e-5;
    }
    static bool deformed(const FbVertex& v, int n) { return at(v, coord[2 * n], coord[2 * n + 1], zcoord[n]); }
    static bool undeformed(const FbVertex& v, int n) { return at(v, coord0[2 * n], coord0[2 * n + 1], 0.0); }
};

// Projections need the display callback's transform: the frame sets it,
// and it stays.
TEST_F(PlateDraw, TrianglesAndOutlinesOnTheDeflectedSurface)
{
    load();
    yAngle = 30;   // the deflection shows in depth and in y
    xAngle = -60;
    color_choice = 10;
    const auto prims = frame();
    const auto polys = ktest::only(prims, PrimType::Polygon);
    ASSERT_EQ(polys.size(), 4u);
    // Element e's triangles: corners 1, 0, 2, then 3, 2, 0.
    const int order[2][3] = {{1, 0, 2}, {3, 2, 0}};
    for (int e = 0; e < 2; ++e)
        for (int t = 0; t < 2; ++t)
            for (int v = 0; v < 3; ++v)
                EXPECT_TRUE(deformed(polys[2 * e + t].v[v], connecter[4 * e + order[t][v]]))
                    << "element " << e << " triangle " << t << " vertex " << v;
    // One outline loop of four segments per element, in black.
    const auto ls = ktest::lines(prims);
    ASSERT_EQ(ls.size(), 8u);
    EXPECT_TRUE(deformed(ls[0].v[0], connecter[3]));
    EXPECT_TRUE(deformed(ls[0].v[1], connecter[2]));
    for (const auto& l : ls)
        for (const auto& v : l.v) EXPECT_TRUE(v.r == 0 && v.g == 0 && v.b == 0);
    // Moment xx: node 0 (band 0) blue, node 2 (band 7) red.
    const FbVertex& n0 = polys[0].v[1];
    EXPECT_NEAR(n0.b, 1.0f, 1e-3);
    EXPECT_NEAR(n0.r, 0.0f, 1e-3);
    const FbVertex& n2 = polys[2].v[0];
    EXPECT_NEAR(n2.r, 1.0f, 1e-3);
    EXPECT_NEAR(n2.b, 0.0f, 1e-3);
}

TEST_F(PlateDraw, UndeformedPlateAtZeroInTheInputColour)
{
    load();
    xAngle = -60;
    Before_flag = 1;
    color_choice = 21;
    input_color_flag = 1;
    const auto polys = ktest::only(frame(), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 8u);
    // Per element the deformed pass, then the undeformed one in colour 8.
    EXPECT_TRUE(deformed(polys[0].v[0], connecter[1]));
    EXPECT_TRUE(undeformed(polys[2].v[0], connecter[1]));
    for (const auto& v : polys[2].v) {
        EXPECT_NEAR(v.r, MeshColor[8][0], 1e-3);
        EXPECT_NEAR(v.b, MeshColor[8][2], 1e-3);
    }
}

TEST_F(PlateDraw, CrossSectionAlongZ)
{
    load();
    Before_flag = 1;
    CrossSection_flag = 1;
    // Just below z 0: the undeformed plate goes, and element 0, whose
    // clamped corners lie at 0; element 1 (z -0.05 to -0.22) stays.
    cross_sec_in_out = -0.01;
    auto polys = ktest::only(frame(), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_TRUE(deformed(polys[0].v[1], connecter[4]));
    // On the plane: a corner exactly on it keeps its element.
    cross_sec_in_out = 0.0;
    EXPECT_EQ(ktest::only(frame(), PrimType::Polygon).size(), 8u);
}

TEST_F(PlateDraw, ChosenNodeOnBothPlates)
{
    load();
    xAngle = -60;
    Before_flag = 1;
    color_choice = 31;
    node_choice = 5;
    Solid_flag = 0;
    Outline_flag = 0;
    const auto points = ktest::only(frame(), PrimType::Point);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(deformed(points[0].v[0], 5));
    EXPECT_TRUE(undeformed(points[1].v[0], 5));
    EXPECT_TRUE(points[0].v[0].r == 1 && points[0].v[0].g == 1 && points[0].v[0].b == 0);
}

// Prescribed: two deflections (black lines L down), two phi x and two
// phi y triangles (three segments each), six blue points. Loads: two
// force lines, one moment triangle (node 5 only), two red points.
TEST_F(PlateDraw, SymbolsOnTheDeformedPlate)
{
    load();
    xAngle = -60;
    frame();   // the view transform stays for the symbols drawn on their own
    const double L = AxisLength_max, h = 0.5 * L;
    auto disp = ktest::feedback([] { pldisp_vectors(bc, coord, zcoord); });
    auto ls = ktest::lines(disp);
    ASSERT_EQ(ls.size(), 2u + 12u);
    EXPECT_TRUE(at(ls[0].v[0], 0, 0, 0));
    EXPECT_TRUE(at(ls[0].v[1], 0, 0, -L));
    // The phi x triangle of node 0: to (x - h, y - h), then (x - h, y + h).
    EXPECT_TRUE(at(ls[2].v[1], -h, -h, 0));
    EXPECT_TRUE(at(ls[3].v[1], -h, h, 0));
    EXPECT_NEAR(ls[2].v[0].r, 1.0f, 1e-3) << "white";
    // The phi y triangle: to (x - h, y - h), then (x + h, y - h), in grey.
    EXPECT_TRUE(at(ls[9].v[1], h, -h, 0));
    EXPECT_NEAR(ls[8].v[0].r, 0.75f, 1e-3);
    EXPECT_EQ(ktest::only(disp, PrimType::Point).size(), 6u);

    auto loads = ktest::feedback([] { plforce_vectors(bc, coord, zcoord, force_vec); });
    ls = ktest::lines(loads);
    ASSERT_EQ(ls.size(), 2u + 3u);
    // Fz -10 at node 2 (z -0.2): a line of 3L up.
    EXPECT_TRUE(at(ls[0].v[0], 2, 0, -0.2));
    EXPECT_TRUE(at(ls[0].v[1], 2, 0, -0.2 + 3 * L));
    // (Mx, My) = (3, 4) at node 5: the tip 2L away against the moment,
    // the base 0.2 |d| to either side of it.
    const double tx = 2 - 1.2 * L, ty = 1 - 1.6 * L, dx = tx - 2, dy = ty - 1;
    EXPECT_TRUE(at(ls[2].v[0], 2, 1, -0.22));
    EXPECT_TRUE(at(ls[2].v[1], tx + 0.2 * dy, ty - 0.2 * dx, -0.22));
    EXPECT_TRUE(at(ls[3].v[1], tx - 0.2 * dy, ty + 0.2 * dx, -0.22));
    EXPECT_EQ(ktest::only(loads, PrimType::Point).size(), 2u);
}

// A load without a force has no force line, one without a moment no moment
// symbol; the red point stays. A moment (1, 0) puts the tip 2L toward -x,
// the base 0.4L to either side of it in y.
TEST_F(PlateDraw, LoadsWithoutAForceOrAMoment)
{
    std::string data = kStripData;
    data.replace(data.find("2 -10.0 0.0 0.0"), 15, "2 0.0 1.0 0.0");
    data.replace(data.find("5 -10.0 3.0 4.0"), 15, "5 -10.0 0.0 0.0");
    load(true, true, data);
    xAngle = -60;
    frame();
    const double L = AxisLength_max;
    const auto loads = ktest::feedback([] { plforce_vectors(bc, coord, zcoord, force_vec); });
    const auto ls = ktest::lines(loads);
    ASSERT_EQ(ls.size(), 1u + 3u);
    // Node 5's force line (Fz -10 at z -0.22), then node 2's moment.
    EXPECT_TRUE(at(ls[0].v[0], 2, 1, -0.22));
    EXPECT_TRUE(at(ls[0].v[1], 2, 1, -0.22 + 3 * L));
    EXPECT_TRUE(at(ls[1].v[0], 2, 0, -0.2));
    EXPECT_TRUE(at(ls[1].v[1], 2 - 2 * L, 0.4 * L, -0.2));
    EXPECT_TRUE(at(ls[2].v[1], 2 - 2 * L, -0.4 * L, -0.2));
    EXPECT_TRUE(at(ls[3].v[1], 2, 0, -0.2));
    for (const auto& v : ls[1].v) EXPECT_TRUE(v.r == 0 && v.g == 0 && v.b == 0) << "the moment is black";
    const auto points = ktest::only(loads, PrimType::Point);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(at(points[0].v[0], 2, 0, -0.2));
    EXPECT_TRUE(points[0].v[0].r == 1 && points[0].v[0].g == 0 && points[0].v[0].b == 0);
}

// Key g: the model is replaced in place. The symbol lists of the old data
// file go, none is built without a data file, the amplification is 1 and
// the choices 0 again, and the load ends stand on the new deformed plate.
TEST_F(PlateDraw, ReloadReplacesTheModel)
{
    load();
    plMeshKeys('.', 0, 0);
    ASSERT_GT(amplify_factor, 1.0);
    node_choice = 3;
    ele_choice = matl_choice = -1;
    const GLuint disp = DispList, loads = ForceList;
    ASSERT_TRUE(glIsList(disp));

    ktest::TempDir other;
    other.write("strip.opl", kStripPost);
    const std::string out = ktest::run_in(other, "strip.opl\n", [] { plMeshKeys('g', 0, 0); });
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_FALSE(glIsList(disp));
    EXPECT_FALSE(glIsList(loads));
    EXPECT_EQ(input_flag, 0);
    EXPECT_EQ(amplify_factor, 1.0);
    EXPECT_EQ(node_choice, 0);
    EXPECT_EQ(ele_choice, 0);
    EXPECT_EQ(matl_choice, 0);
    EXPECT_DOUBLE_EQ(zcoord[5], -0.22);
    EXPECT_DOUBLE_EQ(force_vec[1].z, -0.22 - force_vec0[1].z);
    EXPECT_TRUE(glIsList(AxesList));

    // Back to both files: the lists are built again.
    other.write("strip", kStripData);
    ktest::run_in(other, "strip\n", [] { plMeshKeys('g', 0, 0); });
    EXPECT_TRUE(glIsList(DispList));
    EXPECT_TRUE(glIsList(ForceList));
    EXPECT_DOUBLE_EQ(force_vec[1].z, -0.22 - force_vec0[1].z);
}

TEST_F(PlateDraw, SymbolListsOnTheUndeformedPlate)
{
    load();
    xAngle = -60;
    AppliedDisp_flag = AppliedForce_flag = 1;
    Before_flag = 1;
    After_flag = 0;
    Solid_flag = Outline_flag = 0;
    const auto prims = frame();
    const auto ls = ktest::lines(prims);
    ASSERT_EQ(ls.size(), 14u + 5u);
    EXPECT_TRUE(at(ls[14].v[0], 2, 0, 0));
    EXPECT_TRUE(at(ls[14].v[1], 2, 0, 3 * AxisLength_max));
}

// The lit picture follows the deflection from the first frame: element 1
// leans toward +x and is shaded otherwise than a flat plate; drawn from
// vertex arrays it is the same picture as drawn one primitive at a time.
TEST_F(PlateDraw, LitFromTheFirstFrame)
{
    load();
    color_choice = 32;
    ele_choice = 1;
    Render_flag = 1;
    MeshInit();
    plMeshDisplay();
    const auto deflected = ktest::read_region(0, 0, 320, 320, GL_FRONT);
    const auto p = ktest::project(1.6, 0.5, zcoord[4]);
    const ktest::RGB lit = ktest::front_pixel(static_cast<int>(p[0]), static_cast<int>(p[1]));
    EXPECT_GT(lit.r, 200);

    viewer::exact_drawing = false;
    plMeshDisplay();
    EXPECT_EQ(ktest::read_region(0, 0, 320, 320, GL_FRONT), deflected) << "vertex arrays draw the same picture";

    // The same plate with flat normals is shaded otherwise.
    plnormal_vectors(connecter, coord, norm, nullptr);
    plMeshDisplay();
    EXPECT_NE(ktest::front_pixel(static_cast<int>(p[0]), static_cast<int>(p[1])), lit);
}

// A planar family of two coordinates without a z array or normals: both
// plates at z 0, every face lit with the normal +z.
TEST_F(PlateDraw, PlanarFamilyWithoutZOrNormals)
{
    load();
    xAngle = -60;
    viewer::Model flat = plate_model();
    flat.deformed_z = nullptr;
    flat.normal_slot = flat.normal_slot0 = -1;
    flat.normals = nullptr;
    Before_flag = 1;
    frame();   // the view transform
    const auto polys = ktest::only(ktest::feedback([&] { viewer::mesh_draw(flat, false); }), PrimType::Polygon);
    ASSERT_EQ(polys.size(), 8u);
    EXPECT_TRUE(at(polys[0].v[0], coord[2 * 1], coord[2 * 1 + 1], 0.0));
    EXPECT_TRUE(undeformed(polys[2].v[0], connecter[1]));

    // Lit, a flat face toward the light at (1, 1, 6) looks as the plate's
    // own flat normals make it.
    xAngle = 0;
    color_choice = 32;
    ele_choice = 1;
    Before_flag = 0;
    Render_flag = 1;
    MeshInit();
    plnormal_vectors(connecter, coord, norm, nullptr);
    zcoord[0] = zcoord[1] = zcoord[2] = zcoord[3] = zcoord[4] = zcoord[5] = 0.0;
    plMeshDisplay();
    const auto p = ktest::project(1.6, 0.5, 0.0);
    const ktest::RGB own = ktest::front_pixel(static_cast<int>(p[0]), static_cast<int>(p[1]));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    viewer::mesh_draw(flat, true);
    ktest::swap_buffers();
    EXPECT_EQ(ktest::front_pixel(static_cast<int>(p[0]), static_cast<int>(p[1])), own);
}

}   // namespace
