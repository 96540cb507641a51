// The quadrilateral reader and the read sequence: the echo text for text
// (the theory line included), where every section lands, the memory blocks
// and their carving, the count line of five numbers, and bad files.
#include <cstring>

#include "tests/quad/quad_fixture.h"

using namespace quad_test;

namespace {

TEST_F(QuadTest, EchoOfTheDataFile)
{
    const std::string out = load_panel(true, false);
    const std::string expected =
        "What is the name of the input file containing the \n"
        "quad structural data? \n"
        "There is no post file                      panel.oqd\n"
        "2 6 1 0 1\n "
        "number of elements:2 nodes:6 materials:1 modes:0 dof:12\n"
        "Plane Theory :1 \n "
        "\n"
        "material (  0) Emod, nu, density 2.000e+05 3.000e-01 7.800e-09\n"
        "\n"
        "connectivity for element (   0)    0    1    4    3  with matl   0\n"
        "connectivity for element (   1)    1    2    5    4  with matl   0\n"
        "\n"
        "coordinate (0) coordinates 0.000000e+00 0.000000e+00 \n"
        "coordinate (1) coordinates 1.000000e+00 0.000000e+00 \n"
        "coordinate (2) coordinates 2.000000e+00 0.000000e+00 \n"
        "coordinate (3) coordinates 0.000000e+00 1.000000e+00 \n"
        "coordinate (4) coordinates 1.000000e+00 1.000000e+00 \n"
        "coordinate (5) coordinates 2.000000e+00 1.000000e+00 \n"
        "\n"
        "node (   0) has an x prescribed displacement of:   0.000000e+00\n"
        "node (   3) has an x prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an x prescribed displacement of: \n"
        "\n"
        "node (   0) has an y prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an y prescribed displacement of: \n"
        "\n"
        "force vector for node: (   2)  3.000000e+00  -4.000000e+00 \n"
        "force vector for node: (   5)  0.000000e+00  -1.000000e+01 \n"
        "force vector for node: ( -10)\n"
        "\n"
        "stress for node: ( -10)\n"
        "\n"
        "\n"
        "\n";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(plane_stress_flag, 1);
    EXPECT_DOUBLE_EQ(matl[0].nu, 0.3);
    EXPECT_EQ(bc.num_fix->x, 2);
    EXPECT_EQ(bc.num_fix->y, 1);
    EXPECT_EQ(bc.fix[1].x, 3);
    EXPECT_EQ(bc.fix[1].y, -10) << "the terminator follows the last node";
    EXPECT_EQ(*bc.num_force, 2);
    EXPECT_EQ(bc.force[2], -10);
    EXPECT_DOUBLE_EQ(force[2 * 2], 3.0);
    EXPECT_DOUBLE_EQ(force[2 * 5 + 1], -10.0);
}

TEST_F(QuadTest, EchoOfThePostFileTail)
{
    const std::string out = load_panel(true, true);
    const std::string tail =
        "stress for node: (   5)  0.00000e+00  0.00000e+00  0.00000e+00\n"
        "stress for node: ( -10)\n"
        "\n\n\n"
        "principal stress for node: (   0)  3.02000e+01  4.80000e+00\n";
    EXPECT_NE(out.find(tail), std::string::npos) << out;
    EXPECT_NE(out.find("principal stress for node: ( -10)\n\nstrain for node: (   0)  1.50000e-04 -4.50000e-05 "
                       "-2.60000e-05\n"),
              std::string::npos)
        << out;
    const std::string end =
        "principal strain for node: (   5)  0.00000e+00  0.00000e+00\n"
        "principal strain for node: ( -10)\n"
        "\n"
        "number of elements:2 nodes:6 materials:1 modes:0 dof:12\n"
        "Plane Theory :1 \n ";
    EXPECT_NE(out.find(end), std::string::npos) << out;
}

TEST_F(QuadTest, WhereEverySectionLands)
{
    load_panel(true, true);
    // The post file's results; the data file's empty stress list is not read.
    EXPECT_DOUBLE_EQ(stress_node[3].xy, 2.0);
    EXPECT_DOUBLE_EQ(stress_node[4].II, -20.1);
    EXPECT_DOUBLE_EQ(strain_node[0].yy, -4.5e-5);
    EXPECT_DOUBLE_EQ(strain_node[3].I, 4.6e-5);
    // The post file's displacements stay where the data file prescribes none.
    EXPECT_DOUBLE_EQ(U[2 * 5 + 1], -0.0065);
    EXPECT_DOUBLE_EQ(U[2 * 3 + 1], 0.0005);
    EXPECT_DOUBLE_EQ(U[2 * 0], 0.0);
    // Deformed and undeformed coordinates from their own files.
    EXPECT_DOUBLE_EQ(coord[2 * 2], 2.002);
    EXPECT_DOUBLE_EQ(coord0[2 * 2], 2.0);
    // The data file's lists win.
    EXPECT_EQ(bc.num_fix->y, 1);
    // The element results stay zero.
    EXPECT_EQ(stress->pt[0].xx, 0.0);
    EXPECT_EQ(strain->pt[3].II, 0.0);
}

TEST_F(QuadTest, BlocksAndTheirCarving)
{
    load_panel(true, true);
    EXPECT_NE(coord, coord0);
    EXPECT_EQ(coord0, coord + 2 * numnp);
    EXPECT_EQ(force, coord + 4 * numnp);
    EXPECT_EQ(U, coord + 6 * numnp);
    EXPECT_EQ(el_matl, connecter + 4 * numel);
    EXPECT_EQ(el_matl_color, el_matl);
    EXPECT_EQ(bc.force, connecter + 5 * numel);
    EXPECT_EQ(bc.num_force, connecter + 5 * numel + numnp + 1);
    EXPECT_EQ(U_color, connecter + 5 * numel + numnp + 2);
    EXPECT_EQ(bc.num_fix, bc.fix + numnp + 1);
    EXPECT_EQ(strain_node, stress_node + numnp);
    EXPECT_EQ(matl_crtl, matl);
    EXPECT_EQ(force_vec0, force_vec + 2);
    EXPECT_EQ(dof, 12);
    EXPECT_EQ(sdof, 12);

    // Only the data file: one array of coordinates, the undeformed mesh shown.
    viewer_state_reset();
    ktest::TempDir other;
    other.write("panel", kPanelData);
    load(other, "panel\n", true);
    EXPECT_EQ(coord, coord0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);
}

// Only the post file, typed: the count line is the post file's, fifth
// number included, and the undeformed mesh is the deformed one less the
// displacements.
TEST_F(QuadTest, TypedPostFileAlone)
{
    std::string post = kPanelPost;
    post.replace(post.find("2 6 1 0 1"), 9, "2 6 1 0 0");
    dir.write("panel.oqd", post);
    const std::string out = load(dir, "panel.oqd\n");
    EXPECT_NE(out.find("There is no input file"), std::string::npos) << out;
    EXPECT_NE(out.find("Plane Theory :0 \n "), std::string::npos) << out;
    EXPECT_EQ(plane_stress_flag, 0);
    EXPECT_NE(coord, coord0);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
    for (int n = 0; n < numnp; ++n) {
        EXPECT_DOUBLE_EQ(coord0[2 * n], coord[2 * n] - U[2 * n]) << n;
        EXPECT_DOUBLE_EQ(coord0[2 * n + 1], coord[2 * n + 1] - U[2 * n + 1]) << n;
    }
    EXPECT_NEAR(coord0[2 * 5], 2.0, 1e-12);
    EXPECT_NEAR(coord0[2 * 5 + 1], 1.0, 1e-12);
}

// The fifth number is only echoed: a plane-strain model reads as a
// plane-stress one, and a negative mode count is its magnitude.
TEST_F(QuadTest, CountLineOfFiveNumbers)
{
    std::string data = kPanelData;
    data.replace(data.find("2 6 1 0 1"), 9, "2 6 1 0 2");
    dir.write("panel", data);
    const std::string strain_out = load(dir, "panel\n");
    ASSERT_NE(strain_out.find("Plane Theory :2 \n "), std::string::npos);
    const double x = coord0[2 * 4], Uy0 = U[1];
    viewer_state_reset();
    dir.write("panel", kPanelData);
    const std::string stress_out = load(dir, "panel\n");
    EXPECT_DOUBLE_EQ(coord0[2 * 4], x);
    EXPECT_DOUBLE_EQ(U[1], Uy0);
    std::string a = strain_out, b = stress_out;
    a.replace(a.find("Plane Theory :2"), 15, "Plane Theory :1");
    a.replace(a.find("2 6 1 0 2"), 9, "2 6 1 0 1");
    EXPECT_EQ(a, b);

    // Four numbers where five belong, or a negative count: the message and status 1.
    for (const char* line : {"2 6 1 0\nmatl", "2 -6 1 0 1\nmatl"}) {
        SCOPED_TRACE(line);
        std::string bad = kPanelData;
        bad.replace(bad.find("2 6 1 0 1\nmatl"), 14, line);
        dir.write("bad", bad);
        EXPECT_EXIT(load(dir, "bad\n"), ::testing::ExitedWithCode(1), "");
    }
    viewer_state_reset();
    data = kPanelData;
    data.replace(data.find("2 6 1 0 1"), 9, "2 6 1 -3 -1");
    dir.write("modal", data);
    load(dir, "modal\n0\n");
    EXPECT_EQ(nmode, 3);
    EXPECT_EQ(plane_stress_flag, -1);
}

struct BadCase {
    const char* what;
    const char* from;   // text of the panel's data file replaced
    const char* to;
    const char* message;
    bool cut = false;   // the file ends after `to`
};

// A bad data file: one line naming the file, the line and what is wrong,
// the reader's problem line, and nothing stored out of range.
TEST_F(QuadTest, BadDataFiles)
{
    const BadCase cases[] = {
        {"a node beyond the count", "1 1 2 5 4 0\n", "1 1 2 6 4 0\n",
         "panel: line 7: node number 6 is out of the range 0 to 5\n"},
        {"an element beyond the count", "1 1 2 5 4 0\n", "2 1 2 5 4 0\n",
         "panel: line 7: element number 2 is out of the range 0 to 1\n"},
        {"a prescribed y node beyond the count", "0 0.0\n-10\nnode with", "7 0.0\n-10\nnode with",
         "panel: line 20: node of the prescribed y list 7 is out of the range 0 to 5\n"},
        {"a loaded node beyond the count", "5 0.0 -10.0", "9 0.0 -10.0",
         "panel: line 24: loaded node 9 is out of the range 0 to 5\n"},
        {"a word where a load belongs", "2 3.0 -4.0", "2 3.0 down",
         "panel: line 23: 'down' where a number belongs (load)\n"},
        {"an x list that ends with the file", "0 0.0\n3 0.0\n-10\n", "0 0.0\n3 0.0\n",
         "panel: line 17: end of file where a number belongs (node of the prescribed x list)\n", true},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        std::string data = kPanelData;
        const std::size_t at = data.find(c.from);
        ASSERT_NE(at, std::string::npos);
        data.replace(at, std::strlen(c.from), c.to);
        if (c.cut) data.erase(at + std::strlen(c.to));
        dir.write("panel", data);
        const std::string out = load(dir, "panel\n");
        EXPECT_NE(out.find(std::string(c.message) + " Problems with qdreader \n"), std::string::npos) << out;
        // Every list is closed, and what is listed is a node.
        for (const int count : {bc.num_fix->x, bc.num_fix->y, *bc.num_force}) {
            EXPECT_GE(count, 0);
            EXPECT_LE(count, numnp);
        }
        for (int k = 0; k < bc.num_fix->y; ++k) EXPECT_LT(bc.fix[k].y, numnp);
        for (int k = 0; k < *bc.num_force; ++k) EXPECT_LT(bc.force[k], numnp);
        for (int i = 0; i < 4 * numel; ++i) EXPECT_LT(connecter[i], numnp);
    }
}

TEST_F(QuadTest, ModelWithoutLoadsAndAReloadThatZeroes)
{
    load_panel(true, true);
    ASSERT_DOUBLE_EQ(stress_node[0].xx, 30.0);
    ktest::TempDir other;
    other.write("one",
                "one\n1 4 1 0 1\nm\n0 1 0.3 1\ne\n0 0 1 2 3 0\nn\n0 0 0\n1 1 0\n2 1 1\n3 0 1\n"
                "x\n-1\ny\n-1\nloads\n-1\nstresses\n-1\n");
    const std::string out = load(other, "one\n", true);
    EXPECT_EQ(out.find("failed"), std::string::npos) << out;
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(*bc.num_force, 0);
    EXPECT_EQ(bc.num_fix->x, 0);
    EXPECT_EQ(bc.fix[0].x, -1);
    for (int n = 0; n < numnp; ++n) {
        EXPECT_EQ(stress_node[n].xx, 0.0);
        EXPECT_EQ(strain_node[n].II, 0.0);
        EXPECT_EQ(U[2 * n + 1], 0.0);
    }
}

}   // namespace
