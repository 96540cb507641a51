// The control panel mouse: the hit test, the actions of every row and
// column, the stepping counters, the mesh rows and their highlights without
// one of the files, the quantity bands, the amplification and the read-outs.
#include <cstring>
#include <vector>

#include "tests/solid/ui_fixture.h"

using namespace ui_test;

namespace {

// The tests send input through two helpers: event makes one mouse event at a row and column, with
// the button as an optional third argument, and click makes a press followed by a release. The
// difference matters because the panel acts on both halves of a click, so a click steps a value
// twice.
class PanelMouseTest : public UiTest {};

TEST_F(PanelMouseTest, HitTestAtTheNominalLayout)
{
    struct Case {
        int y, row;
    };
    // Row r starts at 15 * r + 10 and ends before the start of row r + 1. Row 12 therefore covers
    // 190 to 204, and 189 still belongs to row 11. Row 44 is the last, so 685 and beyond give -1,
    // as does anything above 10.
    const Case rows[] = {
        {-100, -1}, {9, -1},   {10, 0},   {24, 0},   {25, 1},   {190, 12},
        {189, 11},  {669, 43}, {670, 44}, {684, 44}, {685, -1}, {5000, -1},
    };
    for (const Case& c : rows) EXPECT_EQ(viewer::panel_row(brick::brick_viewer(), c.y), c.row) << "y " << c.y;
    struct Column {
        int x, column;
    };
    // The first column has no left bound, so -3 still counts as column 0. The right bounds are
    // exclusive: 50 is already column 1, and 110 is outside both.
    const Column columns[] = {{-3, 0}, {0, 0}, {49, 0}, {50, 1}, {109, 1}, {110, -1}, {349, -1}};
    for (const Column& c : columns) EXPECT_EQ(viewer::panel_column(c.x), c.column) << "x " << c.x;
}

TEST_F(PanelMouseTest, HitTestAtHalfScale)
{
    // The bounds ControlReshape gives a 175 by 700 panel.
    for (int i = 0; i < 47; ++i) ControlDiv_y[i] = static_cast<int>(0.5 * 15 * i - 5);
    // Half of the nominal column bounds 50 and 110.
    textDiv_xa = 25;
    textDiv_xb = 55;
    // Row r: [ControlDiv_y[r + 1], ControlDiv_y[r + 2]); 2, 10, 17, 25, ...
    struct Case {
        int y, row;
    };
    // The conversion to int cuts 2.5 to 2 and 17.5 to 17, so row heights alternate: row 0 has the
    // 8 pixels 2 to 9, row 1 the 7 pixels 10 to 16. The hit test must read the stored bounds;
    // dividing by one fixed row height would miss some edges.
    const Case rows[] = {{1, -1},
                         {2, 0},
                         {9, 0},
                         {10, 1},
                         {16, 1},
                         {17, 2},
                         {ControlDiv_y[13], 12},
                         {ControlDiv_y[13] - 1, 11},
                         {ControlDiv_y[46] - 1, 44},
                         {ControlDiv_y[46], -1}};
    // The last bound, ControlDiv_y[46], closes row 44, so the pixel on it is already outside.
    for (const Case& c : rows) EXPECT_EQ(viewer::panel_row(brick::brick_viewer(), c.y), c.row) << "y " << c.y;
    EXPECT_EQ(viewer::panel_column(24), 0);
    EXPECT_EQ(viewer::panel_column(25), 1);
    EXPECT_EQ(viewer::panel_column(54), 1);
    EXPECT_EQ(viewer::panel_column(55), -1);
}

TEST_F(PanelMouseTest, ABandEdgeBelongsToTheRowBelowInBothColumns)
{
    // Both columns are tried because the column decides the sign of the 5 degree step, while the
    // row edge must be the same for both.
    for (int c = 0; c < 2; ++c) {
        viewer_state_reset();
        // ControlDimInit sets up the layout that the hit test reads, so it comes after the reset
        // and before the first mouse event. The other loops that reset the state keep the same
        // order.
        ControlDimInit();
        // ControlDiv_y[13] = 190 is the top of row 12 (Angle y), not part of row 11.
        brControlMouse(0, 0, column_x(c), ControlDiv_y[13]);
        EXPECT_EQ(xAngle, 0.0);
        EXPECT_EQ(yAngle, c == 0 ? -5.0 : 5.0);
        brControlMouse(0, 0, column_x(c), ControlDiv_y[13] - 1);
        EXPECT_EQ(xAngle, c == 0 ? -5.0 : 5.0);
    }
}

TEST_F(PanelMouseTest, OptionRows)
{
    // The three vectors run in parallel: before[i] is stored through flags[i], and after[i] is
    // expected there once the event is done.
    struct Case {
        int row, column;
        std::vector<int*> flags;
        std::vector<int> before, after;
    };
    // The rows are not plain switches. Row 2 trades solid for outline drawing and its second
    // column also drops the node pick; switching on row 6 clears the element pick and row 7 the
    // material pick.
    const std::vector<Case> cases = {
        {2, 0, {&Solid_flag}, {0}, {1}},
        {2,
         1,
         {&Solid_flag, &Outline_flag, &Node_flag, &Element_flag, &Material_flag},
         {1, 0, 1, 0, 0},
         {0, 1, 0, 0, 0}},
        {6, 0, {&AppliedDisp_flag, &Element_flag}, {0, 1}, {1, 0}},
        {6, 1, {&AppliedDisp_flag}, {1}, {0}},
        {7, 0, {&AppliedForce_flag, &Material_flag}, {0, 1}, {1, 0}},
        {7, 1, {&AppliedForce_flag}, {1}, {0}},
        {8, 0, {&Axes_flag}, {0}, {1}},
        {8, 1, {&Axes_flag}, {1}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        viewer_state_reset();
        ControlDimInit();
        color_choice = 5;   // a code that leaves the pick flags alone in the refresh
        for (std::size_t i = 0; i < c.flags.size(); ++i) *c.flags[i] = c.before[i];
        event(c.row, c.column);
        for (std::size_t i = 0; i < c.flags.size(); ++i) EXPECT_EQ(*c.flags[i], c.after[i]) << "flag " << i;
    }
}

TEST_F(PanelMouseTest, RotateAndMoveRows)
{
    // Three different step sizes, so that a row using the step of another axis gives a wrong sum.
    step_sizex = 0.5;
    step_sizey = 0.25;
    step_sizez = 2.0;
    struct Case {
        int row, column;
        double* value;
        double change;
    };
    const Case cases[] = {
        {11, 0, &xAngle, -5},     {11, 1, &xAngle, 5},     {12, 0, &yAngle, -5},       {12, 1, &yAngle, 5},
        {13, 0, &zAngle, -5},     {13, 1, &zAngle, 5},     {16, 0, &left_right, -0.5}, {16, 1, &left_right, 0.5},
        {17, 0, &up_down, -0.25}, {17, 1, &up_down, 0.25}, {18, 0, &in_out, -2},       {18, 1, &in_out, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        // Values carry over between cases, so the change is measured from the current value. The
        // second column then undoes the first: xAngle goes to -10 and back to 0.
        const double before = *c.value;
        click(c.row, c.column);   // press and release: two steps
        EXPECT_DOUBLE_EQ(*c.value, before + 2 * c.change);
    }
    // Each pair of cases has cancelled out, so the read-outs must show zero again and not the last
    // intermediate value.
    EXPECT_STREQ(RotateData[0], "    0.00 ");
    EXPECT_STREQ(MoveData[2], "    0.00 ");
    click(11, 1);
    EXPECT_STREQ(RotateData[0], "   10.00 ");
    // Two steps of -0.5 make -1.00. The amplification read-out checked below has its own text and
    // must not change with moves.
    click(16, 0);
    EXPECT_STREQ(MoveData[0], "   -1.00 ");
    EXPECT_STREQ(AmplifyData, " 1.000e+00 ");
}

TEST_F(PanelMouseTest, ResetRows)
{
    xAngle = 10, yAngle = 20, zAngle = 30;
    event(14, 1);   // no action in the second column
    EXPECT_EQ(xAngle, 10.0);
    event(14, 0);
    EXPECT_EQ(xAngle + yAngle + zAngle, 0.0);

    // The current values are all 9 and the stored start values nearly all differ, so a reset that
    // copies from the wrong variable shows up. Unlike the angles, which go back to 0, these return
    // to the stored values.
    left_right = up_down = in_out = 9;
    left_right0 = 1, up_down0 = 2, in_out0 = 3;
    ortho_left = ortho_right = ortho_top = ortho_bottom = 9;
    ortho_left0 = -4, ortho_right0 = 4, ortho_top0 = 5, ortho_bottom0 = -5;
    event(19, 1);
    EXPECT_EQ(left_right, 9.0);
    event(19, 0);
    EXPECT_EQ(left_right, 1.0);
    EXPECT_EQ(up_down, 2.0);
    EXPECT_EQ(in_out, 3.0);
    EXPECT_EQ(ortho_left, -4.0);
    EXPECT_EQ(ortho_right, 4.0);
    EXPECT_EQ(ortho_top, 5.0);
    EXPECT_EQ(ortho_bottom, -5.0);
}

TEST_F(PanelMouseTest, RowsWithoutActionAndOtherButtonsChangeNothing)
{
    struct Where {
        int row, column, button;
    };
    // Four groups: rows with no action at all, row 23 whose second column does nothing, points
    // right of both columns, and buttons other than 0 on rows that do react to button 0.
    const Where where[] = {{0, 0, 0},  {1, 1, 0},  {9, 0, 0},  {10, 1, 0}, {15, 0, 0}, {20, 0, 0},
                           {21, 1, 0}, {22, 0, 0}, {27, 0, 0}, {28, 0, 0}, {28, 1, 0}, {23, 1, 0},
                           {2, 2, 0},  {30, 2, 0}, {2, 0, 1},  {30, 0, 1}, {2, 0, 2},  {11, 1, 3}};
    for (const Where& w : where) {
        SCOPED_TRACE("row " + std::to_string(w.row) + " column " + std::to_string(w.column) + " button " +
                     std::to_string(w.button));
        viewer_state_reset();
        ControlDimInit();
        Solid_flag = 0;
        // Code 4 is the quantity that the second column of row 32 chooses, which is why the
        // refresh must give the title "strain XY" and highlight row 32.
        color_choice = 4;
        event(w.row, w.column, w.button);
        EXPECT_EQ(Solid_flag, 0);
        EXPECT_EQ(color_choice, 4);
        EXPECT_EQ(xAngle, 0.0);
        // Row 23 would clear this flag if its second column acted like its first.
        EXPECT_EQ(After_flag, 1);
        // The panel is still brought up to date.
        EXPECT_STREQ(BoxText, "strain XY");
        EXPECT_EQ(Color_flag[32], 1);
    }
}

// ---- Node, element and material rows ----

TEST_F(PanelMouseTest, HalfStepCountersMoveTheChoiceEveryOtherEvent)
{
    // Four nodes, so stepping back from the first one wraps to index 3.
    HandModel model(4, 1, 1);
    struct Case {
        const char* what;
        std::vector<int> columns;   // 0 Next, 1 Last
        std::vector<int> choices;   // after each event
        std::vector<double> f;   // node_choicef after each event
    };
    // The counter runs 0.5, 1, 0 and repeats, and a step is taken when it reaches 1. Next
    // therefore moves at events 2, 5 and 8. Last from -1 shows 3 at once, because a negative
    // choice is wrapped even on an event that takes no step; event 2 then gives 2. In the mixed
    // case the Next event supplies the first half and the Last event completes the step, so the
    // choice goes down from -1 and wraps to 3.
    const std::vector<Case> cases = {
        {"Next from -1", {0, 0, 0, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 1, 1, 1, 2}, {0.5, 1, 0, 0.5, 1, 0, 0.5, 1}},
        {"Last from -1", {1, 1, 1, 1, 1}, {3, 2, 2, 2, 1}, {0.5, 1, 0, 0.5, 1}},
        {"the columns share one counter", {0, 1, 0, 1}, {-1, 3, 3, 3}, {0.5, 1, 0, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter outlives an event, so both it and the choice must be put back or a case
        // would start in mid-cycle.
        node_choice = -1;
        node_choicef = 0.0;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            event(3, c.columns[i]);
            EXPECT_EQ(node_choice, c.choices[i]) << "event " << i + 1;
            EXPECT_EQ(node_choicef, c.f[i]) << "event " << i + 1;
        }
    }
}

TEST_F(PanelMouseTest, SteppingWrapsAroundTheModel)
{
    struct Case {
        int row;
        int* choice;
        int* count;
        double* f;
    };
    const Case cases[] = {
        {3, &node_choice, &numnp, &node_choicef},
        {4, &ele_choice, &numel, &ele_choicef},
        {5, &matl_choice, &nmat, &matl_choicef},
    };
    HandModel model(3, 3, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        *c.choice = 2;
        *c.f = 0.5;   // the next event moves
        // The counter goes from 0.5 to 1, so this event moves: 2 + 1 equals the count of 3 and
        // wraps to 0.
        event(c.row, 0);
        EXPECT_EQ(*c.choice, 0);
        *c.f = 0.5;
        // Backwards from 0 gives -1, which wraps to the last index, 2.
        event(c.row, 1);
        EXPECT_EQ(*c.choice, 2);
    }
}

TEST_F(PanelMouseTest, SteppingPicksItsKind)
{
    struct Case {
        int row, code;
        int* flag;
        int solid;
        const char* title;
    };
    const Case cases[] = {
        {3, 31, &Node_flag, 0, "Node"},
        {4, 32, &Element_flag, 1, "Element"},
        {5, 30, &Material_flag, 1, "Material"},
    };
    for (const Case& c : cases)
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(column));
            viewer_state_reset();
            ControlDimInit();
            Solid_flag = 0;
            AppliedDisp_flag = AppliedForce_flag = 1;
            // With all three picks on at the start, the sum of 1 checked below proves that the
            // event cleared the other two and did not merely set its own.
            Node_flag = Element_flag = Material_flag = 1;
            // A single event is enough to switch the kind of pick, even when the half-step counter
            // has not yet moved the choice.
            event(c.row, column);
            EXPECT_EQ(color_choice, c.code);
            EXPECT_EQ(Node_flag + Element_flag + Material_flag, 1);
            EXPECT_EQ(*c.flag, 1);
            EXPECT_EQ(AppliedDisp_flag + AppliedForce_flag, 0);
            EXPECT_EQ(Solid_flag, c.solid);
            EXPECT_STREQ(BoxText, c.title);
            // Color_flag is indexed by panel row, so the highlight is looked up with the row that
            // was clicked.
            EXPECT_EQ(Color_flag[c.row], 1);
            EXPECT_EQ(input_color_flag, 0);
        }
}

// ---- Before, After, Both ----

TEST_F(PanelMouseTest, MeshRowsAndTheirHighlightsWithAndWithoutFiles)
{
    // Expected flags and expected highlights are kept apart because they can differ: after, before
    // and both say what is drawn, hl23 to hl25 which of the three rows are lit.
    struct Case {
        const char* what;
        int post, input;
        std::vector<int> rows;   // events in the first column
        int after, before, both;
        int hl23, hl24, hl25;
    };
    // A highlight follows the request, while the drawn meshes also depend on the files. Without a
    // post file, After lights row 24 although After_flag ends at 0. A pick while Both is on asks
    // for the undeformed mesh: row 23 lights in either case, but Before_flag stays 1 only if there
    // is a data file. A quantity asks for the deformed mesh when a post file exists and otherwise
    // leaves the meshes alone.
    const std::vector<Case> cases = {
        {"both files: Before", 1, 1, {23}, 0, 1, 0, 1, 0, 0},
        {"both files: After", 1, 1, {23, 24}, 1, 0, 0, 0, 1, 0},
        {"both files: Both", 1, 1, {25}, 1, 1, 1, 1, 1, 1},
        {"no post file: After shows nothing but is highlighted", 0, 1, {24}, 0, 0, 0, 0, 1, 0},
        {"no post file: Both shows the undeformed mesh", 0, 1, {25}, 0, 1, 1, 1, 1, 1},
        {"no data file: Before shows nothing but is highlighted", 1, 0, {23}, 0, 0, 0, 1, 0, 0},
        {"no data file: Both shows the deformed mesh", 1, 0, {25}, 1, 0, 1, 1, 1, 1},
        {"a pick while Both is on: the undeformed mesh", 1, 1, {25, 4}, 0, 1, 0, 1, 0, 0},
        {"a pick while Both is on, no data file: nothing", 1, 0, {25, 4}, 0, 0, 0, 1, 0, 0},
        {"a quantity with a post file: the deformed mesh", 1, 1, {25, 29}, 1, 0, 0, 0, 1, 0},
        {"a quantity without one keeps the meshes", 0, 1, {23, 29}, 0, 1, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer_state_reset();
        ControlDimInit();
        post_flag = c.post;
        input_flag = c.input;
        // Start with one mesh shown, deformed if there is a post file and undeformed if not, so
        // that a case cannot pass just because both flags began at 0.
        After_flag = c.post;
        Before_flag = c.post ? 0 : 1;
        HandModel model(8, 2, 1);
        // The events run in sequence on the same state; in {25, 4} the pick has to undo what Both
        // set.
        for (int r : c.rows) event(r, 0);
        EXPECT_EQ(After_flag, c.after);
        EXPECT_EQ(Before_flag, c.before);
        EXPECT_EQ(Both_flag, c.both);
        EXPECT_EQ(Color_flag[23], c.hl23);
        EXPECT_EQ(Color_flag[24], c.hl24);
        EXPECT_EQ(Color_flag[25], c.hl25);
    }
}

TEST_F(PanelMouseTest, HighlightsMirrorTheOptionFlags)
{
    struct Mirror {
        int row;
        int* flag;
    };
    const Mirror mirrors[] = {{2, &Solid_flag},   {6, &AppliedDisp_flag}, {7, &AppliedForce_flag}, {8, &Axes_flag},
                              {23, &Before_flag}, {24, &After_flag},      {25, &Both_flag}};
    // A quantity code, so no pick is active while the option flags are compared.
    color_choice = 19;
    for (int value = 0; value < 2; ++value) {
        for (const Mirror& m : mirrors) *m.flag = value;
        // Row 0 has no action, so the event does nothing but refresh the panel and copy the flags
        // into the highlights.
        event(0, 0);
        for (const Mirror& m : mirrors) EXPECT_EQ(Color_flag[m.row], value) << "row " << m.row;
    }
    // Keys change the flags; the highlights follow only at the next panel event.
    brMeshKeys('x', 0, 0);
    // The loop ended with the flags at 1, so the key switches the axes off while row 8 stays lit
    // from the last refresh.
    EXPECT_EQ(Axes_flag, 0);
    EXPECT_EQ(Color_flag[8], 1);
    event(0, 0);
    EXPECT_EQ(Color_flag[8], 0);
}

// ---- Quantities ----

TEST_F(PanelMouseTest, QuantityBands)
{
    struct Case {
        int row;
        int first, second;   // codes chosen in each column; 0: none
    };
    // Down to row 40 the first column's code is the second's plus 9, as in 10 and 1 on row 29.
    // From row 41 on, both columns choose the same code. Some bands span several rows, such as 35
    // to 37 for code 16 or 7. Row 60 is past the last panel row, 44, and still gives 21: the
    // lowest band is open downwards.
    const Case cases[] = {
        {28, 0, 0},   {29, 10, 1},  {30, 11, 2},  {31, 12, 3},  {32, 13, 4},  {33, 14, 5}, {34, 15, 6},
        {35, 16, 7},  {36, 16, 7},  {37, 16, 7},  {38, 17, 8},  {39, 18, 9},  {40, 18, 9}, {41, 19, 19},
        {42, 19, 19}, {43, 20, 20}, {44, 21, 21}, {45, 21, 21}, {60, 21, 21},
    };
    for (const Case& c : cases)
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(column));
            viewer_state_reset();
            ControlDimInit();
            // Starts as a node pick with Both on, so that a chosen quantity has something to clear
            // and an event without a choice can be seen to keep 31.
            color_choice = 31;
            Solid_flag = 0;
            Node_flag = 1;
            Both_flag = 1;
            event(c.row, column);
            const int want = column == 0 ? c.first : c.second;
            EXPECT_EQ(color_choice, want == 0 ? 31 : want);
            // For row 28 only the unchanged code is checked; the flags below are a consequence of
            // choosing a quantity.
            if (want != 0) {
                EXPECT_EQ(Solid_flag, 1);
                EXPECT_EQ(Node_flag, 0);
                EXPECT_EQ(Both_flag, 0);
            }
        }
}

TEST_F(PanelMouseTest, QuantityBandsIncludeTheirTopBound)
{
    // y = ControlDiv_y[36] is the top of row 35: principal I, not YZ.
    brControlMouse(0, 0, column_x(0), ControlDiv_y[36]);
    // No reset is needed between the clicks, since each one overwrites the code: the edge pixel
    // gives 16 and the pixel above it 15.
    EXPECT_EQ(color_choice, 16);
    brControlMouse(0, 0, column_x(0), ControlDiv_y[36] - 1);
    EXPECT_EQ(color_choice, 15);
    // The top of row 29 already chooses; one pixel above is row 28.
    color_choice = 31;
    // The code is put back to 31 first, because a pixel that chooses nothing can be recognised
    // only by the old code surviving.
    brControlMouse(0, 0, column_x(1), ControlDiv_y[30] - 1);
    EXPECT_EQ(color_choice, 31);
    brControlMouse(0, 0, column_x(1), ControlDiv_y[30]);
    EXPECT_EQ(color_choice, 1);
}

// ---- Amplify ----

TEST_F(PanelMouseTest, AmplifyPressAndReleaseEachStep)
{
    // The counting viewer records the calls for new normals, so their number can be checked along
    // with the factor.
    const viewer::Viewer v = counting_viewer();
    struct Case {
        int column;
        double step0, start;
        std::vector<double> factors;   // after each event
    };
    // Above 1 the step is amplify_step0, below 1 it is 0.1, and at exactly 1 the direction
    // decides. Going down from 1.5 gives 1.25, 1.0 and then 0.9; going up from 0.8 gives 0.9, 1.0
    // and then 1.25. Going down from 0.3 stops at 0 and stays there.
    const std::vector<Case> cases = {
        {0, 0.25, 1.0, {1.25, 1.5}},
        {1, 0.25, 0.3, {0.2, 0.1, 0.0, 0.0}},
        {1, 0.25, 1.5, {1.25, 1.0, 0.9}},
        {0, 0.25, 0.8, {0.9, 1.0, 1.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + " from " + std::to_string(c.start));
        amplify_step0 = c.step0;
        amplify_factor = c.start;
        // Cleared here to show that amplifying brings the deformed mesh back into view.
        After_flag = 0;
        for (std::size_t i = 0; i < c.factors.size(); ++i) {
            // i % 2 alternates between press (0) and release (1); both take a step.
            viewer::control_mouse(v, 0, static_cast<int>(i % 2), column_x(c.column), row_y(26));
            // A tolerance is needed because 0.1 has no exact binary form and the error builds up
            // over the steps.
            EXPECT_NEAR(amplify_factor, c.factors[i], 1e-12) << "event " << i + 1;
            EXPECT_GE(amplify_factor, 0.0);
        }
        EXPECT_EQ(After_flag, 1);
    }
    // 2 + 4 + 3 + 3 events: the normals are recomputed even by the event that leaves the factor at
    // 0.
    EXPECT_EQ(calls.normals, 12);
    EXPECT_EQ(Color_flag[26], 0);   // never highlighted
}

TEST_F(PanelMouseTest, AmplifyMovesTheDeformedMesh)
{
    load_cube();
    amplify_step0 = 0.25;
    // Press and release add 0.25 each, which takes the factor from 1.0 to 1.5.
    click(26, 0);
    EXPECT_DOUBLE_EQ(amplify_factor, 1.5);
    EXPECT_STREQ(AmplifyData, " 1.500e+00 ");
    // The positions are built from the undeformed coordinates and the displacements, not from the
    // previous coord, so repeated steps do not add up.
    for (int i = 0; i < 3 * numnp; ++i) EXPECT_DOUBLE_EQ(coord[i], coord0[i] + 1.5 * U[i]) << i;
    // n is the node that carries the first force. Its vector is placed relative to the moved node,
    // so it has to be recomputed after the coordinates.
    const int n = bc.force[0];
    EXPECT_DOUBLE_EQ(force_vec[0].z, coord[3 * n + 2] - force_vec0[0].z);
}

TEST_F(PanelMouseTest, AmplifyDoesNothingWithoutAPostFile)
{
    load_cube(false);
    // A copy of the values, since coord itself is the array that must be shown not to change.
    std::vector<double> before(coord, coord + 3 * numnp);
    click(26, 0);
    click(26, 1);
    EXPECT_EQ(amplify_factor, 1.0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(std::vector<double>(coord, coord + 3 * numnp), before);
}

TEST_F(PanelMouseTest, AmplifyReportsFailedNormals)
{
    // Makes the counting viewer's normal step report failure.
    calls.result = 0;
    const viewer::Viewer v = counting_viewer();
    const std::string out = ktest::capture_stdout([&] { viewer::control_mouse(v, 0, 0, column_x(0), row_y(26)); });
    EXPECT_EQ(out, " Problems with normal_vectors \n");
    // The step is not taken back on failure: the factor stays at 1.0 + 0.1 and the read-out is
    // still updated.
    EXPECT_NEAR(amplify_factor, 1.1, 1e-12);
    EXPECT_STREQ(AmplifyData, " 1.100e+00 ");
}

// ---- The closing steps ----

TEST_F(PanelMouseTest, TheEventRecomputesTheInputColourRule)
{
    // Without a post file the flag depends on the colour code. The stale 1 set below must fall to
    // 0 for code 10, even on a row without action, and code 1 must raise it again.
    post_flag = 0;
    color_choice = 10;
    input_color_flag = 1;
    event(0, 0);
    EXPECT_EQ(input_color_flag, 0);
    event(29, 1);   // strain XX
    EXPECT_EQ(input_color_flag, 1);
}

TEST_F(PanelMouseTest, ReadOutsAreCutToTheirLines)
{
    xAngle = 1e300;
    up_down = -1e30;
    amplify_factor = -1e300;   // not reachable by steps; still written safely
    event(0, 0);
    // 1e300 in this format takes 305 characters: 301 digits, the point, two decimals and the
    // trailing space. The buffer must hold the whole text so that its first 24 characters can be
    // compared.
    char full[400];
    std::snprintf(full, sizeof full, "%8.2f ", 1e300);
    // 24 characters are kept; longer text loses its tail, including the decimals and the trailing
    // space.
    EXPECT_EQ(std::strlen(RotateData[0]), 24u);
    EXPECT_EQ(std::string(RotateData[0]), std::string(full, 24));
    EXPECT_EQ(std::strlen(MoveData[1]), 24u);
    EXPECT_EQ(std::string(MoveData[1]).substr(0, 4), "-100");
    // Exponent notation keeps even this value to 12 characters, so nothing is cut.
    EXPECT_STREQ(AmplifyData, "-1.000e+300 ");
    // The neighbouring line must be intact, which shows that the long text did not run over into
    // it.
    EXPECT_STREQ(RotateData[1], "    0.00 ");
}

}   // namespace
