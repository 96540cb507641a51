// The quadrilateral's colour set step: the bands of the results per
// element corner and of the displacements per degree of freedom, the legend
// bounds, and the load arrows' offsets and tails.
#include "tests/quad/quad_fixture.h"

using namespace quad_test;

namespace {

TEST_F(QuadTest, BandsOfThePanel)
{
    load_panel(true, true);
    // Stress xx from -30 to 30 in steps of 7.5: node 0 (30) band 7, node 1
    // (20) band 6, node 2 (0, on bound 4) band 3, node 3 (-30) band 0,
    // node 4 (-20) band 1. Element 0 is nodes 0 1 4 3, element 1 nodes 1 2 5 4.
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(stress_div[k].xx, -30.0 + 7.5 * k);
    const int element0[4] = {7, 6, 1, 0}, element1[4] = {6, 3, 3, 1};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(stress_color[0].pt[j].xx, element0[j]) << "corner " << j;
        EXPECT_EQ(stress_color[1].pt[j].xx, element1[j]) << "corner " << j;
    }
    // The strains have bands of their own: strain I from 0 (node 2) to
    // 1.51e-4 (node 0).
    EXPECT_EQ(strain_color[0].pt[0].I, 7);
    EXPECT_EQ(strain_color[1].pt[1].I, 0);
    EXPECT_EQ(strain_color[1].pt[3].II, 2) << "node 4's -1.01e-4 of -1.51e-4 to 0";
    // Displacements per degree of freedom: Uy from -0.0065 (node 5) to 0.0005 (node 3).
    EXPECT_EQ(U_color[2 * 5 + 1], 0);
    EXPECT_EQ(U_color[2 * 3 + 1], 7);
    EXPECT_EQ(U_color[2 * 2], 7) << "Ux of node 2 is its maximum";
    EXPECT_EQ(U_color[2 * 5], 0);
    EXPECT_NEAR(del_Ux, 0.0005, 1e-15);
    EXPECT_NEAR(Uy_div[8], 0.0005, 1e-15);
}

TEST_F(QuadTest, LoadArrowOffsetsAndTails)
{
    load_panel(true, true);
    const double L = AxisLength_max;
    ASSERT_NEAR(L, 0.2, 1e-15);
    // Node 2: (3, -4); node 5: (0, -10).
    EXPECT_NEAR(force_vec0[0].x, 1.8 * L, 1e-12);
    EXPECT_NEAR(force_vec0[0].y, -2.4 * L, 1e-12);
    EXPECT_EQ(force_vec0[1].x, 0.0);
    EXPECT_NEAR(force_vec0[1].y, -3 * L, 1e-12);
    // The tails on the deformed model: its point less the offset (the
    // line runs from the node against the load).
    arrow_tails(false);
    EXPECT_NEAR(force_vec[1].x, 1.998, 1e-12);
    EXPECT_NEAR(force_vec[1].y, 0.9935 + 3 * L, 1e-12);
    arrow_tails(true);
    EXPECT_NEAR(force_vec[0].x, 2.0 - 1.8 * L, 1e-12);
    EXPECT_NEAR(force_vec[0].y, 2.4 * L, 1e-12);

    // A loaded node without load gets no offset.
    std::string data = kPanelData;
    data.replace(data.find("2 3.0 -4.0"), 10, "2 0.0 0.0");
    dir.write("panel", data);
    viewer_state_reset();
    load(dir, "panel\n");
    EXPECT_EQ(force_vec0[0].x, 0.0);
    EXPECT_EQ(force_vec0[0].y, 0.0);
}

// The edges of the band rule on the quadrilateral's own arrays: a value on
// a bound stays below it, far above the maximum is band 7, below the
// minimum band 0, and a minimum above its maximum sends what is above
// bound 1 to band 7. An equal minimum and maximum give band 0.
TEST_F(QuadTest, BandRuleOnHandValues)
{
    load_panel(true, true);
    struct Case {
        double min, max, value;
        int band;
    };
    const Case cases[] = {{0, 8, 1, 0}, {0, 8, 1.5, 1}, {0, 8, 7.2, 7}, {0, 8, 9, 7}, {0, 8, -1, 0},
                          {0, 8, 3, 2}, {5, 1, 4.9, 7}, {5, 1, 4.0, 0}, {2, 2, 2, 0}};
    for (const Case& c : cases) {
        min_stress.yy = c.min;
        max_stress.yy = c.max;
        stress_node[4].yy = c.value;
        qdset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U, U_color);
        // Node 4 is corner 2 of element 0 and corner 3 of element 1.
        EXPECT_EQ(stress_color[0].pt[2].yy, c.band) << c.min << " " << c.max << " " << c.value;
        EXPECT_EQ(stress_color[1].pt[3].yy, c.band);
    }
}

}   // namespace
