// The shell viewer's keys, menu and control panel on the patch model: its
// colour keys, the node choices that reach the top nodes, the
// amplification by the lever-arm rule, the quantity rows and the boxes.
#include <cmath>
#include <cstring>
#include <functional>

#include "common_gr/common_gr.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "shell/shell_gr/shell_gr.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/family_checks.h"
#include "tests/support/panel_layout.h"

using namespace shell_test;

namespace {

using ktest::answering;
using ktest::column_x;
using ktest::row_y;

// A click is two events, a press and a release.
void click(int r, int c)
{
    shControlMouse(0, 0, column_x(c), row_y(r));
    shControlMouse(0, 1, column_x(c), row_y(r));
}

class ShellUi : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        viewer::control_texts_init(shell_viewer());
        ControlDimInit();
    }
};

TEST(ShellTables, KeysPanelViewFileAndReadme)
{
    ktest::check_family_tables(shell_viewer());
}

TEST_F(ShellUi, ColourKeys)
{
    struct Case {
        unsigned char key;
        int code;
    };
    // The slots of zz and III are skipped: key 3 is strain xy; 8, 9, * and (
    // choose nothing.
    const Case cases[] = {{'1', 1},  {'3', 4},  {'7', 8},  {'!', 10}, {'@', 11}, {'#', 13}, {'&', 17}, {'0', 19},
                          {'-', 20}, {'=', 21}, {'[', 22}, {']', 23}, {'8', 5},  {'9', 5},  {'*', 5},  {'(', 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        color_choice = 5;
        Solid_flag = 0;
        shMeshKeys(c.key, 0, 0);
        EXPECT_EQ(color_choice, c.code);
        EXPECT_EQ(Solid_flag, c.code == 5 ? 0 : 1);
    }
    // The input colour rule: strains always, stresses only with a post file.
    post_flag = 0;
    shMeshKeys('1', 0, 0);
    EXPECT_EQ(input_color_flag, 1);
    shMeshKeys('!', 0, 0);
    EXPECT_EQ(input_color_flag, 0);
    post_flag = 1;
    shMeshKeys(']', 0, 0);
    EXPECT_EQ(input_color_flag, 1);
}

TEST_F(ShellUi, NodeChoicesReachTheTopNodesButFromTheMenu)
{
    load_patch();
    struct Case {
        const char* typed;
        int key_choice, menu_choice;
    };
    // numnp is 6: the key takes the top nodes 6 to 11, the menu only 0 to 5.
    const Case cases[] = {{"9\n", 9, 0}, {"11\n", 11, 0}, {"12\n", 0, 0}, {"5\n", 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        node_choice = -1;
        const std::string out = answering(c.typed, [] { shMeshKeys('n', 0, 0); });
        EXPECT_EQ(out, "\n What is the desired node number?\n");
        EXPECT_EQ(node_choice, c.key_choice);
        EXPECT_EQ(color_choice, 31);
        node_choice = -1;
        answering(c.typed, [] { shMenuSelect(1); });
        EXPECT_EQ(node_choice, c.menu_choice);
    }
    // The node box of a top node: the top point, times coord_rescale; no
    // blank lines below it.
    node_choice = 8;
    After_flag = 1;
    shControlMouse(1, 0, 0, 0);
    EXPECT_STREQ(BoxText, "Node");
    EXPECT_STREQ(BoxData[0], "   8 ");
    EXPECT_STREQ(BoxData[4], " 2.020e+00 ");
    EXPECT_STREQ(BoxData[12], " 1.000e-01 ");
    EXPECT_STREQ(BoxData[14], "");
}

TEST_F(ShellUi, PanelStepsOverBothSurfaces)
{
    load_patch();
    node_choice = -1;
    click(3, 0);   // Next: the press selects, the release steps to 0
    EXPECT_EQ(node_choice, 0);
    EXPECT_EQ(Node_flag, 1);
    node_choice = -1;
    node_choicef = 0;
    click(3, 1);   // Last: the press wraps to 11, the release steps back to 10
    EXPECT_EQ(node_choice, 2 * numnp - 2);
    // Elements and materials step over their own counts.
    ele_choice = 1;
    ele_choicef = 0.5;
    shControlMouse(0, 0, column_x(0), row_y(4));
    EXPECT_EQ(ele_choice, 0);
}

TEST_F(ShellUi, AmplificationMovesBothPointsByTheLeverArm)
{
    load_patch();
    ASSERT_DOUBLE_EQ(amplify_step0, 5.0);
    arrow_tails(false);
    shMeshKeys('.', 0, 0);
    EXPECT_DOUBLE_EQ(amplify_factor, 6.0);
    // Node 2: Ux 0.02, Uz 0.005, phi y -0.004; its lever arm is the fibre
    // (0, 0, 1) on Uz, so w = (0.02 + 0.005 * -0.004, 0, 0.005).
    EXPECT_DOUBLE_EQ(Uz_lam[2], 0.005);
    for (int p : {2, 8}) {
        EXPECT_DOUBLE_EQ(coord[3 * p], coord0[3 * p] + 6.0 * (0.02 - 0.005 * 0.004));
        EXPECT_DOUBLE_EQ(coord[3 * p + 2], coord0[3 * p + 2] + 6.0 * 0.005);
    }
    // Node 4 turns phi x = 0.001 without moving: no lever arm.
    EXPECT_DOUBLE_EQ(coord[3 * 4 + 1], coord0[3 * 4 + 1]);
    // The symbol end points follow the bottom point of node 5.
    EXPECT_DOUBLE_EQ(force_vec[1].phiy, coord[3 * 5 + 1] - force_vec0[1].phiy);
    // The normals follow the deformed slab.
    EXPECT_NEAR(norm[0].face[10].z, 1.0, 1e-3);
    // Down from 6 by the step, and by 0.1 below 1 + step.
    shMeshKeys(',', 0, 0);
    EXPECT_DOUBLE_EQ(amplify_factor, 1.0);
    shMeshKeys(',', 0, 0);
    EXPECT_DOUBLE_EQ(amplify_factor, 0.9);
}

TEST_F(ShellUi, QuantityRowsChooseByTheirBounds)
{
    load_patch();
    struct Case {
        int row, column, code;
        const char* caption;
    };
    const Case cases[] = {
        {29, 0, 10, "stress XX"}, {31, 0, 13, "stress XY"}, {34, 0, 16, "stress I"}, {38, 0, 17, "stress II"},
        {29, 1, 1, "strain XX"},  {33, 1, 6, "strain YZ"},  {37, 1, 8, "strain II"}, {40, 0, 19, "disp X"},
        {42, 0, 21, "disp Z"},    {45, 0, 21, "disp Z"},    {40, 1, 22, "Angle X"},  {41, 1, 23, "Angle Y"},
        {42, 1, 23, "Angle Y"},   {28, 0, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.column));
        color_choice = 5;
        click(c.row, c.column);
        EXPECT_EQ(color_choice, c.code);
        if (c.code != 5) {
            EXPECT_STREQ(BoxText, c.caption);
        }
    }
}

TEST_F(ShellUi, CaptionsHighlightsAndLegends)
{
    load_patch();
    click(40, 1);   // phi x
    EXPECT_EQ(angle_flag, 1);
    EXPECT_EQ(disp_flag, 0);
    EXPECT_EQ(Color_flag[40], 1);
    bool left = false, right = false;
    viewer::lit_cells(shell_viewer(), 40, left, right);
    EXPECT_FALSE(left);
    EXPECT_TRUE(right);
    EXPECT_STREQ(BoxData[0], " 1.000e-03 ");   // rotations as they are
    EXPECT_STREQ(BoxData[16], " 0.000e+00 ");
    click(41, 0);   // disp y
    EXPECT_EQ(disp_flag, 2);
    EXPECT_EQ(angle_flag, 0);
    EXPECT_EQ(Color_flag[41], 1);
    viewer::lit_cells(shell_viewer(), 41, left, right);
    EXPECT_TRUE(left);
    EXPECT_FALSE(right);
    EXPECT_STREQ(BoxData[16], "-2.000e-03 ");
    // A pick clears all four highlight flags.
    click(5, 0);
    EXPECT_EQ(disp_flag, 0);
    EXPECT_EQ(Material_flag, 1);
    EXPECT_EQ(stress_flag + strain_flag + angle_flag, 0);
}

TEST_F(ShellUi, MaterialAndElementBoxes)
{
    load_patch();
    matl_choice = 0;
    color_choice = 30;
    shControlMouse(1, 0, 0, 0);
    const char* const material[9] = {"   0 ", "Emod",        " 1.000e+06 ", "Poisson",    " 2.500e-01 ",
                                     "Mass",  " 1.000e+00 ", "shrear",      " 8.333e-01 "};
    for (int i = 0; i < 9; ++i) EXPECT_STREQ(BoxData[i], material[i]) << i;
    for (int i = 9; i < 18; ++i) EXPECT_STREQ(BoxData[i], "") << i;
    ele_choice = 1;
    color_choice = 32;
    shControlMouse(1, 0, 0, 0);
    EXPECT_STREQ(BoxData[2], "Material");
    EXPECT_STREQ(BoxData[8], "   1,   2 ");
    EXPECT_STREQ(BoxData[10], "   5,   4 ");
    EXPECT_STREQ(BoxData[12], "");
    // Before the first choice only the number shows.
    ele_choice = -1;
    shControlMouse(1, 0, 0, 0);
    EXPECT_STREQ(BoxData[0], "  -1 ");
    EXPECT_STREQ(BoxData[2], "");
}

TEST_F(ShellUi, ReloadTakesTheNewModelWhole)
{
    load_patch();
    // A smaller model: one element of the first two; nothing of the patch stays.
    dir.write("small",
              "small\n1 4 1 0 0\nm\n0 5 0.3 1 0.8\ne\n0 0 1 2 3 0\nn\n0 0 0 0\n1 1 0 0\n2 1 1 0\n"
              "3 0 1 0\nx\n-10\ny\n-10\nz\n-10\nphi x\n-10\nphi y\n-10\nloads\n-10\nstress\n-10\n");
    const std::string out = load(dir, "small\n", true);
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(numnp, 4);
    EXPECT_EQ(matl[0].thick, 0.0);
    EXPECT_EQ(matl[0].extrathick, 0);
    for (int i = 0; i < 5 * numnp; ++i) EXPECT_EQ(U[i], 0.0);
    EXPECT_EQ(*bc.num_force, 0);
    EXPECT_EQ(stress_node[7].xx, 0.0);
}

}   // namespace
