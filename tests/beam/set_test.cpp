// The beam's colour set step: the bands of each element end from its own
// value, band 12 by the element type, the force, moment and distributed
// load offsets; and the turning of a distributed load into global axes.
#include <array>
#include <cmath>

#include "tests/beam/beam_fixture.h"

using namespace beam_test;

namespace {

TEST_F(BeamTest, BandsOfEachEndFromItsOwnValue)
{
    load_cantilever(true, true);
    // Moment yy from -1000 to 0 in steps of 125: -1000 band 0, -500 on
    // bound 4 band 3, 0 band 7; the two ends that meet at node 1 both -500.
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(moment_div[k].yy, -1000.0 + 125 * k, 1e-9);
    EXPECT_EQ(moment_color[0].pt[0].yy, 0);
    EXPECT_EQ(moment_color[0].pt[1].yy, 3);
    EXPECT_EQ(moment_color[1].pt[0].yy, 3);
    EXPECT_EQ(moment_color[1].pt[1].yy, 7);
    // Stress xx 60, 30, 30, 0 from 0 to 60: 30 is bound 4, band 3.
    EXPECT_EQ(stress_color[0].pt[0].xx, 7);
    EXPECT_EQ(stress_color[0].pt[1].xx, 3);
    EXPECT_EQ(stress_color[1].pt[1].xx, 0);
    // Equal everywhere: band 0.
    EXPECT_EQ(moment_color[1].pt[1].zz, 0);
    EXPECT_EQ(strain_color[0].pt[0].xy, 0);
    // Curvature yy and strain xx have scales of their own.
    EXPECT_EQ(curve_color[0].pt[0].yy, 0);
    EXPECT_EQ(curve_color[1].pt[1].yy, 7);
    EXPECT_EQ(strain_color[0].pt[0].xx, 7);
    // Six bands a node: Uz from -0.4 to 0 (node 1's -0.1 above bound 6),
    // phi y from 0 to 0.04 (node 1's 0.03 on bound 6).
    EXPECT_EQ(U_color[6 * 2 + 2], 0);
    EXPECT_EQ(U_color[6 * 1 + 2], 6);
    EXPECT_EQ(U_color[6 * 0 + 2], 7);
    EXPECT_EQ(U_color[6 * 1 + 4], 5);
    EXPECT_EQ(U_color[6 * 2 + 4], 7);
    EXPECT_NEAR(Uphi_y_div[6], 0.03, 1e-15);
}

// Types 1, 5 and 7 (the trusses) have only the axial strain and stress;
// type 4 (hinged) no curvature and no moment; every other type all.
TEST_F(BeamTest, BandTwelveByElementType)
{
    const struct Case {
        int type;
        bool bending, shear;   // banded (true) or band 12
    } cases[] = {{1, false, false}, {5, false, false}, {7, false, false}, {4, false, true},
                 {0, true, true},   {2, true, true},   {10, true, true},  {-3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        viewer_state_reset();
        dir.write("cant", edited(kCantileverData, "0 0 1 0 2\n", "0 0 1 0 " + std::to_string(c.type) + "\n"));
        dir.write("cant.obm", kCantileverPost);
        load(dir, "cant\n");
        for (int j = 0; j < 2; ++j) {
            const int bending = c.bending ? (j == 0 ? 0 : 3) : 12;
            EXPECT_EQ(moment_color[0].pt[j].yy, bending);
            EXPECT_EQ(moment_color[0].pt[j].xx, c.bending ? 0 : 12);
            EXPECT_EQ(curve_color[0].pt[j].zz, c.bending ? 0 : 12);
            EXPECT_EQ(stress_color[0].pt[j].xy, c.shear ? 0 : 12);
            EXPECT_EQ(strain_color[0].pt[j].zx, c.shear ? 0 : 12);
            // The axial components are banded for every type.
            EXPECT_EQ(stress_color[0].pt[j].xx, j == 0 ? 7 : 3);
            EXPECT_EQ(strain_color[0].pt[j].xx, j == 0 ? 7 : 3);
        }
        // The other element keeps its bands.
        EXPECT_EQ(moment_color[1].pt[1].yy, 7);
    }
}

TEST_F(BeamTest, ForceMomentAndDistributedLoadOffsets)
{
    dir.write("cant", edited(edited(kCantileverData, "2 0.0 0.0 -100.0 0.0 0.0 0.0", "2 0.0 0.0 -2.0 3.0 0.0 4.0"),
                             "1 0.0 -2.0\n", "1 3.0 4.0\n"));
    dir.write("cant.obm", kCantileverPost);
    load(dir, "cant\n");
    const double L = AxisLength_max;
    ASSERT_NEAR(L, 0.7, 1e-12);
    const XYZPhiF& f = force_vec0[0];
    EXPECT_NEAR(f.x, 0.0, 1e-15);
    EXPECT_NEAR(f.z, -3 * L, 1e-12);
    EXPECT_NEAR(f.phix, 1.2 * L, 1e-12);
    EXPECT_NEAR(f.phiy, 0.0, 1e-15);
    EXPECT_NEAR(f.phiz, 1.6 * L, 1e-12);
    EXPECT_NEAR(dist_load_vec0[0].qy, -0.3, 1e-15);
    EXPECT_NEAR(dist_load_vec0[0].qz, -0.4, 1e-15);
    // The symbol points on the deformed model: the tip less the offsets.
    symbol_ends(false);
    EXPECT_NEAR(force_vec[0].z, -0.4 + 3 * L, 1e-12);
    EXPECT_NEAR(force_vec[0].phix, 10.0 - 1.2 * L, 1e-12);
    EXPECT_NEAR(force_vec[0].phiz, -0.4 - 1.6 * L, 1e-12);
    // On the undeformed model.
    symbol_ends(true);
    EXPECT_NEAR(force_vec[0].z, 3 * L, 1e-12);

    // No load: no offset.
    viewer_state_reset();
    dir.write("cant", edited(edited(kCantileverData, "2 0.0 0.0 -100.0 0.0 0.0 0.0", "2 0 0 0 0 0 0"), "1 0.0 -2.0\n",
                             "1 0.0 0.0\n"));
    load(dir, "cant\n");
    for (double v : {force_vec0[0].x, force_vec0[0].z, force_vec0[0].phiy, dist_load_vec0[0].qy, dist_load_vec0[0].qz})
        EXPECT_EQ(v, 0.0);
}

// Local to global for the element from a to b, of the local vector v.
std::array<double, 3> turned(std::array<double, 6> element, std::array<double, 3> v)
{
    std::array<double, 3> out = {7, 7, 7};
    EXPECT_EQ(bmrotate(element.data(), v.data(), out.data()), 1);
    return out;
}

void expect_near(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(a[d], b[d], 1e-12) << "component " << d;
}

// The strip's offset on elements along the axes, straight up and down:
// what the drawing adds to the element's points.
TEST(BeamRotate, ElementsAlongTheAxes)
{
    // Along +x: the identity; a load (10, 0) puts the strip 0.5 toward -y.
    expect_near(turned({0, 0, 0, 4, 0, 0}, {0, -0.5, 0}), {0, -0.5, 0});
    // Along +y: the same load puts the strip toward +x.
    expect_near(turned({1, 1, 1, 1, 3, 1}, {0, -0.5, 0}), {0.5, 0, 0});
    // Straight up: (0, a, b) moves the strip by (-b, a, 0).
    expect_near(turned({0, 0, 0, 0, 0, 2}, {0, 0.3, 0.4}), {-0.4, 0.3, 0});
    // Straight down: by (b, a, 0).
    expect_near(turned({0, 0, 2, 0, 0, 0}, {0, 0.3, 0.4}), {0.4, 0.3, 0});
    // Along -x: local y is -y, local z is z.
    expect_near(turned({4, 0, 0, 0, 0, 0}, {0, 0.3, 0.4}), {0, -0.3, 0.4});
}

// Just below an Lz of 0.99999 the general frame holds (local z tilts with
// the element), just above it the frame of a vertical element.
TEST(BeamRotate, NearlyVertical)
{
    for (double lz : {0.999989, 0.999991}) {
        const double lx = std::sqrt(1 - lz * lz);
        const auto v = turned({0, 0, 0, lx, 0, lz}, {0, 0, 1});
        if (lz < 0.99999) {
            expect_near(v, {-lz, 0, lx});
        } else {
            expect_near(v, {-1, 0, 0});
        }
    }
}

// For any direction the strip lies perpendicular to its element, as far
// from it as the local vector is long, with local y horizontal.
TEST(BeamRotate, PerpendicularForEveryDirection)
{
    const std::array<double, 3> dirs[] = {{1, 1, 1},   {-1, 2, 0.5}, {0.3, -0.2, -2}, {-1, -1, 1},
                                          {1, 0, 0.2}, {0, -1, 3},   {2, 2, -0.01}};
    for (const auto& d : dirs) {
        SCOPED_TRACE(::testing::PrintToString(d));
        for (const std::array<double, 3>& local : {std::array<double, 3>{0, 0.5, 0}, std::array<double, 3>{0, 0, 0.5},
                                                   std::array<double, 3>{0, -0.3, 0.4}}) {
            const auto v = turned({1, 2, 3, 1 + d[0], 2 + d[1], 3 + d[2]}, local);
            const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            EXPECT_NEAR((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length, 0.0, 1e-15);
            EXPECT_NEAR(std::hypot(std::hypot(v[0], v[1]), v[2]), std::hypot(local[1], local[2]), 1e-15);
            if (local[2] == 0) {
                EXPECT_NEAR(v[2], 0.0, 1e-15) << "local y is horizontal";
            }
        }
    }
    // Along (1, 1, 1): local z points up, away from the x-y plane.
    const auto up = turned({0, 0, 0, 1, 1, 1}, {0, 0, 1});
    expect_near(up, {-1 / std::sqrt(6.0), -1 / std::sqrt(6.0), 2 / std::sqrt(6.0)});
}

// An element without length has no direction: every vector turns into 0;
// huge coordinates turn as small ones do.
TEST(BeamRotate, NoLengthAndHugeCoordinates)
{
    expect_near(turned({2, 3, 4, 2, 3, 4}, {0, 0.3, 0.4}), {0, 0, 0});
    expect_near(turned({-1e308, 0, 0, 1e308, 0, 0}, {0, 0.3, 0.4}), {0, 0, 0});
    expect_near(turned({0, 0, 0, 3e200, 0, 4e200}, {0, 0, 0.5}), turned({0, 0, 0, 3, 0, 4}, {0, 0, 0.5}));
    expect_near(turned({0, 0, 0, 3e-200, 4e-200, 0}, {0, 0.5, 0}), turned({0, 0, 0, 3, 4, 0}, {0, 0.5, 0}));
}

}   // namespace
