// The colour set step: a band per element for the stress and the strain, a
// band per node and direction for the displacements, and the load arrows.
#include <cmath>

#include "tests/truss/truss_fixture.h"

using namespace truss_test;

namespace {

TEST_F(TrussTest, BandsOfTheTriangle)
{
    load_triangle();
    // Stress -41.5 .. 25: bar 0 at the top, bars 1 and 2 at the bottom.
    EXPECT_EQ(stress_color[0], 7);
    EXPECT_EQ(stress_color[1], 0);
    EXPECT_EQ(stress_color[2], 0);
    EXPECT_EQ(strain_color[0], 7);
    EXPECT_DOUBLE_EQ(stress_div[0], -41.5);
    EXPECT_NEAR(stress_div[8], 25.0, 1e-12);
    EXPECT_NEAR(del_stress, 66.5 / 8, 1e-12);
    // Ux 0 .. 0.002 per node; Uy -0.004 .. 0; Uz all 0: band 0.
    EXPECT_EQ(U_color[3 * 1], 7);
    EXPECT_EQ(U_color[3 * 2], 3);   // 0.001 lies above 0.00075 and not above 0.001
    EXPECT_EQ(U_color[3 * 2 + 1], 0);
    EXPECT_EQ(U_color[3 * 0 + 1], 7);
    EXPECT_EQ(U_color[3 * 1 + 2], 0);
    // The load of (0, -1000, 0) at node 2: an arrow 3 * 0.3 long, downwards.
    EXPECT_NEAR(force_vec0[0].y, -0.9, 1e-12);
    EXPECT_DOUBLE_EQ(force_vec0[0].x, 0.0);
    // Its tail: the node less the offset, on either model.
    truss_model().arrow_tails(false);
    EXPECT_NEAR(force_vec[0].y, 2.996 + 0.9, 1e-12);
    truss_model().arrow_tails(true);
    EXPECT_NEAR(force_vec[0].y, 3.0 + 0.9, 1e-12);
    EXPECT_NEAR(force_vec[0].x, 2.0, 1e-12);
}

// Bands of the element values against their own bounds, and the arrows, on
// arrays handed to the step.
TEST_F(TrussTest, TheBandRuleAndTheArrows)
{
    struct Case {
        const char* what;
        double min, max;
        double value;
        int band;
    };
    const Case cases[] = {
        {"a value on a bound keeps the lower band", 0, 8, 3.0, 2},
        {"the minimum", 0, 8, 0.0, 0},
        {"just above bound 1", 0, 8, 1.5, 1},
        {"below the minimum", 0, 8, -1.0, 0},
        {"above the maximum", 0, 8, 9.0, 7},
        {"all the same", 5, 5, 5.0, 0},
        {"minimum above maximum: above bound 1", 8, 0, 7.5, 7},
        {"minimum above maximum: below bound 1", 8, 0, 6.9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numnp = 0;
        numel = 1;
        min_stress = min_strain = c.min;
        max_stress = max_strain = c.max;
        STRESS s{c.value};
        STRAIN e{c.value};
        int sb = -1, eb = -1;
        int none = 0;
        BOUND b{nullptr, &none, nullptr, nullptr};
        EXPECT_EQ(tsset(b, nullptr, nullptr, &e, &eb, &s, &sb, nullptr, nullptr), 1);
        EXPECT_EQ(sb, c.band);
        EXPECT_EQ(eb, c.band);
    }

    // Arrows: nearly 3 L along the load, zero for no load; entry i is the
    // i-th loaded node's.
    numnp = 3;
    numel = 0;
    AxisLength_max = 0.5;
    double f[9] = {0, 0, 0, 3, 0, 4, 0, 0, 0};
    int loaded[3] = {1, 0, -1};
    int count = 2;
    BOUND b{nullptr, &count, nullptr, loaded};
    XYZF offsets[3] = {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}};
    double u[9] = {};
    int u_color[9];
    tsset(b, f, offsets, nullptr, nullptr, nullptr, nullptr, u, u_color);
    EXPECT_NEAR(offsets[0].x, 1.8 * 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(offsets[0].y, 0.0);
    EXPECT_NEAR(offsets[0].z, 2.4 * 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(offsets[1].x, 0.0);
    EXPECT_DOUBLE_EQ(offsets[1].z, 0.0);
    EXPECT_FALSE(std::isnan(offsets[1].y));
    EXPECT_DOUBLE_EQ(offsets[2].x, 9.0);   // past the list: untouched
    // An empty list leaves the offsets alone.
    count = 0;
    tsset(b, f, offsets, nullptr, nullptr, nullptr, nullptr, u, u_color);
    EXPECT_NEAR(offsets[0].x, 0.9, 1e-12);
}

}   // namespace
