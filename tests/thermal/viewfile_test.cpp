// The thermal parameter step and br2view.dat: the 39 lines written at
// each load (worked out by hand for the cube), read back and echoed on
// request, with the temperature and heat Q rows in model units whatever
// the rescale.
#include <algorithm>
#include <cmath>

#include "tests/thermal/thermal_fixture.h"
#include "tests/support/view_file_checks.h"

using namespace thermal_test;

namespace {

// The cube with its post file, worked out by hand.
//
// Extents (the deformed coordinates): x and y 0 to 1.001, z 0 to 1.002; the
// largest absolute coordinate 1.002 lies from 1 to 10, so coord_rescale is
// 1 and nothing is divided. Extremes, with the first node in node order
// that holds each: Ux 0 (node 0) to 0.001 (node 1), Uy to 0.001 (node 2),
// Uz to 0.002 (node 4); temperature 60 (node 4) to 100 (node 0); heat Q
// -250 (node 4) to 250 (node 0); stress xx and yy -24 (node 0) to 8 (node
// 4); stress II -24 (0) to 8 (4), stress III -24 (0) to 0 (node 1, the first
// above -24); strain xx 0 (node 1, the first below node 0's 0.001) to 0.001
// (node 0); components that are 0 everywhere 0 to 0 at node 0.
//
// View: AxisMax 1.2 * 1.001 + 1 = 2.2012 (z 2.2024), AxisMin -1, axis
// lengths 3, AxisPoint_step 1, AxisLength_max 0.05 * 3 = 0.15; the
// amplification step 0.5 * 0.15 / 0.002 = 37.5. init_far -2 (the smallest
// z, 0, lies above it). Box: right = top = 1.001 + 0.1001 = 1.1011, left =
// bottom = -0.1001, near 1.002 + 3.002 / 10 = 1.3022, far -2.3002; dim_max
// 1.2012; ortho right and top -0.1001 + 1.2012 + 1 = 2.1011, left and bottom
// -1.1001. Steps: 1.2012 / 20 = 0.06006 in x and y, 3.6024 / 5 = 0.72048 in z.
const std::string kCubeView =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Ux            0     1     0.000000e+00   1.000000e-03\n"
    "displacement Uy            0     2     0.000000e+00   1.000000e-03\n"
    "displacement Uz            0     4     0.000000e+00   2.000000e-03\n"
    "\n"
    "Temperature                4     0     6.000000e+01   1.000000e+02\n"
    "heat Q                     4     0    -2.500000e+02   2.500000e+02\n"
    "\n"
    "                            node\n"
    "                        min       max         min           max\n"
    "stress xx                0         4    -2.400000e+01   8.000000e+00\n"
    "stress yy                0         4    -2.400000e+01   8.000000e+00\n"
    "stress zz                0         0     0.000000e+00   0.000000e+00\n"
    "stress xy                0         0     0.000000e+00   0.000000e+00\n"
    "stress zx                0         0     0.000000e+00   0.000000e+00\n"
    "stress yz                0         0     0.000000e+00   0.000000e+00\n"
    "stress I                 0         4     0.000000e+00   8.000000e+00\n"
    "stress II                0         4    -2.400000e+01   8.000000e+00\n"
    "stress III               0         1    -2.400000e+01   0.000000e+00\n"
    "\n"
    "strain xx                1         0     0.000000e+00   1.000000e-03\n"
    "strain yy                1         0     0.000000e+00   1.000000e-03\n"
    "strain zz                0         4     0.000000e+00   2.000000e-03\n"
    "strain xy                0         0     0.000000e+00   0.000000e+00\n"
    "strain zx                0         0     0.000000e+00   0.000000e+00\n"
    "strain yz                0         0     0.000000e+00   0.000000e+00\n"
    "strain I                 1         4     0.000000e+00   2.000000e-03\n"
    "strain II                1         0     0.000000e+00   1.000000e-03\n"
    "strain III               0         4     0.000000e+00   1.000000e-03\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   2.101100e+00  -1.100100e+00   2.101100e+00  -1.100100e+00   1.302200e+00   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    320    320\n"
    "Step sizes in x, y, z\n"
    "   6.006000e-02   6.006000e-02   7.204800e-01\n"
    "Amplification size\n"
    "   3.750000e+01\n";

TEST_F(ThermalTest, ViewFileOfTheCubeWorkedOutByHand)
{
    load_cube();
    EXPECT_DOUBLE_EQ(coord_rescale, 1.0);
    EXPECT_NEAR(AxisLength_max, 0.15, 1e-12);
    EXPECT_NEAR(amplify_step0, 37.5, 1e-9);
    EXPECT_NEAR(in_out0, -2.3002 - 20 * 0.15, 1e-12);
    EXPECT_NEAR(cross_sec_in_out, 2.2024, 1e-12);
    EXPECT_DOUBLE_EQ(min_T, 60.0);
    EXPECT_DOUBLE_EQ(max_Q, 250.0);
    const std::string view = ktest::read_file(dir.file("br2view.dat"));
    EXPECT_EQ(view, kCubeView);
    EXPECT_EQ(std::count(view.begin(), view.end(), '\n'), 39);
}

TEST_F(ThermalTest, RescaleLeavesTemperatureAndHeatInModelUnits)
{
    load_large_cube();
    EXPECT_DOUBLE_EQ(coord_rescale, 100.0);
    EXPECT_NEAR(coord0[3 * 6 + 2], 1.0, 1e-12);   // divided once
    EXPECT_NEAR(U[3 * 6 + 2], 0.002, 1e-15);
    EXPECT_DOUBLE_EQ(max_T, 100.0);
    EXPECT_DOUBLE_EQ(T_div[0], 60.0);
    const std::string view = ktest::read_file(dir.file("br2view.dat"));
    EXPECT_NE(view.find("displacement Uz            0     4     0.000000e+00   2.000000e-01\n"), std::string::npos)
        << view;
    EXPECT_NE(view.find("\nTemperature                4     0     6.000000e+01   1.000000e+02\n"
                        "heat Q                     4     0    -2.500000e+02   2.500000e+02\n\n"),
              std::string::npos)
        << view;
}

TEST_F(ThermalTest, DataFileAloneIsRescaledOnce)
{
    dir.write("cube", large_cube_data());
    load(dir, "cube\n");
    // The largest coordinate, 100, is no more than 100: coord_rescale 10.
    EXPECT_DOUBLE_EQ(coord_rescale, 10.0);
    EXPECT_EQ(coord, coord0);
    EXPECT_NEAR(coord0[3 * 6 + 2], 10.0, 1e-12);
    EXPECT_NEAR(AxisMax_x, 13.0, 1e-12);
}

TEST_F(ThermalTest, ReReadEchoesWhatItRead)
{
    load_cube();
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { br2ReGetparameter(); });
    // The echo heads the result tables "el. gauss pt." and has two blanks,
    // not three, before a result row's bounds.
    std::string expected = kCubeView;
    const std::string node_title = "                            node\n";
    expected.replace(expected.rfind(node_title), node_title.size(), "                        el. gauss pt.\n");
    for (const char* label : {"\nstress", "\nstrain"}) {
        std::size_t at = 0;
        while ((at = expected.find(label, at)) != std::string::npos) {
            expected.erase(at + 1 + 36, 1);
            at += 1;
        }
    }
    EXPECT_EQ(out, expected);
}

TEST_F(ThermalTest, EditedViewFileSetsTheThermalScales)
{
    load_cube();
    std::string view = kCubeView;
    view = replaced(view, "Temperature                4     0     6.000000e+01   1.000000e+02",
                    "Temperature 7 7 0.0 80.0");
    view = replaced(view, "heat Q                     4     0    -2.500000e+02   2.500000e+02", "heat Q 1 2 -8 8");
    view = replaced(view, "displacement Uz            0     4     0.000000e+00   2.000000e-03",
                    "displacement Uz 0 4 0.0 0.004");
    dir.write("br2view.dat", view);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] {
        br2ReGetparameter();
        br2set(bc, connecter, force, brick::force_vec0, Q, Q_color, strain_node, strain_color, stress_node,
               stress_color, T, T_color, U, U_color);
    });
    EXPECT_NE(out.find("\nTemperature                7     7     0.000000e+00   8.000000e+01\n"), std::string::npos)
        << out;
    EXPECT_DOUBLE_EQ(min_T, 0.0);
    EXPECT_DOUBLE_EQ(max_T, 80.0);
    EXPECT_DOUBLE_EQ(max_Q, 8.0);
    EXPECT_DOUBLE_EQ(max_Uz, 0.004);
    // Bounds 0, 10, ..., 80: 100 lies above the maximum, 60 in band 5.
    EXPECT_NEAR(T_div[3], 30.0, 1e-9);
    EXPECT_EQ(T_color[0], 7);
    EXPECT_EQ(T_color[4], 5);
    EXPECT_EQ(Q_color[0], 7);
    EXPECT_EQ(Q_color[4], 0);
    EXPECT_EQ(U_color[3 * 4 + 2], 3);   // 0.002 at bound 4 of 0 .. 0.004 stays in band 3
    // Stresses and strains as before the edit.
    EXPECT_DOUBLE_EQ(max_stress.xx, 8.0);
}

TEST_F(ThermalTest, ReReadRefusesThermalRowsThatAreNotFinite)
{
    load_cube();
    std::string view = kCubeView;
    view = replaced(view, "Temperature                4     0     6.000000e+01", "Temperature 4 0 nan");
    view = replaced(view, "heat Q                     4     0    -2.500000e+02   2.500000e+02", "heat Q 4 0 -5 inf");
    dir.write("br2view.dat", view);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { br2ReGetparameter(); });
    EXPECT_NE(out.find("br2view.dat: line 7: Temperature refused"), std::string::npos) << out;
    EXPECT_NE(out.find("br2view.dat: line 8: heat Q refused"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(min_T, 60.0);
    EXPECT_DOUBLE_EQ(max_T, 100.0);
    EXPECT_DOUBLE_EQ(min_Q, -250.0);
    EXPECT_DOUBLE_EQ(max_Q, 250.0);
}

// A row the re-read refuses, or does not reach, is echoed with the numbers
// and bounds it keeps.
TEST_F(ThermalTest, RefusedRowsEchoTheValuesInForce)
{
    load_cube();
    ktest::check_refused_rows_echo(thermal_model(), dir, br2ReGetparameter);
}

}   // namespace
