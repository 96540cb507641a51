// The truss reader and the post file's tail: the echo text for text, where
// each value lands, which file wins, and the one-line messages of bad files.
#include <sstream>
#include <vector>

#include "tests/truss/truss_fixture.h"

using namespace truss_test;

namespace {

// The triangle's data file with line `line` (from 1) replaced, or dropped
// when `text` is null.
std::string with_line(int line, const char* text)
{
    // A replaced line keeps its number, so a test case and the message it expects can name the
    // same line. A number past the end of the data would leave the text unchanged.
    std::istringstream in(kTriangleData);
    std::string out, l;
    for (int n = 1; std::getline(in, l); ++n) {
        if (n == line && !text) continue;
        // getline strips the line end, so it is put back on replaced and kept lines alike.
        out += (n == line ? std::string(text) : l) + "\n";
    }
    return out;
}

// The whole output is compared, not parts of it, so an added message or a lost blank line fails
// the test just as a wrong value does.
TEST_F(TrussTest, EchoOfTheDataFile)
{
    const std::string out = load_triangle(false);
    // The dof count is 3 nodes times 3 directions, 9. The -10 that ends each list is echoed too,
    // as a line with a number but no value.
    const std::string expected =
        "What is the name of the input file containing the \n"
        "truss structural data? \n"
        "There is no post file                        tri.ots\n"
        "3 3 1 0\n "
        "number of elements:3 nodes:3 materials:1 nmode:0 dof:9\n"
        "\n"
        "material (  0) Emod, density, Area  2.000e+05 7.800e-09 1.000e+01\n"
        "\n"
        "connectivity for element (  0) 0 1  with matl   0\n"
        "connectivity for element (  1) 1 2  with matl   0\n"
        "connectivity for element (  2) 2 0  with matl   0\n"
        "\n"
        "node (0) coordinates 0.000000e+00 0.000000e+00 0.000000e+00 \n"
        "node (1) coordinates 4.000000e+00 0.000000e+00 0.000000e+00 \n"
        "node (2) coordinates 2.000000e+00 3.000000e+00 0.000000e+00 \n"
        "\n"
        "node (   0) has an x prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an x prescribed displacement of: \n"
        "\n"
        "node (   0) has an y prescribed displacement of:   0.000000e+00\n"
        "node (   1) has an y prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an y prescribed displacement of: \n"
        "\n"
        "node (   0) has an z prescribed displacement of:   0.000000e+00\n"
        "node (   1) has an z prescribed displacement of:   0.000000e+00\n"
        "node (   2) has an z prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an z prescribed displacement of: \n"
        "\n"
        "force vector for node: (   2)  0.000000e+00  -1.000000e+03   0.000000e+00 \n"
        "force vector for node: ( -10)\n"
        "\n"
        "stress for ele: (   1) -7.50000e+00\n"
        "stress for ele: ( -10)\n"
        "\n";
    EXPECT_EQ(out, expected);
}

TEST_F(TrussTest, EchoOfThePostFile)
{
    // With both files present the post file is echoed first and the data file after it, so the
    // test looks for pieces of the text on either side of that change.
    const std::string out = load_triangle();
    // The body with its stresses, then the tail with its strains; the data
    // file follows, its stress header read and its list left unread.
    const std::string post =
        "node (2) coordinates 2.001000e+00 2.996000e+00 0.000000e+00 \n"
        "\n"
        "node (   0) has an x prescribed displacement of:   0.000000e+00\n"
        "node (   1) has an x prescribed displacement of:   2.000000e-03\n";
    // This piece spans the change of files: the strain list's end is followed directly by the
    // counts line that opens the data file's echo. Finding it in one stretch therefore proves the
    // order of reading as well as the values.
    const std::string results =
        "force vector for node: ( -10)\n"
        "\n"
        "stress for ele: (   0)  2.50000e+01\n"
        "stress for ele: (   1) -4.15000e+01\n"
        "stress for ele: (   2) -4.15000e+01\n"
        "stress for ele: ( -10)\n"
        "\n"
        "strain for ele: (   0)  1.25000e-04\n"
        "strain for ele: (   1) -2.07500e-04\n"
        "strain for ele: (   2) -2.07500e-04\n"
        "strain for ele: ( -10)\n"
        "\n"
        "number of elements:3 nodes:3 materials:1 nmode:0 dof:9\n";
    const std::string data_end =
        "force vector for node: ( -10)\n"
        "\n"
        "\n"
        "\n";
    EXPECT_NE(out.find(post), std::string::npos) << out;
    EXPECT_NE(out.find(results), std::string::npos) << out;
    // A last match that starts at the total size less the piece's own length lies at the very end
    // of the output, so no stress line can follow it.
    EXPECT_EQ(out.rfind(data_end), out.size() - data_end.size()) << out;
    // -7.5 is the data file's stress for element 1, where the post file has -41.5. Seeing it here
    // would mean that the data file's list had been read after all.
    EXPECT_EQ(out.find("-7.50000e+00"), std::string::npos);
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
}

TEST_F(TrussTest, BothFilesTheDataFileWinsItsListsThePostFileKeepsTheRest)
{
    load_triangle();
    // Deformed coordinates from the post file, undeformed from the data file.
    EXPECT_DOUBLE_EQ(coord[3 * 1], 4.002);
    // A node takes three entries, so 3 * 1 is the x of node 1. Its undeformed 4.0 plus the
    // displacement 0.002 gives the 4.002 expected of coord.
    EXPECT_DOUBLE_EQ(coord0[3 * 1], 4.0);
    EXPECT_NE(coord, coord0);
    // The data file's lists: x holds node 0 only, closed by its terminator.
    EXPECT_EQ(bc.num_fix->x, 1);
    // The post file's x list names nodes 0 and 1. A count of 1 with the terminator in slot 1 shows
    // that the data file's list replaces it and is not merged with it.
    EXPECT_EQ(bc.fix[0].x, 0);
    EXPECT_EQ(bc.fix[1].x, -10);
    EXPECT_EQ(bc.num_fix->y, 2);
    EXPECT_EQ(bc.num_fix->z, 3);
    // The displacements it does not prescribe are the post file's.
    EXPECT_DOUBLE_EQ(U[3 * 1], 0.002);
    // Index 7 is the y of node 2: 3.0 - 0.004 gives the 2.996 in the post file's coordinates.
    EXPECT_DOUBLE_EQ(U[3 * 2 + 1], -0.004);
    // Stresses and strains are the post file's alone.
    EXPECT_DOUBLE_EQ(stress[1].xx, -41.5);
    // The numbers agree with the material: stress 25 over a modulus of 200000 is 1.25e-4.
    EXPECT_DOUBLE_EQ(strain[0].xx, 1.25e-4);
    EXPECT_EQ(*bc.num_force, 1);
    EXPECT_EQ(bc.force[0], 2);
    EXPECT_EQ(bc.force[1], -10);
    EXPECT_DOUBLE_EQ(force[3 * 2 + 1], -1000.0);
    EXPECT_DOUBLE_EQ(matl[0].area, 10.0);
    EXPECT_DOUBLE_EQ(matl[0].rho, 7.8e-9);
    EXPECT_EQ(matl_crtl, matl);
    EXPECT_EQ(el_matl_color, el_matl);
    // The two flags swap with the presence of results: 1 and 0 here, 0 and 1 when the data file is
    // alone.
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
}

TEST_F(TrussTest, OnlyTheDataFile)
{
    load_triangle(false);
    // Without a post file there are no displaced coordinates, so both sets must agree.
    EXPECT_EQ(coord, coord0);
    EXPECT_EQ(post_flag, 0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);
    // Its stress section is read; the strains stay 0.
    EXPECT_DOUBLE_EQ(stress[1].xx, -7.5);
    // The data file's stress list names element 1 alone; an element it leaves out keeps 0.
    EXPECT_DOUBLE_EQ(stress[0].xx, 0.0);
    EXPECT_DOUBLE_EQ(strain[1].xx, 0.0);
}

TEST_F(TrussTest, OnlyThePostFileRebuildsTheUndeformedModel)
{
    dir.write("tri.ots", kTrianglePost);
    // The post file's own name is the answer typed here, as the directory holds no data file.
    const std::string out = load(dir, "tri.ots\n");
    EXPECT_NE(out.find("There is no input file"), std::string::npos) << out;
    EXPECT_NE(coord, coord0);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
    // coord0 = coord - U at every node.
    for (int n = 0; n < 3; ++n)
        for (int d = 0; d < 3; ++d) EXPECT_DOUBLE_EQ(coord0[3 * n + d], coord[3 * n + d] - U[3 * n + d]) << n << d;
    // For node 2 in y this is 2.996 - (-0.004) = 3.0. The tolerance is there because neither
    // decimal is exact in binary.
    EXPECT_NEAR(coord0[3 * 2 + 1], 3.0, 1e-12);
}

TEST_F(TrussTest, RecordsLandWhereTheirOwnNumbersSay)
{
    // Materials, bars and nodes come out of order, and material 0 has its number on one line and
    // its values on the next. Storing by position, or reading line by line, would fail the checks
    // below.
    dir.write("two",
              "two bars\n2 3 2 0\nmaterials\n1 1.0 2.0 3.0\n0\n 4.0 5.0 6.0\nbars\n1 2 1 1\n0 0 1 0\n"
              "nodes\n2 2 0 0\n0 0 0 0\n1 1 0 0\n"
              "x\n-1\ny\n-1\nz\n-1\nloads\n-1\nstresses\n1 3.5\n0 -1.5\n-1\n");
    const std::string out = load(dir, "two\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(matl[1].E, 1.0);
    EXPECT_DOUBLE_EQ(matl[1].area, 3.0);
    EXPECT_DOUBLE_EQ(matl[0].rho, 5.0);
    // An element takes two entries, so element 1 starts at index 2, and its nodes stay in the
    // order given, 2 then 1.
    EXPECT_EQ(connecter[2], 2);
    EXPECT_EQ(connecter[3], 1);
    EXPECT_EQ(el_matl[1], 1);
    EXPECT_DOUBLE_EQ(coord0[3 * 2], 2.0);
    EXPECT_DOUBLE_EQ(stress[1].xx, 3.5);
    EXPECT_DOUBLE_EQ(stress[0].xx, -1.5);
    // Empty lists: counts 0, each closed by its terminator; no loads, an empty symbol block.
    EXPECT_EQ(bc.num_fix->x, 0);
    // The terminator is kept as the file wrote it, -1 here and -10 in the triangle, so code that
    // looks for a list's end should test for a negative number, not for one value.
    EXPECT_EQ(bc.fix[0].x, -1);
    EXPECT_EQ(*bc.num_force, 0);
    EXPECT_NE(out.find("node (  -1) has an x prescribed displacement of: \n"), std::string::npos);
    EXPECT_EQ(force_vec, force_vec0);
}

// With both nodes listed, the terminator lands in slot 2, so a list needs room for one entry more
// than there are nodes.
TEST_F(TrussTest, AListThatNamesEveryNodeFits)
{
    dir.write("all",
              "all fixed\n1 2 1 0\nm\n0 1 1 1\ne\n0 0 1 0\nn\n0 0 0 0\n1 1 0 0\n"
              "x\n0 0.0\n1 0.0\n-1\ny\n0 0\n1 0\n-1\nz\n0 0\n1 0\n-1\nloads\n0 1 0 0\n1 0 1 0\n-1\n");
    const std::string out = load(dir, "all\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(bc.num_fix->z, 2);
    EXPECT_EQ(bc.fix[2].z, -1);
    EXPECT_EQ(*bc.num_force, 2);
    EXPECT_EQ(bc.force[2], -1);
}

TEST_F(TrussTest, ADataFileMayEndAfterItsLoads)
{
    std::string data = kTriangleData;
    // This cuts the stress header along with its list, so the text ends at the terminator of the
    // loads.
    data.erase(data.find("element no. and stress"));
    dir.write("tri", data);
    const std::string out = load(dir, "tri\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(stress[1].xx, 0.0);
    EXPECT_EQ(*bc.num_force, 1);
}

// A bad data file gets one line naming the file, the line and what is
// wrong; the reader stops there and the sequence goes on.
TEST_F(TrussTest, BadDataFilesGetOneLineEach)
{
    struct Case {
        int line;
        const char* text;
        const char* message;
    };
    // The triangle has 3 elements, 3 nodes and 1 material, numbered from 0, hence the ranges 0 to
    // 2 and 0 to 0. A message given without its line end is matched only as far as it goes.
    const Case cases[] = {
        {7, "3 1 2 0", "tri: line 7: element number 3 is out of the range 0 to 2\n"},
        {8, "2 2 5 0", "tri: line 8: node number 5 is out of the range 0 to 2\n"},
        {6, "0 0 1 1", "tri: line 6: material number 1 is out of the range 0 to 0\n"},
        {4, "1 200000.0 7.8e-9 10.0", "tri: line 4: material number 1 is out of the range 0 to 0\n"},
        {11, "4 4.0 0.0 0.0", "tri: line 11: node number 4 is out of the range 0 to 2\n"},
        {26, "3 0.0 -1000.0 0.0", "tri: line 26: loaded node 3 is out of the range 0 to 2\n"},
        {29, "3 -7.5", "tri: line 29: element of the stress list 3 is out of the range 0 to 2\n"},
        {29, "1 nan", "tri: line 29: 'nan' is not a finite number"},
        {30, nullptr, "tri: line 29: end of file where a number belongs"},
        {4, "0 200000.0 x 10.0", "tri: line 4: 'x' where a number belongs (density)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts from a reset state, so nothing the case before it loaded can satisfy
        // the checks.
        viewer_state_reset();
        dir.write("tri", with_line(c.line, c.text));
        const std::string out = load(dir, "tri\n");
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_NE(out.find(" Problems with tsreader \n"), std::string::npos) << out;
        // The sequence went on to the view file.
        EXPECT_TRUE(ktest::file_exists(dir.file("tsview.dat")));
        // Every list is closed, whatever was not reached.
        EXPECT_LT(bc.fix[bc.num_fix->x].x, 0);
        EXPECT_LT(bc.force[*bc.num_force], 0);
    }
}

TEST_F(TrussTest, ABadTailIsTheTailReadersProblem)
{
    std::string post = kTrianglePost;
    // The new text is as long as the old, and only the element number changes, so the rest of the
    // file keeps its place.
    post.replace(post.find("0 1.25e-4"), 9, "7 1.25e-4");
    dir.write("tri", kTriangleData);
    dir.write("tri.ots", post);
    const std::string out = load(dir, "tri\n");
    EXPECT_NE(out.find("tri.ots: line 37: element of the strain list 7 is out of the range 0 to 2\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" Problems with tsreader_gr \n"), std::string::npos);
    // The body and the data file are sound, so the error must be reported under the tail reader's
    // name alone.
    EXPECT_EQ(out.find(" Problems with tsreader \n"), std::string::npos);
}

TEST_F(TrussTest, AReloadStartsFromZeroedArrays)
{
    load_triangle();
    // The first load must have left a value here, or the zeros expected below would prove nothing;
    // ASSERT ends the test if it did not.
    ASSERT_DOUBLE_EQ(stress[2].xx, -41.5);
    // tri2 has no post file, and its stress list names element 0 in place of element 1. Anything
    // else still nonzero in stress, strain or U would be left from the first load.
    dir.write("tri2", with_line(29, "0 3.0"));
    load(dir, "tri2\n", true);
    EXPECT_DOUBLE_EQ(stress[0].xx, 3.0);
    EXPECT_DOUBLE_EQ(stress[1].xx, 0.0);
    EXPECT_DOUBLE_EQ(stress[2].xx, 0.0);
    EXPECT_DOUBLE_EQ(strain[0].xx, 0.0);
    EXPECT_DOUBLE_EQ(U[3 * 2 + 1], 0.0);
    EXPECT_EQ(coord, coord0);
}

}   // namespace
