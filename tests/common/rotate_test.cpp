// Rotation matrices about an axis, and the rotation of a point as the mesh
// display turns the model.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "common/rotate.h"

namespace {

using V3 = std::array<double, 3>;
using M3 = std::array<double, 9>;
// Checks two ways of turning a point: quaternion, which fills a 3x3 matrix from an angle in
// degrees and an axis, and PointLocate, which turns a point in place by three angles. Matrices go
// through mul, and expect_near3 compares the results with points worked out by hand. For general
// angles the expected point comes from the product of rot_x, rot_y and rot_z.
constexpr double kPi = 3.141592653589793;

// R is stored row by row and p is a column vector; reading R by columns would turn the point the
// other way.
V3 mul(const M3& R, const V3& p)
{
    return {R[0] * p[0] + R[1] * p[1] + R[2] * p[2], R[3] * p[0] + R[4] * p[1] + R[5] * p[2],
            R[6] * p[0] + R[7] * p[1] + R[8] * p[2]};
}

// The tolerance is absolute because many wanted components are 0.
void expect_near3(const V3& got, const V3& want, double tol = 1e-12)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "component " << i;
}

struct TurnCase {
    const char* what;
    double angle;
    V3 axis;
    V3 p;
    V3 want;
};

TEST(Quaternion, TurnsCounterClockwiseAboutTheAxis)
{
    const double r = 1 / std::sqrt(2.0);
    // The axis need not have unit length. The half turn about (1,1,0) swaps x and y, so (1,0,0)
    // becomes (0,1,0).
    const std::vector<TurnCase> cases = {
        {"90 about a long z axis", 90, {0, 0, 2}, {1, 0, 0}, {0, 1, 0}},
        {"90 about x", 90, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"90 about y", 90, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"-90 about z", -90, {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
        {"45 about z", 45, {0, 0, 1}, {1, 0, 0}, {r, r, 0}},
        {"180 about the x-y diagonal", 180, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}},
        {"a point on the axis stays", 73, {1, 2, 3}, {2, 4, 6}, {2, 4, 6}},
        {"0 degrees", 0, {1, 1, 1}, {3, -2, 5}, {3, -2, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        M3 R{};
        EXPECT_EQ(quaternion(c.angle, c.axis.data(), R.data()), 1);
        expect_near3(mul(R, c.p), c.want);
    }
}

TEST(Quaternion, NullAxisGivesIdentity)
{
    // Very short axes, up to 0.0001 here, count as null too.
    const std::vector<V3> axes = {{0, 0, 0}, {0, 0, 0.0001}, {0.00005, 0, 0}};
    for (const auto& axis : axes) {
        SCOPED_TRACE(axis[0] + axis[2]);
        M3 R;
        // Filled with 7 so that an entry left unwritten shows.
        R.fill(7);
        EXPECT_EQ(quaternion(37, axis.data(), R.data()), 1);
        EXPECT_EQ(R, (M3{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    }
}

TEST(Quaternion, IsARotation)
{
    // Orthonormal rows and determinant 1, for an axis of no special kind.
    const V3 axis = {0.3, -1.2, 0.7};
    M3 R{};
    quaternion(123.4, axis.data(), R.data());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double d = R[3 * i] * R[3 * j] + R[3 * i + 1] * R[3 * j + 1] + R[3 * i + 2] * R[3 * j + 2];
            EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-12);
        }
    // Orthonormal rows alone would also admit a reflection, whose determinant is -1.
    const double det =
        R[0] * (R[4] * R[8] - R[5] * R[7]) - R[1] * (R[3] * R[8] - R[5] * R[6]) + R[2] * (R[3] * R[7] - R[4] * R[6]);
    EXPECT_NEAR(det, 1.0, 1e-12);
}

// The elementary rotations, written out independently.
M3 rot_x(double deg)
{
    const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {1, 0, 0, 0, c, -s, 0, s, c};
}
// The minus sign sits below the diagonal, unlike in rot_x and rot_z: 90 degrees takes z to x and x
// to -z.
M3 rot_y(double deg)
{
    const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {c, 0, s, 0, 1, 0, -s, 0, c};
}
M3 rot_z(double deg)
{
    const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {c, -s, 0, s, c, 0, 0, 0, 1};
}

struct LocateCase {
    const char* what;
    V3 p;
    double ax, ay, az;
    V3 want;
};

TEST(PointLocate, SimpleTurns)
{
    const std::vector<LocateCase> cases = {
        {"90 about y", {1, 0, 0}, 0, 90, 0, {0, 0, -1}},
        {"90 about x", {0, 1, 0}, 90, 0, 0, {0, 0, 1}},
        {"90 about z", {1, 0, 0}, 0, 0, 90, {0, 1, 0}},
        {"no turn", {2, -3, 4}, 0, 0, 0, {2, -3, 4}},
        // z first, then y, then x: (1,0,0) -> (0,1,0) -> (0,1,0) -> (0,0,1)
        {"z then y then x", {1, 0, 0}, 90, 90, 90, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // PointLocate overwrites its point, so it gets a copy.
        V3 p = c.p;
        EXPECT_EQ(PointLocate(p.data(), c.ax, c.ay, c.az), 1);
        expect_near3(p, c.want);
    }
}

TEST(PointLocate, EqualsRxRyRz)
{
    const std::vector<std::array<double, 3>> angles = {
        {30, 0, 0}, {0, -45, 0}, {10, 20, 30}, {-75, 130, 200}, {359, 1, -181}};
    const V3 p0 = {0.7, -1.9, 2.3};
    for (const auto& a : angles) {
        // Packs the angles into one number for the trace: 10, 20, 30 gives 102030.
        SCOPED_TRACE(a[0] * 10000 + a[1] * 100 + a[2]);
        V3 p = p0;
        PointLocate(p.data(), a[0], a[1], a[2]);
        // The innermost product acts first, so the order is z, y, x.
        const V3 want = mul(rot_x(a[0]), mul(rot_y(a[1]), mul(rot_z(a[2]), p0)));
        expect_near3(p, want, 1e-12);
    }
}

}   // namespace
