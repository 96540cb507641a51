// The parameter step's values and the view file: written at each load,
// read back and echoed on request.
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "common/viewfile.h"
#include "tests/solid/brick_fixture.h"

using namespace brick_test;

namespace {

// A block 200 x 50 x 20, with Ux 0.5 and Uz -2.0 at nodes 1 and 3.
const char* const kBlock =
    "block\n"
    "1 8 1 0\n"
    "materials\n"
    "0 1.0 0.3 1.0\n"
    "elements\n"
    "0 0 1 2 3 4 5 6 7 0\n"
    "nodes\n"
    "0 0 0 0\n1 200 0 0\n2 200 50 0\n3 0 50 0\n4 0 0 20\n5 200 0 20\n6 200 50 20\n7 0 50 20\n"
    "x\n1 0.5\n3 0.5\n-1\n"
    "y\n-1\n"
    "z\n1 -2.0\n3 -2.0\n-1\n"
    "loads\n-1\n";

// What load writes for kBlock, compared byte for byte, so column widths and blanks count. Bounds
// are in the data file's units: Ux reaches 0.5 although U holds 0.005 after the rescale. Nodes 1
// and 3 tie for the largest Ux and the smallest Uz, and the lower number is listed. A column of
// equal values names node 0 on both sides, as Uy and every stress and strain row do.
const std::string kBlockView =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Ux            0     1     0.000000e+00   5.000000e-01\n"
    "displacement Uy            0     0     0.000000e+00   0.000000e+00\n"
    "displacement Uz            1     0    -2.000000e+00   0.000000e+00\n"
    "\n"
    "                            node\n"
    "                        min       max         min           max\n"
    "stress xx                0         0     0.000000e+00   0.000000e+00\n"
    "stress yy                0         0     0.000000e+00   0.000000e+00\n"
    "stress zz                0         0     0.000000e+00   0.000000e+00\n"
    "stress xy                0         0     0.000000e+00   0.000000e+00\n"
    "stress zx                0         0     0.000000e+00   0.000000e+00\n"
    "stress yz                0         0     0.000000e+00   0.000000e+00\n"
    "stress I                 0         0     0.000000e+00   0.000000e+00\n"
    "stress II                0         0     0.000000e+00   0.000000e+00\n"
    "stress III               0         0     0.000000e+00   0.000000e+00\n"
    "\n"
    "strain xx                0         0     0.000000e+00   0.000000e+00\n"
    "strain yy                0         0     0.000000e+00   0.000000e+00\n"
    "strain zz                0         0     0.000000e+00   0.000000e+00\n"
    "strain xy                0         0     0.000000e+00   0.000000e+00\n"
    "strain zx                0         0     0.000000e+00   0.000000e+00\n"
    "strain yz                0         0     0.000000e+00   0.000000e+00\n"
    "strain I                 0         0     0.000000e+00   0.000000e+00\n"
    "strain II                0         0     0.000000e+00   0.000000e+00\n"
    "strain III               0         0     0.000000e+00   0.000000e+00\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   3.200000e+00  -1.200000e+00   3.350000e+00  -1.050000e+00   4.200000e-01   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    320    320\n"
    "Step sizes in x, y, z\n"
    "   1.200000e-01   3.000000e-02   5.280000e-01\n"
    "Amplification size\n"
    "   5.000000e+00\n";

// Follows one model through the whole parameter step. Most checks allow a small error because the
// values come from divisions and products that binary floating point cannot hold exactly.
TEST_F(BrickTest, ParameterStepOfTheBlock)
{
    dir.write("block", kBlock);
    load(dir, "block\n");
    // The longest side, 200, gives a factor of 100, so the block becomes 2 x 0.5 x 0.2 and the
    // values below are in those units.
    EXPECT_DOUBLE_EQ(coord_rescale, 100);
    EXPECT_NEAR(init_right, 2.0, 1e-12);
    EXPECT_NEAR(init_top, 0.5, 1e-12);
    EXPECT_NEAR(init_near, 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(init_far, -2.0);
    // The upper ends agree with 1.2 times the largest coordinate plus 1: 1.2 * 2 + 1 = 3.4, 1.2 *
    // 0.5 + 1 = 1.6 and 1.2 * 0.2 + 1 = 1.24. With a smallest coordinate of 0 the lower end is -1.
    EXPECT_NEAR(AxisMax_x, 3.4, 1e-12);
    EXPECT_NEAR(AxisMax_y, 1.6, 1e-12);
    EXPECT_NEAR(AxisMax_z, 1.24, 1e-12);
    EXPECT_DOUBLE_EQ(AxisMin_x, -1);
    EXPECT_DOUBLE_EQ(AxisMin_z, -1);
    // Lengths are whole numbers, cut and not rounded: 3.4 + 1 = 4.4 gives 4, while 2.6 and 2.24
    // both give 2.
    EXPECT_DOUBLE_EQ(AxisLength_x, 4);
    EXPECT_DOUBLE_EQ(AxisLength_y, 2);
    EXPECT_DOUBLE_EQ(AxisLength_z, 2);
    EXPECT_DOUBLE_EQ(AxisPoint_step, 1.0);
    EXPECT_NEAR(AxisLength_max, 0.2, 1e-12);
    // The largest displacement by size, whatever its sign: Uz is -2.0, and 2.0 / 100 = 0.02.
    EXPECT_NEAR(absolute_max_U, 0.02, 1e-15);
    EXPECT_NEAR(amplify_step0, 5.0, 1e-9);
    // The box has a margin of a tenth of the span on each side: 0.1 * 2 = 0.2 in x, 0.1 * 0.5 =
    // 0.05 in y, and 0.1 * 2.2 = 0.22 in depth, where the span runs from 0.2 to -2.0.
    EXPECT_NEAR(left, -0.2, 1e-12);
    EXPECT_NEAR(right, 2.2, 1e-12);
    EXPECT_NEAR(bottom, -0.05, 1e-12);
    EXPECT_NEAR(top, 0.55, 1e-12);
    EXPECT_NEAR(near, 0.42, 1e-12);
    EXPECT_NEAR(far, -2.22, 1e-12);
    // The widest side of the box with its margins, 2.2 + 0.2.
    EXPECT_NEAR(dim_max, 2.4, 1e-12);
    // A fifth of the depth between near and far: 0.2 * (0.42 + 2.22) = 0.528.
    EXPECT_NEAR(step_sizez, 0.528, 1e-12);
    // The first shifts bring the middle of the block to the origin: minus half of 2.0 in x and
    // minus half of 0.5 in y.
    EXPECT_NEAR(left_right0, -1.0, 1e-12);
    EXPECT_NEAR(up_down0, -0.25, 1e-12);
    EXPECT_NEAR(in_out0, -6.22, 1e-12);
    EXPECT_DOUBLE_EQ(left_right, left_right0);
    EXPECT_DOUBLE_EQ(cross_sec_in_out, AxisMax_z);
    // Only the data file: coord is coord0, divided once.
    EXPECT_NEAR(coord0[3 * 1], 2.0, 1e-12);
    // Node 1's Ux takes the same factor as the coordinates, 0.5 / 100, so shape and displacement
    // stay in proportion.
    EXPECT_NEAR(U[3 * 1], 0.005, 1e-15);

    EXPECT_EQ(ktest::read_file(dir.file("brview.dat")), kBlockView);
}

// A file that nobody edited must come back as it was written and leave the values as they were,
// including the change of units in both directions.
TEST_F(BrickTest, ReReadEchoesWhatItRead)
{
    dir.write("block", kBlock);
    load(dir, "block\n");
    // The re-read is given no path and looks for brview.dat in the working directory, so the test
    // has to stand in the model's directory until the end of its scope.
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { brReGetparameter(); });
    // The echo is the file with two blanks, not three, before each result row's bounds.
    std::string expected = kBlockView;
    // The pattern needs nine blanks before the second node number, which the stress and strain
    // rows have; displacement rows have five there and are left alone. Dropping the blank at
    // offset 10 shortens the 18-character match to 17, and the step of 16 lands on its last
    // character, so no row is shortened twice.
    for (std::size_t at = 0; (at = expected.find("         0     0.0", at)) != std::string::npos; at += 16)
        expected.erase(at + 10, 1);
    EXPECT_EQ(out, expected);
    // The file says 0.5, so the re-read has to divide by the rescale factor of 100 again to match
    // U.
    EXPECT_NEAR(max_Ux, 0.005, 1e-15);
    EXPECT_NEAR(ortho_right, 3.2, 1e-12);
}

// Follows an edit from the file through brReGetparameter into the bounds and the box, and from
// there through brset into the colour scale.
TEST_F(BrickTest, EditedViewFileSetsTheScalesAndTheView)
{
    dir.write("block", kBlock);
    load(dir, "block\n");
    std::string edited = kBlockView;
    const std::string row = "stress xx                0         0     0.000000e+00   0.000000e+00\n";
    // The new row has single blanks and short numbers, so this also shows that the reader goes by
    // words and not by columns. The search text ends in a newline, and so must its replacement, or
    // two rows would run together.
    edited.replace(edited.find(row), row.size(), "stress xx 3 4 0.0 100.0\n");
    const std::string ortho = "   3.200000e+00  -1.200000e+00";
    // Replaces the first two of the six numbers on the row; the other four stay and must still be
    // read.
    edited.replace(edited.find(ortho), ortho.size(), "  10.0 -10.0");
    dir.write("brview.dat", edited);

    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] {
        brReGetparameter();
        // The re-read sets the bounds, and brset divides them into colour steps, so it has to run
        // second for stress_div to follow the edit.
        brset(bc, connecter, force, force_vec0, strain_node, brick::strain_color, stress_node, brick::stress_color, U,
              U_color);
    });
    // The echo puts the edited row back into fixed columns, whatever spacing it was typed with.
    EXPECT_NE(out.find("stress xx                3         4    0.000000e+00   1.000000e+02\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(max_stress.xx, 100.0);
    EXPECT_DOUBLE_EQ(ortho_right, 10.0);
    EXPECT_DOUBLE_EQ(ortho_left, -10.0);
    EXPECT_NEAR(ortho_right0, 3.2, 1e-12);   // the start box stays
    // Eight equal steps between the bounds 0 and 100 give 12.5 each, so entry 4 is 50 and entry 8
    // is the upper bound itself.
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(stress_div[k].xx, 12.5 * k, 1e-9);
}

// Rows that are not finite numbers in a sane range are refused, each with
// its line; every other row is taken, and the mesh stays drawable.
TEST_F(BrickTest, ReReadRefusesRowsThatWouldLoseTheView)
{
    dir.write("block", kBlock);
    load(dir, "block\n");
    // Kept from the load, since a refused row must leave the earlier value in force and not a
    // default.
    const double right = ortho_right, step = step_sizex, amplify = amplify_step0, stress = max_stress.xx;
    std::string edited = kBlockView;
    const std::string row = "stress xx                0         0     0.000000e+00   0.000000e+00\n";
    edited.replace(edited.find(row), row.size(), "stress xx 3 4 0.0 nan\n");
    const std::string ortho = "   3.200000e+00  -1.200000e+00";
    // 1e308 is a finite double, so this row tests the range and not just the check for nan.
    edited.replace(edited.find(ortho), ortho.size(), "  1e308 -1.2");
    // 23 is the length of the search text: 21 characters of heading, the newline and the first
    // blank of the row. The offset and the text have to change together; the 20 for the
    // amplification below is made the same way.
    const std::size_t steps = edited.find("Step sizes in x, y, z\n ") + 23;
    // A single bad number refuses the row: the two good steps beside the nan do not make it
    // acceptable.
    edited.replace(steps, edited.find('\n', steps) - steps, "nan 0.5 0.5");
    const std::size_t amp = edited.find("Amplification size\n ") + 20;
    edited.replace(amp, edited.find('\n', amp) - amp, "1e308");
    const std::string strain = "strain xx                0         0     0.000000e+00   0.000000e+00\n";
    edited.replace(edited.find(strain), strain.size(), "strain xx 3 4 -1.0 2.0\n");
    dir.write("brview.dat", edited);

    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { brReGetparameter(); });
    for (const char* refused : {"stress xx", "orthographic box", "step sizes", "amplification"})
        EXPECT_NE(out.find(refused), std::string::npos) << refused << " not named in\n" << out;
    EXPECT_DOUBLE_EQ(max_stress.xx, stress);
    EXPECT_DOUBLE_EQ(ortho_right, right);
    EXPECT_DOUBLE_EQ(step_sizex, step);
    EXPECT_DOUBLE_EQ(amplify_step0, amplify);
    EXPECT_DOUBLE_EQ(max_strain.xx, 2.0);   // a good row after the refused ones is taken
    // The mesh size stands between the refused box and the refused steps; its row is unchanged, so
    // 320 must survive both.
    EXPECT_EQ(mesh_width, 320);
}

// Unlike a refused row, a word that is no number ends the re-read. What was taken before it stays,
// and what comes after keeps its value from the load.
TEST_F(BrickTest, ReReadThatFailsPartWayKeepsTheRest)
{
    dir.write("block", kBlock);
    load(dir, "block\n");
    const double step_before = step_sizex;
    // Cuts off the step sizes and the amplification, so the file also ends early.
    std::string cut = kBlockView.substr(0, kBlockView.find("Step sizes"));
    // 14 is the length of the row's text. The first number is good and the second is a word, which
    // puts the failure in the middle of a row.
    cut.replace(cut.find("    320    320"), 14, "    640 wide");
    dir.write("brview.dat", cut);
    ktest::ScopedChdir cd(dir.path());
    const std::string out = ktest::capture_stdout([] { brReGetparameter(); });
    // The row with the mesh size is the 32nd of the file, counting blank lines and headings.
    EXPECT_NE(out.find("brview.dat: line 32: "), std::string::npos) << out;
    // The width was read before the failure and is kept, while the height still has the loaded
    // 320.
    EXPECT_EQ(mesh_width, 640);
    EXPECT_EQ(mesh_height, 320);
    EXPECT_DOUBLE_EQ(step_sizex, step_before);
}

TEST_F(BrickTest, ViewFileThatCannotBeWrittenOrRead)
{
    dir.write("block", kBlock);
    // A directory in the view file's place: neither written nor read.
    ASSERT_EQ(0, mkdir(dir.file("brview.dat").c_str(), 0700));
    // The load itself writes the view file, so the directory has to be in place before it.
    const std::string out = load(dir, "block\n");
    EXPECT_NE(out.find("brview.dat: cannot replace the file: Is a directory\n Problems with brparameter \n"),
              std::string::npos)
        << out;
    EXPECT_NEAR(amplify_step0, 5.0, 1e-9);   // the values stay usable
    ktest::ScopedChdir cd(dir.path());
    const std::string again = ktest::capture_stdout([] { brReGetparameter(); });
    // Comparing the whole output shows that nothing is echoed when the file cannot be opened.
    EXPECT_EQ(again, "brview.dat: cannot open the view file for reading\n");
}

// A view file that cannot be written whole (the disk full: a file may hold
// no more than 1000 bytes) is named with the step and the reason; the
// earlier file stays whole and every value stays usable.
TEST_F(BrickTest, ViewFileOnAFullDisk)
{
    dir.write("block", kBlock);
    load(dir, "block\n");
    const double amplify = amplify_step0;
    ktest::ScopedChdir cd(dir.path());
    std::string out;
    // The load above ran without the limit and left a complete file. The parameter step now writes
    // the same text, which is longer than 1000 bytes, so this write must fail part way.
    ktest::with_file_limit(1000, [&] { out = ktest::capture_stdout([] { brick::brick_model().parameter(); }); });
    // The limit is on the size of a file, hence the system's reason File too large and not one
    // about space.
    EXPECT_EQ(out, "brview.dat: cannot write the file: File too large\n");
    EXPECT_EQ(ktest::read_file("brview.dat"), kBlockView);
    EXPECT_DOUBLE_EQ(amplify_step0, amplify);
    // No temporary is left beside it.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(e.path().filename() == "block" || e.path().filename() == "brview.dat") << e.path();
}

// The largest dimension of a model and the power of ten it must be divided by.
struct RescaleCase {
    double largest;
    double factor;
};

class RescaleLadder : public ::testing::TestWithParam<RescaleCase> {};

TEST_P(RescaleLadder, PowerOfTen)
{
    EXPECT_DOUBLE_EQ(rescale_factor(GetParam().largest), GetParam().factor);
}

// Each decade is tried at its edge and just past it. Above 10 the upper edge belongs to the
// smaller factor: 100 gives 10, but 100.5 gives 100. From 1 to 10 nothing is scaled. The factor
// stops at 100000, so 5e7 gets no more than 1.5e5 does, and a size of 0 gets 0.000001, which can
// still be divided by.
INSTANTIATE_TEST_SUITE_P(Edges, RescaleLadder,
                         ::testing::Values(RescaleCase{10, 1.0}, RescaleCase{10.5, 10}, RescaleCase{100, 10},
                                           RescaleCase{100.5, 100}, RescaleCase{1.5e5, 100000},
                                           RescaleCase{5e7, 100000}, RescaleCase{1, 1.0}, RescaleCase{0.5, 0.1},
                                           RescaleCase{0.1, 0.1}, RescaleCase{0.05, 0.01}, RescaleCase{1e-5, 0.00001},
                                           RescaleCase{0, 0.000001}));

// An extent in x and the axis expected from it: its two ends, the lower end cut to a whole number,
// and its length.
struct AxesCase {
    double xmin, xmax;
    double axis_max, axis_min, iaxis_min, length;
};

class AxesFromExtents : public ::testing::TestWithParam<AxesCase> {};

TEST_P(AxesFromExtents, EveryAxisReachesTheOrigin)
{
    const AxesCase c = GetParam();
    // The order matters: clear the state, start the extents, take the points, and only then derive
    // the view from them. Two opposite corners are enough, since the extents are kept for each
    // axis by itself.
    viewer_state_reset();
    extents_start();
    extents_take(c.xmin, -10, -10);
    extents_take(c.xmax, 10, 10);
    view_from_extents();
    EXPECT_NEAR(AxisMax_x, c.axis_max, 1e-12);
    EXPECT_NEAR(AxisMin_x, c.axis_min, 1e-12);
    EXPECT_DOUBLE_EQ(IAxisMin_x, c.iaxis_min);
    EXPECT_DOUBLE_EQ(AxisLength_x, c.length);
}

// For 5 to 10 the upper end is 1.2 * 10 + 1 = 13. The model does not reach the origin, so the axis
// goes past it by a tenth of that, to -1.3; the length is 14.3 cut to 14. The second case is its
// mirror image. The third has the origin inside, and both ends follow the rule: 1.2 * 1 + 1 = 2.2.
INSTANTIATE_TEST_SUITE_P(Positions, AxesFromExtents,
                         ::testing::Values(AxesCase{5, 10, 13, -1.3, -1, 14}, AxesCase{-10, -5, 1.3, -13, -13, 14},
                                           AxesCase{-1, 1, 2.2, -2.2, -2, 4}));

TEST(AxesStep, TickStepFollowsTheLongestAxis)
{
    struct Case {
        double half_span;   // the model spans -h .. h in x, y and z
        double step;
    };
    // Axis length = trunc(2.4 h + 2): h 0 gives 2 -> 1.0; a tiny span keeps lengths at 2.
    for (Case c : {Case{0.0, 1.0}, Case{3.0, 1.0}, Case{5.0, 10}, Case{50.0, 100}, Case{500.0, 1000}}) {
        viewer_state_reset();
        extents_start();
        extents_take(-c.half_span, -c.half_span, -c.half_span);
        extents_take(c.half_span, c.half_span, c.half_span);
        view_from_extents();
        EXPECT_DOUBLE_EQ(AxisPoint_step, c.step) << c.half_span;
    }
}

// With no nodes there is no extent and no displacement, so a division by either would give an
// infinity or a nan, and that would spread into the view. The counts are all zero, but the section
// headings and their -1 ends are still there.
TEST_F(BrickTest, EmptyModelGivesFiniteValues)
{
    dir.write("empty", "nothing\n0 0 0 0\nm\ne\nn\nx\n-1\ny\n-1\nz\n-1\nl\n-1\n");
    load(dir, "empty\n");
    for (double v : {coord_rescale, AxisMax_x, AxisMin_x, AxisLength_max, amplify_step0, in_out0, step_sizex})
        EXPECT_TRUE(std::isfinite(v)) << v;
}

}   // namespace
