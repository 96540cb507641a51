// The quadrilateral's parameter step and its view file "qdview.dat": the
// planar view, the file of the panel worked out by hand, its re-read and
// its echo.
#include <cstring>

#include "tests/quad/quad_fixture.h"
#include "tests/support/view_file_checks.h"

using namespace quad_test;

namespace {

// The panel's file. The post file's (deformed) extents: x 0 (node 0) to
// 2.002 (node 2), y -0.006 (node 2) to 1.0005 (node 3); the largest 2.002,
// so no rescale. Ux -0.002 (node 5) to 0.002 (node 2), Uy -0.0065 (node 5)
// to 0.0005 (node 3), so absolute_max_U 0.0065. Axes: x -1 to 3.4024, y
// -1.0072 to 2.2006, lengths 4 and 3: AxisLength_max 0.05 * 4 = 0.2. Box:
// x -0.2002 to 2.2022, y -0.10665 to 1.10115, dim_max 2.4024; orthographic
// right -0.2002 + 2.4024 + 1 = 3.2022, left -1.2002, top -0.10665 + 2.4024 +
// 1 = 3.29575, bottom -1.10665, near 0. Steps 2.4024 / 20 = 0.12012, 1.2078
// / 20 = 0.06039, (0.12012 + 0.06039) / 5 = 0.036102. Amplification 0.5 *
// 0.2 / 0.0065 = 15.3846... Results: on ties the lowest node (strain I and
// II are 0 at nodes 2 and 5: node 2).
const std::string kPanelView =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Ux            5     2    -2.000000e-03   2.000000e-03\n"
    "displacement Uy            5     3    -6.500000e-03   5.000000e-04\n"
    "\n"
    "                            node\n"
    "                        min       max         min           max\n"
    "stress xx                3         0    -3.000000e+01   3.000000e+01\n"
    "stress yy                3         0    -5.000000e+00   5.000000e+00\n"
    "stress xy                0         3    -2.000000e+00   2.000000e+00\n"
    "stress I                 3         0    -4.800000e+00   3.020000e+01\n"
    "stress II                3         0    -3.020000e+01   4.800000e+00\n"
    "\n"
    "strain xx                3         0    -1.500000e-04   1.500000e-04\n"
    "strain yy                0         3    -4.500000e-05   4.500000e-05\n"
    "strain xy                0         3    -2.600000e-05   2.600000e-05\n"
    "strain I                 2         0     0.000000e+00   1.510000e-04\n"
    "strain II                3         2    -1.510000e-04   0.000000e+00\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   3.202200e+00  -1.200200e+00   3.295750e+00  -1.106650e+00   0.000000e+00   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    320    320\n"
    "Step sizes in x, y, z\n"
    "   1.201200e-01   6.039000e-02   3.610200e-02\n"
    "Amplification size\n"
    "   1.538462e+01\n";

TEST_F(QuadTest, ViewFileOfThePanel)
{
    load_panel(true, true);
    EXPECT_EQ(ktest::read_file(dir.file("qdview.dat")), kPanelView);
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
    EXPECT_NEAR(in_out0, -4.0, 1e-12);
    EXPECT_NEAR(cross_sec_in_out, 0.2, 1e-15);
    EXPECT_NEAR(absolute_max_U, 0.0065, 1e-15);
}

// The unit square of the plate's planar view holds unchanged for a
// quadrilateral mesh with the same nodes.
TEST_F(QuadTest, PlanarViewOfAUnitSquare)
{
    dir.write("square",
              "square\n1 4 1 0 1\nm\n0 1 0.3 1\ne\n0 0 1 2 3 0\nn\n0 0 0\n1 1 0\n2 1 1\n3 0 1\n"
              "x\n-1\ny\n-1\nloads\n-1\n");
    load(dir, "square\n");
    EXPECT_DOUBLE_EQ(coord_rescale, 1.0);
    EXPECT_NEAR(AxisLength_max, 0.15, 1e-12);
    EXPECT_NEAR(step_sizez, 0.024, 1e-12);
    EXPECT_DOUBLE_EQ(near, 0.0);
    EXPECT_NEAR(ortho_right, 2.1, 1e-12);
    EXPECT_NEAR(ortho_bottom, -1.1, 1e-12);
    EXPECT_NEAR(cross_sec_in_out, 0.15, 1e-12);
}

// Both displacements with their extremes: the largest absolute value of
// the four, with Ux from -0.002 to 0.001 and Uy from 0 to 0.003.
TEST_F(QuadTest, LargestDisplacementOfTheFour)
{
    dir.write("square",
              "square\n1 4 1 0 1\nm\n0 1 0.3 1\ne\n0 0 1 2 3 0\nn\n0 0 0\n1 1 0\n2 1 1\n3 0 1\n"
              "x\n1 -0.002\n2 0.001\n-1\ny\n3 0.003\n-1\nloads\n-1\n");
    load(dir, "square\n");
    EXPECT_DOUBLE_EQ(min_Ux, -0.002);
    EXPECT_DOUBLE_EQ(max_Ux, 0.001);
    EXPECT_DOUBLE_EQ(min_Uy, 0.0);
    EXPECT_DOUBLE_EQ(max_Uy, 0.003);
    EXPECT_DOUBLE_EQ(absolute_max_U, 0.003);
}

// A panel 1000 times larger: coordinates and both displacements are held
// divided by 1000, the stresses are not, and the file shows the files' units.
TEST_F(QuadTest, RescaledPanel)
{
    auto replaced = [](std::string s, const std::string& from, const std::string& to) {
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    dir.write("panel", replaced(kPanelData, "0 0.0 0.0\n1 1.0 0.0\n2 2.0 0.0\n3 0.0 1.0\n4 1.0 1.0\n5 2.0 1.0\n",
                                "0 0 0\n1 1000 0\n2 2000 0\n3 0 1000\n4 1000 1000\n5 2000 1000\n"));
    // The deformed coordinates: the large ones with the same displacements.
    dir.write("panel.oqd",
              replaced(kPanelPost,
                       "0 0.0 0.0\n1 1.001 -0.002\n2 2.002 -0.006\n3 0.0 1.0005\n4 0.999 0.9975\n5 1.998 0.9935\n",
                       "0 0 0\n1 1000.001 -0.002\n2 2000.002 -0.006\n3 0 1000.0005\n4 999.999 999.9975\n"
                       "5 1999.998 999.9935\n"));
    load(dir, "panel\n");
    EXPECT_DOUBLE_EQ(coord_rescale, 1000.0);
    EXPECT_NEAR(coord0[2 * 5], 2.0, 1e-12) << "with both files coord0 is divided too";
    EXPECT_NEAR(coord[2 * 5], 1.999998, 1e-12);
    EXPECT_NEAR(U[2 * 5 + 1], -0.0065e-3, 1e-18);
    EXPECT_NEAR(U[2 * 2], 0.002e-3, 1e-18);
    EXPECT_NEAR(min_Uy, -0.0065e-3, 1e-18);
    EXPECT_DOUBLE_EQ(max_stress.xx, 30.0);
    const std::string view = ktest::read_file(dir.file("qdview.dat"));
    EXPECT_NE(view.find("displacement Ux            5     2    -2.000000e-03   2.000000e-03\n"), std::string::npos)
        << view;
    EXPECT_NE(view.find("displacement Uy            5     3    -6.500000e-03   5.000000e-04\n"), std::string::npos);
    EXPECT_NE(view.find("stress xx                3         0    -3.000000e+01   3.000000e+01\n"), std::string::npos);

    // Read back, the displacements return to display units; the stresses stay.
    min_Uy = max_stress.xx = 0;
    ktest::ScopedChdir cd(dir.path());
    ktest::capture_stdout([] { qdReGetparameter(); });
    EXPECT_NEAR(min_Uy, -0.0065e-3, 1e-18);
    EXPECT_DOUBLE_EQ(max_stress.xx, 30.0);

    // A file that breaks off in the Uy row: Ux is taken and divided, Uy
    // keeps its display units, not divided a second time.
    dir.write("qdview.dat", view.substr(0, view.find("displacement Uy") + 20));
    min_Ux = 0;
    min_Uy = -1e-6;
    ktest::capture_stdout([] { qdReGetparameter(); });
    EXPECT_NEAR(min_Ux, -0.002e-3, 1e-18);
    EXPECT_DOUBLE_EQ(min_Uy, -1e-6);
}

// The re-read's echo: the result title "el. gauss pt." and two blanks
// before each result row's bounds; everything else as in the file.
TEST_F(QuadTest, ReReadEchoesTheFile)
{
    load_panel(true, true);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { qdReGetparameter(); });
    const std::string head =
        "                            node\n"
        "                          min  max       min            max\n"
        "displacement Ux            5     2    -2.000000e-03   2.000000e-03\n"
        "displacement Uy            5     3    -6.500000e-03   5.000000e-04\n"
        "\n"
        "                        el. gauss pt.\n"
        "                        min       max         min           max\n"
        "stress xx                3         0   -3.000000e+01   3.000000e+01\n"
        "stress yy                3         0   -5.000000e+00   5.000000e+00\n"
        "stress xy                0         3   -2.000000e+00   2.000000e+00\n"
        "stress I                 3         0   -4.800000e+00   3.020000e+01\n"
        "stress II                3         0   -3.020000e+01   4.800000e+00\n"
        "\n"
        "strain xx                3         0   -1.500000e-04   1.500000e-04\n"
        "strain yy                0         3   -4.500000e-05   4.500000e-05\n"
        "strain xy                0         3   -2.600000e-05   2.600000e-05\n"
        "strain I                 2         0    0.000000e+00   1.510000e-04\n"
        "strain II                3         2   -1.510000e-04   0.000000e+00\n"
        "\n";
    const std::string tail = kPanelView.substr(kPanelView.find("Orthographic"));
    EXPECT_EQ(out, head + tail);
    EXPECT_DOUBLE_EQ(min_Ux, -0.002);
    EXPECT_DOUBLE_EQ(max_stress.I, 30.2);
    EXPECT_DOUBLE_EQ(min_strain.II, -1.51e-4);
}

// Edited bounds become the colour scales after the re-read; node numbers
// change only the echo; a row the file cannot give keeps its values.
TEST_F(QuadTest, EditedViewFileSetsTheScales)
{
    load_panel(true, true);
    std::string edited = kPanelView;
    auto edit = [&](const char* from, const char* to) {
        const std::size_t at = edited.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        edited.replace(at, std::strlen(from), to);
    };
    edit("displacement Uy            5     3    -6.500000e-03   5.000000e-04", "displacement Uy 7 8 -8.0 8.0");
    edit("stress xy                0         3    -2.000000e+00   2.000000e+00", "stress xy 0 3 0.0 8.0");
    edit("   1.538462e+01", "   2.0");
    dir.write("qdview.dat", edited);

    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] {
        qdReGetparameter();
        qdset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U, U_color);
    });
    EXPECT_NE(out.find("displacement Uy            7     8    -8.000000e+00   8.000000e+00\n"), std::string::npos)
        << out;
    EXPECT_DOUBLE_EQ(min_Uy, -8.0);
    EXPECT_DOUBLE_EQ(max_Uy, 8.0);
    EXPECT_DOUBLE_EQ(amplify_step0, 2.0);
    for (int k = 0; k < 9; ++k) {
        EXPECT_NEAR(Uy_div[k], -8.0 + 2 * k, 1e-12);
        EXPECT_NEAR(stress_div[k].xy, k, 1e-12);
    }
    // Node 3's Uy of 0.0005 lies above bound 4 (0) of -8 to 8; its stress
    // xy of 2 is on bound 2 of 0 to 8.
    EXPECT_EQ(U_color[2 * 3 + 1], 4);
    EXPECT_EQ(stress_color[0].pt[3].xy, 1);

    // A file that breaks off in the Uy row: Ux is taken, the rest keeps its values.
    dir.write("qdview.dat", kPanelView.substr(0, kPanelView.find("displacement Uy") + 20));
    min_Ux = max_Ux = 0;
    ktest::capture_stdout([] { qdReGetparameter(); });
    EXPECT_DOUBLE_EQ(min_Ux, -0.002);
    EXPECT_DOUBLE_EQ(min_Uy, -8.0);
    EXPECT_DOUBLE_EQ(max_stress.xy, 8.0);
}

// A row the re-read refuses, or does not reach, is echoed with the numbers
// and bounds it keeps.
TEST_F(QuadTest, RefusedRowsEchoTheValuesInForce)
{
    load_panel();
    ktest::check_refused_rows_echo(quad::quad_model(), dir, qdReGetparameter);
}

}   // namespace
