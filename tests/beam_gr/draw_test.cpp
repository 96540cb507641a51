// The beam viewer's mesh window in a real window: every element one line
// coloured by its two ends' own bands (feedback mode), band 12 in black,
// the cross-section planes, the symbols of the prescribed displacements
// and rotations, the forces and moments and the distributed loads, on
// both models; and what a colour key paints.
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/program.h"
#include "tests/beam/beam_fixture.h"
#include "tests/support/gl_harness.h"

using ktest::FbPrimitive;
using ktest::FbVertex;
using ktest::PrimType;
using namespace beam_test;

namespace {

using Bands = std::vector<std::array<int, 2>>;

class BeamDraw : public ktest::MeshWindowTest {
protected:
    BeamDraw() : MeshWindowTest(false) {}
    void SetUp() override
    {
        ktest::MeshWindowTest::SetUp();
        if (HasFatalFailure()) return;
        Dist_Load_flag = 0;
        Dist_LoadList = 0;
    }

    // The files read as the viewer reads them, and the window and its
    // symbol lists set up as the start-up sets them.
    void load(const std::string& data, const std::string& post)
    {
        if (!data.empty()) dir.write("cant", data);
        if (!post.empty()) dir.write("cant.obm", post);
        beam_test::load(dir, data.empty() ? "cant.obm\n" : "cant\n");
        open_mesh();
        viewer::build_symbol_lists(beam_viewer());
    }
    void load() { load(kCantileverData, kCantileverPost); }

    static std::vector<FbPrimitive> frame()
    {
        return ktest::feedback([] { bmMeshDisplay(); });
    }
    // The elements in band 0 and no chosen node: what else is drawn stands out.
    static void plain_elements()
    {
        color_choice = 31;
        node_choice = -1;
    }

    static bool is_colour(const FbVertex& v, const GLfloat* c)
    {
        return std::fabs(v.r - c[0]) < 1e-3 && std::fabs(v.g - c[1]) < 1e-3 && std::fabs(v.b - c[2]) < 1e-3;
    }
    static int band(const FbVertex& v)
    {
        for (int c = 0; c < 13; ++c)
            if (is_colour(v, MeshColor[c])) return c;
        return -1;
    }
    // The bands of both ends of every segment drawn, in drawing order.
    static Bands bands(const std::vector<FbPrimitive>& prims)
    {
        Bands out;
        for (const FbPrimitive& p : ktest::lines(prims)) out.push_back({band(p.v[0]), band(p.v[1])});
        return out;
    }
    // The segments drawn in colour c.
    static std::vector<FbPrimitive> in_colour(const std::vector<FbPrimitive>& prims, const GLfloat* c)
    {
        std::vector<FbPrimitive> out;
        for (const FbPrimitive& p : prims)
            if (!p.v.empty() && is_colour(p.v[0], c)) out.push_back(p);
        return out;
    }
    // Whether a feedback vertex is where an object point projects.
    static bool at(const FbVertex& v, const double* p)
    {
        const auto w = ktest::project(p[0], p[1], p[2]);
        return std::fabs(v.x - w[0]) < 0.02 && std::fabs(v.y - w[1]) < 0.02;
    }
    // Whether one of the segments runs from a to b.
    static bool has_segment(const std::vector<FbPrimitive>& segs, const double* a, const double* b)
    {
        for (const FbPrimitive& s : segs)
            if (s.v.size() == 2 && at(s.v[0], a) && at(s.v[1], b)) return true;
        return false;
    }
};

TEST_F(BeamDraw, EachEndInItsOwnBand)
{
    load();
    const struct Case {
        int code;
        Bands bands;   // elements 0 (nodes 0-1) and 1 (1-2)
    } cases[] = {
        {11, {{0, 3}, {3, 7}}},   // moment yy: -1000, -500 | -500, 0
        {13, {{7, 3}, {3, 0}}},   // stress xx: 60, 30 | 30, 0
        {21, {{7, 6}, {6, 0}}},   // Uz of each end's node: 0, -0.1, -0.4
        {23, {{0, 5}, {5, 7}}},   // phi y: 0, 0.03, 0.04
        {30, {{7, 7}, {7, 7}}},   // material 0
        {32, {{0, 0}, {7, 7}}},   // element 1
        {31, {{0, 0}, {0, 0}}},   // node: band 0 and a point
        {8, {{0, 0}, {0, 0}}},   // no beam code: band 0
    };
    matl_choice = 0;
    ele_choice = 1;
    node_choice = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        const auto prims = frame();
        EXPECT_EQ(bands(prims), c.bands);
        EXPECT_TRUE(ktest::only(prims, PrimType::Polygon).empty());
        EXPECT_EQ(ktest::only(prims, PrimType::Point).size(), c.code == 31 ? 1u : 0u);
    }
    // The lines end on the deformed nodes.
    color_choice = 11;
    const auto ls = ktest::lines(frame());
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_TRUE(at(ls[1].v[0], coord + 3) && at(ls[1].v[1], coord + 6));
}

// A quantity the element's type lacks is drawn black, opaque also with
// translucent lines.
TEST_F(BeamDraw, BandTwelveInBlack)
{
    load(edited(kCantileverData, "0 0 1 0 2\n", "0 0 1 0 1\n"), kCantileverPost);
    color_choice = 11;
    EXPECT_EQ(bands(frame()), (Bands{{12, 12}, {3, 7}}));
    Transparent_flag = 1;
    const auto ls = ktest::lines(frame());
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_NEAR(ls[0].v[0].a, 1.0f, 1e-6);
    EXPECT_TRUE(is_colour(ls[0].v[0], black));
    EXPECT_NEAR(ls[1].v[1].a, 0.075f, 1e-6);
    // The axial stress is banded for every type.
    color_choice = 13;
    Transparent_flag = 0;
    EXPECT_EQ(bands(frame()), (Bands{{7, 3}, {3, 0}}));
}

TEST_F(BeamDraw, BothModelsAndTheCrossSection)
{
    load();
    color_choice = 11;
    Before_flag = 1;
    input_color_flag = 1;
    // Per element the deformed pass, then the undeformed one in entry 8.
    EXPECT_EQ(bands(frame()), (Bands{{0, 3}, {8, 8}, {3, 7}, {8, 8}}));
    input_color_flag = Before_flag = 0;
    // An end on the plane keeps its element; one beyond it takes it away.
    CrossSection_flag = 1;
    cross_sec_left_right = 5.0;
    cross_sec_up_down = cross_sec_in_out = 100;
    int beams = 0;
    for (const auto& b : bands(frame())) beams += b[0] >= 0 && b[0] <= 7;   // the planes are white
    EXPECT_EQ(beams, 1);
}

// Node 0 is held in all six directions: a line of length L against each
// displacement, a triangle at each rotation, six blue points.
TEST_F(BeamDraw, PrescribedSymbols)
{
    load();
    AppliedDisp_flag = 1;
    plain_elements();
    const auto prims = frame();
    const double L = AxisLength_max, h = 0.5 * L;
    const double* p = coord;
    const double x[3] = {p[0] - L, p[1], p[2]}, z[3] = {p[0], p[1], p[2] - L};
    const auto lines = ktest::lines(prims);
    EXPECT_TRUE(has_segment(in_colour(lines, white), p, x));
    EXPECT_TRUE(has_segment(in_colour(lines, black), p, z));
    // About y: in the x-y plane, the base h lower in y and 2h wide in x.
    const double a[3] = {p[0] - h, p[1] - h, p[2]}, b[3] = {p[0] + h, p[1] - h, p[2]};
    const auto greys = in_colour(lines, grey);
    EXPECT_TRUE(has_segment(greys, p, a) && has_segment(greys, a, b) && has_segment(greys, b, p));
    // About z: in the x-z plane.
    const double c[3] = {p[0] - h, p[1], p[2] - h}, d[3] = {p[0] + h, p[1], p[2] - h};
    const auto blacks = in_colour(lines, black);
    EXPECT_TRUE(has_segment(blacks, p, c) && has_segment(blacks, c, d) && has_segment(blacks, d, p));
    EXPECT_EQ(lines.size(), 3u + 9u + 2u);
    const auto points = in_colour(ktest::only(prims, PrimType::Point), blue);
    EXPECT_EQ(points.size(), 6u);
}

// A force: a line from the node opposite it; a moment: a narrow triangle
// from the node to a base across its tip; a red point either way, and
// nothing for a zero force or moment.
TEST_F(BeamDraw, ForceAndMomentSymbols)
{
    load(edited(kCantileverData, "2 0.0 0.0 -100.0 0.0 0.0 0.0\n", "2 0.0 0.0 0.0 0.0 10.0 0.0\n1 0 0 -5 0 0 0\n"),
         kCantileverPost);
    AppliedForce_flag = 1;
    plain_elements();
    const auto prims = frame();
    const auto lines = ktest::lines(prims);
    const double L = AxisLength_max;
    const double* p = coord + 6;   // node 2: a moment about y, no force
    const double t[3] = {p[0], p[1] - 2 * L, p[2]};
    const double a[3] = {t[0] - 0.4 * L, t[1], t[2] + 0.4 * L}, b[3] = {t[0] + 0.4 * L, t[1], t[2] - 0.4 * L};
    const auto fan = in_colour(lines, black);
    EXPECT_EQ(fan.size(), 3u);
    EXPECT_TRUE(has_segment(fan, p, a) && has_segment(fan, a, b) && has_segment(fan, b, p));
    // Node 1: a force down, its line up from the node, 3L long; no fan.
    const double* q = coord + 3;
    const double up[3] = {q[0], q[1], q[2] + 3 * L};
    const auto forces = in_colour(lines, white);
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_TRUE(has_segment(forces, q, up));
    EXPECT_EQ(in_colour(ktest::only(prims, PrimType::Point), red).size(), 2u);
}

// A distributed load: three sides of a strip beside its element, two
// ticks across it at 0.66 / 0.33 of the way, white points on the ends.
TEST_F(BeamDraw, DistributedLoadStrip)
{
    load();
    Dist_Load_flag = 1;
    plain_elements();
    const auto prims = frame();
    const auto strips = in_colour(ktest::lines(prims), grey);
    ASSERT_EQ(strips.size(), 5u);
    const double* p0 = coord + 3;
    const double* p1 = coord + 6;
    const XYZF_GR v = dist_load_vec[0];
    auto moved = [&](const double* q, double* out) {
        out[0] = q[0] + v.x;
        out[1] = q[1] + v.y;
        out[2] = q[2] + v.z;
    };
    double q0[3], q1[3], t1[3], t2[3], s1[3], s2[3];
    moved(p0, q0);
    moved(p1, q1);
    for (int d = 0; d < 3; ++d) {
        t1[d] = 0.66 * p0[d] + 0.33 * p1[d];
        t2[d] = 0.33 * p0[d] + 0.66 * p1[d];
    }
    moved(t1, s1);
    moved(t2, s2);
    EXPECT_TRUE(has_segment(strips, p0, q0));
    EXPECT_TRUE(has_segment(strips, q0, q1));
    EXPECT_TRUE(has_segment(strips, q1, p1));
    EXPECT_TRUE(has_segment(strips, t1, s1));
    EXPECT_TRUE(has_segment(strips, t2, s2));
    EXPECT_EQ(in_colour(ktest::only(prims, PrimType::Point), white).size(), 2u);
    // The load is down in the element's local z: the strip lies above it,
    // across the deformed element.
    const double dx = p1[0] - p0[0], dz = p1[2] - p0[2];
    EXPECT_GT(v.z, 0.4);
    EXPECT_NEAR(v.x * dx + v.z * dz, 0.0, 1e-12);
    // Off: no strip.
    Dist_Load_flag = 0;
    EXPECT_TRUE(in_colour(ktest::lines(frame()), grey).empty());
}

// On an element along (1, 1, 1) the strip lies perpendicular to it, on
// the undeformed model (the list) as on the deformed one.
TEST_F(BeamDraw, StripOfAnInclinedElement)
{
    const std::string nodes = "0 0.0 0.0 0.0\n1 5.0 0.0 0.0\n2 10.0 0.0 0.0\n";
    const std::string data = edited(edited(kCantileverData, nodes, "0 0.0 0.0 0.0\n1 1.0 1.0 1.0\n2 2.0 2.0 2.0\n"),
                                    "1 0.0 -2.0", "1 1.0 -2.0");
    load(data, "");
    Dist_Load_flag = 1;
    AppliedDisp_flag = 0;
    Before_flag = 1;
    plain_elements();
    const auto strips = in_colour(ktest::lines(frame()), grey);
    ASSERT_EQ(strips.size(), 5u) << "the list on the undeformed model";
    const XYZF_GR v = dist_load_vec[0];
    EXPECT_NEAR(v.x + v.y + v.z, 0.0, 1e-15);
    EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 0.5, 1e-15);
    const double* p1 = coord0 + 3;
    const double q1[3] = {p1[0] + v.x, p1[1] + v.y, p1[2] + v.z};
    const double* p2 = coord0 + 6;
    const double q2[3] = {p2[0] + v.x, p2[1] + v.y, p2[2] + v.z};
    EXPECT_TRUE(has_segment(strips, q1, q2));
}

// The lists of the undeformed model are built with a data file only; a
// reload deletes them and builds them again as its files say.
TEST_F(BeamDraw, SymbolListsFollowTheDataFile)
{
    load("", kCantileverPost);
    EXPECT_EQ(Dist_LoadList, 0u);
    Dist_Load_flag = 1;
    Before_flag = 1;
    plain_elements();
    EXPECT_EQ(in_colour(ktest::lines(frame()), grey).size(), 5u) << "the deformed model's strip only";

    auto reload = [&](const char* name) {
        ktest::ScopedChdir cd(dir.path());
        ktest::ScopedPromptInput in(std::string(name) + "\n");
        ktest::capture_stdout([] { bmGetNewMesh(); });
    };
    dir.write("cant", kCantileverData);
    reload("cant");
    const GLuint list = Dist_LoadList;
    EXPECT_NE(list, 0u);
    EXPECT_TRUE(glIsList(list));
    Before_flag = 1;
    EXPECT_EQ(in_colour(ktest::lines(frame()), grey).size(), 10u) << "the list and the deformed model's strip";

    std::remove(dir.file("cant").c_str());
    reload("cant.obm");
    EXPECT_EQ(Dist_LoadList, 0u);
    EXPECT_FALSE(glIsList(list));
}

TEST_F(BeamDraw, PixelsOfAMomentKey)
{
    load();
    bmMeshKeys('@', 0, 0);
    ASSERT_EQ(color_choice, 11);
    bmMeshDisplay();
    auto near = [](const ktest::RGB& p, const ktest::RGB& c) {
        return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 60;
    };
    const ktest::RGB kRed{255, 0, 0}, kBlue{0, 0, 255};
    int red = 0, blue = 0, grey_px = 0;
    for (const ktest::RGB& p : ktest::read_region(0, 0, 320, 320, GL_FRONT)) {
        red += near(p, kRed);
        blue += near(p, kBlue);
        grey_px += p == ktest::RGB{128, 128, 128};
    }
    EXPECT_GT(red, 2);
    EXPECT_GT(blue, 2);
    EXPECT_GT(grey_px, 90000);
    // The clamped end is blue, the tip red.
    auto colour_near = [&](const double* q, const ktest::RGB& c) {
        const auto w = ktest::project(q[0], q[1], q[2]);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (near(ktest::front_pixel(static_cast<int>(w[0]) + dx, static_cast<int>(w[1]) + dy), c)) return true;
        return false;
    };
    EXPECT_TRUE(colour_near(coord, kBlue));
    EXPECT_TRUE(colour_near(coord + 6, kRed));
}

}   // namespace
