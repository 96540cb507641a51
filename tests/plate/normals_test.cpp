// The plate's triangle normals: their own cross-product order, the flat
// plate's +z, and the deflected plate's tilt from the first frame on, at
// start-up and after a reload alike.
#include <cmath>

#include "tests/plate/plate_fixture.h"

using namespace plate_test;

namespace {

void expect_unit(const XYZF_GR& n, double x, double y, double z)
{
    const double l = std::sqrt(x * x + y * y + z * z);
    EXPECT_NEAR(n.x, x / l, 1e-12);
    EXPECT_NEAR(n.y, y / l, 1e-12);
    EXPECT_NEAR(n.z, z / l, 1e-12);
}

TEST_F(PlateTest, FlatPlateFacesUp)
{
    load_strip(true, false);
    for (int e = 0; e < numel; ++e)
        for (const XYZF_GR& f : norm0[e].face) expect_unit(f, 0, 0, 1);
    // Corners numbered clockwise seen from +z face down.
    int clockwise[4] = {0, 3, 4, 1};
    NORM n[1];
    const int saved = numel;
    numel = 1;
    plnormal_vectors(clockwise, coord0, n, nullptr);
    numel = saved;
    expect_unit(n[0].face[0], 0, 0, -1);
    expect_unit(n[0].face[1], 0, 0, -1);
}

// Element 1 (nodes 1, 2, 5, 4) deflects to z -0.05, -0.2, -0.22, -0.06:
// face 0 is (P2 - P1) x (P0 - P1) = (0, 1, -0.02) x (-1, 0, 0.15) =
// (0.15, 0.02, 1); face 1 is (P0 - P3) x (P2 - P3) = (0, -1, 0.01) x
// (1, 0, -0.16) = (0.16, 0.01, 1). Both lean toward +x, down the slope.
void expect_deflected()
{
    expect_unit(norm[1].face[0], 0.15, 0.02, 1);
    expect_unit(norm[1].face[1], 0.16, 0.01, 1);
}

TEST_F(PlateTest, DeflectedNormalsFromTheFirstFrame)
{
    load_strip(true, true);
    EXPECT_DOUBLE_EQ(zcoord[5], -0.22);
    expect_deflected();
    // The undeformed plate keeps the flat normals.
    for (int e = 0; e < numel; ++e)
        for (const XYZF_GR& f : norm0[e].face) expect_unit(f, 0, 0, 1);

    // A reload, with both files or only the post file: the same.
    for (const char* typed : {"strip\n", "strip.opl\n"}) {
        SCOPED_TRACE(typed);
        ktest::TempDir other;
        other.write("strip.opl", kStripPost);
        if (std::string(typed) == "strip\n") other.write("strip", kStripData);
        load(other, typed, true);
        expect_deflected();
    }
}

TEST_F(PlateTest, DegenerateElementIsReported)
{
    dir.write("sliver",
              "sliver\n1 4 1 0\nm\n0 1 0.3 1 0.1 0.8\ne\n0 0 1 1 3 0\nn\n0 0 0\n1 1 0\n2 1 1\n3 0 1\n"
              "z\n-1\nx\n-1\ny\n-1\nloads\n-1\n");
    const std::string out = load(dir, "sliver\n");
    EXPECT_NE(out.find("zero length vector\n"), std::string::npos) << out;
    EXPECT_FALSE(std::isnan(norm0[0].face[0].z));
    expect_unit(norm0[0].face[1], 0, 0, 1);
}

}   // namespace
