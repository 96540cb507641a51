// The eight-band scale: bounds by a running sum, bands by strict comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/bands.h"

namespace {

struct BandCase {
    double min, max, value;
    int band;
};

class EightBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(EightBands, OfAValue)
{
    const BandCase c = GetParam();
    double del, div[9];
    make_scale(c.min, c.max, del, div);
    EXPECT_EQ(band_of(c.value, div), c.band) << c.min << ".." << c.max << " at " << c.value;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(Cases, EightBands,
                         ::testing::Values(
                             // 0 to 8: bounds 0, 1, ..., 8; a value on a bound stays below it.
                             BandCase{0, 8, 0, 0}, BandCase{0, 8, 1, 0}, BandCase{0, 8, 1.5, 1}, BandCase{0, 8, 7, 6},
                             BandCase{0, 8, 8, 7}, BandCase{0, 8, 3, 2},
                             // Beyond the scale: below the minimum 0, above the maximum 7.
                             BandCase{0, 8, -100, 0}, BandCase{0, 8, 1e9, 7},
                             // All values equal: every one is band 0.
                             BandCase{2.5, 2.5, 2.5, 0}, BandCase{0, 0, 0, 0},
                             // A reversed scale: above bound 1 is band 7, everything else band 0.
                             BandCase{8, 0, 7.5, 7}, BandCase{8, 0, 6.9, 0}, BandCase{8, 0, 100, 7},
                             BandCase{0, 8, kNaN, 0}));

TEST(EightBandScale, BoundsAreARunningSum)
{
    double del, div[9];
    make_scale(-1.0, 7.0, del, div);
    EXPECT_DOUBLE_EQ(del, (8.0 + 1e-20) / 8);
    double expect = -1.0;
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(div[k], expect) << k;
        expect += del;
    }
    make_scale(2e-5, 2e-5, del, div);
    EXPECT_DOUBLE_EQ(del, 1.25e-21);
    for (double b : div) EXPECT_EQ(b, 2e-5);   // the step is below half a unit in the last place
}

}   // namespace
