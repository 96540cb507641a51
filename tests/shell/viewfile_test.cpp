// shview.dat: the patch model's file worked out by hand, its re-read with
// the echo, rescaled displacements in model units, and the view values.
#include "tests/shell/shell_fixture.h"
#include "tests/support/view_file_checks.h"

using namespace shell_test;

namespace {

// The patch model with its post file: the deformed points run from x = 0
// to 2.02, y = 0 to 1, z = 0 to 0.1 (both surfaces), so coord_rescale is 1,
// init_far -2 and the largest displacement 0.02. Then right 2.222, left
// -0.202, top 1.1, bottom -0.1, near 0.31, far -2.21; dim_max 2.424 and the
// orthographic box right 3.222, left -1.202, top 3.324, bottom -1.1; the
// axes from -1 to 3.424, 2.2 and 1.12, of lengths 4, 3, 2, so
// AxisLength_max 0.05 * 4 = 0.2 and the amplification step 0.1 / 0.02 = 5;
// the steps 2.424 / 20, 1.2 / 20 and 2.52 / 5. Extremes over the bottom
// nodes 0 to 5 and the top nodes 6 to 11, the lowest node on ties (stress
// yz and the principal values have zeros at node 1, strains at node 0).
const char* const kPatchView =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Ux            0     2     0.000000e+00   2.000000e-02\n"
    "displacement Uy            3     5    -2.000000e-03   3.000000e-03\n"
    "displacement Uz            0     2     0.000000e+00   5.000000e-03\n"
    "angle phi x                0     4     0.000000e+00   1.000000e-03\n"
    "angle phi y                2     5    -4.000000e-03   2.000000e-03\n"
    "\n"
    "                            node\n"
    "                        min       max         min           max\n"
    "stress xx               10         4    -4.000000e+01   4.000000e+01\n"
    "stress yy                4        10    -4.000000e+00   4.000000e+00\n"
    "stress xy                6         0    -2.000000e+00   2.000000e+00\n"
    "stress zx               10         4    -3.000000e-01   3.000000e-01\n"
    "stress yz                1         0     0.000000e+00   2.000000e-01\n"
    "stress I                 1         0     0.000000e+00   1.200000e+01\n"
    "stress II               10         1    -4.500000e+01   0.000000e+00\n"
    "\n"
    "strain xx                8         2    -1.000000e-04   1.000000e-04\n"
    "strain yy                8         2    -2.000000e-04   2.000000e-04\n"
    "strain xy                8         2    -3.000000e-04   3.000000e-04\n"
    "strain zx                8         2    -4.000000e-04   4.000000e-04\n"
    "strain yz                8         2    -5.000000e-04   5.000000e-04\n"
    "strain I                 0        11     0.000000e+00   6.000000e-04\n"
    "strain II               11         0    -7.000000e-04   0.000000e+00\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   3.222000e+00  -1.202000e+00   3.324000e+00  -1.100000e+00   3.100000e-01   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    320    320\n"
    "Step sizes in x, y, z\n"
    "   1.212000e-01   6.000000e-02   5.040000e-01\n"
    "Amplification size\n"
    "   5.000000e+00\n";

TEST_F(ShellTest, ViewFileWorkedOutByHand)
{
    const std::string out = load_patch();
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(ktest::read_file(dir.file("shview.dat")), kPatchView);
    EXPECT_EQ(coord_rescale, 1.0);
    EXPECT_DOUBLE_EQ(AxisMax_x, 3.424);
    EXPECT_DOUBLE_EQ(AxisLength_max, 0.2);
    EXPECT_DOUBLE_EQ(in_out0, -2.21 - 20 * 0.2);
    EXPECT_DOUBLE_EQ(cross_sec_in_out, 1.12);
}

TEST_F(ShellTest, TheSameModelWithoutAPostFile)
{
    // Without a post file the undeformed points are scanned, the data file's
    // own (empty) stress list counts, and its displacements are its lists'.
    load_patch(false);
    const std::string view = ktest::read_file(dir.file("shview.dat"));
    EXPECT_NE(view.find("displacement Ux            0     0     0.000000e+00   0.000000e+00\n"), std::string::npos)
        << view;
    EXPECT_NE(view.find("stress xx                0         0     0.000000e+00   0.000000e+00\n"), std::string::npos)
        << view;
    EXPECT_DOUBLE_EQ(ortho_right0, 3.2);
}

TEST_F(ShellTest, ReReadEchoAndEditedRows)
{
    load_patch();
    // Narrowed rows: the rotation rows are read back by their three words.
    std::string view = kPatchView;
    view = replaced(view, "angle phi y                2     5    -4.000000e-03   2.000000e-03",
                    "angle phi y                2     5    -1.000000e-03   1.000000e-03");
    view = replaced(view, "stress II               10         1    -4.500000e+01   0.000000e+00",
                    "stress II               10         1    -9.000000e+00   9.000000e+00");
    view = replaced(view, "   5.000000e+00\n", "   2.500000e+00\n");
    dir.write("shview.dat", view);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout(shReGetparameter);
    EXPECT_DOUBLE_EQ(min_Uphi_y, -1e-3);
    EXPECT_DOUBLE_EQ(max_Uphi_y, 1e-3);
    EXPECT_DOUBLE_EQ(min_stress.II, -9.0);
    EXPECT_DOUBLE_EQ(max_stress.II, 9.0);
    EXPECT_DOUBLE_EQ(amplify_step0, 2.5);
    // The echo: the file's tables under "el. gauss pt.", two blanks before
    // a result row's bounds.
    const char* const echo =
        "angle phi y                2     5    -1.000000e-03   1.000000e-03\n"
        "\n"
        "                        el. gauss pt.\n"
        "                        min       max         min           max\n"
        "stress xx               10         4   -4.000000e+01   4.000000e+01\n";
    EXPECT_NE(out.find(echo), std::string::npos) << out;
    EXPECT_NE(out.find("stress II               10         1   -9.000000e+00   9.000000e+00\n"), std::string::npos);
    EXPECT_NE(out.find("Amplification size\n   2.500000e+00\n"), std::string::npos) << out;
    // The set step follows the edited rows: phi y 0.002 at node 5 is above
    // the new range.
    shset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U, U_color);
    EXPECT_EQ(U_color[5 * 5 + 4], 7);
    EXPECT_EQ(U_color[5 * 2 + 4], 0);
}

TEST_F(ShellTest, DisplacementsRescaledKeepModelUnitsInTheFile)
{
    // The model ten times larger: coord_rescale 10; coordinates and
    // displacements of both surfaces are divided, rotations are not; the
    // file shows the displacements in model units.
    std::string data = kPatchData, post = kPatchPost;
    for (std::string* t : {&data, &post}) {
        *t = replaced(*t, " 2.0 ", " 20.0 ");
        *t = replaced(*t, " 2.02 ", " 20.2 ");
    }
    post = replaced(post, "2 0.02\n", "2 0.5\n");
    load_patch(true, data, post);
    EXPECT_EQ(coord_rescale, 10.0);
    EXPECT_DOUBLE_EQ(coord[3 * 2], 2.02);
    EXPECT_DOUBLE_EQ(coord0[3 * 2], 2.0);
    EXPECT_DOUBLE_EQ(coord0[3 * (6 + 2) + 2], 0.01);
    EXPECT_DOUBLE_EQ(U[5 * 2], 0.05);
    EXPECT_DOUBLE_EQ(U[5 * 2 + 4], -0.004);
    const std::string view = ktest::read_file(dir.file("shview.dat"));
    EXPECT_NE(view.find("displacement Ux            0     2     0.000000e+00   5.000000e-01\n"), std::string::npos)
        << view;
    EXPECT_NE(view.find("angle phi y                2     5    -4.000000e-03   2.000000e-03\n"), std::string::npos);
    // Read back, the rows are divided again.
    ktest::ScopedChdir cd(dir.path());
    ktest::capture_stdout(shReGetparameter);
    EXPECT_DOUBLE_EQ(max_Ux, 0.05);
    EXPECT_DOUBLE_EQ(max_Uphi_y, 0.002);
}

// A row the re-read refuses, or does not reach, is echoed with the numbers
// and bounds it keeps.
TEST_F(ShellTest, RefusedRowsEchoTheValuesInForce)
{
    load_patch();
    ktest::check_refused_rows_echo(shell_model(), dir, shReGetparameter);
}

}   // namespace
