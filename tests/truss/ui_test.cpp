// The truss viewer's keys, pop-up menu and control panel, on the state they
// change (no window): five colour keys that leave Solid_flag alone, no
// faces, outlines or lit mode, the 35 panel lines with line 2 empty, the
// selection by lower bounds, the shared pixel rows and the boxes.
#include <cstring>
#include <functional>
#include <string>

#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "common_gr/common_gr.h"
#include "tests/support/family_checks.h"
#include "tests/truss/truss_fixture.h"
#include "tests/support/panel_layout.h"

using namespace truss_test;

namespace {

using ktest::answering;
using ktest::column_x;
using ktest::row_y;

// One left-button event; a click is two of them.
void event(int r, int c, int button = 0)
{
    // The state argument is fixed at 0, so a repeated call stands for the second half of a click.
    // Lines that act on every other event therefore need two calls for one step.
    tsControlMouse(button, 0, column_x(c), row_y(r));
}
void key(unsigned char k)
{
    tsMeshKeys(k, 3, 4);
}

// Adds the panel's strings and dimensions to the reset state of TrussTest. No model is read here,
// so a test that needs one calls load_triangle itself.
class TrussUi : public TrussTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp. Without this explicit call the global
        // flags and colours of the previous test would carry over into the next one.
        TrussTest::SetUp();
        viewer::control_texts_init(truss_viewer());
        ControlDimInit();
    }
};

TEST(TrussTables, AgainstTheKeysThePanelTheViewFileAndTheReadme)
{
    ktest::check_family_tables(truss_viewer());
}

TEST_F(TrussUi, ColourKeysChooseTheirCodeAndLeaveTheFacesAlone)
{
    load_triangle();
    // Code 1 is strain XX, 10 is stress XX, and 19, 20 and 21 are the displacements in X, Y and Z,
    // as the captions in AChoiceLightsItsCell show.
    const struct {
        unsigned char key;
        int code;
    } keys[] = {{'1', 1}, {'!', 10}, {'0', 19}, {'-', 20}, {'=', 21}};
    for (const auto& k : keys) {
        SCOPED_TRACE(std::string("key ") + static_cast<char>(k.key));
        // Cleared again for each key, so a key that turned the faces on would be caught at its own
        // trace and not hidden by an earlier one.
        Solid_flag = 0;
        key(k.key);
        EXPECT_EQ(color_choice, k.code);
        EXPECT_EQ(Solid_flag, 0);
    }
}

TEST_F(TrussUi, KeysBoundToNothingStillRunTheFixUp)
{
    load_triangle();
    for (unsigned char k : {'2', '9', '@', '#', '(', '[', ']', '\\', 'j', 'r', 'w'}) {
        SCOPED_TRACE(std::string("key ") + static_cast<char>(k));
        color_choice = 10;
        Solid_flag = 0;
        Outline_flag = 0;
        Render_flag = 0;
        // Starts at 0 so that the 1 expected below can only come from the fix-up that the key
        // runs. Code 10 and the loaded post file are the two conditions it needs.
        input_color_flag = 0;
        key(k);
        EXPECT_EQ(color_choice, 10);
        EXPECT_EQ(Solid_flag, 0);
        EXPECT_EQ(Outline_flag, 0);
        EXPECT_EQ(Render_flag, 0);
        EXPECT_EQ(input_color_flag, 1);   // a post file and a code up to 29
    }
}

TEST_F(TrussUi, JumpsFromKeysAndMenuLeaveTheFacesAlone)
{
    load_triangle();
    // The choice and the flag are held as pointers because each row checks a different global: the
    // element, the material or the node.
    struct Case {
        std::function<void()> act;
        const char* answer;
        int code;
        int* choice;
        int expected;
        int* flag;
        bool fix_up;
    };
    const Case cases[] = {
        {[] { key('e'); }, "2\n", 32, &ele_choice, 2, &Element_flag, true},
        {[] { key('m'); }, "1\n", 30, &matl_choice, 0, &Material_flag, true},   // above the last: 0
        {[] { key('n'); }, "1 and the rest\n", 31, &node_choice, 1, &Node_flag, true},
        {[] { tsMenuSelect(2); }, "1\n", 32, &ele_choice, 1, &Element_flag, false},
        {[] { tsMenuSelect(3); }, "0\n", 30, &matl_choice, 0, &Material_flag, false},
        {[] { tsMenuSelect(1); }, "-4\n", 31, &node_choice, -1, &Node_flag, false},   // negative: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Solid_flag = 0;
        // Both start at 1 so that the zero sum below proves the jump cleared them.
        AppliedDisp_flag = AppliedForce_flag = 1;
        // With -1 in place, the answer -4 has a visible outcome: the choice must still be -1, so
        // neither storing -4 nor clamping it to 0 would pass.
        node_choice = -1;
        input_color_flag = 1;
        const std::string out = answering(c.answer, c.act);
        EXPECT_EQ(color_choice, c.code);
        EXPECT_EQ(*c.choice, c.expected);
        EXPECT_EQ(*c.flag, 1);
        // Together with the check before it, a sum of 1 means that the other two pick flags are
        // off, so a jump leaves just one kind of pick active.
        EXPECT_EQ(Node_flag + Element_flag + Material_flag, 1);
        EXPECT_EQ(Solid_flag, 0);
        EXPECT_EQ(AppliedDisp_flag + AppliedForce_flag, 0);
        EXPECT_EQ(input_color_flag, 0);   // the fix-up gives 0 for codes above 29 too
        EXPECT_NE(out.find("\n What is the desired "), std::string::npos);
    }
}

TEST_F(TrussUi, AmplificationMovesTheNodesAndTheArrows)
{
    load_triangle();
    // An ASSERT, because the numbers below are built on this step: the factor starts at 1 and one
    // '.' adds 37.5, giving 38.5.
    ASSERT_DOUBLE_EQ(amplify_step0, 37.5);
    key('.');
    EXPECT_DOUBLE_EQ(amplify_factor, 38.5);
    // Node 1 has Ux 0.002, so x becomes 4.077. Node 2 has Uy -0.004, so y becomes 2.846, and the
    // arrow's tail must follow it to 3.746.
    EXPECT_DOUBLE_EQ(coord[3 * 1], 4.0 + 38.5 * 0.002);
    EXPECT_DOUBLE_EQ(coord[3 * 2 + 1], 3.0 - 38.5 * 0.004);
    EXPECT_NEAR(force_vec[0].y, coord[3 * 2 + 1] + 0.9, 1e-12);
    // Down to 0 in steps of 37.5, then of 0.1; at 0 the model is the undeformed one.
    for (int i = 0; i < 20; ++i) key(',');
    // The first press takes 38.5 to 1 and about ten more of 0.1 reach 0. The presses left over
    // check that the factor stops there, with no negative value and no rounding residue.
    EXPECT_DOUBLE_EQ(amplify_factor, 0.0);
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(coord[i], coord0[i]) << i;
    EXPECT_NEAR(force_vec[0].y, 3.9, 1e-12);
    EXPECT_NEAR(force_vec[0].x, 2.0, 1e-12);
    // The panel's Amplify line: one event up from 0 gives 0.1.
    event(26, 0);
    EXPECT_NEAR(amplify_factor, 0.1, 1e-12);
    // Node 1 moves by 0.1 * 0.002 from its undeformed x of 4, so the panel line moves the
    // coordinates as the key does.
    EXPECT_NEAR(coord[3 * 1], 4.0002, 1e-12);
    EXPECT_STREQ(AmplifyData, " 1.000e-01 ");
}

TEST_F(TrussUi, WithoutAPostFileThereIsNothingToAmplify)
{
    load_triangle(false);
    key('.');
    event(26, 0);
    // The factor keeps its starting value of 1 after both the key and the panel line, so neither
    // route bypasses the test for a post file.
    EXPECT_DOUBLE_EQ(amplify_factor, 1.0);
    EXPECT_EQ(After_flag, 0);
}

TEST_F(TrussUi, KeyHReadsTheViewFileBackAndBandsAgain)
{
    load_triangle();
    std::string view = ktest::read_file(dir.file("tsview.dat"));
    // This text must match the written file to the character. If it does not, find returns npos
    // and replace throws std::out_of_range, so a change to the row's format has to be made here
    // too.
    const std::string row = "stress xx                1  0     0  0   -4.150000e+01   2.500000e+01";
    view.replace(view.find(row), row.size(), "stress xx                1  0     0  0    3.000000e+01   4.000000e+01");
    dir.write("tsview.dat", view);
    // The re-read opens tsview.dat by its bare name, so the working directory must be the one that
    // holds the edited file, for the key and for the menu entry below.
    ktest::ScopedChdir cd(dir.path());
    ktest::capture_stdout([] { key('h'); });
    EXPECT_DOUBLE_EQ(min_stress, 30.0);
    EXPECT_EQ(stress_color[0], 0);   // 25 now lies below the scale
    const std::string edited = "stress xx                1  0     0  0    3.000000e+01   4.000000e+01";
    view.replace(view.find(edited), edited.size(),
                 "stress xx                1  0     0  0   -5.000000e+01   4.000000e+01");
    dir.write("tsview.dat", view);
    ktest::capture_stdout([] { tsMenuSelect(4); });
    EXPECT_DOUBLE_EQ(min_stress, -50.0);
    EXPECT_EQ(stress_color[0], 6);   // -50 .. 40 in steps of 11.25: 25 lies above 17.5
}

// ---- The panel ----

TEST_F(TrussUi, ThirtyFiveLinesLineTwoEmpty)
{
    EXPECT_EQ(truss_viewer().rows.size(), 35u);
    EXPECT_STREQ(ControlText[4], "");
    EXPECT_STREQ(ControlText[5], "");
    const char* const cells[][2] = {{" stress/", "strain "}, {" XX", "    XX      "}, {"", "               "},
                                    {"", " displacement  "}, {" X  ", "           "}, {" Y  ", "           "},
                                    {" Z  ", "           "}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(ControlText[2 * (28 + i)], cells[i][0]) << 28 + i;
        EXPECT_STREQ(ControlText[2 * (28 + i) + 1], cells[i][1]) << 28 + i;
    }
    EXPECT_STREQ(ControlText[2 * 26 + 1], "   -     Amplify");
}

TEST_F(TrussUi, LineTwoDoesNothingButTheStringsAreRebuilt)
{
    load_triangle();
    // Code 20 is disp Y. The caption checked below shows that the event ran through the handler
    // and rebuilt the strings, although the line itself changed no flag.
    color_choice = 20;
    Solid_flag = 0;
    Outline_flag = 0;
    Node_flag = 1;
    for (int c = 0; c < 2; ++c) {
        event(2, c);
        EXPECT_EQ(Solid_flag, 0);
        EXPECT_EQ(Outline_flag, 0);
        EXPECT_EQ(Node_flag, 1);
        EXPECT_EQ(Color_flag[2], 0);
        EXPECT_STREQ(BoxText, "disp Y");
        EXPECT_EQ(color_choice, 20);
    }
}

TEST_F(TrussUi, TheQuantityLinesSelectByLowerBounds)
{
    load_triangle();
    struct Case {
        int line, column, code;
    };
    const Case cases[] = {
        {28, 0, 7},  {28, 1, 7},  {29, 0, 10}, {29, 1, 1},  {30, 0, 10}, {30, 1, 1},  {31, 0, 19}, {31, 1, 19},
        {32, 0, 19}, {32, 1, 19}, {33, 0, 20}, {33, 1, 20}, {34, 0, 21}, {34, 1, 21}, {40, 0, 21}, {45, 1, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " column " + std::to_string(c.column));
        color_choice = 7;   // no truss code: line 28 leaves it
        Solid_flag = 0;
        event(c.line, c.column);
        EXPECT_EQ(color_choice, c.code);
        EXPECT_EQ(Solid_flag, 0);
    }
}

TEST_F(TrussUi, AChoiceLightsItsCell)
{
    load_triangle();
    struct Case {
        int line, column;
        const char* caption;
        int lit_line;
        bool left, right;
        int stress, strain, disp;
    };
    const Case cases[] = {
        {29, 0, "stress XX", 29, true, false, 1, 0, 0}, {30, 1, "strain XX", 29, false, true, 0, 1, 0},
        {33, 1, "disp Y", 33, true, false, 0, 0, 1},   // the blank right cell lights " Y  "
        {31, 0, "disp X", 32, true, false, 0, 0, 1},    {37, 1, "disp Z", 34, true, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        event(c.line, c.column);
        EXPECT_STREQ(BoxText, c.caption);
        // The lit line follows the chosen code and not the line clicked: a click on 30 lights 29,
        // and one on 37 lights 34. The loop also checks that the other quantity lines are dark.
        for (int l = 29; l <= 34; ++l) EXPECT_EQ(Color_flag[l], l == c.lit_line ? 1 : 0) << l;
        bool left = false, right = false;
        viewer::lit_cells(truss_viewer(), c.lit_line, left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(stress_flag, c.stress);
        EXPECT_EQ(strain_flag, c.strain);
        EXPECT_EQ(disp_flag, c.disp);
    }
    // A pick clears the three.
    color_choice = 31;
    // This event makes no choice of its own. It only has the handler derive the flags again from
    // color_choice, here the node code 31.
    event(20, 2, 1);
    EXPECT_EQ(stress_flag + strain_flag + disp_flag, 0);
    EXPECT_EQ(Node_flag, 1);
}

TEST_F(TrussUi, AChoiceShowsTheDeformedModelOnlyWithAPostFile)
{
    load_triangle();
    // All three start at 1, a mix that shows which ones the choice sets: with a post file only
    // After_flag may survive.
    Both_flag = After_flag = Before_flag = 1;
    event(29, 0);
    EXPECT_EQ(Both_flag, 0);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);

    viewer_state_reset();
    // A new name is needed because tri.ots from the first half is still in the directory, and
    // loading tri again would find it.
    dir.write("solo", kTriangleData);
    load(dir, "solo\n");
    ASSERT_EQ(post_flag, 0);
    Both_flag = 1;
    After_flag = 0;
    Before_flag = 1;
    event(29, 0);
    EXPECT_EQ(Both_flag, 0);
    EXPECT_EQ(Before_flag, 1);
}

// The plate's panel, which the truss takes: where two click bands meet, the
// second column's pixel row belongs to both lines; the brick's bands are
// half-open.
TEST_F(TrussUi, SharedPixelRowsActForBothLines)
{
    load_triangle();
    AppliedDisp_flag = AppliedForce_flag = 1;
    tsControlMouse(0, 0, column_x(1), ControlDiv_y[8]);
    EXPECT_EQ(AppliedDisp_flag, 0);
    EXPECT_EQ(AppliedForce_flag, 0);
    // In the first column the row is line 7's alone.
    AppliedDisp_flag = 0;
    tsControlMouse(0, 0, column_x(0), ControlDiv_y[8]);
    EXPECT_EQ(AppliedForce_flag, 1);
    EXPECT_EQ(AppliedDisp_flag, 0);
    // Line 2 does nothing there; line 3 steps back (every other event).
    node_choice = 1;
    Solid_flag = 0;
    Outline_flag = 0;
    tsControlMouse(0, 0, column_x(1), ControlDiv_y[4]);
    tsControlMouse(0, 0, column_x(1), ControlDiv_y[4]);
    EXPECT_EQ(node_choice, 0);
    EXPECT_EQ(color_choice, 31);
    EXPECT_EQ(Solid_flag, 0);
    EXPECT_EQ(Outline_flag, 0);

    // The same rows without the shared rule: the brick's half-open bands.
    viewer::Viewer half_open = truss_viewer();
    // This is a copy of the truss's viewer, so swapping its rows leaves the panel used by
    // tsControlMouse as it was.
    half_open.rows = viewer::standard_rows();
    AppliedDisp_flag = AppliedForce_flag = 1;
    Solid_flag = 1;
    viewer::control_mouse(half_open, 0, 0, column_x(1), ControlDiv_y[8]);
    EXPECT_EQ(AppliedDisp_flag, 1);
    EXPECT_EQ(AppliedForce_flag, 0);
    viewer::control_mouse(half_open, 0, 0, column_x(1), ControlDiv_y[4]);
    EXPECT_EQ(Solid_flag, 1);
    // With it, the brick's line 2 turns the faces off there too.
    half_open.rows = viewer::standard_shared_rows();
    viewer::control_mouse(half_open, 0, 0, column_x(1), ControlDiv_y[4]);
    EXPECT_EQ(Solid_flag, 0);
}

TEST_F(TrussUi, NextAndLastLeaveTheFacesAlone)
{
    load_triangle();
    Solid_flag = 0;
    ele_choice = 0;
    // Only every other event steps, so three events move the choice once, from 0 to 1.
    for (int i = 0; i < 3; ++i) event(4, 0);
    EXPECT_EQ(ele_choice, 1);
    EXPECT_EQ(color_choice, 32);
    EXPECT_EQ(Element_flag, 1);
    EXPECT_EQ(Solid_flag, 0);
    for (int i = 0; i < 3; ++i) event(5, 1);
    EXPECT_EQ(color_choice, 30);
    EXPECT_EQ(matl_choice, 0);   // one material: Last from -1 wraps to it
    EXPECT_EQ(Solid_flag, 0);
}

TEST_F(TrussUi, TheBoxes)
{
    load_triangle();
    struct Case {
        int code;
        int choice;
        const char* rows[18];
    };
    // For a quantity the even rows list the nine band bounds from the maximum down. For stress the
    // step is 66.5 / 8 = 8.3125, so 25 is followed by 16.6875, printed as 1.669e+01. The node box
    // shows the deformed coordinates, 2.001 and 2.996 and not 2 and 3.
    const Case cases[] = {
        {30,
         0,
         {"   0 ", "Emod", " 2.000e+05 ", "Mass", " 7.800e-09 ", "Area", " 1.000e+01 ", "", " ", "", " ", "", " ", "",
          " ", "", " ", ""}},
        {31,
         2,
         {"   2 ", "", "coord x", "", " 2.001e+00 ", "", "coord y", "", " 2.996e+00 ", "", "coord z", "", " 0.000e+00 ",
          "", " ", "", " ", ""}},
        {32,
         1,
         {"   1 ", "", "Material", "", "   0 ", "", "Connect", "", "   1,   2 ", "", " ", "", " ", "", " ", "", " ",
          ""}},
        {19,
         0,
         {" 2.000e-03 ", "", " 1.750e-03 ", "", " 1.500e-03 ", "", " 1.250e-03 ", "", " 1.000e-03 ", "", " 7.500e-04 ",
          "", " 5.000e-04 ", "", " 2.500e-04 ", "", " 0.000e+00 ", ""}},
        {10,
         0,
         {" 2.500e+01 ", "", " 1.669e+01 ", "", " 8.375e+00 ", "", " 6.250e-02 ", "", "-8.250e+00 ", "", "-1.656e+01 ",
          "", "-2.488e+01 ", "", "-3.319e+01 ", "", "-4.150e+01 ", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        node_choice = ele_choice = matl_choice = c.choice;
        event(20, 2, 1);   // any event rebuilds the box
        for (int r = 0; r < 18; ++r) EXPECT_STREQ(BoxData[r], c.rows[r]) << "row " << r;
    }
    // A choice out of range shows only its number.
    color_choice = 32;
    // The bars are numbered 0 to 2, so 3 is the first number out of range. Row 2 still held a
    // stress bound from the last case, so the empty string also shows that old rows are cleared.
    ele_choice = 3;
    event(20, 2, 1);
    EXPECT_STREQ(BoxData[0], "   3 ");
    EXPECT_STREQ(BoxData[2], "");
}

}   // namespace
