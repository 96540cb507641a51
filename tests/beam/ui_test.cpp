// The beam viewer's keys, amplification, pop-up menu and control panel, on
// the state they change (no window): its colour keys, the distributed-load
// switch and the jumps that hide it, amplification moving the strips, the
// 41 panel lines with their shared pixel rows and selection by lower
// bounds, the highlights, the info boxes and the legend.
#include <cmath>
#include <cstring>
#include <functional>

#include "common_gr/common_gr.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "tests/beam/beam_fixture.h"
#include "tests/support/family_checks.h"
#include "tests/support/panel_layout.h"

using namespace beam_test;

namespace {

using ktest::answering;
using ktest::column_x;
using ktest::row_y;

class BeamUi : public BeamTest {
protected:
    void SetUp() override
    {
        BeamTest::SetUp();
        viewer::control_texts_init(beam_viewer());
        ControlDimInit();
    }
    static void event(int column, int y) { bmControlMouse(0, 0, column_x(column), y); }
    static void refresh() { bmControlMouse(1, 0, 300, 300); }   // another button: only the refresh
};

TEST(BeamTables, KeysPanelViewFileAndReadme)
{
    ktest::check_family_tables(beam_viewer());
}

TEST_F(BeamUi, ColourKeysAndKeysBoundToNothing)
{
    const struct {
        unsigned char key;
        int code;
    } keys[] = {{'1', 1},  {'2', 2},  {'3', 3},  {'4', 4},  {'5', 5},  {'6', 6},  {'!', 10}, {'@', 11}, {'#', 12},
                {'$', 13}, {'%', 14}, {'^', 15}, {'0', 19}, {'-', 20}, {'=', 21}, {'[', 22}, {']', 23}, {'\\', 24}};
    for (const auto& k : keys) {
        Solid_flag = 0;
        bmMeshKeys(k.key, 0, 0);
        EXPECT_EQ(color_choice, k.code) << k.key;
        EXPECT_EQ(Solid_flag, 0) << "the beam has no faces to switch on";
    }
    // "7", "&", "j" and "r" change nothing but the fix-up still runs.
    color_choice = 21;
    post_flag = 0;
    After_flag = 1;
    Render_flag = Outline_flag = 0;
    for (unsigned char key : {'7', '&', 'j', 'r', '8'}) {
        bmMeshKeys(key, 0, 0);
        EXPECT_EQ(color_choice, 21) << key;
    }
    EXPECT_EQ(Render_flag, 0);
    EXPECT_EQ(Outline_flag, 0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(input_color_flag, 0);
}

// "w" switches the distributed loads; a jump by key hides them, the same
// jump from the menu leaves them.
TEST_F(BeamUi, DistributedLoadsKeyAndJumps)
{
    load_cantilever(true, true);
    bmMeshKeys('w', 0, 0);
    EXPECT_EQ(Dist_Load_flag, 1);
    bmMeshKeys('w', 0, 0);
    EXPECT_EQ(Dist_Load_flag, 0);
    for (unsigned char key : {'n', 'e', 'm'}) {
        Dist_Load_flag = 1;
        AppliedDisp_flag = AppliedForce_flag = 1;
        const std::string out = answering("1\n", [&] { bmMeshKeys(key, 0, 0); });
        EXPECT_EQ(Dist_Load_flag, 0) << key;
        EXPECT_EQ(AppliedDisp_flag, 0);
        EXPECT_EQ(AppliedForce_flag, 0);
    }
    EXPECT_EQ(matl_choice, 0) << "1 is above the last material";
    EXPECT_EQ(ele_choice, 1);
    EXPECT_EQ(node_choice, 1);
    for (int entry : {1, 2, 3}) {
        Dist_Load_flag = 1;
        answering("0\n", [&] { bmMenuSelect(entry); });
        EXPECT_EQ(Dist_Load_flag, 1) << entry;
    }
    EXPECT_EQ(node_choice, 0);
    EXPECT_EQ(color_choice, 30);
}

// Amplification moves the nodes by their displacements (not by their
// rotations), the force and moment symbols, and the strips, each still
// perpendicular to its element.
TEST_F(BeamUi, AmplificationMovesTheStrips)
{
    load_cantilever(true, true);
    symbol_ends(false);
    ASSERT_NEAR(amplify_step0, 0.875, 1e-12);
    bmMeshKeys('.', 0, 0);
    const double f = 1.875;
    EXPECT_NEAR(amplify_factor, f, 1e-12);
    EXPECT_DOUBLE_EQ(coord[3 * 2 + 2], -0.4 * f);
    EXPECT_DOUBLE_EQ(coord[3 * 2], 10.0);
    EXPECT_DOUBLE_EQ(coord[3 * 1 + 2], -0.1 * f);
    EXPECT_DOUBLE_EQ(force_vec[0].z, coord[3 * 2 + 2] - force_vec0[0].z);
    // Element 1 now runs from (5, 0, -0.1875) to (10, 0, -0.75).
    const double dx = 5.0, dz = -0.3 * f;
    const XYZF_GR& v = dist_load_vec[0];
    EXPECT_NEAR(v.x * dx + v.z * dz, 0.0, 1e-15);
    EXPECT_NEAR(std::hypot(v.x, v.z), 0.5, 1e-15);
    EXPECT_GT(v.z, 0.0) << "opposite the load, which is down";
    EXPECT_EQ(v.y, 0.0);

    // The panel's Amplify line does the same, once an event.
    for (int i = 0; i < 30; ++i) bmMeshKeys(',', 0, 0);
    EXPECT_EQ(amplify_factor, 0.0);
    EXPECT_NEAR(dist_load_vec[0].z, 0.5, 1e-15);
    event(0, row_y(26));
    EXPECT_NEAR(amplify_factor, 0.1, 1e-15);
    EXPECT_DOUBLE_EQ(coord[3 * 2 + 2], -0.4 * amplify_factor);
    EXPECT_GT(dist_load_vec[0].x, 0.0) << "the strip tilts with the element, which runs down";
    EXPECT_STREQ(AmplifyData, " 1.000e-01 ");
}

TEST_F(BeamUi, AmplificationWithoutDistributedLoads)
{
    dir.write("cant", edited(kCantileverData, "1 0.0 -2.0\n-10\n", "-10\n"));
    dir.write("cant.obm", edited(kCantileverPost, "1 0.0 -2.0\n-10\n", "-10\n"));
    load(dir, "cant\n");
    ASSERT_EQ(*bc.num_dist_load, 0);
    symbol_ends(false);
    bmMeshKeys('.', 0, 0);
    EXPECT_DOUBLE_EQ(coord[3 * 2 + 2], -0.4 * amplify_factor);
    EXPECT_DOUBLE_EQ(force_vec[0].z, coord[3 * 2 + 2] - force_vec0[0].z);
    // Without a post file nothing moves.
    viewer_state_reset();
    ktest::TempDir alone;
    alone.write("cant", kCantileverData);
    load(alone, "cant\n");
    bmMeshKeys('.', 0, 0);
    EXPECT_EQ(amplify_factor, 1.0);
}

// Line 2 switches the distributed loads and nothing else; its second
// column also takes the first pixel row of line 3; Next and Last hide
// them.
TEST_F(BeamUi, DistributedLoadLineAndTheNextAndLastSteps)
{
    numnp = 3;
    numel = 2;
    nmat = 1;
    Solid_flag = 0;
    event(0, row_y(2));
    EXPECT_EQ(Dist_Load_flag, 1);
    EXPECT_EQ(Color_flag[2], 1);
    EXPECT_EQ(Solid_flag, 0);
    Element_flag = 1;
    event(1, row_y(2));
    EXPECT_EQ(Dist_Load_flag, 0);
    EXPECT_EQ(Color_flag[2], 0);
    EXPECT_EQ(Element_flag, 1) << "Off changes nothing but the distributed loads";
    EXPECT_EQ(Outline_flag, 1);

    // The shared pixel row: Off and Last node in one event.
    Dist_Load_flag = 1;
    node_choice = 0;
    node_choicef = 0.5;
    event(1, ControlDiv_y[4]);
    EXPECT_EQ(Dist_Load_flag, 0);
    EXPECT_EQ(node_choice, 2);
    EXPECT_EQ(color_choice, 31);

    // Next on each of lines 3 to 5 hides them.
    for (int line : {3, 4, 5}) {
        Dist_Load_flag = 1;
        event(0, row_y(line));
        EXPECT_EQ(Dist_Load_flag, 0) << line;
    }
    EXPECT_EQ(color_choice, 30);
    EXPECT_EQ(Solid_flag, 0);
}

TEST_F(BeamUi, SelectionByLowerBounds)
{
    struct Case {
        int column, line, code;
    };
    const Case cases[] = {
        {0, 29, 10}, {0, 30, 11}, {0, 31, 12}, {0, 32, 13}, {0, 33, 13}, {0, 34, 14}, {0, 35, 15},
        {0, 36, 15}, {0, 37, 19}, {0, 38, 19}, {0, 39, 20}, {0, 40, 21}, {0, 45, 21}, {1, 29, 1},
        {1, 30, 2},  {1, 31, 3},  {1, 32, 4},  {1, 33, 4},  {1, 34, 5},  {1, 35, 6},  {1, 36, 6},
        {1, 37, 22}, {1, 38, 22}, {1, 39, 23}, {1, 40, 24}, {1, 44, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column) + " line " + std::to_string(c.line));
        viewer_state_reset();
        ControlDimInit();
        Both_flag = Before_flag = 1;
        Solid_flag = 0;
        Node_flag = 1;
        event(c.column, row_y(c.line));
        EXPECT_EQ(color_choice, c.code);
        EXPECT_EQ(After_flag, 1);
        EXPECT_EQ(Before_flag, 0);
        EXPECT_EQ(Both_flag, 0);
        EXPECT_EQ(Node_flag, 0);
        EXPECT_EQ(Solid_flag, 0);
    }
    // Line 28 selects nothing; without a post file the meshes stay.
    viewer_state_reset();
    ControlDimInit();
    color_choice = 3;
    event(0, row_y(28));
    EXPECT_EQ(color_choice, 3);
    post_flag = 0;
    Before_flag = 1;
    After_flag = 0;
    event(1, row_y(38));
    EXPECT_EQ(color_choice, 22);
    EXPECT_EQ(Before_flag, 1);
}

TEST_F(BeamUi, CaptionsAndHighlights)
{
    const viewer::Viewer& v = beam_viewer();
    struct Case {
        int code, line;
        bool left;
        const char* caption;
        int disp, angle;
    };
    const Case cases[] = {
        {10, 29, true, "moment XX", 0, 0}, {3, 31, false, "curve ZZ", 0, 0}, {13, 33, true, "stress XX", 0, 0},
        {6, 35, false, "strain ZX", 0, 0}, {20, 39, true, "disp Y", 1, 0},   {22, 38, false, "Angle X", 0, 1},
        {24, 40, false, "Angle Z", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        color_choice = c.code;
        refresh();
        EXPECT_STREQ(BoxText, c.caption);
        EXPECT_EQ(Color_flag[c.line], 1);
        bool left = false, right = false;
        viewer::lit_cells(v, c.line, left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, !c.left);
        EXPECT_EQ(disp_flag, c.disp);
        EXPECT_EQ(angle_flag, c.angle);
    }
    EXPECT_STREQ(ControlText[2 * 2 + 1], "   Off   Dist. Load");
    EXPECT_STREQ(ControlText[2 * 38 + 1], "   X       ");
    EXPECT_STREQ(ControlText[2 * 40], " Z  ");
    EXPECT_EQ(v.rows.size(), 41u);
}

TEST_F(BeamUi, InfoBoxesAndLegend)
{
    load_cantilever(true, true);
    color_choice = 30;
    matl_choice = 0;
    refresh();
    const char* const material[18] = {"   0 ",       "Emod", " 2.000e+05 ", "Poisson", " 3.000e-01 ", "Mass",
                                      " 7.800e-09 ", "Area", " 1.000e+02 ", "Area Sy", " 8.000e+01 ", "Area Sz",
                                      " 8.000e+01 ", "Iy",   " 8.333e+02 ", "Iz",      " 8.333e+02 ", ""};
    for (int j = 0; j < 18; ++j) EXPECT_STREQ(BoxData[j], material[j]) << "line " << j;

    color_choice = 31;
    node_choice = 2;
    After_flag = 1;
    refresh();
    EXPECT_STREQ(BoxData[4], " 1.000e+01 ");
    EXPECT_STREQ(BoxData[12], "-4.000e-01 ");
    EXPECT_STREQ(BoxData[16], " ");
    After_flag = 0;
    refresh();
    EXPECT_STREQ(BoxData[12], " 0.000e+00 ");

    // The element box: its material, its type by name, its two nodes.
    color_choice = 32;
    ele_choice = 1;
    refresh();
    const char* const element[18] = {"   1 ", "",        "Material", "",           "   0 ", "",  "type", "",  "EB beam",
                                     "",      "Connect", "",         "   1,   2 ", " ",     " ", " ",    " ", ""};
    for (int j = 0; j < 18; ++j) EXPECT_STREQ(BoxData[j], element[j]) << "line " << j;
    const struct {
        int type;
        const char* name;
    } names[] = {{1, "  truss"},    {2, "EB beam"},    {3, "RM beam"},  {4, " hinged"},
                 {5, "C0 truss"},   {6, "C0 RM beam"}, {7, "C0 truss"}, {8, "C1 EB beam"},
                 {9, "C1 RM beam"}, {0, "   beam"},    {10, "   beam"}, {-1, "   beam"}};
    for (const auto& n : names) {
        el_type[1] = n.type;
        refresh();
        EXPECT_STREQ(BoxData[8], n.name) << n.type;
    }
    ele_choice = 2;   // out of range: the number alone
    refresh();
    EXPECT_STREQ(BoxData[0], "   2 ");
    EXPECT_STREQ(BoxData[2], "");

    // Only the displacements' legend is shown in the files' units.
    coord_rescale = 10.0;
    color_choice = 21;
    refresh();
    EXPECT_STREQ(BoxData[16], "-4.000e+00 ");
    color_choice = 23;
    refresh();
    EXPECT_STREQ(BoxData[0], " 4.000e-02 ");
    color_choice = 11;
    refresh();
    EXPECT_STREQ(BoxData[16], "-1.000e+03 ");
}

TEST_F(BeamUi, KeyHAndReParam)
{
    load_cantilever(true, true);
    std::string view = ktest::read_file(dir.file("bmview.dat"));
    view = edited(view, "stress xx                1  1     0  0    0.000000e+00   6.000000e+01",
                  "stress xx 1 1 0 0 0.0 240.0");
    dir.write("bmview.dat", view);
    ktest::ScopedChdir cd(dir.path());
    answering("", [] { bmMenuSelect(4); });
    EXPECT_DOUBLE_EQ(max_stress.xx, 240.0);
    EXPECT_EQ(stress_color[0].pt[0].xx, 1) << "60 of 0 to 240: above bound 1, on bound 2";
    Perspective_flag = 1;
    answering("", [] { bmMeshKeys('h', 0, 0); });
    EXPECT_DOUBLE_EQ(max_stress.xx, 240.0);
}

}   // namespace
