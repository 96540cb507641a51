// The parameter step and the view file "tsview.dat": the triangle's file
// worked out by hand, the re-read and its echo, and the view values of the
// cube and the square.
#include <array>
#include <string>
#include <vector>

#include "tests/truss/truss_fixture.h"
#include "tests/support/view_file_checks.h"

using namespace truss_test;

namespace {

// The triangle with its post file. Extents x 0 to 4.002, y 0 to 2.996, z 0,
// so no rescale; Ux 0 (node 0) to 0.002 (node 1), Uy -0.004 (node 2) to 0
// (node 0), Uz 0; stress -41.5 (bars 1 and 2: the lower number) to 25 (bar
// 0); strain likewise. The axes 5.8024, 4.5952, 1 over -1 give lengths 6,
// 5, 2: AxisLength_max 0.3, amplification 0.5 * 0.3 / 0.004 = 37.5. The
// view box: left -0.4002, right 4.4022, bottom -0.2996, top 3.2956, near
// 0 + 2/10, far -2.2; dim_max 4.8024; the orthographic box right -0.4002 +
// 4.8024 + 1, left -1.4002, top -0.2996 + 4.8024 + 1, bottom -1.2996; steps
// 4.8024/20, 3.5952/20 and 2.4/5.
const std::string kTriangleView =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Ux            0     1     0.000000e+00   2.000000e-03\n"
    "displacement Uy            2     0    -4.000000e-03   0.000000e+00\n"
    "displacement Uz            0     0     0.000000e+00   0.000000e+00\n"
    "\n"
    "                        el. gauss pt.\n"
    "                        min       max         min           max\n"
    "stress xx                1  0     0  0   -4.150000e+01   2.500000e+01\n"
    "\n"
    "strain xx                1  0     0  0   -2.075000e-04   1.250000e-04\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   5.402200e+00  -1.400200e+00   5.502800e+00  -1.299600e+00   2.000000e-01   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    320    320\n"
    "Step sizes in x, y, z\n"
    "   2.401200e-01   1.797600e-01   4.800000e-01\n"
    "Amplification size\n"
    "   3.750000e+01\n";

TEST_F(TrussTest, TheTrianglesViewFileByHand)
{
    load_triangle();
    EXPECT_EQ(ktest::read_file(dir.file("tsview.dat")), kTriangleView);
    EXPECT_DOUBLE_EQ(coord_rescale, 1.0);
    EXPECT_DOUBLE_EQ(min_stress, -41.5);
    EXPECT_DOUBLE_EQ(max_strain, 1.25e-4);
    EXPECT_DOUBLE_EQ(AxisLength_max, 0.3);
    EXPECT_DOUBLE_EQ(AxisLength_x, 6);
    EXPECT_DOUBLE_EQ(AxisLength_z, 2);
}

TEST_F(TrussTest, ReReadEchoesTheFileAsItIs)
{
    load_triangle();
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { tsReGetparameter(); });
    EXPECT_EQ(out, kTriangleView);
    EXPECT_DOUBLE_EQ(max_Ux, 0.002);
    EXPECT_DOUBLE_EQ(min_stress, -41.5);
}

TEST_F(TrussTest, ReReadTakesEditedRows)
{
    load_triangle();
    std::string view = kTriangleView;
    const std::string stress_row = "stress xx                1  0     0  0   -4.150000e+01   2.500000e+01\n";
    view.replace(view.find(stress_row), stress_row.size(),
                 "stress xx                2  3     0  1   -1.000000e+02   5.000000e+01\n");
    const std::string strain_row = "strain xx                1  0     0  0   -2.075000e-04   1.250000e-04\n";
    view.replace(view.find(strain_row), strain_row.size(),
                 "strain xx                1  0     0  0            nan   1.250000e-04\n");
    view.replace(view.find("   3.750000e+01"), 15, "   2.000000e+00");
    dir.write("tsview.dat", view);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] {
        tsReGetparameter();
        tsset(bc, force, force_vec0, strain, strain_color, stress, stress_color, U, U_color);
    });
    EXPECT_DOUBLE_EQ(min_stress, -100.0);
    EXPECT_DOUBLE_EQ(max_stress, 50.0);
    EXPECT_DOUBLE_EQ(amplify_step0, 2.0);
    // The point numbers only change the echo.
    EXPECT_NE(out.find("stress xx                2  3     0  1   -1.000000e+02   5.000000e+01\n"), std::string::npos)
        << out;
    // A row that is not finite is refused and keeps its values, its
    // element numbers too.
    EXPECT_NE(out.find("tsview.dat: line 11: strain xx refused (not a finite number)"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(min_strain, -2.075e-4);
    EXPECT_NE(out.find("strain xx                1  0     0  0   -2.075000e-04   1.250000e-04\n"), std::string::npos)
        << out;
    // The bands follow the edited bounds -100 .. 50 (steps of 18.75).
    EXPECT_EQ(stress_color[0], 6);   // 25 lies above -100 + 6 * 18.75 = 12.5
    EXPECT_EQ(stress_color[1], 3);   // -41.5 lies above -43.75
}

TEST_F(TrussTest, DisplacementRowsAreWrittenInTheFilesUnits)
{
    // A bar 400 long: coord_rescale 100. The post file's Ux of 0.4 is held as
    // 0.004 and written as 0.4.
    const std::string body =
        "m\n0 1 1 1\ne\n0 0 1 0\nn\n0 0 0 0\n1 400 0 0\nx\n0 0\n1 0.4\n-1\ny\n-1\nz\n-1\nloads\n1 1 0 0\n-1\n"
        "stresses\n0 8.0\n-1\n";
    dir.write("bar", "one bar\n1 2 1 0\n" + body);
    dir.write("bar.ots", "one bar\n1 2 1 0\n" + body + "strains\n0 4e-5\n-1\n");
    load(dir, "bar\n");
    EXPECT_DOUBLE_EQ(coord_rescale, 100.0);
    EXPECT_DOUBLE_EQ(max_Ux, 0.004);
    EXPECT_DOUBLE_EQ(coord0[3], 4.0);   // both files: divided once
    EXPECT_DOUBLE_EQ(U[3], 0.004);
    const std::string view = ktest::read_file(dir.file("tsview.dat"));
    EXPECT_NE(view.find("displacement Ux            0     1     0.000000e+00   4.000000e-01\n"), std::string::npos)
        << view;
    EXPECT_NE(view.find("stress xx                0  0     0  0    8.000000e+00   8.000000e+00\n"), std::string::npos)
        << view;
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { tsReGetparameter(); });
    EXPECT_DOUBLE_EQ(max_Ux, 0.004);
    EXPECT_DOUBLE_EQ(max_stress, 8.0);
    EXPECT_NE(out.find("displacement Ux            0     1     0.000000e+00   4.000000e-01\n"), std::string::npos);
}

// A data file of bars between the given nodes, one material.
std::string bars(const std::vector<std::array<double, 3>>& nodes, const std::vector<std::array<int, 2>>& elements)
{
    std::string s = "bars\n" + std::to_string(elements.size()) + " " + std::to_string(nodes.size()) + " 1 0\n";
    s += "materials\n0 1 1 1\nbars\n";
    for (std::size_t e = 0; e < elements.size(); ++e)
        s += std::to_string(e) + " " + std::to_string(elements[e][0]) + " " + std::to_string(elements[e][1]) + " 0\n";
    s += "nodes\n";
    for (std::size_t n = 0; n < nodes.size(); ++n)
        s += std::to_string(n) + " " + std::to_string(nodes[n][0]) + " " + std::to_string(nodes[n][1]) + " " +
             std::to_string(nodes[n][2]) + "\n";
    s += "x\n-1\ny\n-1\nz\n-1\nloads\n-1\nstresses\n";
    for (std::size_t e = 0; e < elements.size(); ++e) s += std::to_string(e) + " 5.0\n";
    return s + "-1\n";
}

TEST_F(TrussTest, ViewValuesOfTheCubeAndTheSquare)
{
    struct Case {
        const char* name;
        std::string data;
        double axis_max_z, axis_min_z, axis_length_z, near_, far_, step_z, in_out;
    };
    const std::vector<Case> cases = {
        {"unit cube",
         bars({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
              {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}),
         2.2, -1, 3, 1.3, -2.3, 0.72, -5.3},
        {"unit square", bars({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}), 1,
         -1, 2, 0.2, -2.2, 0.48, -5.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewer_state_reset();
        dir.write("model", c.data);
        load(dir, "model\n");
        EXPECT_DOUBLE_EQ(coord_rescale, 1.0);
        EXPECT_NEAR(AxisMax_x, 2.2, 1e-12);
        EXPECT_NEAR(AxisMax_y, 2.2, 1e-12);
        EXPECT_NEAR(AxisMax_z, c.axis_max_z, 1e-12);
        EXPECT_DOUBLE_EQ(AxisMin_x, -1);
        EXPECT_DOUBLE_EQ(AxisMin_z, c.axis_min_z);
        EXPECT_DOUBLE_EQ(AxisLength_x, 3);
        EXPECT_DOUBLE_EQ(AxisLength_y, 3);
        EXPECT_DOUBLE_EQ(AxisLength_z, c.axis_length_z);
        EXPECT_DOUBLE_EQ(AxisPoint_step, 1);
        EXPECT_NEAR(AxisLength_max, 0.15, 1e-12);
        EXPECT_DOUBLE_EQ(init_far, -2);
        EXPECT_NEAR(near, c.near_, 1e-12);
        EXPECT_NEAR(far, c.far_, 1e-12);
        EXPECT_NEAR(ortho_right, 2.1, 1e-12);
        EXPECT_NEAR(ortho_left, -1.1, 1e-12);
        EXPECT_NEAR(ortho_top, 2.1, 1e-12);
        EXPECT_NEAR(ortho_bottom, -1.1, 1e-12);
        EXPECT_NEAR(step_sizex, 0.06, 1e-12);
        EXPECT_NEAR(step_sizey, 0.06, 1e-12);
        EXPECT_NEAR(step_sizez, c.step_z, 1e-12);
        EXPECT_NEAR(left_right0, -0.5, 1e-12);
        EXPECT_NEAR(up_down0, -0.5, 1e-12);
        EXPECT_NEAR(in_out0, c.in_out, 1e-12);
        EXPECT_NEAR(cross_sec_left_right, 2.2, 1e-12);
        EXPECT_NEAR(cross_sec_in_out, c.axis_max_z, 1e-12);
        // The same stress in every bar: element 0 holds both extremes.
        EXPECT_NE(ktest::read_file(dir.file("tsview.dat"))
                      .find("stress xx                0  0     0  0    5.000000e+00   5.000000e+00\n"),
                  std::string::npos);
    }
}

// A row the re-read refuses, or does not reach, is echoed with the numbers
// and bounds it keeps.
TEST_F(TrussTest, RefusedRowsEchoTheValuesInForce)
{
    load_triangle();
    ktest::check_refused_rows_echo(truss::truss_model(), dir, tsReGetparameter);
}

}   // namespace
