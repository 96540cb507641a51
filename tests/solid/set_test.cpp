// The colour set step of the brick viewer: bands at every element corner
// from the results of its node, and the load-arrow offsets.
#include "tests/solid/brick_fixture.h"

using namespace brick_test;

namespace {

TEST_F(BrickTest, CornerBandsFollowTheirNodes)
{
    dir.write("cube", kCubeData);
    dir.write("cube.obr", kCubePost);
    load(dir, "cube\n");
    // stress xx: -10 at node 0, 30 at node 6, 0 elsewhere: bounds -10, -5, ..., 30.
    EXPECT_DOUBLE_EQ(stress_div[0].xx, -10.0);
    EXPECT_NEAR(stress_div[8].xx, 30.0, 1e-12);
    EXPECT_EQ(brick::stress_color[0].pt[0].xx, 0);
    EXPECT_EQ(brick::stress_color[0].pt[6].xx, 7);
    EXPECT_EQ(brick::stress_color[0].pt[3].xx, 1);   // 0 lies above bound 1 (-5), not above bound 2 (0)
    // strain III: 0.03 at node 6 only.
    EXPECT_EQ(brick::strain_color[0].pt[6].III, 7);
    EXPECT_EQ(brick::strain_color[0].pt[5].III, 0);
    // Displacements, in rescaled units, per node and direction.
    EXPECT_EQ(U_color[3 * 6], 7);
    EXPECT_EQ(U_color[3 * 6 + 2], 0);
    EXPECT_EQ(U_color[3 * 0 + 1], 0);
}

TEST_F(BrickTest, CornersThatShareANodeShareItsBands)
{
    const std::string two =
        "two bricks\n2 12 1 0\nm\n0 1 0.3 1\ne\n0 0 1 2 3 4 5 6 7 0\n1 1 8 9 2 5 10 11 6 0\nn\n"
        "0 0 0 0\n1 1 0 0\n2 1 1 0\n3 0 1 0\n4 0 0 1\n5 1 0 1\n6 1 1 1\n7 0 1 1\n"
        "8 2 0 0\n9 2 1 0\n10 2 0 1\n11 2 1 1\n"
        "x\n-1\ny\n-1\nz\n-1\nl\n-1\ns\n1 5 0 0 0 0 0\n2 2 0 0 0 0 0\n6 9 0 0 0 0 0\n-1\n";
    dir.write("two", two);
    load(dir, "two\n");
    // Node 1 is corner 1 of element 0 and corner 0 of element 1; node 6 is corner 6 of one and 7 of the other.
    EXPECT_EQ(brick::stress_color[0].pt[1].xx, brick::stress_color[1].pt[0].xx);
    EXPECT_EQ(brick::stress_color[0].pt[6].xx, brick::stress_color[1].pt[7].xx);
    EXPECT_EQ(brick::stress_color[1].pt[7].xx, 7);
    EXPECT_EQ(brick::stress_color[1].pt[1].xx, 0);
}

TEST_F(BrickTest, LoadArrowsHaveOneLength)
{
    viewer_state_reset();
    numnp = 3;
    AxisLength_max = 0.5;
    double f[9] = {0, 0, -500, 0, 0, 0, 3, 4, 0};
    int nodes[4] = {0, 1, 2, -1};
    int count = 3;
    brick::XYZI counts{0, 0, 0};
    brick::BOUND b{&counts, &count, nullptr, nodes};
    brick::XYZF vec0[3];
    double u[9] = {};
    int ucol[9];
    // The step works on the arrays it is given, not on the model's.
    brick::SDIM strain[3] = {}, stress[3] = {};
    brick::ISTRAIN strain_bands[1];
    brick::ISTRESS stress_bands[1];
    EXPECT_EQ(brset(b, nullptr, f, vec0, strain, strain_bands, stress, stress_bands, u, ucol), 1);
    EXPECT_DOUBLE_EQ(vec0[0].z, -1.5);
    EXPECT_DOUBLE_EQ(vec0[0].x, 0.0);
    EXPECT_DOUBLE_EQ(vec0[1].x, 0.0);   // a zero load gives no arrow, and no NaN
    EXPECT_DOUBLE_EQ(vec0[1].z, 0.0);
    EXPECT_NEAR(vec0[2].x, 0.9, 1e-12);
    EXPECT_NEAR(vec0[2].y, 1.2, 1e-12);
}

}   // namespace
