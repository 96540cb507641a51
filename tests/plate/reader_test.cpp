// The plate reader and the read sequence: the echo text for text, where
// every section lands, the memory blocks and their carving, and bad files.
#include <cstring>

#include "tests/plate/plate_fixture.h"

using namespace plate_test;

namespace {

TEST_F(PlateTest, EchoOfTheDataFile)
{
    const std::string out = load_strip(true, false);
    const std::string expected =
        "What is the name of the input file containing the \n"
        "plate structural data? \n"
        "There is no post file                      strip.opl\n"
        "2 6 1 0\n "
        "number of elements:2 nodes:6 materials:1 modes:0 dof:18\n"
        "\n"
        "material (  0) Emod, nu, density, thickness, shear fac.:  2.000e+05 3.000e-01 7.800e-09 1.000e-01 "
        "8.333e-01\n"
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
        "node (   0) has a z prescribed displacement of:   0.000000e+00\n"
        "node (   3) has a z prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has a z prescribed displacement of: \n"
        "\n"
        "node (   0) has a prescribed angle phi x of:   0.000000e+00\n"
        "node (   3) has a prescribed angle phi x of:   0.000000e+00\n"
        "node ( -10) has a prescribed angle phi x of: \n"
        "\n"
        "node (   0) has a prescribed angle phi y of:   0.000000e+00\n"
        "node (   3) has a prescribed angle phi y of:   0.000000e+00\n"
        "node ( -10) has a prescribed angle phi y of: \n"
        "\n"
        "force vector for node: (   2) -1.000000e+01   0.000000e+00   0.000000e+00 \n"
        "force vector for node: (   5) -1.000000e+01   3.000000e+00   4.000000e+00 \n"
        "force vector for node: ( -10)\n"
        "\n"
        "stress for node: ( -10)\n"
        "\n"
        "\n"
        "\n";
    EXPECT_EQ(out, expected);
    EXPECT_DOUBLE_EQ(matl[0].thick, 0.1);
    EXPECT_DOUBLE_EQ(matl[0].shear, 0.8333333);
    EXPECT_EQ(bc.num_fix->z, 2);
    EXPECT_EQ(bc.num_fix->phix, 2);
    EXPECT_EQ(bc.num_fix->phiy, 2);
    EXPECT_EQ(bc.fix[1].phiy, 3);
    EXPECT_EQ(bc.fix[2].z, -10) << "the terminator follows the last node";
    EXPECT_EQ(*bc.num_force, 2);
    EXPECT_EQ(bc.force[2], -10);
    EXPECT_DOUBLE_EQ(force[3 * 5 + 1], 3.0);
    EXPECT_DOUBLE_EQ(force[3 * 5 + 2], 4.0);
}

TEST_F(PlateTest, EchoOfThePostFileTail)
{
    const std::string out = load_strip(true, true);
    const std::string tail =
        "stress for node: (   5)  0.00000e+00  0.00000e+00  0.00000e+00  2.00000e+00 -2.00000e-01\n"
        "stress for node: ( -10)\n"
        "\n\n\n"
        "principal moment for node: (   0)  1.00000e+00 -2.10000e+01\n";
    EXPECT_NE(out.find(tail), std::string::npos) << out;
    const std::string end =
        "principal curvature for node: (   5)  0.00000e+00  0.00000e+00\n"
        "principal curvature for node: ( -10)\n"
        "\n"
        "number of elements:2 nodes:6 materials:1 modes:0 dof:18\n";
    EXPECT_NE(out.find(end), std::string::npos) << out;
    EXPECT_NE(
        out.find("\n\nstrain for node: (   0) -2.00000e-03 -6.00000e-04  1.00000e-04  5.00000e-04  5.00000e-05\n"),
        std::string::npos);
}

TEST_F(PlateTest, WhereEverySectionLands)
{
    load_strip(true, true);
    // The post file's results; the data file's empty result list is not read.
    EXPECT_DOUBLE_EQ(moment_node[3].xy, -1.0);
    EXPECT_DOUBLE_EQ(stress_node[4].yz, -0.4);
    EXPECT_DOUBLE_EQ(moment_node[1].II, -11.0);
    EXPECT_DOUBLE_EQ(curve_node[0].xx, -0.002);
    EXPECT_DOUBLE_EQ(strain_node[0].yz, 0.00005);
    EXPECT_DOUBLE_EQ(curve_node[3].II, -0.0021);
    // The post file's displacements stay where the data file prescribes none.
    EXPECT_DOUBLE_EQ(U[3 * 5], -0.22);
    EXPECT_DOUBLE_EQ(U[3 * 4 + 1], 0.01);
    EXPECT_DOUBLE_EQ(U[3 * 2 + 2], 0.2);
    // The data file's lists win.
    EXPECT_EQ(bc.num_fix->z, 2);
    EXPECT_EQ(connecter[4 * 1 + 2], 5);
    // The element results stay zero.
    EXPECT_EQ(moment->pt[0].xx, 0.0);
    EXPECT_EQ(strain->pt[3].yz, 0.0);
}

// Records in any order land where their own numbers say.
TEST_F(PlateTest, RecordsOutOfOrder)
{
    dir.write("square",
              "square\n1 4 2 0\nmaterials\n1 1.0 0.1 2.0 0.5 0.9\n0 3.0 0.2 4.0 0.25 0.8\n"
              "elements\n0 0 1 2 3 1\nnodes\n3 0 1\n1 1 0\n0 0 0\n2 1 1\n"
              "deflection\n-1\nphi x\n-1\nphi y\n2 0.5\n-1\nloads\n-1\n");
    const std::string out = load(dir, "square\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(matl[1].shear, 0.9);
    EXPECT_DOUBLE_EQ(matl[0].thick, 0.25);
    EXPECT_EQ(el_matl[0], 1);
    EXPECT_DOUBLE_EQ(coord0[2 * 3 + 1], 1.0);
    EXPECT_DOUBLE_EQ(coord0[2 * 2], 1.0);
    EXPECT_EQ(bc.num_fix->z, 0);
    EXPECT_EQ(bc.fix[0].z, -1);
    EXPECT_DOUBLE_EQ(U[3 * 2 + 2], 0.5);
    EXPECT_EQ(*bc.num_force, 0);
    // A data file may end after its load list.
    EXPECT_NE(out.find("force vector for node: (  -1)\n\n\n\n\n\n"), std::string::npos) << out;
}

struct BadCase {
    const char* what;
    const char* from;   // text of the strip's data file replaced
    const char* to;
    const char* message;
};

// A bad data file: one line naming the file, the line and what is wrong,
// the reader's problem line, and nothing stored out of range.
TEST_F(PlateTest, BadDataFiles)
{
    const BadCase cases[] = {
        {"a node beyond the count", "1 1 2 5 4 0\n", "1 1 2 9 4 0\n",
         "strip: line 7: node number 9 is out of the range 0 to 5\n"},
        {"a material beyond the count", "0 200000.0", "1 200000.0",
         "strip: line 4: material number 1 is out of the range 0 to 0\n"},
        {"a prescribed node beyond the count", "0 0.0\n3 0.0\n-10\nprescribed angle phi y",
         "0 0.0\n6 0.0\n-10\nprescribed angle phi y",
         "strip: line 21: node of the prescribed phi x list 6 is out of the range 0 to 5\n"},
        {"a coordinate that is not finite", "4 1.0 1.0\n", "4 1.0 nan\n",
         "strip: line 13: 'nan' is not a finite number (y coordinate)\n"},
        {"a word where a load belongs", "5 -10.0 3.0 4.0", "5 -10.0 three 4.0",
         "strip: line 29: 'three' where a number belongs (load)\n"},
        {"a rotation list that ends with the file",
         "0 0.0\n3 0.0\n-10\nnode with point load z and moments phi x, phi y\n2 -10.0 0.0 0.0\n5 -10.0 3.0 "
         "4.0\n-10\nnode no. with moments xx,yy,xy and shear stresses zx,yz\n-10\n",
         "0 0.0\n3 0.0\n", "strip: line 25: end of file where a number belongs (node of the prescribed phi y list)\n"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        std::string data = kStripData;
        const std::size_t at = data.find(c.from);
        ASSERT_NE(at, std::string::npos);
        data.replace(at, std::strlen(c.from), c.to);
        dir.write("strip", data);
        const std::string out = load(dir, "strip\n");
        EXPECT_NE(out.find(std::string(c.message) + " Problems with plreader \n"), std::string::npos) << out;
        // Every list is closed, and what is listed is a node.
        for (const int count : {bc.num_fix->z, bc.num_fix->phix, bc.num_fix->phiy, *bc.num_force}) {
            EXPECT_GE(count, 0);
            EXPECT_LE(count, numnp);
        }
        for (int k = 0; k < bc.num_fix->phiy; ++k) EXPECT_LT(bc.fix[k].phiy, numnp);
        for (int i = 0; i < 4 * numel; ++i) EXPECT_LT(connecter[i], numnp);
    }
}

TEST_F(PlateTest, BlocksAndTheirCarving)
{
    // Both files: two normal sets in one block, coord apart from coord0.
    load_strip(true, true);
    EXPECT_EQ(norm0, norm + numel);
    EXPECT_NE(coord, coord0);
    EXPECT_EQ(coord0, coord + 2 * numnp);
    EXPECT_EQ(zcoord, coord + 4 * numnp);
    EXPECT_EQ(force, coord + 5 * numnp);
    EXPECT_EQ(U, coord + 8 * numnp);
    EXPECT_EQ(el_matl_color, el_matl);
    EXPECT_EQ(matl_crtl, matl);
    EXPECT_EQ(U_color, connecter + 5 * numel + numnp + 2);
    EXPECT_EQ(bc.num_fix, bc.fix + numnp + 1);
    EXPECT_EQ(curve_node, moment_node + numnp);
    EXPECT_EQ(strain_node, stress_node + numnp);
    EXPECT_EQ(force_vec0, force_vec + 2);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);

    // Only the data file: one array of coordinates, one normal set.
    viewer_state_reset();
    ktest::TempDir other;
    other.write("strip", kStripData);
    load(other, "strip\n", true);
    EXPECT_EQ(coord, coord0);
    EXPECT_EQ(norm0, norm);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);

    // Only the post file, typed: coord0 apart, one normal set.
    viewer_state_reset();
    ktest::TempDir post;
    post.write("strip.opl", kStripPost);
    const std::string out = load(post, "strip.opl\n", true);
    EXPECT_NE(out.find("There is no input file"), std::string::npos) << out;
    EXPECT_NE(coord, coord0);
    EXPECT_EQ(norm0, norm);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
}

TEST_F(PlateTest, ModelWithoutLoadsAndAReloadThatZeroes)
{
    load_strip(true, true);
    ASSERT_DOUBLE_EQ(moment_node[0].xx, -20.0);
    // Another model, smaller, without loads: every array reads 0 until read.
    ktest::TempDir other;
    other.write("one",
                "one\n1 4 1 0\nm\n0 1 0.3 1 0.1 0.8\ne\n0 0 1 2 3 0\nn\n0 0 0\n1 1 0\n2 1 1\n3 0 1\n"
                "z\n-1\nx\n-1\ny\n-1\nloads\n-1\nresults\n-1\n");
    const std::string out = load(other, "one\n", true);
    EXPECT_EQ(out.find("failed"), std::string::npos) << out;
    EXPECT_EQ(*bc.num_force, 0);
    for (int n = 0; n < numnp; ++n) {
        EXPECT_EQ(moment_node[n].xx, 0.0);
        EXPECT_EQ(U[3 * n], 0.0);
        EXPECT_EQ(zcoord[n], 0.0);
    }
}

// Only the post file: the undeformed plate is rebuilt from the deformed one
// and its rotations, x0 = x - Uz phi y and y0 = y + Uz phi x, from the
// rescaled values; lists that name every node keep their terminator and
// their counts. Only the data file: the deformed surface stands at the
// prescribed deflections.
TEST_F(PlateTest, OneFileAlone)
{
    load_strip(false, true);
    // Node 5: x 2, y 1, Uz -0.22, phi x 0.02, phi y 0.2.
    EXPECT_DOUBLE_EQ(coord0[2 * 5], 2.0 - (-0.22 * 0.2));
    EXPECT_DOUBLE_EQ(coord0[2 * 5 + 1], 1.0 + (-0.22 * 0.02));
    EXPECT_DOUBLE_EQ(coord0[2 * 4], 1.0 - (-0.06 * 0.1));
    EXPECT_DOUBLE_EQ(coord[2 * 5], 2.0);
    for (const int count : {bc.num_fix->z, bc.num_fix->phix, bc.num_fix->phiy}) EXPECT_EQ(count, numnp);
    EXPECT_EQ(bc.fix[numnp].z, -10);
    EXPECT_EQ(bc.fix[numnp].phiy, -10);
    EXPECT_EQ(bc.fix[5].phix, 5);

    // A hundred times larger: coord and U are divided first.
    viewer_state_reset();
    ktest::TempDir large;
    std::string post = kStripPost;
    const std::string plain = "0 0.0 0.0\n1 1.0 0.0\n2 2.0 0.0\n3 0.0 1.0\n4 1.0 1.0\n5 2.0 1.0\n";
    post.replace(post.find(plain), plain.size(), "0 0 0\n1 100 0\n2 200 0\n3 0 100\n4 100 100\n5 200 100\n");
    large.write("strip.opl", post);
    load(large, "strip.opl\n");
    ASSERT_DOUBLE_EQ(coord_rescale, 100.0);
    EXPECT_NEAR(coord0[2 * 5], 2.0 - (-0.0022 * 0.2), 1e-15);
    EXPECT_NEAR(coord0[2 * 5 + 1], 1.0 + (-0.0022 * 0.02), 1e-15);

    viewer_state_reset();
    ktest::TempDir data;
    std::string prescribed = kStripData;
    prescribed.replace(prescribed.find("0 0.0\n3 0.0\n"), 12, "0 0.0\n3 0.05\n");
    data.write("strip", prescribed);
    load(data, "strip\n");
    EXPECT_EQ(coord, coord0);
    EXPECT_DOUBLE_EQ(zcoord[3], 0.05);
    EXPECT_DOUBLE_EQ(zcoord[4], 0.0);
}

// The node results come from the post file: the data file read after it
// leaves its own result lines unread. Alone, the data file's are read.
// Blank lines may part the sections of the post file's tail.
TEST_F(PlateTest, NodeResultsComeFromThePostFile)
{
    std::string data = kStripData;
    const std::string empty = "shear stresses zx,yz\n-10\n";
    data.replace(data.find(empty), empty.size(), "shear stresses zx,yz\n0 99.0 98.0 97.0 96.0 95.0\n-10\n");
    std::string post = kStripPost;
    for (const char* header :
         {"node no. with principal moments", "node no. with curvatures", "node no. with principal curvatures"})
        post.insert(post.find(header), "\n\n  \n");
    dir.write("strip", data);
    dir.write("strip.opl", post);
    std::string out = load(dir, "strip\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(out.find("9.90000e+01"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(moment_node[0].xx, -20.0);
    EXPECT_DOUBLE_EQ(stress_node[0].yz, 0.5);
    EXPECT_DOUBLE_EQ(moment_node[0].II, -21.0);
    EXPECT_DOUBLE_EQ(curve_node[5].yy, 0.0);
    EXPECT_DOUBLE_EQ(strain_node[4].yz, -0.00004);
    EXPECT_DOUBLE_EQ(curve_node[0].II, -0.0021);

    viewer_state_reset();
    ktest::TempDir alone;
    alone.write("strip", data);
    out = load(alone, "strip\n");
    EXPECT_NE(out.find("stress for node: (   0)  9.90000e+01  9.80000e+01  9.70000e+01  9.60000e+01  9.50000e+01\n"),
              std::string::npos)
        << out;
    EXPECT_DOUBLE_EQ(moment_node[0].xy, 97.0);
    EXPECT_DOUBLE_EQ(stress_node[0].yz, 95.0);
}

// The sample model of the distribution reads without a complaint.
TEST_F(PlateTest, SampleSlab)
{
    for (const char* f : {"slab", "slab.opl"})
        dir.write(f, ktest::read_file(std::string(KORVAT_SOURCE_DIR) + "/examples/" + f));
    const std::string out = load(dir, "slab\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(out.find("Warning"), std::string::npos) << out;
    EXPECT_EQ(out.find(": line "), std::string::npos) << out;
    EXPECT_EQ(input_flag + post_flag, 2);
    EXPECT_GT(*bc.num_force, 0);
    EXPECT_LT(min_Uz, 0.0);
}

// The typed name may be the post file; a mode count is taken as its magnitude.
TEST_F(PlateTest, TypedPostFileAndModes)
{
    dir.write("strip", kStripData);
    std::string post = kStripPost;
    post.replace(post.find("2 6 1 0"), 7, "2 6 1 -2");
    dir.write("strip.mod-1.opl", post);
    std::string data = kStripData;
    data.replace(data.find("2 6 1 0"), 7, "2 6 1 -2");
    dir.write("strip", data);
    const std::string out = load(dir, "strip\n1\n");
    EXPECT_EQ(nmode, 2);
    EXPECT_NE(out.find("This is the post file: " + std::string(15, ' ') + "strip.mod-1.opl\n"), std::string::npos)
        << out;
    EXPECT_EQ(post_flag, 1);
    EXPECT_DOUBLE_EQ(moment_node[0].xx, -20.0);
}

}   // namespace
