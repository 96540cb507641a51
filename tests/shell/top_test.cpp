// The top surface built from fibre directions and thicknesses, the lever
// arm, the undeformed points of a post file alone, and a material without
// thickness.
#include <cmath>

#include "tests/shell/shell_fixture.h"

using namespace shell_test;

namespace {

// A data file (or, with post, a post file) of `elements` over the unit
// square's four corners plus the nodes in `extra`, with the materials'
// thicknesses and the lists given.
std::string square_model(const std::string& elements, int numel, const std::string& materials, int nmat,
                         const std::string& extra_nodes = "", int extra = 0, const std::string& lists = "")
{
    std::string s = "square\n" + std::to_string(numel) + " " + std::to_string(4 + extra) + " " + std::to_string(nmat) +
                    " 0 0\nmaterials\n" + materials + "elements\n" + elements +
                    "nodes\n0 0 0 0\n1 1 0 0\n2 1 1 0\n3 0 1 0\n" + extra_nodes;
    s += lists.empty() ? "x\n-10\ny\n-10\nz\n-10\nphi x\n-10\nphi y\n-10\n" : lists;
    s += "loads\n-10\nstresses\n-10\n";
    return s;
}

const double* top_point(int n)
{
    return coord0 + 3 * (numnp + n);
}

TEST_F(ShellTest, TopSurfaceAlongTheFibre)
{
    struct Case {
        const char* connect;
        double z;   // of every top point
    };
    // Counter-clockwise seen from +z: the fibre is (0, 0, 1); clockwise: (0, 0, -1).
    const Case cases[] = {{"0 0 1 2 3 0\n", 0.1}, {"0 0 3 2 1 0\n", -0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connect);
        viewer_state_reset();
        dir.write("sq", square_model(c.connect, 1, "0 1 0.3 1 0.8 0.1\n", 1));
        const std::string out = load(dir, "sq\n");
        EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
        for (int n = 0; n < 4; ++n) {
            EXPECT_DOUBLE_EQ(top_point(n)[0], coord0[3 * n]);
            EXPECT_DOUBLE_EQ(top_point(n)[1], coord0[3 * n + 1]);
            EXPECT_DOUBLE_EQ(top_point(n)[2], c.z);
        }
        // The working arrays are cleared after use.
        for (int i = 0; i < 3 * numnp; ++i) EXPECT_EQ(fiber_vec[i], 0.0);
        for (int i = 0; i < numnp; ++i) EXPECT_EQ(node_counter[i], 0.0);
    }
}

TEST_F(ShellTest, TopPointsAverageTheThicknesses)
{
    // Two elements of thicknesses 0.1 and 0.3 share the edge 1-2; node 6 is
    // in no element.
    dir.write("sq", square_model("0 0 1 2 3 0\n1 1 4 5 2 1\n", 2, "0 1 0.3 1 0.8 0.1\n1 1 0.3 1 0.8 0.3\n", 2,
                                 "4 2 0 0\n5 2 1 0\n6 5 5 5\n", 3));
    load(dir, "sq\n");
    EXPECT_DOUBLE_EQ(top_point(0)[2], 0.1);
    EXPECT_DOUBLE_EQ(top_point(1)[2], 0.2);
    EXPECT_DOUBLE_EQ(top_point(2)[2], 0.2);
    EXPECT_DOUBLE_EQ(top_point(4)[2], 0.3);
    // A node in no element keeps its top point on its bottom point.
    for (int d = 0; d < 3; ++d) EXPECT_EQ(top_point(6)[d], 5.0);
    EXPECT_EQ(Uz_lam[6], 0.0);
}

TEST_F(ShellTest, LeverArmAndThePointsOfAPostFileAlone)
{
    // A post file alone: node 2 moves Uz = 0.5 and turns phi y = 0.1, node 3
    // moves (0.1, 0.2, 0.3) without turning.
    const std::string lists = "x\n3 0.1\n-10\ny\n3 0.2\n-10\nz\n2 0.5\n3 0.3\n-10\nphi x\n-10\nphi y\n2 0.1\n-10\n";
    dir.write("sq.osh", square_model("0 0 1 2 3 0\n", 1, "0 1 0.3 1 0.8 0.1\n", 1, "", 0, lists));
    const std::string out = load(dir, "sq.osh\n");
    EXPECT_NE(out.find("There is no input file"), std::string::npos) << out;
    EXPECT_EQ(input_flag, 0);
    // The fibre (0, 0, 1) dotted with the displacement.
    EXPECT_DOUBLE_EQ(Uz_lam[2], 0.5);
    EXPECT_DOUBLE_EQ(Uz_lam[3], 0.3);
    double w[3];
    point_displacement(2, w);
    EXPECT_DOUBLE_EQ(w[0], 0.05);
    EXPECT_DOUBLE_EQ(w[1], 0.0);
    EXPECT_DOUBLE_EQ(w[2], 0.5);
    // Both points of a node less its point displacement.
    for (int p : {2, 6}) {
        EXPECT_DOUBLE_EQ(coord0[3 * p], coord[3 * p] - 0.05);
        EXPECT_DOUBLE_EQ(coord0[3 * p + 2], coord[3 * p + 2] - 0.5);
    }
    for (int p : {3, 7})
        for (int d = 0; d < 3; ++d) EXPECT_DOUBLE_EQ(coord0[3 * p + d], coord[3 * p + d] - (d + 1) * 0.1);
    // Amplified, both points of every node move from coord0 by f w.
    amplify_factor = 3.0;
    deformed_points();
    EXPECT_DOUBLE_EQ(coord[3 * 6], coord0[3 * 6] + 0.15);
    EXPECT_DOUBLE_EQ(coord[3 * 2 + 2], coord0[3 * 2 + 2] + 1.5);
}

TEST_F(ShellTest, WithoutThicknessNothingIsNaN)
{
    // Both points of every node coincide: no fibre between them, so the
    // lever arm is 0 and every derived value stays finite.
    for (bool data : {true, false}) {
        SCOPED_TRACE(data ? "both files" : "post file alone");
        viewer_state_reset();
        ktest::TempDir d;
        if (data) d.write("patch", without_thickness(kPatchData));
        d.write("patch.osh", without_thickness(kPatchPost));
        const std::string out = load(d, data ? "patch\n" : "patch.osh\n");
        EXPECT_NE(out.find("zero length vector"), std::string::npos);
        EXPECT_EQ(matl[0].extrathick, 0);
        amplify_factor = 10;
        deformed_points();
        for (int n = 0; n < numnp; ++n) EXPECT_EQ(Uz_lam[n], 0.0) << n;
        for (int i = 0; i < 6 * numnp; ++i) {
            EXPECT_TRUE(std::isfinite(coord[i])) << i;
            EXPECT_TRUE(std::isfinite(coord0[i])) << i;
        }
        for (int e = 0; e < numel; ++e)
            for (const XYZF_GR& f : norm0[e].face) EXPECT_TRUE(std::isfinite(f.x + f.y + f.z));
        EXPECT_TRUE(std::isfinite(amplify_step0));
    }
}

}   // namespace
