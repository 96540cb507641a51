// The plate's colour set step: the bands of every quantity where the
// drawing reads them (per degree of freedom, per element corner), the
// legend bounds, and the load-symbol offsets.
#include "tests/plate/plate_fixture.h"

using namespace plate_test;

namespace {

TEST_F(PlateTest, BandsOfTheStrip)
{
    load_strip(true, true);
    // Moment xx from -20 to 0: node 0 (-20) band 0, node 1 (-10) band 3
    // (above bound 3, -12.5), node 2 (0) band 7.
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(moment_div[k].xx, -20.0 + 2.5 * k, 1e-12);
    EXPECT_EQ(moment_color[0].pt[0].xx, 0);
    EXPECT_EQ(moment_color[0].pt[1].xx, 3);
    EXPECT_EQ(moment_color[1].pt[0].xx, 3) << "elements that share a node share its band";
    EXPECT_EQ(moment_color[1].pt[1].xx, 7);
    // Shear stress yz from -0.5 (node 3) to 0.5 (node 0); element 1's corner
    // 3 is node 4 (-0.4): above bound 0 only.
    EXPECT_EQ(stress_color[1].pt[3].yz, 0);
    EXPECT_EQ(stress_color[0].pt[0].yz, 7);
    // The curvature and shear strain have bands of their own.
    EXPECT_EQ(curve_color[0].pt[0].II, 0);
    EXPECT_EQ(curve_color[1].pt[2].II, 7);
    EXPECT_EQ(strain_color[0].pt[0].zx, 7);
    EXPECT_EQ(strain_color[1].pt[1].zx, 0);
    // Degrees of freedom: Uz from -0.22 to 0; node 2 (-0.2) is above bound 0
    // only; phi y from 0 to 0.2: node 1 (0.1) in band 3, on bound 4.
    EXPECT_EQ(U_color[3 * 2], 0);
    EXPECT_EQ(U_color[3 * 0], 7);
    EXPECT_EQ(U_color[3 * 1 + 2], 3);
    EXPECT_EQ(U_color[3 * 2 + 2], 7);
    EXPECT_NEAR(Uphi_y_div[4], 0.1, 1e-15);
    EXPECT_NEAR(del_Uphi_y, 0.025, 1e-15);
}

TEST_F(PlateTest, LoadSymbolOffsets)
{
    load_strip(true, true);
    const double L = AxisLength_max;
    ASSERT_NEAR(L, 0.2, 1e-15);
    // Node 2: Fz -10 and no moment; node 5: Fz -10, (Mx, My) = (3, 4).
    EXPECT_NEAR(force_vec0[0].z, -3 * L, 1e-12);
    EXPECT_EQ(force_vec0[0].phix, 0.0);
    EXPECT_EQ(force_vec0[0].phiy, 0.0);
    EXPECT_NEAR(force_vec0[1].z, -3 * L, 1e-12);
    EXPECT_NEAR(force_vec0[1].phix, 1.2 * L, 1e-12);
    EXPECT_NEAR(force_vec0[1].phiy, 1.6 * L, 1e-12);
    // The ends on the deformed plate (set with the symbol lists): its zcoord
    // less the offset, its x and y less the moment's offset.
    symbol_ends(false);
    EXPECT_NEAR(force_vec[1].z, -0.22 + 3 * L, 1e-12);
    EXPECT_NEAR(force_vec[1].phix, 2.0 - 1.2 * L, 1e-12);
    EXPECT_NEAR(force_vec[1].phiy, 1.0 - 1.6 * L, 1e-12);

    // A loaded node without load gets no offset.
    std::string data = kStripData;
    data.replace(data.find("2 -10.0 0.0 0.0"), 15, "2 0.0 0.0 0.0");
    dir.write("strip", data);
    viewer_state_reset();
    load(dir, "strip\n");
    EXPECT_EQ(force_vec0[0].z, 0.0);
    EXPECT_EQ(force_vec0[0].phix, 0.0);
    // On the undeformed plate the ends lie about z 0.
    symbol_ends(true);
    EXPECT_NEAR(force_vec[1].z, 3 * AxisLength_max, 1e-12);
}

// The edges of the band rule on the plate's own arrays: a value on a bound
// stays below it, far above the maximum is band 7, a minimum above its
// maximum sends what is above bound 1 to band 7.
TEST_F(PlateTest, BandRuleOnHandValues)
{
    load_strip(true, true);
    struct Case {
        double min, max, value;
        int band;
    };
    const Case cases[] = {{0, 8, 1, 0},  {0, 8, 1.5, 1}, {0, 8, 7.2, 7}, {0, 8, 9, 7},
                          {0, 8, -1, 0}, {0, 8, 3, 2},   {5, 1, 4.9, 7}, {5, 1, 4.0, 0}};
    for (const Case& c : cases) {
        min_Uphi_x = c.min;
        max_Uphi_x = c.max;
        U[3 * 4 + 1] = c.value;
        plset(bc, connecter, curve_node, curve_color, force, force_vec0, moment_node, moment_color, strain_node,
              strain_color, stress_node, stress_color, U, U_color);
        EXPECT_EQ(U_color[3 * 4 + 1], c.band) << c.min << " " << c.max << " " << c.value;
    }
}

}   // namespace
