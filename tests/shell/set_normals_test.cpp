// The colour set step on two layers, the force and moment symbol offsets,
// and the normals of a slab's twelve triangles.
#include <cmath>

#include "tests/shell/shell_fixture.h"

using namespace shell_test;

namespace {

TEST_F(ShellTest, CornerBandsOfBothLayers)
{
    load_patch();
    // Element 0 is nodes 0 1 4 3: corner 2 is node 4 (stress xx 40, the
    // maximum), corner 6 its top node 10 (-40, the minimum).
    EXPECT_EQ(stress_color[0].pt[2].xx, 7);
    EXPECT_EQ(stress_color[0].pt[6].xx, 0);
    // Element 1 is nodes 1 2 5 4: corner 3 is node 4 too.
    EXPECT_EQ(stress_color[1].pt[3].xx, 7);
    // Node 0 (10) and its top node 6 (-10) lie between: bands 4 and 2 of
    // -40 .. 40 in steps of 10.
    EXPECT_EQ(stress_color[0].pt[0].xx, 4);
    EXPECT_EQ(stress_color[0].pt[4].xx, 2);
    // Strains: node 2 holds the maximum, its top node 8 the minimum.
    EXPECT_EQ(strain_color[1].pt[1].yz, 7);
    EXPECT_EQ(strain_color[1].pt[5].yz, 0);
    // Corner 6 of element 1 is node 11, the top node of node 5: the largest
    // principal strain I and the smallest II.
    EXPECT_EQ(strain_color[1].pt[6].I, 7);
    EXPECT_EQ(strain_color[1].pt[6].II, 0);
}

TEST_F(ShellTest, BandsOfEveryDegreeOfFreedom)
{
    load_patch();
    // Ux 0 .. 0.02: node 2 is band 7, node 1 (0.01, on bound 4) band 3.
    EXPECT_EQ(U_color[5 * 2], 7);
    EXPECT_EQ(U_color[5 * 1], 3);
    // phi x 0 .. 0.001 at node 4; phi y -0.004 .. 0.002: node 5 band 7, node 2 band 0.
    EXPECT_EQ(U_color[5 * 4 + 3], 7);
    EXPECT_EQ(U_color[5 * 5 + 4], 7);
    EXPECT_EQ(U_color[5 * 2 + 4], 0);
    EXPECT_EQ(U_color[5 * 0 + 4], 5);   // 0 lies above bound 5 of -0.004 .. 0.002 (steps of 0.00075)
    EXPECT_DOUBLE_EQ(Uphi_y_div[0], -0.004);
    EXPECT_DOUBLE_EQ(Uphi_y_div[8], 0.002);
}

TEST_F(ShellTest, ForceAndMomentOffsets)
{
    load_patch();
    // Node 2: a force (10, 0, 0), no moment; node 5: a force (0, 0, -5) and a
    // moment (0, 2). AxisLength_max is 0.2.
    const double L = AxisLength_max;
    EXPECT_DOUBLE_EQ(force_vec0[0].x, 3 * L);
    EXPECT_EQ(force_vec0[0].z, 0.0);
    EXPECT_EQ(force_vec0[0].phix, 0.0);
    EXPECT_EQ(force_vec0[0].phiy, 0.0);
    EXPECT_DOUBLE_EQ(force_vec0[1].z, -3 * L);
    EXPECT_EQ(force_vec0[1].phix, 0.0);
    EXPECT_DOUBLE_EQ(force_vec0[1].phiy, 2 * L);
    // The end points on the bottom points of the deformed mesh.
    arrow_tails(false);
    EXPECT_DOUBLE_EQ(force_vec[0].x, 2.02 - 3 * L);
    EXPECT_DOUBLE_EQ(force_vec[0].phix, 2.02);
    EXPECT_DOUBLE_EQ(force_vec[1].z, 3 * L);
    EXPECT_DOUBLE_EQ(force_vec[1].phiy, 1.0 - 2 * L);
    arrow_tails(true);
    EXPECT_DOUBLE_EQ(force_vec[0].x, 2.0 - 3 * L);
}

TEST_F(ShellTest, FaceNormalsOfASlab)
{
    // A flat square with its top corners 0.1 above.
    dir.write("sq",
              "square\n1 4 1 0 0\nm\n0 1 0.3 1 0.8 0.1\ne\n0 0 1 2 3 0\nn\n0 0 0 0\n1 1 0 0\n2 1 1 0\n"
              "3 0 1 0\nx\n-10\ny\n-10\nz\n-10\nphi x\n-10\nphi y\n-10\nloads\n-10\nstress\n-10\n");
    load(dir, "sq\n");
    const double expected[12][3] = {{0, 0, -1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}, {1, 0, 0}, {1, 0, 0},
                                    {0, 1, 0},  {0, 1, 0},  {-1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 1}};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(norm0[0].face[k].x, expected[k][0], 1e-12);
        EXPECT_NEAR(norm0[0].face[k].y, expected[k][1], 1e-12);
        EXPECT_NEAR(norm0[0].face[k].z, expected[k][2], 1e-12);
    }
    // One file: one array.
    EXPECT_EQ(norm, norm0);

    // Zero thickness: every side triangle has zero area, is reported and
    // keeps its zero product.
    for (int n = 0; n < 4; ++n) coord0[3 * (4 + n) + 2] = 0.0;
    std::string out = ktest::capture_stdout([] { EXPECT_EQ(shnormal_vectors(connecter, coord0, norm0), 1); });
    int reports = 0;
    for (std::size_t at = out.find("zero length vector\n"); at != std::string::npos;
         at = out.find("zero length vector\n", at + 1))
        ++reports;
    EXPECT_EQ(reports, 8);
    EXPECT_EQ(norm0[0].face[2].x, 0.0);
    EXPECT_EQ(norm0[0].face[2].y, 0.0);
    EXPECT_EQ(norm0[0].face[2].z, 0.0);
    EXPECT_NEAR(norm0[0].face[10].z, 1.0, 1e-12);
}

}   // namespace
