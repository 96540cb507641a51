// Face normals of single elements: outward for the usual corner order,
// inward for the mirrored one, and short vectors (reported) for triangles
// that hold a repeated corner.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brmodel.h"
#include "tetra/tetra_gr/temodel.h"
#include "wedge/wedge_gr/wemodel.h"
#include "common/parallel.h"
#include "common/viewer_state.h"
#include "tests/support/test_files.h"

namespace {

struct V {
    double x, y, z;
};

// What a triangle's normal must be: these values, any unit vector pointing
// into the element, or any unit vector.
const V kInward = {7, 7, 7};
const V kUnit = {9, 9, 9};

struct NormalCase {
    const char* name;
    const viewer::Shape* shape;
    std::vector<V> corners;   // corner j at node j
    std::vector<int> connect;   // node of each corner
    std::vector<V> normals;   // per triangle: a value, kInward, kUnit, or {0,0,0} for a short vector
    int zero_length;   // "zero length vector" lines expected
};

bool same(const V& a, const V& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

const std::vector<V> kUnitCube = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

const std::vector<V> kUnitTetra = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double kThird = 0.5773502691896258;
const std::vector<V> kTetraOut = {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}, {kThird, kThird, kThird}};

const std::vector<V> kUnitWedge = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
const double kHalf2 = 0.7071067811865475;
const std::vector<V> kWedgeOut = {{0, 0, -1},          {0, -1, 0}, {0, -1, 0}, {kHalf2, kHalf2, 0},
                                  {kHalf2, kHalf2, 0}, {-1, 0, 0}, {-1, 0, 0}, {0, 0, 1}};

std::vector<V> all(int n, V v)
{
    return std::vector<V>(static_cast<std::size_t>(n), v);
}

const std::vector<V> kCubeOut = {{0, 0, -1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}, {1, 0, 0}, {1, 0, 0},
                                 {0, 1, 0},  {0, 1, 0},  {-1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 1}};

std::vector<V> with_zero(std::vector<V> v, std::initializer_list<int> ks)
{
    for (int k : ks) v[k] = {0, 0, 0};
    return v;
}

double length(const V& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Generic per-shape runner: the family's normal routine on one element.
template <class NORMREC>
std::string normals_of(const NormalCase& c, int (*fn)(int*, double*, NORMREC*), std::vector<V>& got)
{
    viewer_state_reset();
    numel = 1;
    numnp = static_cast<int>(c.corners.size());
    std::vector<double> xyz;
    for (const V& p : c.corners) xyz.insert(xyz.end(), {p.x, p.y, p.z});
    std::vector<int> conn = c.connect;
    NORMREC rec{};
    const std::string out = ktest::capture_stdout([&] { EXPECT_EQ(fn(conn.data(), xyz.data(), &rec), 1); });
    got.clear();
    for (int k = 0; k < c.shape->ntri; ++k) got.push_back({rec.face[k].x, rec.face[k].y, rec.face[k].z});
    return out;
}

class FaceNormals : public ::testing::TestWithParam<NormalCase> {};

TEST_P(FaceNormals, OfOneElement)
{
    const NormalCase& c = GetParam();
    std::vector<V> got;
    std::string out;
    if (c.shape == &brick::brick_model().shape) out = normals_of(c, brnormal_vectors, got);
    if (c.shape == &tetra::tetra_model().shape) out = normals_of(c, tenormal_vectors, got);
    if (c.shape == &wedge::wedge_model().shape) out = normals_of(c, wenormal_vectors, got);
    ASSERT_EQ(got.size(), c.normals.size());
    V centre = {0, 0, 0};
    for (int node : c.connect) {
        centre.x += c.corners[node].x / c.connect.size();
        centre.y += c.corners[node].y / c.connect.size();
        centre.z += c.corners[node].z / c.connect.size();
    }
    for (std::size_t k = 0; k < got.size(); ++k) {
        const V& e = c.normals[k];
        if (same(e, {0, 0, 0})) {
            EXPECT_LT(length(got[k]), 1e-20) << c.name << " triangle " << k;
        } else if (same(e, kUnit) || same(e, kInward)) {
            EXPECT_NEAR(length(got[k]), 1.0, 1e-15) << c.name << " triangle " << k;
            if (same(e, kInward)) {
                const V& a = c.corners[c.connect[c.shape->tri[k][0]]];
                const double towards =
                    got[k].x * (centre.x - a.x) + got[k].y * (centre.y - a.y) + got[k].z * (centre.z - a.z);
                EXPECT_GT(towards, 0) << c.name << " triangle " << k;
            }
        } else {
            EXPECT_NEAR(got[k].x, e.x, 1e-15) << c.name << " triangle " << k;
            EXPECT_NEAR(got[k].y, e.y, 1e-15) << c.name << " triangle " << k;
            EXPECT_NEAR(got[k].z, e.z, 1e-15) << c.name << " triangle " << k;
        }
    }
    std::string expected;
    for (int i = 0; i < c.zero_length; ++i) expected += "zero length vector\n";
    EXPECT_EQ(out, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FaceNormals,
    ::testing::Values(
        NormalCase{"unit cube", &brick::brick_model().shape, kUnitCube, {0, 1, 2, 3, 4, 5, 6, 7}, kCubeOut, 0},
        // c0 c1 c2 c3 clockwise seen from c4 to c7: every normal points in.
        NormalCase{
            "mirrored cube", &brick::brick_model().shape, kUnitCube, {4, 5, 6, 7, 0, 1, 2, 3}, all(12, kInward), 0},
        // c6 = c7: triangles 6 and 11 hold both corners.
        NormalCase{"collapsed cube",
                   &brick::brick_model().shape,
                   kUnitCube,
                   {0, 1, 2, 3, 4, 5, 6, 6},
                   with_zero(all(12, kUnit), {6, 11}),
                   2},
        NormalCase{"unit tetrahedron", &tetra::tetra_model().shape, kUnitTetra, {0, 1, 2, 3}, kTetraOut, 0},
        // c1 and c2 swapped: all four point in.
        NormalCase{"mirrored tetrahedron", &tetra::tetra_model().shape, kUnitTetra, {0, 2, 1, 3}, all(4, kInward), 0},
        // c2 = c3: triangles 2 and 3 hold both.
        NormalCase{"collapsed tetrahedron",
                   &tetra::tetra_model().shape,
                   kUnitTetra,
                   {0, 1, 2, 2},
                   with_zero(all(4, kUnit), {2, 3}),
                   2},
        NormalCase{"unit wedge", &wedge::wedge_model().shape, kUnitWedge, {0, 1, 2, 3, 4, 5}, kWedgeOut, 0},
        // The two triangular faces exchanged: all eight point in.
        NormalCase{"mirrored wedge", &wedge::wedge_model().shape, kUnitWedge, {3, 4, 5, 0, 1, 2}, all(8, kInward), 0},
        // c4 = c5: triangles 4 and 7 hold both.
        NormalCase{"collapsed wedge",
                   &wedge::wedge_model().shape,
                   kUnitWedge,
                   {0, 1, 2, 3, 4, 4},
                   with_zero(all(8, kUnit), {4, 7}),
                   2}),
    [](const ::testing::TestParamInfo<NormalCase>& i) {
        std::string n = i.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(FaceNormalsScale, UnchangedByAUniformScale)
{
    viewer_state_reset();
    numel = 1;
    int conn[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    double xyz[24], big[24];
    const double skew[8][3] = {{0, 0, 0}, {2, 0.1, 0}, {2.2, 1.5, 0.2}, {0, 1, 0},
                               {0, 0, 1}, {1, 0, 1.3}, {1, 1, 1},       {0, 1.2, 1}};
    for (int i = 0; i < 24; ++i) {
        xyz[i] = skew[i / 3][i % 3];
        big[i] = 1000 * xyz[i];
    }
    brick::NORM a{}, b{};
    brnormal_vectors(conn, xyz, &a);
    brnormal_vectors(conn, big, &b);
    for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(a.face[k].x, b.face[k].x, 1e-12);
        EXPECT_NEAR(a.face[k].y, b.face[k].y, 1e-12);
        EXPECT_NEAR(a.face[k].z, b.face[k].z, 1e-12);
    }
}

// A model large enough that its elements are split over the cores: every
// element gets the normals it gets alone, and each collapsed one is
// reported once, whichever part it falls in.
TEST(FaceNormalsLarge, SplitOverCoresAsOneByOne)
{
    viewer_state_reset();
    const int n = 4 * static_cast<int>(viewer::kParallelFrom) + 7;
    numel = n;
    numnp = 8 * n;
    std::vector<int> conn(8 * static_cast<std::size_t>(n));
    std::vector<double> xyz(3 * static_cast<std::size_t>(numnp));
    const std::vector<int> collapsed = {0, 1, n / 3, n / 2 + 1, n - 1};
    for (int e = 0; e < n; ++e)
        for (int j = 0; j < 8; ++j) {
            conn[8 * e + j] = 8 * e + j;
            // A brick sheared a little more at every element.
            const V& c = kUnitCube[j];
            xyz[3 * (8 * e + j)] = c.x + e + 1e-6 * e * c.z;
            xyz[3 * (8 * e + j) + 1] = c.y;
            xyz[3 * (8 * e + j) + 2] = c.z;
        }
    for (int e : collapsed) conn[8 * e + 7] = conn[8 * e + 6];   // two triangles hold both
    std::vector<brick::NORM> got(static_cast<std::size_t>(n));
    const std::string out =
        ktest::capture_stdout([&] { EXPECT_EQ(brnormal_vectors(conn.data(), xyz.data(), got.data()), 1); });
    std::string expected;
    for (std::size_t i = 0; i < 2 * collapsed.size(); ++i) expected += "zero length vector\n";
    EXPECT_EQ(out, expected);
    numel = 1;
    for (int e : {0, 1, n / 4, n / 3, n / 2, n / 2 + 1, 3 * n / 4, n - 2, n - 1}) {
        brick::NORM one{};
        ktest::capture_stdout([&] { brnormal_vectors(conn.data() + 8 * e, xyz.data(), &one); });
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(got[static_cast<std::size_t>(e)].face[k].x, one.face[k].x) << e << " " << k;
            EXPECT_EQ(got[static_cast<std::size_t>(e)].face[k].y, one.face[k].y) << e << " " << k;
            EXPECT_EQ(got[static_cast<std::size_t>(e)].face[k].z, one.face[k].z) << e << " " << k;
        }
    }
}

TEST(FaceNormalsEmpty, NoElementsNoWork)
{
    viewer_state_reset();
    numel = 0;
    EXPECT_EQ(brnormal_vectors(nullptr, nullptr, nullptr), 1);
}

}   // namespace
