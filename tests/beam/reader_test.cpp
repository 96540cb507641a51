// The beam reader and the read sequence: the echo text for text, where
// every section lands, the material line and the result layout read by
// what stands on a line, CR/LF line ends, the memory blocks and their
// carving, and bad files.
#include <cstring>

#include "tests/beam/beam_fixture.h"

using namespace beam_test;

namespace {

TEST_F(BeamTest, EchoOfTheDataFile)
{
    const std::string out = load_cantilever(true, false);
    const std::string expected =
        "What is the name of the input file containing the \n"
        "beam structural data? \n"
        "There is no post file                       cant.obm\n"
        "2 3 1 0\n "
        "number of elements:2 nodes:3 materials:1 modes:0 dof:18\n"
        "\n"
        "material (  0) Emod, nu, density, Area, Iy, Iz 2.000e+05 3.000e-01 7.800e-09 1.000e+02 8.333e+02 8.333e+02"
        " Area Sy 8.000e+01, Area Sz 8.000e+01\n"
        "\n"
        "connectivity for element (   0)    0    1  with matl   0   and type   2\n"
        "connectivity for element (   1)    1    2  with matl   0   and type   2\n"
        "\n"
        "coordinate (0) coordinates 0.000000e+00 0.000000e+00 0.000000e+00 \n"
        "coordinate (1) coordinates 5.000000e+00 0.000000e+00 0.000000e+00 \n"
        "coordinate (2) coordinates 1.000000e+01 0.000000e+00 0.000000e+00 \n"
        "\n"
        "local z axis for element: (   0)0.000000e+00 0.000000e+00  1.000000e+00\n"
        "local z axis for element: (   1)0.000000e+00 0.000000e+00  1.000000e+00\n"
        "local z axis for element: ( -10)\n"
        "\n"
        "node (   0) has an x prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an x prescribed displacement of: \n"
        "\n"
        "node (   0) has an y prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an y prescribed displacement of: \n"
        "\n"
        "node (   0) has an z prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an z prescribed displacement of: \n"
        "\n"
        "node (   0) has an phix prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an phix prescribed displacement of: \n"
        "\n"
        "node (   0) has an phiy prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an phiy prescribed displacement of: \n"
        "\n"
        "node (   0) has an phiz prescribed displacement of:   0.000000e+00\n"
        "node ( -10) has an phiz prescribed displacement of: \n"
        "\n"
        "force vector for node: (   2)  0.000000e+00   0.000000e+00  -1.000000e+02   0.000000e+00   0.000000e+00  "
        " 0.000000e+00 \n"
        "force vector for node: ( -10)\n"
        "\n"
        "distributed load for element: (   1)0.000000e+00 -2.000000e+00\n"
        "distributed load for element: ( -10)\n"
        "\n"
        "stress for ele: ( -10)\n"
        "\n";
    EXPECT_EQ(out, expected);
    EXPECT_DOUBLE_EQ(matl[0].Iz, 833.3);
    EXPECT_DOUBLE_EQ(matl[0].areaSz, 80.0);
    EXPECT_EQ(matl[0].extraArea, 1);
    EXPECT_EQ(el_type[1], 2);
    EXPECT_EQ(bc.num_fix->phiz, 1);
    EXPECT_EQ(bc.fix[1].phiz, -10) << "the terminator follows the last node";
    EXPECT_EQ(*bc.num_force, 1);
    EXPECT_DOUBLE_EQ(force[6 * 2 + 2], -100.0);
    EXPECT_EQ(*bc.num_dist_load, 1);
    EXPECT_EQ(bc.dist_load[0], 1);
    EXPECT_EQ(bc.dist_load[1], -10);
    EXPECT_DOUBLE_EQ(dist_load[2 * 1 + 1], -2.0);
    EXPECT_DOUBLE_EQ(axis_z0[3 * 1 + 2], 1.0);
    EXPECT_EQ(axis_z0, axis_z + 3 * numel);
}

TEST_F(BeamTest, EchoOfThePostFileResults)
{
    const std::string out = load_cantilever(true, true);
    // Three stresses a line; the strains one a line, their xy and zx echoed
    // as the arrays hold them.
    const std::string stresses =
        "stress for ele: (   0) node (0)  6.00000e+01  1.00000e+00 -2.00000e+00  5.00000e-01 -1.00000e+03  "
        "1.00000e+01\n"
        "stress for ele: (   0) node (1)  3.00000e+01  1.00000e+00 -2.00000e+00  5.00000e-01 -5.00000e+02  "
        "1.00000e+01\n";
    EXPECT_NE(out.find(stresses), std::string::npos) << out;
    const std::string strains =
        "stress for ele: ( -10)\n"
        "\n"
        "strain for ele: (   0) node (0)  3.00000e-04  0.00000e+00  0.00000e+00  0.00000e+00 -6.00000e-04  "
        "0.00000e+00\n";
    EXPECT_NE(out.find(strains), std::string::npos) << out;
    EXPECT_NE(out.find("strain for ele: ( -10)\n\nnumber of elements:2"), std::string::npos) << out;
}

TEST_F(BeamTest, WhereEverySectionLands)
{
    load_cantilever(true, true);
    // The post file's results, read by their own layouts.
    EXPECT_DOUBLE_EQ(stress[0].pt[0].xx, 60.0);
    EXPECT_DOUBLE_EQ(stress[1].pt[1].zx, -2.0);
    EXPECT_DOUBLE_EQ(moment[0].pt[1].yy, -500.0);
    EXPECT_DOUBLE_EQ(moment[1].pt[0].zz, 10.0);
    EXPECT_DOUBLE_EQ(strain[0].pt[1].xx, 1.5e-4);
    EXPECT_EQ(strain[0].pt[0].xy, 0.0) << "one strain a line: xy and zx are not read";
    EXPECT_DOUBLE_EQ(curve[0].pt[0].yy, -6.0e-4);
    EXPECT_EQ(stress_xyzx_flag, 0) << "the strain section's layout is the last one read";
    // The post file's displacements stay where the data file prescribes none.
    EXPECT_DOUBLE_EQ(U[6 * 2 + 2], -0.4);
    EXPECT_DOUBLE_EQ(U[6 * 1 + 4], 0.03);
    // The data file's lists win.
    EXPECT_EQ(bc.num_fix->z, 1);
    EXPECT_EQ(*bc.num_dist_load, 1);
    // Coordinates: the post file's into coord, the data file's into coord0.
    EXPECT_DOUBLE_EQ(coord[3 * 2 + 2], -0.4);
    EXPECT_DOUBLE_EQ(coord0[3 * 2 + 2], 0.0);
    EXPECT_DOUBLE_EQ(axis_z[3 * 0 + 2], 1.0);
}

// The material line is read by what stands after Iz: the shear areas may
// follow; a line that ends keeps what the post file gave; blanks before
// the end clear what they stand for; a tab or a carriage return before the
// line feed is the line's end.
TEST_F(BeamTest, MaterialLineByWhatFollowsIz)
{
    const std::string full = "0 200000.0 0.3 7.8e-9 100.0 833.3 833.3 80.0 80.0\n";
    const struct Case {
        const char* what;
        const char* line;   // the data file's material line
        int extra;
        double sy, sz;
    } cases[] = {
        {"ends after Iz", "0 1.0 0.3 1.0 2.0 3.0 4.0\n", 1, 80.0, 80.0},
        {"blanks after Iz", "0 1.0 0.3 1.0 2.0 3.0 4.0   \n", 0, 0.0, 80.0},
        {"a tab after Iz", "0 1.0 0.3 1.0 2.0 3.0 4.0\t\n", 1, 80.0, 80.0},
        {"a carriage return after Iz", "0 1.0 0.3 1.0 2.0 3.0 4.0\r\n", 1, 80.0, 80.0},
        {"Sy ending the line", "0 1.0 0.3 1.0 2.0 3.0 4.0 5.0\n", 1, 5.0, 80.0},
        {"Sy and blanks", "0 1.0 0.3 1.0 2.0 3.0 4.0 5.0  \n", 1, 5.0, 0.0},
        {"Sy and a tab", "0 1.0 0.3 1.0 2.0 3.0 4.0 5.0\t\t\n", 1, 5.0, 80.0},
        {"both", "0 1.0 0.3 1.0 2.0 3.0 4.0 5.0 6.0\n", 1, 5.0, 6.0},
        {"both, a carriage return", "0 1.0 0.3 1.0 2.0 3.0 4.0 5.0 6.0\r\n", 1, 5.0, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        dir.write("cant", edited(kCantileverData, full, c.line));
        dir.write("cant.obm", kCantileverPost);
        const std::string out = load(dir, "cant\n");
        EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
        EXPECT_DOUBLE_EQ(matl[0].Iz, 4.0);
        EXPECT_EQ(matl[0].extraArea, c.extra);
        EXPECT_DOUBLE_EQ(matl[0].areaSy, c.sy);
        EXPECT_DOUBLE_EQ(matl[0].areaSz, c.sz);
        // The next section is read as it should be.
        EXPECT_EQ(connecter[3], 2);
    }
    // Only the data file: a line that ends after Iz leaves them zero.
    viewer_state_reset();
    ktest::TempDir alone;
    alone.write("cant", edited(kCantileverData, full, "0 1.0 0.3 1.0 2.0 3.0 4.0\n"));
    const std::string out = load(alone, "cant\n");
    EXPECT_NE(out.find(" 3.000e+00 4.000e+00\n\nconnectivity"), std::string::npos) << out;
    EXPECT_EQ(matl[0].extraArea, 0);
    EXPECT_EQ(matl[0].areaSy, 0.0);
}

// Each result section takes its layout from its own first line: four
// values after the element and the end are one stress a line, six are
// three; what follows the fourth value on that line decides.
TEST_F(BeamTest, ResultLayoutFromTheFirstLine)
{
    const std::string first = "0 0 60.0 1.0 -2.0 0.5 -1000.0 10.0\n";
    const struct Case {
        const char* what;
        const char* line;
        int layout;
        double xy;
    } cases[] = {
        {"three stresses", "0 0 60.0 1.0 -2.0 0.5 -1000.0 10.0\n", 1, 1.0},
        {"one stress", "0 0 60.0 0.5 -1000.0 10.0\n", 0, 0.0},
        {"one stress and blanks", "0 0 60.0 0.5 -1000.0 10.0   \n", 0, 0.0},
        {"one stress and a tab", "0 0 60.0 0.5 -1000.0 10.0\t\n", 0, 0.0},
        {"one stress and a carriage return", "0 0 60.0 0.5 -1000.0 10.0\r\n", 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        std::string post = edited(kCantileverPost, first, c.line);
        if (c.layout == 0)
            for (const char* l : {"0 1 30.0 1.0 -2.0 ", "1 0 30.0 1.0 -2.0 ", "1 1 0.0 1.0 -2.0 "}) {
                std::string one = l;
                one.erase(one.size() - 10);   // the xy and zx values
                post = edited(post, l, one + " ");
            }
        dir.write("cant", kCantileverData);
        dir.write("cant.obm", post);
        const std::string out = load(dir, "cant\n");
        EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
        EXPECT_DOUBLE_EQ(stress[0].pt[0].xx, 60.0);
        EXPECT_DOUBLE_EQ(stress[0].pt[0].xy, c.xy);
        EXPECT_DOUBLE_EQ(moment[0].pt[0].yy, -1000.0);
        EXPECT_DOUBLE_EQ(moment[1].pt[1].zz, 10.0);
        EXPECT_DOUBLE_EQ(stress[1].pt[0].xx, 30.0);
        // The strain section after it has one strain a line, whatever the stresses had.
        EXPECT_DOUBLE_EQ(curve[0].pt[0].yy, -6.0e-4);
        EXPECT_DOUBLE_EQ(strain[0].pt[1].xx, 1.5e-4);
    }
}

// A file with CR/LF line ends reads exactly as with LF: the same echo, the
// same arrays, the same view file.
TEST_F(BeamTest, CarriageReturnLineEndsReadTheSame)
{
    const std::string lf = load_cantilever(true, true);
    const std::string lf_view = ktest::read_file(dir.file("bmview.dat"));
    const double tip = coord[3 * 2 + 2], sy = matl[0].areaSy;
    const int extra = matl[0].extraArea, flag = stress_xyzx_flag;

    viewer_state_reset();
    ktest::TempDir other;
    other.write("cant", crlf(kCantileverData));
    other.write("cant.obm", crlf(kCantileverPost));
    const std::string out = load(other, "cant\n");
    EXPECT_EQ(out, lf);
    EXPECT_EQ(ktest::read_file(other.file("bmview.dat")), lf_view);
    EXPECT_DOUBLE_EQ(coord[3 * 2 + 2], tip);
    EXPECT_DOUBLE_EQ(matl[0].areaSy, sy);
    EXPECT_EQ(matl[0].extraArea, extra);
    EXPECT_EQ(stress_xyzx_flag, flag);
    EXPECT_DOUBLE_EQ(stress[0].pt[0].zx, -2.0);
}

// Axes, loads and distributed loads may name any elements or nodes in any
// order; a number given twice keeps its last line. A result section that
// starts with its terminator reads nothing.
TEST_F(BeamTest, ListsInAnyOrderAndAnEmptyResultSection)
{
    std::string post = edited(kCantileverPost, "0 0.0 0.0 1.0\n1 0.0 0.0 1.0\n-10\n",
                              "1 0.0 1.0 0.0\n0 0.0 0.0 1.0\n1 0.0 -1.0 0.0\n-10\n");
    post = edited(post,
                  "0 0 60.0 1.0 -2.0 0.5 -1000.0 10.0\n0 1 30.0 1.0 -2.0 0.5 -500.0 10.0\n"
                  "1 0 30.0 1.0 -2.0 0.5 -500.0 10.0\n1 1 0.0 1.0 -2.0 0.5 0.0 10.0\n-10\n",
                  "-10\n");
    std::string data = edited(kCantileverData, "1 0.0 -2.0\n-10\n", "1 3.0 4.0\n1 0.0 -2.0\n-10\n");
    dir.write("cant", data);
    dir.write("cant.obm", post);
    const std::string out = load(dir, "cant\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(axis_z[3 * 1 + 1], -1.0);
    EXPECT_DOUBLE_EQ(axis_z[3 * 0 + 2], 1.0);
    EXPECT_NE(out.find("\n\nstress for ele: ( -10)\n\nstrain for ele: (   0)"), std::string::npos) << out;
    EXPECT_EQ(stress[0].pt[0].xx, 0.0);
    EXPECT_EQ(*bc.num_dist_load, 2);
    EXPECT_EQ(bc.dist_load[0], 1);
    EXPECT_EQ(bc.dist_load[1], 1);
    EXPECT_DOUBLE_EQ(dist_load[2 * 1], 0.0);
    EXPECT_DOUBLE_EQ(dist_load[2 * 1 + 1], -2.0);
}

// With only a data file its result section is read; the strains and
// curvatures stay zero.
TEST_F(BeamTest, ResultsOfADataFileAlone)
{
    dir.write("cant", edited(kCantileverData, "local stress xx,xy,zx and moment xx,yy,zz\n-10\n",
                             "local stress xx,xy,zx and moment xx,yy,zz\n1 1 7.0 8.0 9.0 1.0 2.0 3.0\n-10\n"));
    const std::string out = load(dir, "cant\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(stress[1].pt[1].zx, 9.0);
    EXPECT_DOUBLE_EQ(moment[1].pt[1].zz, 3.0);
    EXPECT_EQ(strain[1].pt[1].xx, 0.0);
    EXPECT_EQ(stress_xyzx_flag, 1);
    // A data file may end after its distributed loads.
    viewer_state_reset();
    dir.write("cant", edited(kCantileverData,
                             "element no. and gauss pt. no. with local stress xx,xy,zx and moment "
                             "xx,yy,zz\n-10\n",
                             ""));
    const std::string short_out = load(dir, "cant\n");
    EXPECT_EQ(short_out.find("Problems"), std::string::npos) << short_out;
    EXPECT_NE(short_out.find("distributed load for element: ( -10)\n\n\n\n"), std::string::npos) << short_out;
}

struct BadCase {
    const char* what;
    const char* from;   // text of the file replaced
    const char* to;
    bool post;   // in the post file (else in the data file)
    const char* message;
};

// A bad file: one line naming the file, the line and what is wrong, the
// reader's problem line, and nothing stored out of range.
TEST_F(BeamTest, BadFiles)
{
    const BadCase cases[] = {
        {"a result end beyond 1", "1 0 30.0", "1 2 30.0", true,
         "cant.obm: line 55: end of the stress list 2 is out of the range 0 to 1\n Problems with bmreader \n"},
        {"a strain end beyond 1", "1 1 0.0 0.0", "1 -1 0.0 0.0", true,
         "cant.obm: line 62: end of the strain list -1 is out of the range 0 to 1\n Problems with bmreader_gr \n"},
        {"a result element beyond the count", "1 1 0.0 1.0", "2 1 0.0 1.0", true,
         "cant.obm: line 56: element of the stress list 2 is out of the range 0 to 1\n Problems with bmreader \n"},
        {"a distributed load beyond the elements", "1 0.0 -2.0", "5 0.0 -2.0", false,
         "cant: line 38: element of the distributed load list 5 is out of the range 0 to 1\n"
         " Problems with bmreader \n"},
        {"more distributed loads than elements", "1 0.0 -2.0\n", "1 0.0 -2.0\n0 1 1\n1 2 2\n", false,
         "cant: line 40: the distributed load list holds more than 2 elements\n Problems with bmreader \n"},
        {"a local axis of no element", "1 0.0 0.0 1.0\n-10", "7 0.0 0.0 1.0\n-10", false,
         "cant: line 14: element of the local z axis list 7 is out of the range 0 to 1\n Problems with bmreader \n"},
        {"a node beyond the count", "1 1 2 0 2", "1 1 3 0 2", false,
         "cant: line 7: node number 3 is out of the range 0 to 2\n Problems with bmreader \n"},
        {"a word where a shear area belongs", "833.3 80.0 80.0", "833.3 80.0 eighty", false,
         "cant: line 4: 'eighty' where a number belongs (shear area for z)\n Problems with bmreader \n"},
        {"a phi z list that ends with the file",
         "0 0.0\n-10\nnode with point load x, y, z and 3 moments phi x, phi y, phi z\n2 0.0 0.0 -100.0 0.0 0.0 "
         "0.0\n-10\nelement with distributed load in local beam y and z coordinates\n1 0.0 -2.0\n-10\nelement no. "
         "and gauss pt. no. with local stress xx,xy,zx and moment xx,yy,zz\n-10\n",
         "0 0.0\n", false,
         "cant: line 32: end of file where a number belongs (node of the prescribed phi z list)\n"
         " Problems with bmreader \n"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        dir.write("cant", c.post ? kCantileverData : edited(kCantileverData, c.from, c.to));
        dir.write("cant.obm", c.post ? edited(kCantileverPost, c.from, c.to) : kCantileverPost);
        const std::string out = load(dir, "cant\n");
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        // Every list is closed, and what is listed is in range.
        const XYZPhiI& n = *bc.num_fix;
        for (const int count : {n.x, n.y, n.z, n.phix, n.phiy, n.phiz, *bc.num_force}) {
            EXPECT_GE(count, 0);
            EXPECT_LE(count, numnp);
        }
        EXPECT_GE(*bc.num_dist_load, 0);
        EXPECT_LE(*bc.num_dist_load, numel);
        for (int k = 0; k < *bc.num_dist_load; ++k) EXPECT_LT(bc.dist_load[k], numel);
        for (int i = 0; i < 2 * numel; ++i) EXPECT_LT(connecter[i], numnp);
    }
}

TEST_F(BeamTest, BlocksAndTheirCarving)
{
    load_cantilever(true, true);
    const long long n = numnp, e = numel;
    EXPECT_EQ(dof, 18);
    EXPECT_EQ(sdof, 9);
    EXPECT_EQ(coord0, coord + 3 * n);
    EXPECT_EQ(dist_load, coord + 6 * n);
    EXPECT_EQ(force, dist_load + 2 * e);
    EXPECT_EQ(U, force + 6 * n);
    EXPECT_EQ(axis_z, U + 6 * n);
    EXPECT_EQ(el_matl, connecter + 2 * e);
    EXPECT_EQ(el_type, connecter + 3 * e);
    EXPECT_EQ(bc.force, connecter + 4 * e);
    EXPECT_EQ(bc.dist_load, bc.force + n + 1);
    EXPECT_EQ(bc.num_force, bc.dist_load + e + 1);
    EXPECT_EQ(bc.num_dist_load, bc.num_force + 1);
    EXPECT_EQ(U_color, bc.num_dist_load + 1);
    EXPECT_EQ(bc.num_fix, bc.fix + n + 1);
    EXPECT_EQ(el_matl_color, el_matl);
    EXPECT_EQ(matl_crtl, matl);
    EXPECT_EQ(force_vec0, force_vec + 1);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);

    // Only the data file: one coordinate array.
    viewer_state_reset();
    ktest::TempDir other;
    other.write("cant", kCantileverData);
    load(other, "cant\n", true);
    EXPECT_EQ(coord, coord0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);

    // Only the post file, typed: coord0 is coord less the displacements.
    viewer_state_reset();
    ktest::TempDir post;
    post.write("cant.obm", kCantileverPost);
    const std::string out = load(post, "cant.obm\n", true);
    EXPECT_NE(out.find("There is no input file"), std::string::npos) << out;
    EXPECT_NE(coord, coord0);
    EXPECT_DOUBLE_EQ(coord0[3 * 2 + 2], 0.0);
    EXPECT_DOUBLE_EQ(coord0[3 * 2], 10.0);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
}

// More elements than nodes, no loads and no distributed loads; then a
// reload of a smaller model reads zero wherever its files say nothing.
TEST_F(BeamTest, BracedFrameAndAReloadThatZeroes)
{
    load_cantilever(true, true);
    ASSERT_DOUBLE_EQ(stress[0].pt[0].xx, 60.0);
    ktest::TempDir other;
    std::string frame =
        "braced\n4 3 1 0\nm\n0 1 0.3 1 1 1 1\ne\n0 0 1 0 1\n1 1 2 0 1\n2 2 0 0 1\n3 0 1 0 4\n"
        "n\n0 0 0 0\n1 1 0 0\n2 0 1 0\naxes\n-1\nx\n-1\ny\n-1\nz\n-1\npx\n-1\npy\n-1\npz\n-1\nloads\n-1\n"
        "distributed\n3 1.0 0.0\n-1\nresults\n-1\n";
    other.write("braced", frame);
    const std::string out = load(other, "braced\n", true);
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(out.find("failed"), std::string::npos) << out;
    EXPECT_EQ(*bc.num_force, 0);
    EXPECT_EQ(*bc.num_dist_load, 1);
    EXPECT_EQ(bc.dist_load[0], 3) << "the highest-numbered element's load is held";
    EXPECT_DOUBLE_EQ(dist_load[2 * 3], 1.0);
    for (int e = 0; e < numel; ++e) EXPECT_EQ(stress[e].pt[0].xx, 0.0);
    for (int i = 0; i < dof; ++i) EXPECT_EQ(U[i], 0.0);
}

}   // namespace
