// The reader's echo of a data file, text for text.
#include "tests/solid/brick_fixture.h"

using namespace brick_test;

namespace {

// With one element, eight nodes and no cube.obr or cube.con beside it, the reader prints both
// "There is no" notices and otherwise echoes the data file. The comparison covers the whole output
// from the first prompt, so a changed space, blank line or number format fails here.
TEST_F(BrickTest, EchoOfTheDataFile)
{
    dir.write("cube", kCubeData);
    const std::string out = load(dir, "cube\n");
    // Values follow from kCubeData: dof 24 is 8 nodes times 3 directions, and the load -500.0 on
    // node 6 comes out as -5.000000e+02. The -10 that closes each list is echoed too, as a node
    // number with no value after it.
    const std::string expected =
        "What is the name of the input file containing the \n"
        "brick structural data? \n"
        "There is no post file                       cube.obr\n"
        "1 8 1 0\n "
        "number of elements:1 nodes:8 materials:1 modes:0 dof:24\n"
        "\n"
        "material (  0) Emod, nu, density  2.000e+05 3.000e-01 7.800e-09 \n"
        "\n"
        "connectivity for element (   0)    0    1    2    3    4    5    6    7  with matl   0\n"
        "\n"
        "coordinate (0) coordinates 0.000000e+00 0.000000e+00 0.000000e+00 \n"
        "coordinate (1) coordinates 1.000000e+00 0.000000e+00 0.000000e+00 \n"
        "coordinate (2) coordinates 1.000000e+00 1.000000e+00 0.000000e+00 \n"
        "coordinate (3) coordinates 0.000000e+00 1.000000e+00 0.000000e+00 \n"
        "coordinate (4) coordinates 0.000000e+00 0.000000e+00 1.000000e+00 \n"
        "coordinate (5) coordinates 1.000000e+00 0.000000e+00 1.000000e+00 \n"
        "coordinate (6) coordinates 1.000000e+00 1.000000e+00 1.000000e+00 \n"
        "coordinate (7) coordinates 0.000000e+00 1.000000e+00 1.000000e+00 \n"
        "\n"
        "node (   0) has an x prescribed displacement of:   0.000000e+00\n"
        "node (   3) has an x prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an x prescribed displacement of: \n"
        "\n"
        "node (   0) has an y prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an y prescribed displacement of: \n"
        "\n"
        "node (   0) has an z prescribed displacement of:   0.000000e+00\n"
        "node (   1) has an z prescribed displacement of:   0.000000e+00\n"
        "node (   2) has an z prescribed displacement of:   0.000000e+00\n"
        "node (   3) has an z prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an z prescribed displacement of: \n"
        "\n"
        "force vector for node: (   6)  0.000000e+00   0.000000e+00  -5.000000e+02 \n"
        "force vector for node: ( -10)\n"
        "\n"
        "stress for node: (   5)  1.00000e+00  2.00000e+00  3.00000e+00  4.00000e+00  5.00000e+00  6.00000e+00\n"
        "stress for node: ( -10)\n"
        "\n"
        "\n"
        "\n"
        "There is no surface connectivity file                       cube.con\n"
        "\n";
    EXPECT_EQ(out, expected);
}

// The post file is read before the data file, so its result sections stand ahead of the data
// file's closing count line. Node 5 appears in the data file's stress list but not in the post
// file's, which makes it the marker for which list was read.
TEST_F(BrickTest, EchoOfThePostFileTail)
{
    dir.write("cube", kCubeData);
    dir.write("cube.obr", kCubePost);
    const std::string out = load(dir, "cube\n");
    // The run starts at the post file's stress list and ends at the count line. A minus sign takes
    // the place of one padding space: -10.0 prints as " -1.00000e+01", 30.0 as "  3.00000e+01".
    const std::string tail =
        "stress for node: (   0) -1.00000e+01  1.00000e+00  2.00000e+00  3.00000e+00  4.00000e+00  5.00000e+00\n"
        "stress for node: (   6)  3.00000e+01  1.50000e+00  2.50000e+00  3.50000e+00  4.50000e+00  5.50000e+00\n"
        "stress for node: ( -10)\n"
        "\n"
        "\n"
        "\n"
        "principal stress for node: (   0)  7.00000e+00  8.00000e+00  9.00000e+00\n"
        "principal stress for node: ( -10)\n"
        "\n"
        "strain for node: (   6)  1.00000e-03  2.00000e-03  3.00000e-03  4.00000e-03  5.00000e-03  6.00000e-03\n"
        "strain for node: ( -10)\n"
        "\n"
        "principal strain for node: (   6)  1.00000e-02  2.00000e-02  3.00000e-02\n"
        "principal strain for node: ( -10)\n"
        "\n"
        "number of elements:1 nodes:8 materials:1 modes:0 dof:24\n";
    // This searches for one unbroken run of text and does not require it to end the output. On
    // failure the full output is printed.
    EXPECT_NE(out.find(tail), std::string::npos) << out;
    // Read second, the data file's node-stress header is passed over and its
    // list left unread.
    EXPECT_EQ(out.find("stress for node: (   5)"), std::string::npos);
}

}   // namespace
