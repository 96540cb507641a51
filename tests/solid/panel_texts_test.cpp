// The control panel's texts: the initial rows, and what the read-out
// refresh writes for each colour choice (legends, the material, node and
// element boxes, choices outside the model, values too long for a line).
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/solid/ui_fixture.h"
#include "tetra/tetra_gr/tetra_gr.h"
#include "wedge/wedge_gr/wedge_gr.h"

using namespace ui_test;

namespace {

// Checks the control panel's strings and flags by comparing global arrays with expected text.
// Apart from the tests of the initial state, a test puts a model or row bounds in place, sets
// color_choice and the matching index, calls refresh, and then reads BoxText, BoxData and the
// flags. These globals are the sole link between the steps, so a value set after refresh does not
// show until the next one. The fixture's SetUp writes the initial texts before each test, and
// load_cube or HandModel supplies the arrays that the material, node and element boxes read.
class PanelTextsTest : public UiTest {
protected:
    // A middle-button event: no action, the panel brought up to date.
    static void refresh(const viewer::Viewer& v = brick::brick_viewer()) { viewer::control_mouse(v, 1, 0, 0, 0); }
    // Copies the box into strings, so that one comparison covers its text lines and a failure
    // prints them together. Expected vectors need 18 entries, blank lines included.
    static std::vector<std::string> lines()
    {
        std::vector<std::string> all;
        for (const auto& l : BoxData) all.emplace_back(l);
        return all;
    }
};

TEST_F(PanelTextsTest, InitialRows)
{
    // Lengths of the left and right cell of each row.
    const int lengths[45][2] = {
        {17, 0}, {0, 0},  {4, 14}, {13, 7}, {13, 10}, {13, 11}, {4, 22}, {4, 22}, {4, 13}, {0, 0},  {19, 0}, {4, 17},
        {4, 17}, {4, 17}, {6, 0},  {17, 0}, {4, 17},  {4, 17},  {4, 17}, {6, 0},  {0, 0},  {21, 0}, {0, 0},  {7, 17},
        {6, 0},  {5, 0},  {4, 16}, {0, 0},  {8, 7},   {3, 12},  {3, 12}, {3, 12}, {3, 12}, {3, 12}, {3, 12}, {10, 5},
        {8, 7},  {4, 11}, {4, 11}, {4, 11}, {0, 15},  {0, 15},  {4, 11}, {4, 11}, {4, 11},
    };
    // Row r owns entries 2r (left cell) and 2r + 1 (right cell). Row 3 is entries 6 and 7, and its
    // right length 7 is that of "Node ID", checked below.
    for (int r = 0; r < 45; ++r) {
        EXPECT_EQ(std::strlen(ControlText[2 * r]), static_cast<std::size_t>(lengths[r][0])) << "row " << r;
        EXPECT_EQ(std::strlen(ControlText[2 * r + 1]), static_cast<std::size_t>(lengths[r][1])) << "row " << r;
    }
    // The words stand under the click columns: a button's left word from the
    // second character of the row, its right word from the eighth.
    struct Words {
        int row;
        const char* left;
        // Null for rows that have a single word; the loop then skips the second comparison.
        const char* right;
    };
    const Words words[] = {
        {2, "On", "Off"},   {6, "On", "Off"},        {7, "On", "Off"},       {8, "On", "Off"},      {11, "-x", "+x"},
        {12, "-y", "+y"},   {13, "-z", "+z"},        {16, "-x", "+x"},       {17, "-y", "+y"},      {18, "-z", "+z"},
        {26, "+", "-"},     {29, "XX", "XX"},        {34, "YZ", "YZ"},       {37, "I", "I"},        {39, "III", "III"},
        {3, "On", nullptr}, {23, "Before", nullptr}, {24, "After", nullptr}, {25, "Both", nullptr}, {42, "X", nullptr},
        {44, "Z", nullptr},
    };
    for (const Words& w : words) {
        // The cells are joined because the right word may start in the right cell. In row 6 the
        // left cell has 4 characters and "Off" follows 3 blanks in the right one, which gives
        // offset 4 + 3 = 7.
        const std::string row = std::string(ControlText[2 * w.row]) + ControlText[2 * w.row + 1];
        EXPECT_EQ(row.compare(1, std::strlen(w.left), w.left), 0) << "row " << w.row << ": '" << row << "'";
        if (w.right) {
            EXPECT_EQ(row.compare(7, std::strlen(w.right), w.right), 0) << "row " << w.row << ": '" << row << "'";
        }
    }
    EXPECT_STREQ(ControlText[7], "Node ID");
    EXPECT_STREQ(ControlText[13], "   Off   Applied Disp ");
    EXPECT_STREQ(ControlText[15], "   Off   Applied Force");
    EXPECT_STREQ(ControlText[53], "   -     Amplify");
    EXPECT_STREQ(ControlText[83], " displacement  ");
    EXPECT_STREQ(ControlText[42], "     ANALYSIS OPTIONS");
}

TEST_F(PanelTextsTest, InitialReadOutsAndNothingHighlighted)
{
    // No refresh runs in this test, so the strings read below are those that setup and this reset
    // leave behind.
    viewer_state_reset();
    EXPECT_STREQ(RotateData[0], "    0.00");
    EXPECT_STREQ(MoveData[2], "    0.00");
    EXPECT_STREQ(AmplifyData, " 1.000e+00");
    EXPECT_STREQ(BoxText, "");
    for (int j = 0; j < 18; ++j) EXPECT_STREQ(BoxData[j], "");
    for (int i = 0; i < 45; ++i) EXPECT_EQ(Color_flag[i], 0);
}

// Distinct bounds: bound k of component c of the strains is 1 + k + 10 c,
// of the stresses -(1 + k + 10 c); the displacements 0.1 (k + 1) per axis.
void distinct_bounds()
{
    // Member pointers let one index c walk the components in the order of the colour codes; the
    // names and rows tables of the legend test use the same order.
    double brick::SDIM::*const members[9] = {&brick::SDIM::xx, &brick::SDIM::yy, &brick::SDIM::zz,
                                             &brick::SDIM::xy, &brick::SDIM::zx, &brick::SDIM::yz,
                                             &brick::SDIM::I,  &brick::SDIM::II, &brick::SDIM::III};
    for (int k = 0; k < 9; ++k) {
        for (int c = 0; c < 9; ++c) {
            // Component c covers 10c + 1 to 10c + 9, so no two components share a value: k = 2, c
            // = 3 stores 33 in xy. The stresses get the negative, so a legend taken from the wrong
            // array shows as well.
            strain_div[k].*members[c] = 1 + k + 10 * c;
            stress_div[k].*members[c] = -(1 + k + 10 * c);
        }
        Ux_div[k] = 0.1 * (k + 1);
        Uy_div[k] = 0.2 * (k + 1);
        Uz_div[k] = 0.3 * (k + 1);
    }
}

// Formats a bound as a box line is expected to show it, trailing blank included: 9 becomes "
// 9.000e+00 ". The width of 10 is a minimum, so longer numbers are not cut.
std::string e10(double v)
{
    char s[64];
    std::snprintf(s, sizeof s, "%10.3e ", v);
    return s;
}

TEST_F(PanelTextsTest, LegendOfEveryQuantity)
{
    distinct_bounds();
    coord_rescale = 10;
    const char* names[9] = {"XX", "YY", "ZZ", "XY", "ZX", "YZ", "I", "II", "III"};
    const int rows[9] = {29, 30, 31, 32, 33, 34, 37, 38, 39};
    for (int code = 1; code <= 21; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        color_choice = code;
        // 7 is neither of the expected values 0 and 1, so a refresh that left a flag alone would
        // fail, even where 0 is expected.
        stress_flag = strain_flag = 7;
        refresh();
        std::string title;
        int row, stress, strain;
        std::vector<double> bounds(9);
        if (code <= 18) {
            // Codes 1 to 9 are strains and 10 to 18 stresses, in the same component order. Code 12
            // gives c = 11 % 9 = 2: "stress ZZ", row 31, bounds -21 to -29.
            const int c = (code - 1) % 9;
            const bool is_strain = code <= 9;
            title = std::string(is_strain ? "strain " : "stress ") + names[c];
            row = rows[c];
            stress = is_strain ? 0 : 1;
            strain = is_strain ? 1 : 0;
            for (int k = 0; k < 9; ++k) bounds[k] = (is_strain ? 1 : -1) * (1 + k + 10 * c);
        } else {
            const int d = code - 19;
            title = std::string("disp ") + "XYZ"[d];
            row = 42 + d;
            stress = strain = 0;
            // The leading 10 is coord_rescale; the rest is what distinct_bounds stored. Code 20
            // has d = 1, so its last bound is 10 * 0.1 * 2 * 9 = 18.
            for (int k = 0; k < 9; ++k) bounds[k] = 10 * 0.1 * (d + 1) * (k + 1);
        }
        EXPECT_EQ(BoxText, title);
        // The range also takes in rows 35, 36, 40 and 41, which belong to no code and must stay 0.
        for (int i = 29; i <= 44; ++i) EXPECT_EQ(Color_flag[i], i == row ? 1 : 0) << "row " << i;
        EXPECT_EQ(stress_flag, stress);
        EXPECT_EQ(strain_flag, strain);
        for (int j = 0; j < 18; ++j) {
            if (j % 2 == 0)
                EXPECT_EQ(BoxData[j], e10(bounds[8 - j / 2])) << "line " << j;
            else
                EXPECT_STREQ(BoxData[j], "") << "line " << j;
        }
    }
}

TEST_F(PanelTextsTest, DisplacementBoundsReadInModelUnits)
{
    coord_rescale = 10;
    Ux_div[8] = 0.5;
    // The same 0.5 is stored for a displacement and a stress. Code 19 shows it times 10, while
    // code 10 shows it unchanged, as stresses are not lengths.
    stress_div[8].xx = 0.5;
    color_choice = 19;
    refresh();
    EXPECT_STREQ(BoxData[0], " 5.000e+00 ");
    color_choice = 10;
    refresh();
    EXPECT_STREQ(BoxData[0], " 5.000e-01 ");
}

TEST_F(PanelTextsTest, OtherCodesClearTheBoxAndTheQuantityHighlights)
{
    color_choice = 3;
    refresh();
    // Without a highlighted row and a filled legend to begin with, the clearing below would prove
    // nothing.
    ASSERT_EQ(Color_flag[31], 1);
    // These codes lie outside both 1 to 21 (legends) and 30 to 32 (boxes); 0, 22, 29 and 33 sit
    // right at the edges.
    for (int code : {0, -4, 22, 29, 33, 1000}) {
        SCOPED_TRACE(code);
        color_choice = code;
        // Unlike the legend codes, these must leave both flags as they are, hence two different
        // values that a legend does not write.
        stress_flag = 5;
        strain_flag = 6;
        refresh();
        EXPECT_STREQ(BoxText, "");
        for (int j = 0; j < 18; ++j) EXPECT_STREQ(BoxData[j], "");
        for (int i = 29; i <= 44; ++i) EXPECT_EQ(Color_flag[i], 0);
        EXPECT_EQ(stress_flag, 5);
        EXPECT_EQ(strain_flag, 6);
    }
}

TEST_F(PanelTextsTest, MaterialBox)
{
    load_cube();
    color_choice = 30;
    matl_choice = 0;
    // Set beforehand so that the check below shows the material box switching the node flag off.
    Node_flag = 1;
    refresh();
    EXPECT_STREQ(BoxText, "Material");
    EXPECT_EQ(Material_flag, 1);
    EXPECT_EQ(Node_flag + Element_flag, 0);
    EXPECT_EQ(stress_flag + strain_flag, 0);
    const std::vector<std::string> want = {
        "   0 ", "Emod", " 2.000e+05 ", "Poisson", " 3.000e-01 ", "Mass", " 7.800e-09 ", "", "", "",
        " ",     "",     " ",           "",        " ",           "",     " ",           "",
    };
    EXPECT_EQ(lines(), want);
}

TEST_F(PanelTextsTest, NodeBoxFollowsTheMeshShown)
{
    load_cube();
    // The box multiplies coordinates by this factor; at 1 the expected strings are the stored
    // coordinates themselves.
    ASSERT_EQ(coord_rescale, 1.0);
    color_choice = 31;
    node_choice = 6;
    struct Case {
        int after;
        const char* z;
    };
    const Case cases[] = {{1, " 8.000e-01 "}, {0, " 1.000e+00 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE("After_flag " + std::to_string(c.after));
        // Before_flag is 1 in both cases, so After_flag alone picks the mesh: z of node 6 is 0.8
        // deformed and 1.0 undeformed.
        After_flag = c.after;
        Before_flag = 1;
        refresh();
        EXPECT_STREQ(BoxText, "Node");
        EXPECT_EQ(Node_flag, 1);
        const std::vector<std::string> want = {
            "   6 ",   "", "coord x", "", " 1.000e+00 ", "", "coord y", "", " 1.000e+00 ", "",
            "coord z", "", c.z,       "", " ",           "", " ",       "",
        };
        EXPECT_EQ(lines(), want);
    }
}

TEST_F(PanelTextsTest, NodeBoxMultipliesByTheRescale)
{
    load_cube();
    coord_rescale = 10;
    color_choice = 31;
    node_choice = 1;
    refresh();
    EXPECT_STREQ(BoxData[4], " 1.000e+01 ");
    EXPECT_STREQ(BoxData[8], " 0.000e+00 ");
}

// The element box of the three solid families: nodes two to a line.
TEST_F(PanelTextsTest, ElementBoxListsTheCorners)
{
    struct Case {
        int corners;
        const viewer::Viewer& (*family)();
        std::vector<std::string> nodes;   // lines 8, 10, 12, 14, 16
    };
    const std::vector<Case> cases = {
        {8, brick::brick_viewer, {"  10,  11 ", "  12,  13 ", "  14,  15 ", "  16,  17 ", " "}},
        {6, wedge::wedge_viewer, {"  10,  11 ", "  12,  13 ", "  14,  15 ", " ", " "}},
        {4, tetra::tetra_viewer, {"  10,  11 ", "  12,  13 ", " ", " ", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.corners) + " corners");
        // Element 1 of two: nodes 10, 11, ... and material 3.
        HandModel model(20, 2, 4, c.corners);
        // Connectivity is stored element after element, so element 1 starts at index c.corners;
        // for the wedge, entries 6 to 11 receive nodes 10 to 15. The highest node, 17, and
        // material 3 stay inside the 20 nodes and 4 materials of the model.
        for (int j = 0; j < c.corners; ++j) connecter[c.corners + j] = 10 + j;
        el_matl_color[1] = 3;
        color_choice = 32;
        ele_choice = 1;
        refresh(c.family());
        EXPECT_STREQ(BoxText, "Element");
        EXPECT_EQ(Element_flag, 1);
        std::vector<std::string> want(18);
        want[0] = "   1 ";
        want[2] = "Material";
        want[4] = "   3 ";
        want[6] = "Connect";
        // There are five lines for node pairs whatever the family; those beyond its corners hold
        // one blank. The odd lines keep the empty strings the vector was built with.
        for (int i = 0; i < 5; ++i) want[8 + 2 * i] = c.nodes[i];
        EXPECT_EQ(lines(), want);
    }
}

TEST_F(PanelTextsTest, BrickElementBoxOfTheCube)
{
    load_cube();
    color_choice = 32;
    ele_choice = 0;
    refresh();
    EXPECT_STREQ(BoxData[4], "   0 ");
    EXPECT_STREQ(BoxData[8], "   0,   1 ");
    EXPECT_STREQ(BoxData[14], "   6,   7 ");
    EXPECT_STREQ(BoxData[16], " ");
}

TEST_F(PanelTextsTest, ChoicesOutsideTheModelShowOnlyTheNumber)
{
    load_cube();   // 8 nodes, 1 element, 1 material
    struct Case {
        int code;
        // Points at the global index that the code reads, so one loop can set it and put it back
        // to 0 for the next case.
        int* choice;
        int value;
        const char* number;
    };
    // The indices are -1 and the count itself, the nearest ones outside 0 to count - 1, then the
    // two ends of int. The lowest int is written as a difference because 2147483648 does not fit
    // an int literal.
    const Case cases[] = {
        {31, &node_choice, -1, "  -1 "},
        {31, &node_choice, 8, "   8 "},
        {32, &ele_choice, -1, "  -1 "},
        {32, &ele_choice, 1, "   1 "},
        {30, &matl_choice, -1, "  -1 "},
        {30, &matl_choice, 1, "   1 "},
        {31, &node_choice, -2147483647 - 1, "-2147483648 "},
        {32, &ele_choice, 2147483647, "2147483647 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " choice " + std::to_string(c.value));
        color_choice = c.code;
        *c.choice = c.value;
        refresh();
        std::vector<std::string> want(18);
        want[0] = c.number;
        EXPECT_EQ(lines(), want);
        EXPECT_STRNE(BoxText, "");
        *c.choice = 0;
    }
    // An empty model: index 0 is outside it too.
    numnp = 0;
    color_choice = 31;
    node_choice = 0;
    refresh();
    EXPECT_STREQ(BoxData[0], "   0 ");
    EXPECT_STREQ(BoxData[2], "");
}

TEST_F(PanelTextsTest, HugeValuesFitTheirLines)
{
    load_cube();
    // The sign and the three-digit exponent make 11 characters, one more than the field width,
    // plus the trailing blank.
    matl_crtl[0].E = -1.7e308;
    matl_crtl[0].nu = std::numeric_limits<double>::infinity();
    color_choice = 30;
    matl_choice = 0;
    refresh();
    EXPECT_STREQ(BoxData[2], "-1.700e+308 ");
    EXPECT_STREQ(BoxData[4], "       inf ");
    distinct_bounds();
    coord_rescale = 1e5;
    // Must follow distinct_bounds, which writes this entry too. The product 1e305 * 1e5 exceeds
    // the largest double, about 1.8e308, and becomes infinity, printed as "inf" padded to 10
    // characters.
    Uz_div[8] = 1e305;   // 1e310 in model units: no double
    color_choice = 21;
    refresh();
    EXPECT_STREQ(BoxData[0], "       inf ");
}

}   // namespace
