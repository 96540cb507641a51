// The quadrilateral's keys, amplification, menu and control panel,
// without a display: the colour keys, the in-plane amplification with the
// arrows that follow it, the panel's selection by lower bounds in its
// lines 28 to 39, the highlights, the info boxes and the legend.
#include <functional>

#include "common_gr/common_gr.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "quad/quad_gr/quad_gr.h"
#include "tests/quad/quad_fixture.h"
#include "tests/support/family_checks.h"
#include "tests/support/panel_layout.h"

using namespace quad_test;

namespace {

using ktest::answering;
using ktest::column_x;
using ktest::row_y;

class QuadUiTest : public QuadTest {
protected:
    void SetUp() override
    {
        QuadTest::SetUp();
        viewer::control_texts_init(quad_viewer());
        ControlDimInit();
    }
    static void event(int column, int y) { qdControlMouse(0, 0, column_x(column), y); }
    static void refresh() { qdControlMouse(1, 0, 300, 300); }   // another button: only the refresh
};

TEST(QuadTables, KeysPanelAndViewFile)
{
    ktest::check_family_tables(quad_viewer());
    EXPECT_EQ(quad_viewer().rows.size(), 40u);
}

TEST_F(QuadUiTest, ColourKeys)
{
    const struct {
        unsigned char key;
        int code;
    } keys[] = {{'1', 1},  {'2', 2},  {'3', 4},  {'4', 7},  {'5', 8},  {'!', 10},
                {'@', 11}, {'#', 13}, {'$', 16}, {'%', 17}, {'0', 19}, {'-', 20}};
    for (const auto& k : keys) {
        Solid_flag = 0;
        qdMeshKeys(k.key, 0, 0);
        EXPECT_EQ(color_choice, k.code) << k.key;
        EXPECT_EQ(Solid_flag, 1);
    }
    // Keys bound to nothing here change nothing, but the closing rule runs.
    color_choice = 19;
    post_flag = 0;
    After_flag = 1;
    for (unsigned char key : {'6', '7', '^', '&', '=', '[', ']'}) {
        input_color_flag = 7;
        Solid_flag = 0;
        qdMeshKeys(key, 0, 0);
        EXPECT_EQ(color_choice, 19) << key;
        EXPECT_EQ(Solid_flag, 0) << key;
        EXPECT_EQ(input_color_flag, 0) << key;
    }
    EXPECT_EQ(After_flag, 0);
}

// Amplification: each node moves by its own displacements times the
// factor, in the plane, and the arrows' tails follow.
TEST_F(QuadUiTest, AmplificationInThePlane)
{
    load_panel(true, true);
    arrow_tails(false);
    ASSERT_NEAR(amplify_step0, 0.1 / 0.0065, 1e-9);
    qdMeshKeys('.', 0, 0);
    const double f = 1.0 + amplify_step0;
    EXPECT_DOUBLE_EQ(amplify_factor, f);
    // Node 5: Ux -0.002, Uy -0.0065.
    EXPECT_DOUBLE_EQ(coord[2 * 5], 2.0 + -0.002 * f);
    EXPECT_DOUBLE_EQ(coord[2 * 5 + 1], 1.0 + -0.0065 * f);
    EXPECT_DOUBLE_EQ(coord0[2 * 5], 2.0);
    EXPECT_DOUBLE_EQ(force_vec[1].x, coord[2 * 5] - force_vec0[1].x);
    EXPECT_DOUBLE_EQ(force_vec[1].y, coord[2 * 5 + 1] - force_vec0[1].y);
    EXPECT_EQ(After_flag, 1);

    // Down to 0 in steps: the undeformed mesh, and its arrows.
    for (int i = 0; i < 30; ++i) qdMeshKeys(',', 0, 0);
    EXPECT_EQ(amplify_factor, 0.0);
    for (int n = 0; n < 2 * numnp; ++n) EXPECT_DOUBLE_EQ(coord[n], coord0[n]) << n;
    EXPECT_DOUBLE_EQ(force_vec[0].x, coord0[2 * 2] - force_vec0[0].x);

    // The panel's Amplify line does the same, once an event.
    event(0, row_y(26));
    EXPECT_NEAR(amplify_factor, 0.1, 1e-15);
    EXPECT_DOUBLE_EQ(coord[2 * 2 + 1], -0.006 * amplify_factor);
    EXPECT_STREQ(AmplifyData, " 1.000e-01 ");
}

TEST_F(QuadUiTest, NoAmplificationWithoutAPostFile)
{
    load_panel(true, false);
    qdMeshKeys('.', 0, 0);
    event(0, row_y(26));
    EXPECT_EQ(amplify_factor, 1.0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(coord, coord0);
}

// Lines 28 and on: every test whose lower bound the click reaches sets its
// code; the title and blank lines select too, and there is no upper bound.
TEST_F(QuadUiTest, SelectionByLowerBounds)
{
    struct Case {
        int column, line, code;
    };
    const Case cases[] = {
        {0, 29, 10}, {0, 30, 11}, {0, 31, 13}, {0, 32, 16}, {0, 33, 16}, {0, 34, 16}, {0, 35, 17}, {0, 36, 17},
        {0, 37, 19}, {0, 38, 19}, {0, 39, 20}, {0, 45, 20}, {1, 29, 1},  {1, 30, 2},  {1, 31, 4},  {1, 32, 7},
        {1, 34, 7},  {1, 35, 8},  {1, 36, 8},  {1, 37, 19}, {1, 38, 19}, {1, 39, 20}, {1, 44, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + " line " + std::to_string(c.line));
        viewer_state_reset();
        ControlDimInit();
        Both_flag = 1;
        Before_flag = 1;
        Solid_flag = 0;
        Node_flag = 1;
        event(c.column, row_y(c.line));
        EXPECT_EQ(color_choice, c.code);
        EXPECT_EQ(After_flag, 1);
        EXPECT_EQ(Before_flag, 0);
        EXPECT_EQ(Both_flag, 0);
        EXPECT_EQ(Solid_flag, 1);
        EXPECT_EQ(Node_flag, 0);
    }
    // Line 28 selects nothing.
    viewer_state_reset();
    ControlDimInit();
    color_choice = 5;
    event(0, row_y(28));
    EXPECT_EQ(color_choice, 5);
}

// Which cell lights for which code; a displacement lights the left cell
// of its line whichever column chose it.
TEST_F(QuadUiTest, QuantityHighlights)
{
    const viewer::Viewer& v = quad_viewer();
    struct Case {
        int code, line;
        bool left, right;
        int stress, strain;
    };
    const Case cases[] = {{10, 29, true, false, 1, 0}, {1, 29, false, true, 0, 1},  {16, 34, true, false, 1, 0},
                          {8, 35, false, true, 0, 1},  {19, 38, true, false, 0, 0}, {20, 39, true, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        refresh();
        EXPECT_EQ(Color_flag[c.line], 1);
        for (int line = 29; line <= 44; ++line) {
            if (line == c.line) continue;
            EXPECT_EQ(Color_flag[line], 0) << line;
        }
        bool left = false, right = false;
        viewer::lit_cells(v, c.line, left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(stress_flag, c.stress);
        EXPECT_EQ(strain_flag, c.strain);
    }
    // From the second column too.
    viewer_state_reset();
    ControlDimInit();
    event(1, row_y(39));
    EXPECT_EQ(color_choice, 20);
    bool left = false, right = false;
    viewer::lit_cells(v, 39, left, right);
    EXPECT_TRUE(left);
    EXPECT_FALSE(right);
}

TEST_F(QuadUiTest, InfoBoxesAndLegend)
{
    load_panel(true, true);
    // The material box: seven lines, then blanks; no shear factor or thickness.
    color_choice = 30;
    matl_choice = 0;
    refresh();
    const char* const material[17] = {
        "   0 ", "Emod", " 2.000e+05 ", "Poisson", " 3.000e-01 ", "Mass", " 7.800e-09 ", "",
        "",      "",     " ",           "",        " ",           "",     " ",           "",
        " "};
    for (int j = 0; j < 17; ++j) EXPECT_STREQ(BoxData[j], material[j]) << "line " << j;
    EXPECT_STREQ(BoxText, "Material");

    // The node box: coord z is always 0; the deformed node after an
    // amplification is x0 + f Ux, y0 + f Uy.
    qdMeshKeys('.', 0, 0);
    color_choice = 31;
    node_choice = 2;
    After_flag = 1;
    refresh();
    const double f = amplify_factor;
    char expected[25];
    std::snprintf(expected, sizeof expected, "%10.3e ", 2.0 + f * 0.002);
    EXPECT_STREQ(BoxData[4], expected);
    std::snprintf(expected, sizeof expected, "%10.3e ", 0.0 + f * -0.006);
    EXPECT_STREQ(BoxData[8], expected);
    EXPECT_STREQ(BoxData[10], "coord z");
    EXPECT_STREQ(BoxData[12], " 0.000e+00 ");
    After_flag = 0;
    refresh();
    EXPECT_STREQ(BoxData[4], " 2.000e+00 ");
    node_choice = 6;   // out of range: the number alone
    refresh();
    EXPECT_STREQ(BoxData[0], "   6 ");
    EXPECT_STREQ(BoxData[2], "");

    // The element box: its material and its four nodes two to a line.
    color_choice = 32;
    ele_choice = 1;
    refresh();
    EXPECT_STREQ(BoxData[4], "   0 ");
    EXPECT_STREQ(BoxData[8], "   1,   2 ");
    EXPECT_STREQ(BoxData[10], "   5,   4 ");
    ele_choice = -1;
    refresh();
    EXPECT_STREQ(BoxData[0], "  -1 ");
    EXPECT_STREQ(BoxData[2], "");

    // The displacement legends are shown in the files' units.
    coord_rescale = 10.0;
    color_choice = 20;
    refresh();
    EXPECT_STREQ(BoxData[0], " 5.000e-03 ");
    EXPECT_STREQ(BoxData[16], "-6.500e-02 ");
    EXPECT_STREQ(BoxText, "disp Y");
    color_choice = 17;   // stresses are not
    refresh();
    EXPECT_STREQ(BoxData[0], " 4.800e+00 ");
    EXPECT_STREQ(BoxText, "stress II");
}

TEST_F(QuadUiTest, MenuJumpsAndReParam)
{
    load_panel(true, true);
    std::string out = answering("4\n", [] { qdMenuSelect(1); });
    EXPECT_EQ(node_choice, 4);
    EXPECT_EQ(color_choice, 31);
    EXPECT_NE(out.find("\n What is the desired node number?\n"), std::string::npos);
    answering("2\n", [] { qdMenuSelect(2); });
    EXPECT_EQ(ele_choice, 0) << "a number above the last becomes 0";
    answering("-3\n", [] { qdMenuSelect(3); });
    EXPECT_EQ(matl_choice, -1) << "a negative number keeps the choice";
    // Re-Param reads the file back and sets the bands again.
    std::string view = ktest::read_file(dir.file("qdview.dat"));
    const std::string row = "stress yy                3         0    -5.000000e+00   5.000000e+00";
    view.replace(view.find(row), row.size(), "stress yy 3 0 -5.0 35.0");
    dir.write("qdview.dat", view);
    ktest::ScopedChdir cd(dir.path());
    answering("", [] { qdMenuSelect(4); });
    EXPECT_DOUBLE_EQ(max_stress.yy, 35.0);
    EXPECT_EQ(stress_color[0].pt[0].yy, 1);   // 5 of -5 to 35: on bound 2
}

}   // namespace
