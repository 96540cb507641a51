// Vector and matrix helpers: normalising, normals of edge pairs, matrix and
// dot products, and averaged node normals of four-node meshes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/vecmat.h"
#include "tests/support/test_files.h"

namespace {

using V3 = std::array<double, 3>;

// The tolerance is absolute, so a comparison of much smaller numbers needs its own: 1e-22 against
// 0 passes at the default 1e-12.
void expect_near3(const V3& got, const V3& want, double tol = 1e-12)
{
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], tol) << "component " << i;
}

struct NormalCase {
    const char* what;
    V3 in;
    int result;
    V3 out;
    const char* printed;
};

TEST(Normal, UnitVectorOrUntouchedWithMessage)
{
    // The third and fourth cases bracket the length at which normal() gives up: 2e-20 is still
    // scaled to 1, while 1e-21 is refused.
    const std::vector<NormalCase> cases = {
        {"3-4-5 triangle", {3, 4, 0}, 1, {0.6, 0.8, 0}, ""},
        {"negative axis", {0, -7, 0}, 1, {0, -1, 0}, ""},
        {"just above the threshold", {0, 0, 2e-20}, 1, {0, 0, 1}, ""},
        {"below the threshold", {0, 0, 1e-21}, 0, {0, 0, 1e-21}, "zero length vector\n"},
        {"zero vector", {0, 0, 0}, 0, {0, 0, 0}, "zero length vector\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        V3 v = c.in;
        // Neither result code is -1, so the check below also fails if r is never assigned.
        int r = -1;
        const std::string out = ktest::capture_stdout([&] { r = normal(v.data()); });
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(out, c.printed);
        // A refused vector is compared exactly, because a tolerance of 1e-12 would accept 1e-21
        // changed to 0.
        if (c.result == 0)
            EXPECT_EQ(v, c.out);   // left exactly as it was
        else
            expect_near3(v, c.out);
    }
}

struct CrossCase {
    const char* what;
    V3 a, b;
    int result;
    V3 out;
};

TEST(NormcrossX, UnitCrossProductOrRawProduct)
{
    // Swapping the operands flips the sign, which the first two cases fix. The general case works
    // out as (2*1 - 3*0, 3*(-2) - 1*1, 1*0 - 2*(-2)) = (2, -7, 4), whose length is sqrt(4 + 49 +
    // 16) = sqrt(69).
    const std::vector<CrossCase> cases = {
        {"x cross y", {1, 0, 0}, {0, 1, 0}, 1, {0, 0, 1}},
        {"y cross x", {0, 1, 0}, {1, 0, 0}, 1, {0, 0, -1}},
        {"scaled z cross x", {0, 0, 5}, {2, 0, 0}, 1, {0, 1, 0}},
        {"oblique pair", {1, 1, 0}, {0, 1, 0}, 1, {0, 0, 1}},
        {"general", {1, 2, 3}, {-2, 0, 1}, 1, {2 / std::sqrt(69.0), -7 / std::sqrt(69.0), 4 / std::sqrt(69.0)}},
        {"parallel", {1, 2, 3}, {2, 4, 6}, 0, {0, 0, 0}},
        {"tiny product stays raw", {1e-11, 0, 0}, {0, 1e-11, 0}, 0, {0, 0, 1e-22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No expected component is 9, so a component that is never written shows up, even in the
        // parallel case where zeros are wanted.
        V3 out = {9, 9, 9};
        int r = -1;
        const std::string printed = ktest::capture_stdout([&] { r = normcrossX(c.a.data(), c.b.data(), out.data()); });
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(printed, c.result ? "" : "zero length vector\n");
        // The raw product of the tiny pair is 1e-22, so it needs the tighter 1e-30 to be told from
        // zero.
        expect_near3(out, c.out, c.result ? 1e-12 : 1e-30);
    }
}

TEST(MatX, MatrixTimesVectorOverwritesTheProduct)
{
    // The matrix is stored row by row. The first row gives 1*1 + 2*(-1) + 3*2 = 5, the second 4 -
    // 5 + 12 = 11, and the last 7 - 8 + 20 = 19.
    const double A[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    const double v[3] = {1, -1, 2};
    double p[3] = {100, 200, 300};   // stale contents must not be added to
    EXPECT_EQ(matX(p, A, v, 3, 1, 3), 1);
    EXPECT_DOUBLE_EQ(p[0], 5);
    EXPECT_DOUBLE_EQ(p[1], 11);
    EXPECT_DOUBLE_EQ(p[2], 19);
}

TEST(MatX, RectangularProduct)
{
    // (2 x 3) times (3 x 2).
    const double A[6] = {1, 0, 2, -1, 3, 1};
    const double B[6] = {3, 1, 2, 1, 1, 0};
    double p[4] = {-1, -1, -1, -1};
    // The three counts are the rows of the result, its columns and the shared inner size. With
    // row-by-row storage the first entry is 1*3 + 0*2 + 2*1 = 5 and the last is -1*1 + 3*1 + 1*0 =
    // 2.
    EXPECT_EQ(matX(p, A, B, 2, 2, 3), 1);
    EXPECT_DOUBLE_EQ(p[0], 5);
    EXPECT_DOUBLE_EQ(p[1], 1);
    EXPECT_DOUBLE_EQ(p[2], 4);
    EXPECT_DOUBLE_EQ(p[3], 2);
}

TEST(DotX, SumOfProducts)
{
    const double a[3] = {1, 2, 3}, b[3] = {4, -5, 6};
    double r = 42;
    // 1*4 + 2*(-5) + 3*6 = 12, which must replace the 42 and not be added to it.
    EXPECT_EQ(dotX(&r, a, b, 3), 1);
    EXPECT_DOUBLE_EQ(r, 12);
    // A length of zero still succeeds and overwrites the earlier 12 with the empty sum.
    EXPECT_EQ(dotX(&r, a, b, 0), 1);
    EXPECT_EQ(r, 0.0);
}

// Elements take four entries of connect and nodes take three of coord; the test derives both mesh
// sizes from these lengths, so normals and counts need one entry per node.
struct MeshCase {
    const char* what;
    std::vector<int> connect;
    std::vector<double> coord;
    std::vector<V3> normals;   // expected per node
    std::vector<double> counts;   // expected per node
    std::string printed;
};

TEST(NodeNormals, AveragedUnitNormals)
{
    // On the fold, the unit normals (0, 0, 1) and (1, 0, 0) add up to (1, 0, 1), of length
    // sqrt(2), which leaves 1/sqrt(2) in x and z.
    const double h = 1 / std::sqrt(2.0);
    // The counts tell two kinds of zero normal apart: an unused node has count 0 and prints
    // nothing, while a corner of the collapsed element has count 1 and prints. That element
    // reports its four corners first and its four nodes afterwards. In the last case nodes 0 and 1
    // keep count 1, so an element with a bad index is dropped whole, not just at the bad corners.
    const std::vector<MeshCase> cases = {
        {"one square, counter-clockwise",
         {0, 1, 2, 3},
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
         {1, 1, 1, 1},
         ""},
        {"one square, clockwise",
         {0, 3, 2, 1},
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
         {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}},
         {1, 1, 1, 1},
         ""},
        {"two squares sharing an edge",
         {0, 1, 4, 3, 1, 2, 5, 4},
         {0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
         {1, 2, 1, 1, 2, 1},
         ""},
        {"two squares folded at a right angle",
         // z = 0 plane (normal +z) and x = 0 plane (normal +x) meeting on the y axis
         {0, 1, 2, 3, 4, 0, 3, 5},
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1},
         {{h, 0, h}, {0, 0, 1}, {0, 0, 1}, {h, 0, h}, {1, 0, 0}, {1, 0, 0}},
         {2, 1, 1, 2, 1, 1},
         ""},
        {"a node that no element uses",
         {0, 1, 2, 3},
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 5, 5, 5},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}},
         {1, 1, 1, 1, 0},
         ""},
        {"an element of four coincident corners",
         {0, 1, 2, 3},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {1, 1, 1, 1},
         "zero length vector\nProblems with normcrossX \n"
         "zero length vector\nProblems with normcrossX \n"
         "zero length vector\nProblems with normcrossX \n"
         "zero length vector\nProblems with normcrossX \n"
         "zero length vector\nProblems with normal \n"
         "zero length vector\nProblems with normal \n"
         "zero length vector\nProblems with normal \n"
         "zero length vector\nProblems with normal \n"},
        {"an element naming a node outside the mesh adds nothing",
         {0, 1, 2, 3, 0, 1, 7, -1},
         {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}},
         {1, 1, 1, 1},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int numnp = static_cast<int>(c.coord.size() / 3);
        const int numel = static_cast<int>(c.connect.size() / 4);
        std::vector<double> norm(3 * numnp, 0.0), counter(numnp, 0.0);
        int r = -1;
        const std::string printed = ktest::capture_stdout(
            [&] { r = node_normals(c.connect.data(), c.coord.data(), norm.data(), counter.data(), numel, numnp); });
        // The return value is 1 even for the collapsed element and the bad index, so a caller
        // learns of those only from the printed text and the counts.
        EXPECT_EQ(r, 1);
        EXPECT_EQ(printed, c.printed);
        for (int k = 0; k < numnp; ++k) {
            SCOPED_TRACE("node " + std::to_string(k));
            EXPECT_EQ(counter[k], c.counts[k]);
            const V3 got = {norm[3 * k], norm[3 * k + 1], norm[3 * k + 2]};
            // Dividing a zero sum by its zero length would give NaN; the unused node and the
            // collapsed element are the cases that come near this.
            for (double g : got) EXPECT_FALSE(std::isnan(g));
            expect_near3(got, c.normals[k]);
        }
    }
}

}   // namespace
