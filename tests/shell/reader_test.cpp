// The shell data and post files: the echo text for text, where each value
// goes, the probes for the thickness and the top nodes, line ends, and bad
// files.
#include <cmath>

#include "tests/shell/shell_fixture.h"

using namespace shell_test;

namespace {

const char* const kDataEcho =
    "What is the name of the input file containing the \n"
    "shell structural data? \n"
    "There is no post file                      patch.osh\n"
    "2 6 1 0 1\n "
    "number of elements:2 nodes:6 materials:1 modes:0 dof:30\n"
    "\n"
    "material (  0) Emod, nu, density, shear fac.:  1.000e+06 2.500e-01 1.000e+00 8.333e-01 thickness 1.000e-01\n"
    "\n"
    "connectivity for element (   0)    0    1    4    3  with matl   0\n"
    "connectivity for element (   1)    1    2    5    4  with matl   0\n"
    "\n"
    "coordinate (0) coordinates    0.0000    0.0000    0.0000 \n"
    "coordinate (1) coordinates    1.0000    0.0000    0.0000 \n"
    "coordinate (2) coordinates    2.0000    0.0000    0.0000 \n"
    "coordinate (3) coordinates    0.0000    1.0000    0.0000 \n"
    "coordinate (4) coordinates    1.0000    1.0000    0.0000 \n"
    "coordinate (5) coordinates    2.0000    1.0000    0.0000 \n"
    "\n"
    "node (   0) has a x prescribed displacement of:   0.000000e+00\n"
    "node (   3) has a x prescribed displacement of:   0.000000e+00\n"
    "node ( -10) has a x prescribed displacement of: \n"
    "\n"
    "node (   0) has a y prescribed displacement of:   0.000000e+00\n"
    "node ( -10) has a y prescribed displacement of: \n"
    "\n"
    "node (   0) has a z prescribed displacement of:   0.000000e+00\n"
    "node (   3) has a z prescribed displacement of:   0.000000e+00\n"
    "node ( -10) has a z prescribed displacement of: \n"
    "\n"
    "node ( -10) has a prescribed angle phi x of: \n"
    "\n"
    "node (   0) has a prescribed angle phi y of:   0.000000e+00\n"
    "node ( -10) has a prescribed angle phi y of: \n"
    "\n"
    "force vector for node: (   2)  1.000000e+01   0.000000e+00   0.000000e+00   0.000000e+00   0.000000e+00 \n"
    "force vector for node: (   5)  0.000000e+00   0.000000e+00  -5.000000e+00   0.000000e+00   2.000000e+00 \n"
    "force vector for node: ( -10)\n"
    "\n"
    "stress for node: ( -10)\n"
    "\n"
    "\n"
    "\n";

TEST_F(ShellTest, EchoOfTheDataFile)
{
    EXPECT_EQ(load_patch(false), kDataEcho);
}

TEST_F(ShellTest, EchoOfThePostFileTopNodesAndTail)
{
    // A post file that lists its top nodes, with a value in fixed notation
    // wider than its field.
    std::string post = replaced(kPatchPost, "5 2.02 1.0 0.0\n",
                                "5 2.02 1.0 0.0\ntop node no., coordinates\n0 0 0 0.1\n1 1.01 0 0.1\n"
                                "2 2.02 0 0.1\n3 0 1 0.1\n4 1.01 1 0.1\n5 12345.678901 1 0.1\n");
    const std::string out = load_patch(true, kPatchData, post);
    const char* const expected =
        "coordinate (5) coordinates    2.0200    1.0000    0.0000 \n"
        "\n"
        "The corresponding top nodes are:\n"
        "coordinate (0) coordinates    0.0000    0.0000    0.1000 \n"
        "coordinate (1) coordinates    1.0100    0.0000    0.1000 \n"
        "coordinate (2) coordinates    2.0200    0.0000    0.1000 \n"
        "coordinate (3) coordinates    0.0000    1.0000    0.1000 \n"
        "coordinate (4) coordinates    1.0100    1.0000    0.1000 \n"
        "coordinate (5) coordinates 12345.6789    1.0000    0.1000 \n"
        "\n"
        "node (   0) has a x prescribed displacement of:   0.000000e+00\n";
    EXPECT_NE(out.find(expected), std::string::npos) << out;
    const char* const tail =
        "stress for node: (  10) -4.00000e+01  4.00000e+00 -2.00000e+00 -3.00000e-01  1.00000e-01\n"
        "stress for node: ( -10)\n"
        "\n"
        "\n"
        "\n"
        "principal stress for node: (   0)  1.20000e+01 -3.00000e+00\n"
        "principal stress for node: (  10)  5.00000e+00 -4.50000e+01\n"
        "principal stress for node: ( -10)\n"
        "\n"
        "strain for node: (   2)  1.00000e-04  2.00000e-04  3.00000e-04  4.00000e-04  5.00000e-04\n"
        "strain for node: (   8) -1.00000e-04 -2.00000e-04 -3.00000e-04 -4.00000e-04 -5.00000e-04\n"
        "strain for node: ( -10)\n"
        "\n"
        "principal strain for node: (  11)  6.00000e-04 -7.00000e-04\n"
        "principal strain for node: ( -10)\n"
        "\n"
        "number of elements:2";   // then the data file
    EXPECT_NE(out.find(tail), std::string::npos) << out;
    // The data file lists no top nodes: its top surface is built.
    EXPECT_EQ(doubly_curved_flag, 0);
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
}

TEST_F(ShellTest, BothFilesGoWhereTheyBelong)
{
    load_patch();
    // The post file's deformed points, the data file's undeformed ones; the
    // top surfaces 0.1 above along the fibre (0, 0, 1).
    EXPECT_DOUBLE_EQ(coord[3 * 2], 2.02);
    EXPECT_DOUBLE_EQ(coord0[3 * 2], 2.0);
    EXPECT_DOUBLE_EQ(coord[3 * (6 + 2)], 2.02);
    EXPECT_DOUBLE_EQ(coord[3 * (6 + 2) + 2], 0.1);
    EXPECT_DOUBLE_EQ(coord0[3 * (6 + 5) + 2], 0.1);
    // The material with its thickness.
    EXPECT_DOUBLE_EQ(matl[0].E, 1e6);
    EXPECT_DOUBLE_EQ(matl[0].shear, 0.8333);
    EXPECT_DOUBLE_EQ(matl[0].thick, 0.1);
    EXPECT_EQ(matl[0].extrathick, 1);
    EXPECT_EQ(integ_flag, 1);
    // The data file's lists and loads win; the post file's displacements stay
    // where the data file prescribes none.
    EXPECT_EQ(bc.num_fix->x, 2);
    EXPECT_EQ(bc.fix[1].x, 3);
    EXPECT_EQ(bc.fix[2].x, -10);
    EXPECT_EQ(bc.num_fix->phix, 0);
    EXPECT_EQ(bc.fix[0].phix, -10);
    EXPECT_EQ(bc.num_fix->phiy, 1);
    EXPECT_DOUBLE_EQ(U[5 * 2 + 0], 0.02);
    EXPECT_DOUBLE_EQ(U[5 * 5 + 1], 0.003);
    EXPECT_DOUBLE_EQ(U[5 * 4 + 3], 0.001);
    EXPECT_DOUBLE_EQ(U[5 * 2 + 4], -0.004);
    ASSERT_EQ(*bc.num_force, 2);
    EXPECT_EQ(bc.force[1], 5);
    EXPECT_EQ(bc.force[2], -10);
    EXPECT_DOUBLE_EQ(force[5 * 5 + 2], -5.0);
    EXPECT_DOUBLE_EQ(force[5 * 5 + 4], 2.0);
    // Stresses and strains of both surfaces from the post file.
    EXPECT_DOUBLE_EQ(stress_node[10].xx, -40.0);
    EXPECT_DOUBLE_EQ(stress_node[10].II, -45.0);
    EXPECT_DOUBLE_EQ(strain_node[8].yz, -5e-4);
    EXPECT_DOUBLE_EQ(strain_node[11].I, 6e-4);
}

// What the rest of a material line after its fourth value does to the
// thickness, with a thickness the material already had (as after a post
// file that gave one).
TEST(ShellMaterials, TheThicknessProbe)
{
    struct Case {
        const char* rest;   // after "0 1 0.25 1.0 0.8"
        double thick;
        int extrathick;
        const char* echo;   // what follows the fourth value in the echo
    };
    const Case cases[] = {
        {"\n", 0.5, 1, "\n"},
        {"\r\n", 0.5, 1, "\n"},
        {"   \n", 0.0, 0, "\n"},
        {" \t\r\n", 0.0, 0, "\n"},
        {" 0.25\n", 0.25, 1, " thickness 2.500e-01\n"},
        {"\t0.25\r\n", 0.25, 1, " thickness 2.500e-01\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.rest)));
        viewer_state_reset();
        ktest::TempDir dir;
        auto f = TextFile::open(dir.write("m", std::string("materials\n0 1 0.25 1.0 0.8") + c.rest + "elements\n"));
        numel = numnp = 0;
        nmat = 1;
        MATL m[1] = {{0, 0, 0, 0.5, 0, 1}};
        XYZPhiI fix[1] = {}, counts = {};
        int forces[1] = {0}, num_force = 0;
        SDIM stresses[1] = {};
        const BOUND b = {&counts, &num_force, fix, forces};
        const std::string out = ktest::capture_stdout(
            [&] { shreader(b, nullptr, nullptr, nullptr, nullptr, m, f.get(), stresses, nullptr); });
        EXPECT_EQ(m[0].thick, c.thick);
        EXPECT_EQ(m[0].extrathick, c.extrathick);
        EXPECT_NE(out.find(std::string(" 8.000e-01") + c.echo), std::string::npos) << out;
    }
}

// The first line after the bottom nodes: a top node when it holds more than
// two numbers, the x list's first entry otherwise.
TEST_F(ShellTest, TheTopNodeProbe)
{
    const std::string data = kPatchData;
    const std::string head = data.substr(0, data.find("prescribed displacement x"));
    const std::string tail = data.substr(data.find("prescribed displacement y"));
    const std::string top = "1 1 0 0.2\n2 2 0 0.2\n3 0 1 0.2\n4 1 1 0.2\n5 2 1 0.2\nx list\n0 0.0\n-10\n";
    struct Case {
        std::string section;   // from the header after the bottom nodes to the x list's end
        int top;
    };
    const Case cases[] = {
        {"top nodes\n0 0.0 0.0 0.2\n" + top, 1}, {"top nodes\n0 0.0\t0.0 0.2\r\n" + top, 1},
        {"x list\n0 0.0\n3 0.0\n-10\n", 0},      {"x list\n0 0.0 \r\n3 0.0\n-10\n", 0},
        {"x list\n0 0.0\t\n3 0.0\n-10\n", 0},    {"x list\n-10\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.section));
        viewer_state_reset();
        dir.write("patch", head + c.section + tail);
        const std::string out = load(dir, "patch\n");
        EXPECT_EQ(doubly_curved_flag, c.top);
        EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
        // Listed top nodes are used as they stand; built ones lie 0.1 above.
        EXPECT_DOUBLE_EQ(coord0[3 * (6 + 1) + 2], c.top ? 0.2 : 0.1);
        EXPECT_EQ(*bc.num_force, 2);
    }
}

TEST_F(ShellTest, CarriageReturnsReadAsNewlines)
{
    const std::string out = load_patch();
    const std::string view = ktest::read_file(dir.file("shview.dat"));
    ktest::TempDir other;
    other.write("patch", crlf(kPatchData));
    other.write("patch.osh", crlf(kPatchPost));
    viewer_state_reset();
    EXPECT_EQ(load(other, "patch\n"), out);
    EXPECT_EQ(ktest::read_file(other.file("shview.dat")), view);
    EXPECT_DOUBLE_EQ(matl[0].thick, 0.1);
    EXPECT_EQ(doubly_curved_flag, 0);
}

TEST_F(ShellTest, NegativeIntegrationFlagIsKept)
{
    load_patch(false, replaced(kPatchData, "2 6 1 0 1\n", "2 6 1 -3 -1\n"));
    EXPECT_EQ(integ_flag, -1);
    EXPECT_EQ(nmode, 3);
}

TEST_F(ShellTest, BadFilesSayWhereAndStayInRange)
{
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"1 1 2 5 4 0\n", "1 1 2 6 4 0\n", "patch: line 7: node number 6 is out of the range 0 to 5\n"},
        {"0 1000000.0 0.25 1.0 0.8333 0.1\n", "0 1000000.0 0.25 1.0 0.8333 x\n",
         "patch: line 4: 'x' where a number belongs (thickness)\n"},
        {"5 2.0 1.0 0.0\n", "5 2.0 1.0 inf\n", "patch: line 14: 'inf' is not a finite number (z coordinate)\n"},
        {"-10\nnode no. with stress", "12 1 2 3 4 5\n-10\nnode no. with stress",
         "patch: line 34: loaded node 12 is out of the range 0 to 5\n"},
        {"stress vector in xx,yy,xy,zx,yz\n-10\n", "stress vector in xx,yy,xy,zx,yz\n11 1 2 3 4 5\n12 1 2 3 4 5\n",
         "patch: line 37: node of the stress list 12 is out of the range 0 to 11\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        viewer_state_reset();
        const std::string out = load_patch(false, replaced(kPatchData, c.from, c.to));
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_NE(out.find(" Problems with shreader \n"), std::string::npos) << out;
        // What was stored is safe to draw.
        for (int i = 0; i < 3 * 2 * numnp; ++i) EXPECT_TRUE(std::isfinite(coord0[i])) << i;
    }
    // Top-surface stresses are in range up to 2 numnp - 1.
    viewer_state_reset();
    load_patch(false, replaced(kPatchData, "stress vector in xx,yy,xy,zx,yz\n-10\n",
                               "stress vector in xx,yy,xy,zx,yz\n11 1 2 3 4 5\n-10\n"));
    EXPECT_DOUBLE_EQ(stress_node[11].yz, 5.0);
}

}   // namespace
