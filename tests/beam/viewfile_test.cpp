// The beam's parameter step and its view file "bmview.dat": the file of the
// cantilever worked out by hand, the z extent and the steps, the re-read
// and its echo, rescaling.
#include <cmath>

#include "tests/beam/beam_fixture.h"
#include "tests/support/view_file_checks.h"

using namespace beam_test;

namespace {

// The cantilever's file, from its post file. Extents x 0 to 10, y 0, z
// -0.4 (node 2) to 0: the largest 10, so no rescale. Ux, Uy, phi x, phi z
// are 0 everywhere (node 0 both); Uz from -0.4 (node 2) to 0 (node 0);
// phi y from 0 (node 0) to 0.04 (node 2). Element ends in order 0/0, 0/1,
// 1/0, 1/1: moment yy -1000, -500, -500, 0 (min at 0 0, max at 1 1);
// stress xx 60, 30, 30, 0 (min 1 1, max 0 0); the values equal at every
// end give 0 0 for both; the strains are one a line, so strain xy and zx
// stay 0. Axes: x -1 to 13, y -1 to 1, z 1.2 * -0.4 - 1 = -1.48 to 1;
// lengths 14, 2 and 2, so the tick step is 10 and AxisLength_max 0.7.
// init_far -2 lies below -0.4 and stays: near 0 + 2 / 10 = 0.2, far -2.2.
// Box x -1 to 11, y 0 to 0, dim_max 12: orthographic right -1 + 12 + 1 =
// 12, left -2, top 0 + 12 + 1 = 13, bottom -1. Steps 12 / 20 + 0.7 = 1.3,
// 0 + 0.7, 2.4 / 5 + 0.7 = 1.18. Amplification 0.5 * 0.7 / 0.4 = 0.875.
const std::string kCantileverView =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Ux            0     0     0.000000e+00   0.000000e+00\n"
    "displacement Uy            0     0     0.000000e+00   0.000000e+00\n"
    "displacement Uz            2     0    -4.000000e-01   0.000000e+00\n"
    "angle phi x                0     0     0.000000e+00   0.000000e+00\n"
    "angle phi y                0     2     0.000000e+00   4.000000e-02\n"
    "angle phi z                0     0     0.000000e+00   0.000000e+00\n"
    "\n"
    "                        el. gauss pt.\n"
    "                        min       max         min           max\n"
    "moment xx                0  0     0  0    5.000000e-01   5.000000e-01\n"
    "moment yy                0  0     1  1   -1.000000e+03   0.000000e+00\n"
    "moment zz                0  0     0  0    1.000000e+01   1.000000e+01\n"
    "stress xx                1  1     0  0    0.000000e+00   6.000000e+01\n"
    "stress xy                0  0     0  0    1.000000e+00   1.000000e+00\n"
    "stress zx                0  0     0  0   -2.000000e+00  -2.000000e+00\n"
    "\n"
    "curve xx                 0  0     0  0    0.000000e+00   0.000000e+00\n"
    "curve yy                 0  0     1  1   -6.000000e-04   0.000000e+00\n"
    "curve zz                 0  0     0  0    0.000000e+00   0.000000e+00\n"
    "strain xx                1  1     0  0    0.000000e+00   3.000000e-04\n"
    "strain xy                0  0     0  0    0.000000e+00   0.000000e+00\n"
    "strain zx                0  0     0  0    0.000000e+00   0.000000e+00\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   1.200000e+01  -2.000000e+00   1.300000e+01  -1.000000e+00   2.000000e-01   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    320    320\n"
    "Step sizes in x, y, z\n"
    "   1.300000e+00   7.000000e-01   1.180000e+00\n"
    "Amplification size\n"
    "   8.750000e-01\n";

TEST_F(BeamTest, ViewFileOfTheCantilever)
{
    load_cantilever(true, true);
    EXPECT_EQ(ktest::read_file(dir.file("bmview.dat")), kCantileverView);
    EXPECT_DOUBLE_EQ(coord_rescale, 1.0);
    EXPECT_DOUBLE_EQ(AxisMax_x, 13);
    EXPECT_DOUBLE_EQ(AxisMin_x, -1);
    EXPECT_DOUBLE_EQ(AxisMax_z, 1);
    EXPECT_NEAR(AxisMin_z, -1.48, 1e-12);
    EXPECT_DOUBLE_EQ(IAxisMin_z, -1);
    EXPECT_DOUBLE_EQ(AxisLength_x, 14);
    EXPECT_DOUBLE_EQ(AxisLength_z, 2);
    EXPECT_DOUBLE_EQ(AxisPoint_step, 10);
    EXPECT_NEAR(AxisLength_max, 0.7, 1e-12);
    EXPECT_DOUBLE_EQ(init_far, -2.0);
    EXPECT_NEAR(near, 0.2, 1e-12);
    EXPECT_NEAR(far, -2.2, 1e-12);
    EXPECT_NEAR(step_sizex, 1.3, 1e-12);
    EXPECT_NEAR(step_sizey, 0.7, 1e-12);
    EXPECT_NEAR(step_sizez, 1.18, 1e-12);
    EXPECT_NEAR(left_right0, -5.0, 1e-12);
    EXPECT_NEAR(in_out0, -16.2, 1e-12);
    EXPECT_DOUBLE_EQ(cross_sec_left_right, 13);
    EXPECT_DOUBLE_EQ(cross_sec_up_down, 1);
    EXPECT_DOUBLE_EQ(cross_sec_in_out, 1);
    EXPECT_NEAR(absolute_max_U, 0.4, 1e-15);
}

// The data file alone: flat in y and z, the step sizes keep AxisLength_max
// there, and a model at or above z -2 keeps init_far -2.
TEST_F(BeamTest, FlatModelStillGetsSteps)
{
    load_cantilever(true, false);
    EXPECT_DOUBLE_EQ(AxisMax_z, 1);
    EXPECT_DOUBLE_EQ(AxisMin_z, -1);
    EXPECT_DOUBLE_EQ(AxisLength_z, 2);
    EXPECT_DOUBLE_EQ(init_far, -2.0);
    EXPECT_NEAR(far, -2.2, 1e-12);
    EXPECT_NEAR(step_sizey, 0.7, 1e-12);
    EXPECT_NEAR(step_sizez, 0.48 + 0.7, 1e-12);
}

// The re-read's echo is the file as it reads now, its element rows with
// the numbers as read.
TEST_F(BeamTest, ReReadEchoesTheFile)
{
    load_cantilever(true, true);
    ktest::ScopedChdir cd(dir.path());
    EXPECT_EQ(ktest::capture_stdout([] { bmReGetparameter(); }), kCantileverView);
    EXPECT_DOUBLE_EQ(min_Uz, -0.4);
    EXPECT_DOUBLE_EQ(max_Uphi_y, 0.04);
    EXPECT_DOUBLE_EQ(min_moment.yy, -1000.0);
    EXPECT_DOUBLE_EQ(max_strain.xx, 3e-4);
}

TEST_F(BeamTest, EditedViewFileSetsTheScales)
{
    load_cantilever(true, true);
    std::string view = edited(kCantileverView, "moment yy                0  0     1  1   -1.000000e+03   0.000000e+00",
                              "moment yy 7 1 8 0 -800.0 0.0");
    view = edited(view, "angle phi z                0     0     0.000000e+00   0.000000e+00",
                  "angle phi z  3 4  -1.0 1.0");
    view = edited(view, "displacement Uz            2     0    -4.000000e-01   0.000000e+00",
                  "displacement Uz 2 0 -8.0 8.0");
    view = edited(view, "    320    320", "    200    100");
    view = edited(view, "   8.750000e-01", "   2.0");
    dir.write("bmview.dat", view);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] {
        bmReGetparameter();
        beam_model().set();
    });
    EXPECT_NE(out.find("moment yy                7  1     8  0   -8.000000e+02   0.000000e+00\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("angle phi z                3     4    -1.000000e+00   1.000000e+00\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(min_moment.yy, -800.0);
    EXPECT_DOUBLE_EQ(max_Uphi_z, 1.0);
    EXPECT_DOUBLE_EQ(max_Uz, 8.0);
    EXPECT_EQ(mesh_width, 200);
    EXPECT_EQ(mesh_height, 100);
    EXPECT_DOUBLE_EQ(amplify_step0, 2.0);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(moment_div[k].yy, -800.0 + 100 * k, 1e-9);
    // Element 0's end 1 (-500) lies above bound 3 (-500 is bound 3): band 2;
    // its end 0 (-1000) below the edited minimum: band 0.
    EXPECT_EQ(moment_color[0].pt[1].yy, 2);
    EXPECT_EQ(moment_color[0].pt[0].yy, 0);
}

// A cantilever 100 times longer: coordinates and displacements held divided
// by 100, rotations and results not; the file shows the files' units.
TEST_F(BeamTest, RescaledCantilever)
{
    auto scaled = [](std::string s, bool post) {
        s = edited(s, "1 5.0 0.0", "1 500.0 0.0");
        s = edited(s, "2 10.0 0.0", "2 1000.0 0.0");
        if (post) {
            s = edited(s, "0.0 -0.1\n2", "0.0 -10.0\n2");
            s = edited(s, "0.0 -0.4\n", "0.0 -40.0\n");
            s = edited(s, "1 -0.1\n2 -0.4\n", "1 -10.0\n2 -40.0\n");
        }
        return s;
    };
    dir.write("cant", scaled(kCantileverData, false));
    dir.write("cant.obm", scaled(kCantileverPost, true));
    load(dir, "cant\n");
    EXPECT_DOUBLE_EQ(coord_rescale, 100.0);
    EXPECT_NEAR(coord[3 * 2], 10.0, 1e-12);
    EXPECT_NEAR(coord[3 * 2 + 2], -0.4, 1e-12);
    EXPECT_NEAR(coord0[3 * 2], 10.0, 1e-12) << "with both files coord0 is divided too";
    EXPECT_NEAR(U[6 * 2 + 2], -0.4, 1e-12);
    EXPECT_DOUBLE_EQ(U[6 * 2 + 4], 0.04) << "rotations are not rescaled";
    EXPECT_NEAR(min_Uz, -0.4, 1e-12);
    EXPECT_DOUBLE_EQ(max_Uphi_y, 0.04);
    const std::string view = ktest::read_file(dir.file("bmview.dat"));
    EXPECT_NE(view.find("displacement Uz            2     0    -4.000000e+01   0.000000e+00\n"), std::string::npos)
        << view;
    EXPECT_NE(view.find("angle phi y                0     2     0.000000e+00   4.000000e-02\n"), std::string::npos);
    // The re-read takes the displacements back into display units.
    ktest::ScopedChdir cd(dir.path());
    ktest::capture_stdout([] { bmReGetparameter(); });
    EXPECT_NEAR(min_Uz, -0.4, 1e-12);
    EXPECT_DOUBLE_EQ(max_Uphi_y, 0.04);
}

// Results equal at every end: element 0, end 0 for both extremes; a model
// without elements writes the start numbers.
TEST_F(BeamTest, ExtremesOfEqualResultsAndOfNoElements)
{
    load_cantilever(true, true);
    const std::string view = ktest::read_file(dir.file("bmview.dat"));
    EXPECT_NE(view.find("moment zz                0  0     0  0    1.000000e+01   1.000000e+01\n"), std::string::npos);

    viewer_state_reset();
    ktest::TempDir other;
    other.write("dot",
                "dot\n0 1 1 0\nm\n0 1 0.3 1 1 1 1\ne\nn\n0 1 2 3\naxes\n-1\nx\n-1\ny\n-1\nz\n-1\npx\n-1\npy\n-1\n"
                "pz\n-1\nloads\n-1\ndistributed\n-1\n");
    const std::string out = load(other, "dot\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_NE(ktest::read_file(other.file("bmview.dat"))
                  .find("moment xx            10000000 10000000     0  0    1.000000e+20  -1.000000e+20\n"),
              std::string::npos)
        << ktest::read_file(other.file("bmview.dat"));
}

// A row the re-read refuses, or does not reach, is echoed with the numbers
// and bounds it keeps.
TEST_F(BeamTest, RefusedRowsEchoTheValuesInForce)
{
    load_cantilever();
    ktest::check_refused_rows_echo(beam_model(), dir, bmReGetparameter);
}

}   // namespace
