// The thermal set step: the temperature and heat Q bands per node, the
// stress and strain bands per element corner, and the load-arrow offsets.
#include <vector>

#include "tests/thermal/thermal_fixture.h"

using namespace thermal_test;

namespace {

TEST_F(ThermalTest, TemperatureAndHeatBandsPerNode)
{
    load_cube();
    // Temperature 60 to 100: bounds 60, 65, ..., 100; heat Q -250 to 250.
    EXPECT_DOUBLE_EQ(T_div[0], 60.0);
    EXPECT_NEAR(T_div[8], 100.0, 1e-9);
    EXPECT_NEAR(del_T, 5.0, 1e-12);
    EXPECT_NEAR(Q_div[4], 0.0, 1e-9);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(T_color[n], 7) << n;   // the maximum is in the top band
        EXPECT_EQ(Q_color[n], 7) << n;
    }
    for (int n = 4; n < 8; ++n) {
        EXPECT_EQ(T_color[n], 0) << n;   // the minimum in the lowest
        EXPECT_EQ(Q_color[n], 0) << n;
    }
    // Stress xx: -24 at the base, 8 at the top, per corner of the element.
    EXPECT_EQ(stress_color[0].pt[0].xx, 0);
    EXPECT_EQ(stress_color[0].pt[6].xx, 7);
    // Displacement z per node and direction.
    EXPECT_EQ(U_color[3 * 5 + 2], 7);
    EXPECT_EQ(U_color[3 * 1 + 2], 0);
}

TEST_F(ThermalTest, AValueOnABoundStaysInTheLowerBand)
{
    std::vector<double> t = {0, 1, 2, 3, 4, 5, 6, 8}, q(8, 3.0), u(24, 0.0);
    std::vector<int> tc(8), qc(8), uc(24);
    // The step works on the arrays it is given, not on the model's.
    std::vector<SDIM> strain(8), stress(8);
    numnp = 8;
    numel = 0;
    min_T = 0, max_T = 8;
    min_Q = max_Q = 3.0;   // one value everywhere: band width 1.25e-21
    int count = 0;
    BOUND b{};
    b.num_force = &count;
    EXPECT_EQ(br2set(b, nullptr, nullptr, nullptr, q.data(), qc.data(), strain.data(), nullptr, stress.data(), nullptr,
                     t.data(), tc.data(), u.data(), uc.data()),
              1);
    // Bounds 0, 1, ..., 8 (from 8 + 1e-20 in eight steps).
    const int bands[8] = {0, 0, 1, 2, 3, 4, 5, 7};
    for (int n = 0; n < 8; ++n) EXPECT_EQ(tc[n], bands[n]) << "T " << t[n];
    for (int n = 0; n < 8; ++n) EXPECT_EQ(qc[n], 0);
}

TEST_F(ThermalTest, LoadArrowsFromTheThermalLists)
{
    load_cube();
    // The load on node 6 is (0, 0, -10): an arrow 3 * AxisLength_max long, down.
    ASSERT_EQ(*bc.num_force, 1);
    EXPECT_NEAR(brick::force_vec0[0].z, -3 * 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(brick::force_vec0[0].x, 0.0);
}

}   // namespace
