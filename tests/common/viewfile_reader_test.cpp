// The view file's re-read: a row that holds a number that is not finite, or
// one that would make the view unusable, is refused with one line naming the
// file, the line and the row; its values stay, and the rows after it are
// read in step. A file that ends early keeps what it does not supply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile.h"
#include "common/viewer_state.h"
#include "common/viewfile.h"
#include "tests/support/test_files.h"

namespace {

const std::string kFile =
    "                            node\n"
    "                          min  max       min            max\n"
    "displacement Ux            0     1     0.000000e+00   5.000000e-01\n"
    "stress xx                3         4     1.000000e+00   2.000000e+00\n"
    "\n"
    "Orthographic viewport parameters(right, left, top, bootom, near, far)\n"
    "   3.200000e+00  -1.200000e+00   3.350000e+00  -1.050000e+00   4.200000e-01   1.000000e+03\n"
    "Perspective viewport parameters( mesh width and height)\n"
    "    640    480\n"
    "Step sizes in x, y, z\n"
    "   1.200000e-01   3.000000e-02   5.280000e-01\n"
    "Amplification size\n"
    "   5.000000e+00\n";

// Each row has its own bit, so a set of refused rows fits in one int: kDisp | kBox | kAmplify is 1
// + 4 + 32 = 37.
enum Row { kDisp = 1, kStress = 2, kBox = 4, kMeshRow = 8, kSteps = 16, kAmplify = 32 };

struct Bounds {
    int nmin, nmax;
    double vmin, vmax;
};

// What a re-read leaves: the two rows and the view values (the box and
// near, the step sizes, the amplification size; the mesh size).
struct Values {
    // The two rows are filled through references passed to row(), whereas view and mesh are copies
    // of global variables that view_values() sets.
    Bounds disp, stress;
    double view[9];
    int mesh[2];
};

// The order here is the index order of Values::view and kViewRow, so the three must change
// together; index 4 is near and index 8 the amplification size.
double* const kView[9] = {&ortho_right, &ortho_left, &ortho_top,  &ortho_bottom, &near,
                          &step_sizex,  &step_sizey, &step_sizez, &amplify_step0};
int* const kMesh[2] = {&mesh_width, &mesh_height};
// The row each view value belongs to.
const int kViewRow[9] = {kBox, kBox, kBox, kBox, kBox, kSteps, kSteps, kSteps, kAmplify};

// Every entry differs from its counterpart in kInFile, so a kept value can't be mistaken for one
// that was read. The box is usable by itself (30 above -10, 20 above -20), which the half-box test
// relies on when it mixes old and new sides.
const Values kBefore = {{7, 8, -9, 9}, {7, 8, -9, 9}, {30, -10, 20, -20, 5, 0.5, 0.6, 0.7, 2.0}, {300, 200}};
const Values kInFile = {{0, 1, 0, 0.5}, {3, 4, 1, 2}, {3.2, -1.2, 3.35, -1.05, 0.42, 0.12, 0.03, 0.528, 5}, {640, 480}};

// Reads text as the view file "brview.dat", starting from kBefore; returns
// what was printed, and the values in *after.
std::string read_back(const std::string& text, double max_U, Values* after)
{
    ktest::TempDir dir;
    dir.write("brview.dat", text);
    // Working inside the directory lets the file be opened by its bare name, and the messages then
    // start with "brview.dat" and no path. The object is declared after dir, so it is destroyed
    // before it.
    ktest::ScopedChdir cd(dir.path());
    // The reset has to come before the assignments that follow, so that it can't undo them.
    viewer_state_reset();
    absolute_max_U = max_U;
    // v starts as the old values and doubles as the result: a refused row leaves its part of v
    // alone.
    Values v = kBefore;
    for (int i = 0; i < 9; ++i) *kView[i] = v.view[i];
    for (int i = 0; i < 2; ++i) *kMesh[i] = v.mesh[i];
    const std::string out = ktest::capture_stdout([&] {
        auto tf = TextFile::open("brview.dat");
        // ASSERT_NE returns from the enclosing function and so needs one that returns void. Here
        // it leaves only the lambda; the code after it still runs and hands back the old values.
        ASSERT_NE(tf, nullptr);
        ViewFileReader r(*tf);
        // The two column headings come before the first row.
        r.skip_lines(2);
        r.row(v.disp.nmin, v.disp.nmax, v.disp.vmin, v.disp.vmax);
        r.row(v.stress.nmin, v.stress.nmax, v.stress.vmin, v.stress.vmax);
        // This gets past the blank line between the rows and the view block.
        r.skip_ws();
        r.view_values();
    });
    // The globals must be copied out before the reset below clears them for the next test.
    for (int i = 0; i < 9; ++i) v.view[i] = *kView[i];
    for (int i = 0; i < 2; ++i) v.mesh[i] = *kMesh[i];
    *after = v;
    viewer_state_reset();
    return out;
}

// Exact comparison works because the file's text and the literals denote the same doubles, for
// example 5.000000e-01 and 0.5.
void expect_bounds(const Bounds& got, const Bounds& want)
{
    EXPECT_EQ(got.nmin, want.nmin);
    EXPECT_EQ(got.nmax, want.nmax);
    EXPECT_EQ(got.vmin, want.vmin);
    EXPECT_EQ(got.vmax, want.vmax);
}

// Each row holds kBefore's values when it is in refused, kInFile's otherwise.
void expect_values(const Values& got, int refused)
{
    // With refused = kDisp | kBox = 5, row kBox (4) selects kBefore and row kStress (2) selects
    // kInFile.
    auto from = [&](int row) -> const Values& { return (refused & row) ? kBefore : kInFile; };
    expect_bounds(got.disp, from(kDisp).disp);
    expect_bounds(got.stress, from(kStress).stress);
    // Going through kViewRow makes values stand or fall by row: one bad side of the box also keeps
    // the old near.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got.view[i], from(kViewRow[i]).view[i]) << "view value " << i;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(got.mesh[i], from(kMeshRow).mesh[i]) << "mesh " << i;
}

// The text is compared whole, so it has to match the reader's message to the final newline.
std::string refused(int line, const std::string& row, const std::string& why)
{
    return "brview.dat: line " + std::to_string(line) + ": " + row + " refused (" + why +
           "); the previous values are kept\n";
}
// The view rows have a limit on size besides being finite, and so a wording of their own: 1e308 is
// refused in the box but accepted as a bound in a result row.
const char* const kRange = "not a finite number in range";

// The text in from must occur in kFile, and only its first occurrence is replaced.
struct Edit {
    const char* from;
    const char* to;
};

struct Case {
    const char* what;
    std::vector<Edit> edits;
    double max_U;
    // Holds the Row bits of the rows that keep their old values, or -1 to skip comparing values,
    // for a row that ends up matching neither kBefore nor kInFile.
    int refused;
    std::string printed;
};

// 1e400 is too large for a double and is refused like an infinity, whereas 1e308 is finite and
// passes as a bound. The limit on the amplification depends on max_U: 1e14 is refused at 0.02, yet
// the test below gets 5.4e27 accepted at 0. Even at 0 there is a ceiling, since 1e308 is refused.
const std::vector<Case> kCases = {
    {"a valid file is taken whole", {}, 0.02, 0, ""},
    {"NaN in a displacement row",
     {{"0.000000e+00   5.000000e-01", "nan   5.000000e-01"}},
     0.02,
     kDisp,
     refused(3, "displacement Ux", "not a finite number")},
    {"overflow in a result row",
     {{"1.000000e+00   2.000000e+00", "1.0 1e400"}},
     0.02,
     kStress,
     refused(4, "stress xx", "not a finite number")},
    {"-inf in a result row",
     {{"1.000000e+00   2.000000e+00", "-inf 2.0"}},
     0.02,
     kStress,
     refused(4, "stress xx", "not a finite number")},
    {"a large finite bound is a bound", {{"1.000000e+00   2.000000e+00", "1.0 1e308"}}, 0.02, -1, ""},
    {"NaN in the box",
     {{"3.200000e+00  -1.200000e+00", "nan -1.2"}},
     0.02,
     kBox,
     refused(7, "orthographic box", kRange)},
    {"1e308 in the box",
     {{"3.350000e+00  -1.050000e+00", "1e308 -1.05"}},
     0.02,
     kBox,
     refused(7, "orthographic box", kRange)},
    {"near beyond the limit", {{"4.200000e-01", "-1e13"}}, 0.02, kBox, refused(7, "orthographic box", kRange)},
    {"right below left",
     {{"3.200000e+00  -1.200000e+00", "-3.2 -1.2"}},
     0.02,
     kBox,
     refused(7, "orthographic box", "right not above left or top not above bottom")},
    {"top equal to bottom",
     {{"3.350000e+00  -1.050000e+00", "-1.05 -1.05"}},
     0.02,
     kBox,
     refused(7, "orthographic box", "right not above left or top not above bottom")},
    {"the far value is not used", {{"1.000000e+03", "nan"}}, 0.02, 0, ""},
    {"a zero mesh width",
     {{"640    480", "0    480"}},
     0.02,
     kMeshRow,
     refused(9, "mesh width and height", "not a whole number from 1 to 65535")},
    {"a negative mesh width",
     {{"640    480", "-5    480"}},
     0.02,
     kMeshRow,
     refused(9, "mesh width and height", "not a whole number from 1 to 65535")},
    {"a huge mesh height",
     {{"640    480", "640 100000"}},
     0.02,
     kMeshRow,
     refused(9, "mesh width and height", "not a whole number from 1 to 65535")},
    {"an infinite step", {{"1.200000e-01", "inf"}}, 0.02, kSteps, refused(11, "step sizes", kRange)},
    {"a huge step", {{"5.280000e-01", "-1e308"}}, 0.02, kSteps, refused(11, "step sizes", kRange)},
    {"NaN amplification", {{"   5.000000e+00", "   nan"}}, 0.02, kAmplify, refused(13, "amplification size", kRange)},
    {"negative amplification",
     {{"   5.000000e+00", "   -1"}},
     0.02,
     kAmplify,
     refused(13, "amplification size", kRange)},
    {"1e308 amplification",
     {{"   5.000000e+00", "   1e308"}},
     0.0,
     kAmplify,
     refused(13, "amplification size", kRange)},
    {"amplification that moves nodes out of every view",
     {{"   5.000000e+00", "   1e14"}},
     0.02,
     kAmplify,
     refused(13, "amplification size", kRange)},
    {"several rows at once, each refused alone",
     {{"0.000000e+00   5.000000e-01", "0.0 -nan"},
      {"3.200000e+00  -1.200000e+00", "nan -1.2"},
      {"   5.000000e+00", "   inf"}},
     0.02,
     kDisp | kBox | kAmplify,
     refused(3, "displacement Ux", "not a finite number") + refused(7, "orthographic box", kRange) +
         refused(13, "amplification size", kRange)},
};

std::string edited(std::vector<Edit> edits)
{
    std::string text = kFile;
    // Edits apply in turn to the text already changed. None of them holds a newline, so the line
    // numbers in the expected messages stay valid.
    for (const Edit& e : edits) {
        const std::size_t at = text.find(e.from);
        EXPECT_NE(at, std::string::npos) << e.from;
        if (at != std::string::npos) text.replace(at, std::string(e.from).size(), e.to);
    }
    return text;
}

TEST(ViewFileReader, RowsThatWouldSpoilTheViewAreRefused)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Values after;
        EXPECT_EQ(read_back(edited(c.edits), c.max_U, &after), c.printed);
        if (c.refused >= 0) expect_values(after, c.refused);
    }
    // The large bound and the large amplification a model without
    // displacements derives (0.5 * AxisLength_max / 1e-20) are taken.
    Values after;
    // What this prints is not looked at here, because the table has the same edit and expects
    // silence; only the stored bound is new.
    read_back(edited({{"1.000000e+00   2.000000e+00", "1.0 1e308"}}), 0.02, &after);
    EXPECT_EQ(after.stress.vmax, 1e308);
    // The formula above gives 5.4e27 for an axis length of 1.08e8: 0.5 * 1.08e8 / 1e-20.
    EXPECT_EQ(read_back(edited({{"   5.000000e+00", "   5.4e27"}}), 0.0, &after), "");
    EXPECT_EQ(after.view[8], 5.4e27);
}

TEST(ViewFileReader, FileEndingEarlyKeepsTheRest)
{
    Values after;
    std::string text = kFile.substr(0, kFile.find("Perspective"));
    EXPECT_EQ(read_back(text, 0.02, &after), "brview.dat: line 7: end of file where a line belongs\n");
    expect_values(after, kMeshRow | kSteps | kAmplify);

    // Half a box: what is read is taken when the box it makes is usable.
    text = kFile.substr(0, kFile.find("   3.350000e+00"));
    // Only right and left are supplied. With the old top 20 and bottom -20 they form a box with
    // 3.2 above -1.2 and 20 above -20, so the two new sides are stored.
    read_back(text, 0.02, &after);
    EXPECT_EQ(after.view[0], 3.2);
    EXPECT_EQ(after.view[1], -1.2);
    EXPECT_EQ(after.view[2], kBefore.view[2]);
    // A half row that is refused: nothing after it was read.
    text = kFile.substr(0, kFile.find("  -1.200000e+00")) + " nan";
    // The row is now 3.2, nan and the end of the file. The missing number is reported before the
    // refusal, and the rows after it print nothing more.
    EXPECT_EQ(read_back(text, 0.02, &after),
              "brview.dat: line 7: end of file where a number belongs\n" + refused(7, "orthographic box", kRange));
    // 3.2 was read without trouble but is dropped with its row, so the old 30 remains.
    EXPECT_EQ(after.view[0], kBefore.view[0]);
}

TEST(ViewFileReader, RowOfOneLabelWord)
{
    ktest::TempDir dir;
    dir.write("v.dat", "Temperature              3     5     1.000000e+02   4.000000e+02\nheat Q 1 2 3.0 4.0\n");
    auto tf = TextFile::open(dir.file("v.dat"));
    ASSERT_NE(tf, nullptr);
    ViewFileReader r(*tf);
    int nmin = 0, nmax = 0;
    double vmin = 0, vmax = 0;
    // The last argument is the number of label words before the numbers. The result is 2 for a row
    // that is taken and 0 for one that is not.
    EXPECT_EQ(r.row(nmin, nmax, vmin, vmax, 1), 2);
    EXPECT_EQ(nmin, 3);
    EXPECT_EQ(nmax, 5);
    EXPECT_EQ(vmin, 100.0);
    EXPECT_EQ(vmax, 400.0);
    // Two words where one belongs: the second is no node number.
    const std::string out = ktest::capture_stdout([&] { EXPECT_EQ(r.row(nmin, nmax, vmin, vmax, 1), 0); });
    EXPECT_NE(out.find(": line 2: 'Q' where a whole number belongs"), std::string::npos) << out;
    EXPECT_EQ(vmin, 100.0);
}

TEST(ViewFileReader, RowsOfThreeLabelWords)
{
    // "%20s %5s %5s": a label of three words before the node numbers; a row
    // refused names all three.
    ktest::TempDir dir;
    // The bad row sits between two good ones, so the third row shows whether the reader is still
    // in step after a refusal.
    dir.write("shview.dat",
              "angle phi x                3     4     1.000000e-01   2.000000e-01\n"
              "angle phi y                5     6     nan   2.000000e-01\n"
              "angle phi y                7     8     3.000000e-01   4.000000e-01\n");
    ktest::ScopedChdir cd(dir.path());
    auto tf = TextFile::open("shview.dat");
    ASSERT_NE(tf, nullptr);
    ViewFileReader r(*tf);
    int n[3][2] = {};
    // The 9s occur nowhere in the file's value columns, so a bound that was kept can be
    // recognised.
    double v[3][2] = {{9, 9}, {9, 9}, {9, 9}};
    const std::string out = ktest::capture_stdout([&] {
        for (int k = 0; k < 3; ++k) r.row(n[k][0], n[k][1], v[k][0], v[k][1], 3);
    });
    EXPECT_EQ(n[0][0], 3);
    EXPECT_EQ(n[0][1], 4);
    EXPECT_EQ(v[0][0], 0.1);
    EXPECT_EQ(v[0][1], 0.2);
    EXPECT_EQ(v[1][0], 9);
    EXPECT_EQ(n[2][1], 8);
    EXPECT_EQ(v[2][1], 0.4);
    // A refused value does not end the reading: ok() stays true. It turns false when a word stands
    // where a number belongs, as at the end of the next test.
    EXPECT_TRUE(r.ok());
    // The whole message can be compared because the file was opened by its bare name; tests that
    // open it by its path search for a part instead.
    EXPECT_EQ(out, "shview.dat: line 2: angle phi y refused (not a finite number); the previous values are kept\n");
}

TEST(ViewFileReader, RefusedThreeWordRowKeepsStep)
{
    const std::string text =
        "angle phi x              2     5    -1.000000e-03   3.000000e-03\n"
        "angle phi y              1     4    inf   3.000000e-03\n"
        "moment xx                0         0     7.000000e+00   8.000000e+00\n";
    ktest::TempDir dir;
    dir.write("plview.dat", text);
    auto tf = TextFile::open(dir.file("plview.dat"));
    ASSERT_NE(tf, nullptr);
    ViewFileReader r(*tf);
    int nmin = -1, nmax = -1;
    double vmin = 0, vmax = 0;
    std::string out = ktest::capture_stdout([&] { EXPECT_EQ(r.row(nmin, nmax, vmin, vmax, 3), 2); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(nmin, 2);
    EXPECT_EQ(nmax, 5);
    EXPECT_EQ(vmin, -1e-3);
    EXPECT_EQ(vmax, 3e-3);
    // A refused row names its three words; the next row is read in step.
    out = ktest::capture_stdout([&] { EXPECT_EQ(r.row(nmin, nmax, vmin, vmax, 3), 0); });
    EXPECT_NE(out.find("line 2: angle phi y refused (not a finite number)"), std::string::npos) << out;
    EXPECT_EQ(vmin, -1e-3);
    // Without a count, row() expects two label words, here "moment xx".
    EXPECT_EQ(r.row(nmin, nmax, vmin, vmax), 2);
    EXPECT_EQ(vmax, 8.0);

    // Read with two words, the third is where a number belongs.
    auto again = TextFile::open(dir.file("plview.dat"));
    ViewFileReader two(*again);
    out = ktest::capture_stdout([&] { EXPECT_EQ(two.row(nmin, nmax, vmin, vmax), 0); });
    EXPECT_NE(out.find("line 1: 'x"), std::string::npos) << out;
    EXPECT_FALSE(two.ok());
}

}   // namespace
