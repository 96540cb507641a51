// The thermal keys, pop-up menu and control panel on the engines (no
// window): the colour keys [ and ], the closing rule, the thermal panel
// rows with their clicks, highlights and legend, the material box, and
// the family's tables against its keys, panel, view file and README.
#include <cstring>
#include <string>

#include "brick/brick2/brick2_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "tests/support/family_checks.h"
#include "tests/thermal/thermal_fixture.h"
#include "tests/support/panel_layout.h"

using namespace thermal_test;

namespace {

using ktest::column_x;
using ktest::row_y;

void event(int r, int c, int button = 0)
{
    br2ControlMouse(button, 0, column_x(c), row_y(r));
}
void click(int r, int c)
{
    br2ControlMouse(0, 0, column_x(c), row_y(r));
    br2ControlMouse(0, 1, column_x(c), row_y(r));
}

class UiTest : public ThermalTest {
protected:
    void SetUp() override
    {
        ThermalTest::SetUp();
        viewer::control_texts_init(thermal_viewer());
        ControlDimInit();
    }
    bool lit(int row, bool right)
    {
        bool l = false, r = false;
        viewer::lit_cells(thermal_viewer(), row, l, r);
        return right ? r : l;
    }
};

TEST_F(UiTest, TablesAgreeWithKeysPanelViewFileAndReadme)
{
    ktest::check_family_tables(thermal_viewer());
}

TEST_F(UiTest, ThermalKeysChooseTemperatureAndHeat)
{
    load_cube();
    struct Case {
        unsigned char key;
        int code;
    };
    for (const Case& c : {Case{'[', 22}, Case{']', 23}}) {
        Solid_flag = 0;
        Before_flag = 1;
        br2MeshKeys(c.key, 0, 0);
        EXPECT_EQ(color_choice, c.code);
        EXPECT_EQ(Solid_flag, 1);
        EXPECT_EQ(input_color_flag, 1);   // with a post file the undeformed mesh is magenta
    }
    // The backslash is no key: only the closing rule runs.
    br2MeshKeys('\\', 0, 0);
    EXPECT_EQ(color_choice, 23);
}

TEST_F(UiTest, TemperatureOfTheDataFileAloneHasItsBands)
{
    load_cube(false);
    br2MeshKeys('[', 0, 0);
    EXPECT_EQ(color_choice, 22);
    EXPECT_EQ(input_color_flag, 0);   // the undeformed mesh shows the prescribed temperatures
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(T_color[0], 7);
    EXPECT_EQ(T_color[4], 0);
}

TEST_F(UiTest, QuantityClicksOfTheThermalRows)
{
    struct Case {
        int row, column, code;
    };
    const Case cases[] = {
        {41, 0, 19}, {41, 1, 22}, {42, 0, 19}, {42, 1, 22}, {43, 0, 20}, {43, 1, 23},
        {44, 0, 21}, {44, 1, 21}, {46, 1, 21}, {40, 1, 9},  {39, 0, 18}, {29, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " column " + std::to_string(c.column));
        color_choice = 1;
        event(c.row, c.column);
        EXPECT_EQ(color_choice, c.code);
    }
    // Row 28, the first title, chooses nothing.
    color_choice = 5;
    event(28, 0);
    EXPECT_EQ(color_choice, 5);
}

TEST_F(UiTest, ThermalHighlightsAndLegend)
{
    load_cube();
    click(42, 1);   // temperature
    EXPECT_STREQ(BoxText, "Temp");
    EXPECT_EQ(thermal_flag, 1);
    EXPECT_EQ(disp_flag, 0);
    EXPECT_TRUE(lit(42, true));
    EXPECT_FALSE(lit(42, false));
    // The legend: the maximum on line 0, the minimum on line 16, as stored.
    EXPECT_STREQ(BoxData[0], " 1.000e+02 ");
    EXPECT_STREQ(BoxData[2], " 9.500e+01 ");
    EXPECT_STREQ(BoxData[16], " 6.000e+01 ");
    EXPECT_STREQ(BoxData[1], "");

    click(43, 1);   // heat Q
    EXPECT_STREQ(BoxText, "heat Q");
    EXPECT_EQ(thermal_flag, 2);
    EXPECT_TRUE(lit(43, true));
    EXPECT_FALSE(lit(42, true));
    EXPECT_STREQ(BoxData[16], "-2.500e+02 ");

    // '0' in the mesh window, then a click away from the buttons: X lights.
    br2MeshKeys('0', 0, 0);
    event(10, 2);
    EXPECT_STREQ(BoxText, "disp X");
    EXPECT_EQ(disp_flag, 1);
    EXPECT_EQ(thermal_flag, 0);
    EXPECT_TRUE(lit(42, false));
    EXPECT_FALSE(lit(42, true));

    // A stress keeps the thermal flags, which no lit row shows.
    thermal_flag = 1;
    click(29, 0);
    EXPECT_EQ(thermal_flag, 1);
    EXPECT_FALSE(lit(42, true));
    EXPECT_TRUE(lit(29, false));
    // The blank cell of row 44 never lights.
    click(44, 1);
    EXPECT_TRUE(lit(44, false));
    EXPECT_FALSE(lit(44, true));
}

TEST_F(UiTest, LegendsOfARescaledModel)
{
    load_large_cube();
    ASSERT_DOUBLE_EQ(coord_rescale, 100.0);
    // The temperature's bounds as stored, the displacement's in model units.
    click(42, 1);
    EXPECT_STREQ(BoxData[0], " 1.000e+02 ");
    EXPECT_STREQ(BoxData[16], " 6.000e+01 ");
    click(42, 0);
    EXPECT_STREQ(BoxText, "disp X");
    EXPECT_STREQ(BoxData[0], " 1.000e-01 ");
    // The node box in model units, from the deformed points while they are shown.
    br2MeshKeys('n', 0, 0);
    node_choice = 6;
    event(10, 2);
    EXPECT_STREQ(BoxText, "Node");
    EXPECT_STREQ(BoxData[12], " 1.002e+02 ");
    After_flag = 0;
    event(10, 2);
    EXPECT_STREQ(BoxData[12], " 1.000e+02 ");
}

TEST_F(UiTest, MaterialBoxShowsTheThermalConstants)
{
    std::string data = replaced(kCubeData, "1 8 1 1 1 1", "1 8 2 1 1 1");
    data = replaced(data, "0 45.0", "1 1 2 3 4 5 6 7 8 9 10 11 12 13\n0 45.0");
    dir.write("cube", data);
    load(dir, "cube\n");
    br2MeshKeys('m', 0, 0);   // no answer: the choice stays -1
    matl_choice = 1;
    event(10, 2);
    EXPECT_STREQ(BoxText, "Material");
    const char* const lines[18] = {
        "   1 ",       "Thrml Con",   " 1.000e+00 ", " 2.000e+00 ", " 3.000e+00 ", "Thrml Exp",
        " 4.000e+00 ", " 5.000e+00 ", " 6.000e+00 ", "Emod",        " 8.000e+00 ", " 9.000e+00 ",
        " 1.000e+01 ", "Poisson",     " 1.100e+01 ", " 1.200e+01 ", " 1.300e+01 ", ""};
    for (int j = 0; j < 18; ++j) EXPECT_STREQ(BoxData[j], lines[j]) << "line " << j;
    EXPECT_EQ(Material_flag, 1);
    EXPECT_EQ(disp_flag, 0);
    EXPECT_EQ(thermal_flag, 0);
    // A material that is not there: the number alone.
    matl_choice = -1;
    event(10, 2);
    EXPECT_STREQ(BoxData[0], "  -1 ");
    EXPECT_STREQ(BoxData[1], "");
}

TEST_F(UiTest, PositZMovesOnlyInPerspective)
{
    step_sizez = 2.0;
    in_out = 1.0;
    click(18, 0);
    EXPECT_DOUBLE_EQ(in_out, -3.0);
    click(18, 1);
    EXPECT_DOUBLE_EQ(in_out, 1.0);
    Perspective_flag = 0;
    click(18, 0);
    click(18, 1);
    EXPECT_DOUBLE_EQ(in_out, 1.0);
    // The other move rows act in both projections.
    step_sizex = 0.5;
    click(16, 1);
    EXPECT_DOUBLE_EQ(left_right, 1.0);
}

TEST_F(UiTest, PanelRowsOfTheThermalViewer)
{
    const char* const rows[17][2] = {
        {" stress/", "strain "}, {" XX", "    XX      "}, {" YY", "    YY      "}, {" ZZ", "    ZZ      "},
        {" XY", "    XY      "}, {" ZX", "    ZX      "}, {" YZ", "    YZ      "}, {" principal", "     "},
        {" stress/", "strain "}, {" I  ", "   I       "}, {" II ", "   II      "}, {" III", "   III     "},
        {"", "               "}, {"disp/", "therm  "},    {" X  ", "   T       "}, {" Y  ", "   Q       "},
        {" Z  ", "           "},
    };
    for (int r = 28; r <= 44; ++r) {
        EXPECT_STREQ(ControlText[2 * r], rows[r - 28][0]) << "row " << r;
        EXPECT_STREQ(ControlText[2 * r + 1], rows[r - 28][1]) << "row " << r;
    }
}

TEST_F(UiTest, MenuJumpsAndReParam)
{
    load_cube();
    {
        ktest::ScopedPromptInput in("8\n");
        ktest::capture_stdout([] { br2MenuSelect(1); });
    }
    EXPECT_EQ(color_choice, 31);
    EXPECT_EQ(node_choice, 0);   // above the last node
    EXPECT_EQ(input_color_flag, 0);
    // Re-Param reads the view file back and sets the bands again.
    std::string view = ktest::read_file(dir.file("br2view.dat"));
    view = replaced(view, "Temperature                4     0     6.000000e+01", "Temperature 4 0 9.0e+01");
    dir.write("br2view.dat", view);
    ktest::ScopedChdir cd(dir.path());
    ktest::capture_stdout([] { br2MenuSelect(4); });
    EXPECT_DOUBLE_EQ(min_T, 90.0);
    EXPECT_EQ(T_color[4], 0);
    EXPECT_EQ(T_color[0], 7);
    EXPECT_NEAR(T_div[1], 91.25, 1e-9);
}

TEST_F(UiTest, AmplificationMovesTheDeformedMesh)
{
    load_cube();
    const double step0 = amplify_step0;   // 37.5
    br2MeshKeys('.', 0, 0);
    EXPECT_DOUBLE_EQ(amplify_factor, 1.0 + step0);
    EXPECT_NEAR(coord[3 * 6 + 2], 1.0 + 0.002 * (1.0 + step0), 1e-12);
    // The arrow tail follows its node.
    EXPECT_NEAR(brick::force_vec[0].z, coord[3 * 6 + 2] + 0.45, 1e-12);
    click(26, 1);   // two steps down
    EXPECT_NEAR(amplify_factor, 0.9, 1e-12);
}

}   // namespace
