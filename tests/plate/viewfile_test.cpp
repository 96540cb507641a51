// The plate's parameter step and its view file "plview.dat": the planar
// view, the file of the strip worked out by hand, its re-read and echo.
#include <cmath>
#include <cstring>

#include "common/viewfile.h"
#include "tests/plate/plate_fixture.h"
#include "tests/support/view_file_checks.h"

using namespace plate_test;

namespace {

// The strip's file. Extents x 0 to 2, y 0 to 1: the largest 2, so no
// rescale. Uz from -0.22 (node 5) to 0 (node 0 first); phi x 0 (node 0) to
// 0.02 (node 5); phi y 0 to 0.2 (node 2 first). Axes: x -1 to 3.4, y -1 to
// 2.2, lengths 4 and 3, so AxisLength_max 0.05 * 4 = 0.2. Box: x -0.2 to
// 2.2, y -0.1 to 1.1, dim_max 2.4: orthographic right -0.2 + 2.4 + 1 = 3.2,
// left -1.2, top -0.1 + 2.4 + 1 = 3.3, bottom -1.1, near 0. Steps 2.4 / 20
// = 0.12, 1.2 / 20 = 0.06, (0.12 + 0.06) / 5 = 0.036. Amplification 0.5 *
// 0.2 / 0.22.
const std::string kStripView =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Uz            5     0    -2.200000e-01   0.000000e+00\n"
    "angle phi x                0     5     0.000000e+00   2.000000e-02\n"
    "angle phi y                0     2     0.000000e+00   2.000000e-01\n"
    "\n"
    "                            node\n"
    "                        min       max         min           max\n"
    "moment xx                0         2    -2.000000e+01   0.000000e+00\n"
    "moment yy                0         2    -6.000000e+00   0.000000e+00\n"
    "moment xy                3         0    -1.000000e+00   1.000000e+00\n"
    "stress zx                2         0     2.000000e+00   5.000000e+00\n"
    "stress yz                3         0    -5.000000e-01   5.000000e-01\n"
    "moment I                 2         0     0.000000e+00   1.000000e+00\n"
    "moment II                0         2    -2.100000e+01   0.000000e+00\n"
    "\n"
    "curve xx                 0         2    -2.000000e-03   0.000000e+00\n"
    "curve yy                 0         2    -6.000000e-04   0.000000e+00\n"
    "curve xy                 3         0    -1.000000e-04   1.000000e-04\n"
    "strain zx                2         0     2.000000e-04   5.000000e-04\n"
    "strain yz                3         0    -5.000000e-05   5.000000e-05\n"
    "curve I                  2         0     0.000000e+00   1.000000e-04\n"
    "curve II                 0         2    -2.100000e-03   0.000000e+00\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   3.200000e+00  -1.200000e+00   3.300000e+00  -1.100000e+00   0.000000e+00   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    320    320\n"
    "Step sizes in x, y, z\n"
    "   1.200000e-01   6.000000e-02   3.600000e-02\n"
    "Amplification size\n"
    "   4.545455e-01\n";

TEST_F(PlateTest, ViewFileOfTheStrip)
{
    load_strip(true, true);
    EXPECT_EQ(ktest::read_file(dir.file("plview.dat")), kStripView);
    EXPECT_DOUBLE_EQ(coord_rescale, 1.0);
    EXPECT_DOUBLE_EQ(AxisLength_x, 4);
    EXPECT_DOUBLE_EQ(AxisLength_y, 3);
    EXPECT_DOUBLE_EQ(AxisLength_z, 0);
    EXPECT_NEAR(AxisLength_max, 0.2, 1e-15);
    EXPECT_NEAR(AxisMax_z, 0.2, 1e-15);
    EXPECT_NEAR(AxisMin_z, -0.2, 1e-15);
    EXPECT_DOUBLE_EQ(IAxisMin_z, 0);
    EXPECT_DOUBLE_EQ(near, 0);
    EXPECT_DOUBLE_EQ(far, 0);
    EXPECT_DOUBLE_EQ(init_near, 0);
    EXPECT_DOUBLE_EQ(init_far, 0);
    EXPECT_NEAR(in_out0, -4.0, 1e-12);
    EXPECT_NEAR(cross_sec_in_out, 0.2, 1e-15);
    EXPECT_NEAR(absolute_max_U, 0.22, 1e-15);
}

// The Part's unit square, data file only: no rescale, a square box.
TEST_F(PlateTest, PlanarViewOfAUnitSquare)
{
    dir.write("square",
              "square\n1 4 1 0\nm\n0 1 0.3 1 0.1 0.8\ne\n0 0 1 2 3 0\nn\n0 0 0\n1 1 0\n2 1 1\n3 0 1\n"
              "z\n-1\nx\n-1\ny\n-1\nloads\n-1\n");
    load(dir, "square\n");
    EXPECT_DOUBLE_EQ(coord_rescale, 1.0);
    EXPECT_NEAR(AxisMax_x, 2.2, 1e-12);
    EXPECT_NEAR(AxisMax_y, 2.2, 1e-12);
    EXPECT_DOUBLE_EQ(AxisMin_x, -1);
    EXPECT_DOUBLE_EQ(AxisLength_x, 3);
    EXPECT_DOUBLE_EQ(AxisPoint_step, 1);
    EXPECT_NEAR(AxisLength_max, 0.15, 1e-12);
    EXPECT_NEAR(AxisMax_z, 0.15, 1e-12);
    EXPECT_NEAR(AxisMin_z, -0.15, 1e-12);
    EXPECT_DOUBLE_EQ(IAxisMin_z, 0);
    EXPECT_NEAR(right, 1.1, 1e-12);
    EXPECT_NEAR(left, -0.1, 1e-12);
    EXPECT_NEAR(dim_max, 1.2, 1e-12);
    EXPECT_NEAR(ortho_right, 2.1, 1e-12);
    EXPECT_NEAR(ortho_left, -1.1, 1e-12);
    EXPECT_NEAR(ortho_top, 2.1, 1e-12);
    EXPECT_NEAR(ortho_bottom, -1.1, 1e-12);
    EXPECT_NEAR(step_sizex, 0.06, 1e-12);
    EXPECT_NEAR(step_sizez, 0.024, 1e-12);
    EXPECT_NEAR(left_right0, -0.5, 1e-12);
    EXPECT_NEAR(up_down0, -0.5, 1e-12);
    EXPECT_NEAR(in_out0, -3.0, 1e-12);
    EXPECT_NEAR(cross_sec_left_right, 2.2, 1e-12);
    EXPECT_NEAR(cross_sec_in_out, 0.15, 1e-12);
    EXPECT_DOUBLE_EQ(near, 0.0);

    // x from 1 to 5: the x axis's minimum 0.2 is positive and turns to -0.7.
    dir.write("square",
              "square\n1 4 1 0\nm\n0 1 0.3 1 0.1 0.8\ne\n0 0 1 2 3 0\nn\n0 1 0\n1 5 0\n2 5 1\n3 1 1\n"
              "z\n-1\nx\n-1\ny\n-1\nloads\n-1\n");
    viewer_state_reset();
    load(dir, "square\n");
    EXPECT_NEAR(AxisMax_x, 7.0, 1e-12);
    EXPECT_NEAR(AxisMin_x, -0.7, 1e-12);
    EXPECT_DOUBLE_EQ(IAxisMin_x, 0);
    EXPECT_DOUBLE_EQ(AxisLength_x, 7);
}

// A strip 100 times larger: its coordinates and deflections are held
// divided by 100, the rotations and results are not, and the file shows
// the deflections of the files.
TEST_F(PlateTest, RescaledStrip)
{
    auto scaled = [](std::string s) {
        const std::string plain = "0 0.0 0.0\n1 1.0 0.0\n2 2.0 0.0\n3 0.0 1.0\n4 1.0 1.0\n5 2.0 1.0\n";
        const std::string large = "0 0 0\n1 100 0\n2 200 0\n3 0 100\n4 100 100\n5 200 100\n";
        s.replace(s.find(plain), plain.size(), large);
        return s;
    };
    dir.write("strip", scaled(kStripData));
    dir.write("strip.opl", scaled(kStripPost));
    load(dir, "strip\n");
    EXPECT_DOUBLE_EQ(coord_rescale, 100.0);
    EXPECT_NEAR(coord[2 * 5], 2.0, 1e-12);
    EXPECT_NEAR(coord[2 * 5 + 1], 1.0, 1e-12);
    EXPECT_NEAR(coord0[2 * 5], 2.0, 1e-12) << "with both files coord0 is divided too";
    EXPECT_NEAR(U[3 * 5], -0.0022, 1e-15);
    EXPECT_DOUBLE_EQ(U[3 * 5 + 1], 0.02);
    EXPECT_NEAR(zcoord[5], -0.0022, 1e-15);
    EXPECT_NEAR(min_Uz, -0.0022, 1e-15);
    EXPECT_DOUBLE_EQ(max_moment.xx, 0.0);
    const std::string view = ktest::read_file(dir.file("plview.dat"));
    EXPECT_NE(view.find("displacement Uz            5     0    -2.200000e-01   0.000000e+00\n"), std::string::npos)
        << view;
    EXPECT_NE(view.find("angle phi y                0     2     0.000000e+00   2.000000e-01\n"), std::string::npos);

    // Read back, the file's deflections are held in display units again and
    // echoed in the files' units; the rotations are read as they stand.
    std::string edited = view;
    const std::string row = "displacement Uz            5     0    -2.200000e-01   0.000000e+00";
    edited.replace(edited.find(row), row.size(), "displacement Uz 5 0 -0.5 0.3");
    dir.write("plview.dat", edited);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { plReGetparameter(); });
    EXPECT_NEAR(min_Uz, -0.005, 1e-15);
    EXPECT_NEAR(max_Uz, 0.003, 1e-15);
    EXPECT_DOUBLE_EQ(max_Uphi_y, 0.2);
    EXPECT_NE(out.find("displacement Uz            5     0    -5.000000e-01   3.000000e-01\n"), std::string::npos)
        << out;
}

TEST_F(PlateTest, AllCoordinatesZero)
{
    dir.write("dot",
              "dot\n1 4 1 0\nm\n0 1 0.3 1 0.1 0.8\ne\n0 0 1 2 3 0\nn\n0 0 0\n1 0 0\n2 0 0\n3 0 0\n"
              "z\n2 0.5\n-1\nx\n-1\ny\n-1\nloads\n-1\n");
    load(dir, "dot\n");
    EXPECT_DOUBLE_EQ(coord_rescale, 1e-6);
    EXPECT_DOUBLE_EQ(coord0[4], 0.0);
    EXPECT_NEAR(max_Uz, 0.5e6, 1e-6);
    EXPECT_NE(ktest::read_file(dir.file("plview.dat"))
                  .find("displacement Uz            0     2     0.000000e+00"
                        "   5.000000e-01\n"),
              std::string::npos);
}

// The re-read's echo is the file as it reads now: the rotation rows with
// their third word, the deflections in the files' units, the result rows
// with three blanks before their bounds.
TEST_F(PlateTest, ReReadEchoesTheFile)
{
    load_strip(true, true);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { plReGetparameter(); });
    EXPECT_EQ(out, kStripView);
    EXPECT_NEAR(min_Uz, -0.22, 1e-15);
    EXPECT_DOUBLE_EQ(max_Uphi_y, 0.2);
    EXPECT_DOUBLE_EQ(min_curve.II, -0.0021);
}

TEST_F(PlateTest, EditedViewFileSetsTheScales)
{
    load_strip(true, true);
    std::string edited = kStripView;
    auto edit = [&](const char* from, const char* to) {
        const std::size_t at = edited.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        edited.replace(at, std::strlen(from), to);
    };
    edit("angle phi x                0     5     0.000000e+00   2.000000e-02",
         "angle phi x  7 8   -8.0 8.0");   // other node numbers: only the echo shows them
    edit("displacement Uz            5     0    -2.200000e-01   0.000000e+00",
         "displacement Uz            5     0    -8.0   8.0");
    edit("moment xy                3         0    -1.000000e+00   1.000000e+00", "moment xy 3 0 0.0 8.0");
    edit("1.000000e+03", "5.000000e+02");   // far: read and dropped
    edit("   4.545455e-01", "   2.0");
    dir.write("plview.dat", edited);

    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] {
        plReGetparameter();
        plset(bc, connecter, curve_node, curve_color, force, force_vec0, moment_node, moment_color, strain_node,
              strain_color, stress_node, stress_color, U, U_color);
    });
    EXPECT_NE(out.find("angle phi x                7     8    -8.000000e+00   8.000000e+00\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("   0.000000e+00   1.000000e+03\n"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(min_Uphi_x, -8.0);
    EXPECT_DOUBLE_EQ(max_Uphi_x, 8.0);
    EXPECT_DOUBLE_EQ(max_Uz, 8.0);
    EXPECT_DOUBLE_EQ(amplify_step0, 2.0);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(Uphi_x_div[k], -8.0 + 2 * k, 1e-12);
        EXPECT_NEAR(Uz_div[k], -8.0 + 2 * k, 1e-12);
        EXPECT_NEAR(moment_div[k].xy, k, 1e-12);
    }
    // Node 5's phi x of 0.02 lies above bound 4 (0) of -8 to 8; its moment
    // xy of 0 is not above bound 1 of 0 to 8.
    EXPECT_EQ(U_color[3 * 5 + 1], 4);
    EXPECT_EQ(moment_color[1].pt[2].xy, 0);
}

// A row the re-read refuses, or does not reach, is echoed with the numbers
// and bounds it keeps.
TEST_F(PlateTest, RefusedRowsEchoTheValuesInForce)
{
    load_strip();
    ktest::check_refused_rows_echo(plate::plate_model(), dir, plReGetparameter);
}

}   // namespace
