// The plate's keys, amplification, menu and control panel, without a
// display: the colour keys and the plate's deformed surface, the panel's
// shared pixel rows and its selection by lower bounds, the highlights,
// the info boxes and the legend.
#include <cmath>
#include <cstring>

#include "common_gr/common_gr.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "plate/plate_gr/plate_gr.h"
#include "tests/plate/plate_fixture.h"
#include "tests/support/family_checks.h"
#include "tests/support/panel_layout.h"

using namespace plate_test;

namespace {

using ktest::answering;
using ktest::column_x;
using ktest::row_y;

class PlateUiTest : public PlateTest {
protected:
    void SetUp() override
    {
        PlateTest::SetUp();
        viewer::control_texts_init(plate_viewer());
        ControlDimInit();
    }
    static void event(int column, int y) { plControlMouse(0, 0, column_x(column), y); }
};

TEST(PlateTables, KeysPanelAndViewFile)
{
    ktest::check_family_tables(plate_viewer());
}

TEST_F(PlateUiTest, ColourKeys)
{
    const struct {
        unsigned char key;
        int code;
    } keys[] = {{'1', 1},  {'2', 2},  {'3', 4},  {'4', 5},  {'5', 6},  {'6', 7},  {'7', 8},  {'!', 10}, {'@', 11},
                {'#', 13}, {'$', 14}, {'%', 15}, {'^', 16}, {'&', 17}, {'=', 21}, {'[', 22}, {']', 23}};
    for (const auto& k : keys) {
        Solid_flag = 0;
        plMeshKeys(k.key, 0, 0);
        EXPECT_EQ(color_choice, k.code) << k.key;
        EXPECT_EQ(Solid_flag, 1);
    }
    // Keys the solids colour with do nothing here, but the closing rule runs.
    color_choice = 21;
    post_flag = 0;
    After_flag = 1;
    for (unsigned char key : {'8', '9', '0', '-', '*', '('}) {
        plMeshKeys(key, 0, 0);
        EXPECT_EQ(color_choice, 21) << key;
    }
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(input_color_flag, 0);
}

// Amplification: the rotations move the plan, the deflection the surface,
// and the normals and load-symbol ends follow.
TEST_F(PlateUiTest, AmplificationMovesTheSurface)
{
    load_strip(true, true);
    symbol_ends(false);
    ASSERT_NEAR(amplify_step0, 0.1 / 0.22, 1e-12);
    plMeshKeys('.', 0, 0);
    const double f = 1.0 + 0.1 / 0.22;
    EXPECT_NEAR(amplify_factor, f, 1e-12);
    // Node 5: Uz -0.22, phi x 0.02, phi y 0.2.
    EXPECT_DOUBLE_EQ(coord[2 * 5], 2.0 + (-0.22 * 0.2) * f);
    EXPECT_DOUBLE_EQ(coord[2 * 5 + 1], 1.0 - (-0.22 * 0.02) * f);
    EXPECT_DOUBLE_EQ(zcoord[5], -0.22 * f);
    EXPECT_DOUBLE_EQ(coord0[2 * 5], 2.0);
    EXPECT_DOUBLE_EQ(force_vec[1].z, zcoord[5] - force_vec0[1].z);
    EXPECT_DOUBLE_EQ(force_vec[1].phix, coord[2 * 5] - force_vec0[1].phix);
    // Element 1's face 1 leans further down the slope than at factor 1.
    EXPECT_GT(norm[1].face[1].x / norm[1].face[1].z, 0.16 * f - 1e-9);
    EXPECT_EQ(After_flag, 1);

    // Down to 0 in steps: the flat plate again.
    for (int i = 0; i < 30; ++i) plMeshKeys(',', 0, 0);
    EXPECT_EQ(amplify_factor, 0.0);
    EXPECT_DOUBLE_EQ(zcoord[5], 0.0);
    EXPECT_DOUBLE_EQ(coord[2 * 5], 2.0);
    EXPECT_NEAR(norm[1].face[0].z, 1.0, 1e-15);

    // The panel's Amplify line does the same, once an event.
    event(0, row_y(26));
    EXPECT_NEAR(amplify_factor, 0.1, 1e-15);
    EXPECT_DOUBLE_EQ(zcoord[5], -0.22 * amplify_factor);
    EXPECT_STREQ(AmplifyData, " 1.000e-01 ");
}

TEST_F(PlateUiTest, NoAmplificationWithoutAPostFile)
{
    load_strip(true, false);
    plMeshKeys('.', 0, 0);
    event(0, row_y(26));
    EXPECT_EQ(amplify_factor, 1.0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_DOUBLE_EQ(zcoord[2], 0.0);   // the data file prescribes none at node 2
}

TEST_F(PlateUiTest, CrossSectionPlaneStaysWithinTheZAxis)
{
    load_strip(true, true);
    const double L = AxisLength_max;
    EXPECT_NEAR(cross_sec_in_out, L, 1e-15);
    plMeshKeys('>', 0, 0);
    EXPECT_NEAR(cross_sec_in_out, L, 1e-15);
    for (int i = 0; i < 100; ++i) plMeshKeys('<', 0, 0);
    EXPECT_NEAR(cross_sec_in_out, -L, 1e-15);
    plMeshKeys('>', 0, 0);
    EXPECT_NEAR(cross_sec_in_out, -L + step_sizez, 1e-15);
}

// A click on the pixel row that two lines share acts on both.
TEST_F(PlateUiTest, SharedPixelRows)
{
    numnp = 6;
    node_choice = 0;
    color_choice = 1;
    // ControlDiv_y[4]: Solid off and, on the node line, Last.
    plControlMouse(0, 0, column_x(1), ControlDiv_y[4]);
    plControlMouse(0, 1, column_x(1), ControlDiv_y[4]);
    EXPECT_EQ(Solid_flag, 0);
    EXPECT_EQ(Outline_flag, 1);
    EXPECT_EQ(node_choice, 5) << "two events: the second steps the choice back from 0";
    EXPECT_EQ(color_choice, 31);
    EXPECT_EQ(Node_flag, 1);
    // ControlDiv_y[8]: both kinds of symbol off.
    AppliedDisp_flag = AppliedForce_flag = 1;
    event(1, ControlDiv_y[8]);
    EXPECT_EQ(AppliedDisp_flag, 0);
    EXPECT_EQ(AppliedForce_flag, 0);
    // The row below a shared one keeps its own band: Last alone.
    Solid_flag = 1;
    event(1, ControlDiv_y[4] + 1);
    EXPECT_EQ(Solid_flag, 1);
    // One pixel row up is line 2 alone.
    event(0, ControlDiv_y[4] - 1);
    EXPECT_EQ(Solid_flag, 1);
    // Other bands stay half-open: the top of line 12 is not line 11's.
    event(0, ControlDiv_y[13]);
    EXPECT_EQ(xAngle, 0.0);
    EXPECT_EQ(yAngle, -5.0);
}

// The quantity area: every test whose lower bound the click reaches sets
// its code; there is no upper bound.
TEST_F(PlateUiTest, SelectionByLowerBounds)
{
    struct Case {
        int column, line, code;
    };
    const Case cases[] = {
        {0, 29, 10}, {0, 30, 11}, {0, 31, 13}, {0, 32, 14}, {0, 33, 14}, {0, 34, 15}, {0, 35, 16},
        {0, 36, 16}, {0, 37, 16}, {0, 38, 17}, {0, 39, 17}, {0, 40, 21}, {0, 41, 21}, {0, 42, 21},
        {0, 46, 21}, {1, 29, 1},  {1, 30, 2},  {1, 31, 4},  {1, 32, 5},  {1, 33, 5},  {1, 34, 6},
        {1, 36, 7},  {1, 38, 8},  {1, 39, 8},  {1, 40, 22}, {1, 41, 22}, {1, 42, 23}, {1, 45, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + " line " + std::to_string(c.line));
        viewer_state_reset();
        ControlDimInit();
        Both_flag = 1;
        Before_flag = 1;
        Solid_flag = 0;
        Element_flag = 1;
        event(c.column, row_y(c.line));
        EXPECT_EQ(color_choice, c.code);
        EXPECT_EQ(After_flag, 1);
        EXPECT_EQ(Before_flag, 0);
        EXPECT_EQ(Both_flag, 0);
        EXPECT_EQ(Solid_flag, 1);
        EXPECT_EQ(Element_flag, 0);
    }
    // Line 28 selects nothing; without a post file the meshes stay as they were.
    viewer_state_reset();
    ControlDimInit();
    color_choice = 3;
    event(0, row_y(28));
    EXPECT_EQ(color_choice, 3);
    post_flag = 0;
    Before_flag = 1;
    After_flag = 0;
    event(0, row_y(29));
    EXPECT_EQ(color_choice, 10);
    EXPECT_EQ(Before_flag, 1);
}

// The highlight of each line: which cell lights for which code.
TEST_F(PlateUiTest, QuantityHighlights)
{
    const viewer::Viewer& v = plate_viewer();
    struct Case {
        int code, line;
        bool left, right;
        int disp, angle;
    };
    const Case cases[] = {{10, 29, true, false, 0, 0}, {1, 29, false, true, 0, 0},  {14, 33, true, false, 0, 0},
                          {8, 38, false, true, 0, 0},  {21, 41, true, false, 1, 0}, {22, 41, false, true, 0, 1},
                          {23, 42, false, true, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        plControlMouse(1, 0, 300, 300);   // another button: only the refresh
        EXPECT_EQ(Color_flag[c.line], 1);
        bool left = false, right = false;
        viewer::lit_cells(v, c.line, left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(disp_flag, c.disp);
        EXPECT_EQ(angle_flag, c.angle);
    }
    // The moment and curvature codes leave the disp and angle flags.
    color_choice = 13;
    plControlMouse(1, 0, 300, 300);
    EXPECT_EQ(angle_flag, 2);
    EXPECT_EQ(stress_flag, 1);
    // The picks clear all four.
    color_choice = 30;
    plControlMouse(1, 0, 300, 300);
    EXPECT_EQ(angle_flag, 0);
    EXPECT_EQ(stress_flag, 0);
    EXPECT_EQ(Material_flag, 1);
}

TEST_F(PlateUiTest, InfoBoxesAndLegend)
{
    load_strip(true, true);
    // The material box: twelve lines one after the other.
    color_choice = 30;
    matl_choice = 0;
    plControlMouse(1, 0, 300, 300);
    const char* const material[12] = {"   0 ",       "Emod",       " 2.000e+05 ", "Poisson",   " 3.000e-01 ", "Mass",
                                      " 7.800e-09 ", "shrear fac", " 8.333e-01 ", "thickness", " 1.000e-01 ", " "};
    for (int j = 0; j < 12; ++j) EXPECT_STREQ(BoxData[j], material[j]) << "line " << j;
    EXPECT_STREQ(BoxText, "Material");

    // The node box: the deformed node at its zcoord, the undeformed one at 0.
    color_choice = 31;
    node_choice = 5;
    After_flag = 1;
    plControlMouse(1, 0, 300, 300);
    EXPECT_STREQ(BoxData[4], " 2.000e+00 ");
    EXPECT_STREQ(BoxData[10], "coord z");
    EXPECT_STREQ(BoxData[12], "-2.200e-01 ");
    After_flag = 0;
    plControlMouse(1, 0, 300, 300);
    EXPECT_STREQ(BoxData[12], " 0.000e+00 ");
    node_choice = 6;   // out of range: the number alone
    plControlMouse(1, 0, 300, 300);
    EXPECT_STREQ(BoxData[0], "   6 ");
    EXPECT_STREQ(BoxData[2], "");

    // The element box: its material and its four nodes two to a line.
    color_choice = 32;
    ele_choice = 1;
    plControlMouse(1, 0, 300, 300);
    EXPECT_STREQ(BoxData[4], "   0 ");
    EXPECT_STREQ(BoxData[8], "   1,   2 ");
    EXPECT_STREQ(BoxData[10], "   5,   4 ");
    EXPECT_STREQ(BoxData[12], " ");

    // The deflection's legend is shown in the files' units.
    coord_rescale = 10.0;
    color_choice = 21;
    plControlMouse(1, 0, 300, 300);
    EXPECT_STREQ(BoxData[8], "-1.100e+00 ");
    EXPECT_STREQ(BoxData[16], "-2.200e+00 ");
    EXPECT_STREQ(BoxText, "disp Z");
    color_choice = 22;   // rotations are not
    plControlMouse(1, 0, 300, 300);
    EXPECT_STREQ(BoxData[0], " 2.000e-02 ");
}

TEST_F(PlateUiTest, MenuJumpsAndReParam)
{
    load_strip(true, true);
    std::string out = answering("4\n", [] { plMenuSelect(1); });
    EXPECT_EQ(node_choice, 4);
    EXPECT_EQ(color_choice, 31);
    EXPECT_NE(out.find("\n What is the desired node number?\n"), std::string::npos);
    answering("2\n", [] { plMenuSelect(2); });
    EXPECT_EQ(ele_choice, 0) << "a number above the last becomes 0";
    // Re-Param reads the file back and sets the bands again.
    std::string view = ktest::read_file(dir.file("plview.dat"));
    const std::string row = "angle phi y                0     2     0.000000e+00   2.000000e-01";
    view.replace(view.find(row), row.size(), "angle phi y 0 2 0.0 0.8");
    dir.write("plview.dat", view);
    ktest::ScopedChdir cd(dir.path());
    answering("", [] { plMenuSelect(4); });
    EXPECT_DOUBLE_EQ(max_Uphi_y, 0.8);
    EXPECT_EQ(U_color[3 * 2 + 2], 1);   // 0.2 of 0 to 0.8: above bound 1, on bound 2
}

}   // namespace
