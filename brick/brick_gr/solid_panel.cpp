/*
 * A mouse click on the panel becomes a change of the shared viewer flags, angles and offsets, and
 * the panel's texts are then rebuilt from that state. control_mouse empties the title and box
 * lines, runs the action of the clicked cell and formats the read-outs; readout_refresh then fills
 * the legend or the material, node or element box that color_choice selects. The flags are copied
 * into Color_flag last, and control_display reads that copy to draw a cell yellow or white. The
 * steps communicate through globals, so their order matters.
 */
#include "brick/brick_gr/solid_panel.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstring>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/solid_keys.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/glut_seam.h"

namespace solid {

namespace {

// The tables and loops below name rows by their index from 0 in kRowTexts. Inserting or removing a
// row therefore shifts the highlight, mirror, read-out and quantity tables, the action table and
// the literal row numbers in the functions.
constexpr int kRows = 45;
// Box line j is drawn at textMove_y[29 + j], so 18 lines end at index 46, the last one
// control_display computes. A larger count needs that loop extended as well.
constexpr int kBoxLines = 18;

// ---- The texts ----

struct RowText {
    const char* left;
    const char* right;
};

// The blanks place each word under its click column: a left cell's word at
// the second character of the row, a right cell's first word at the eighth.
const RowText kRowTexts[kRows] = {
    {"     VIEW OPTIONS", ""},
    {"", ""},
    {" On ", "   Off   Solid"},
    {" On          ", "Node ID"},
    {" On          ", "Element ID"},
    {" On          ", "Material ID"},
    {" On ", "   Off   Applied Disp "},
    {" On ", "   Off   Applied Force"},
    {" On ", "   Off   Axes"},
    {"", ""},
    {"             Rotate", ""},
    {" -x ", "   +x    Angle x:"},
    {" -y ", "   +y    Angle y:"},
    {" -z ", "   +z    Angle z:"},
    {" Reset", ""},
    {"             Move", ""},
    {" -x ", "   +x    Posit x:"},
    {" -y ", "   +y    Posit y:"},
    {" -z ", "   +z    Posit z:"},
    {" Reset", ""},
    {"", ""},
    {"     ANALYSIS OPTIONS", ""},
    {"", ""},
    {" Before", "      Deformation"},
    {" After", ""},
    {" Both", ""},
    {" +  ", "   -     Amplify"},
    {"", ""},
    {" stress/", "strain "},
    {" XX", "    XX      "},
    {" YY", "    YY      "},
    {" ZZ", "    ZZ      "},
    {" XY", "    XY      "},
    {" ZX", "    ZX      "},
    {" YZ", "    YZ      "},
    {" principal", "     "},
    {" stress/", "strain "},
    {" I  ", "   I       "},
    {" II ", "   II      "},
    {" III", "   III     "},
    {"", "               "},
    {"", " displacement  "},
    {" X  ", "           "},
    {" Y  ", "           "},
    {" Z  ", "           "},
};

// Left cells of the Node, Element and Material rows; both 13 characters, so
// the right cell keeps its place.
constexpr char kStepping[] = "Next   Last  ";
constexpr char kNotStepping[] = " On          ";

// ---- Highlights ----

enum class Highlight { None, Left, StressStrain };

// Both ends of a range belong to it.
struct HighlightRows {
    int first, last;
    Highlight kind;
};
// The title rows 35 and 36 lie inside the third range but stay white: readout_refresh clears their
// Color_flag and no component names them.
const HighlightRows kHighlights[] = {
    {2, 8, Highlight::Left},
    {23, 25, Highlight::Left},
    {29, 39, Highlight::StressStrain},
    {42, 44, Highlight::Left},
};

Highlight highlight_of(int row)
{
    for (const HighlightRows& h : kHighlights)
        if (row >= h.first && row <= h.last) return h.kind;
    return Highlight::None;
}

// The flags mirrored by the highlights of the option rows.
struct Mirror {
    int row;
    const int* flag;
};
// The table keeps addresses, so the copy in control_mouse sees the flags as the click left them.
// The quantity rows from 29 down are absent because readout_refresh derives their highlights from
// color_choice.
const Mirror kMirrors[] = {
    {2, &Solid_flag},        {3, &Node_flag},          {4, &Element_flag}, {5, &Material_flag},
    {6, &AppliedDisp_flag},  {7, &AppliedForce_flag},  {8, &Axes_flag},    {23, &Before_flag},
    {24, &After_flag},       {25, &Both_flag},
};

// The read-out drawn after a row's text.
struct Readout {
    int row;
    const char* text;
};
// The entries point into the global buffers, so a newly formatted value is drawn without touching
// this table.
const Readout kReadouts[] = {
    {11, RotateData[0]}, {12, RotateData[1]}, {13, RotateData[2]}, {16, MoveData[0]},
    {17, MoveData[1]},   {18, MoveData[2]},   {26, AmplifyData},
};

// A row without a read-out gives an empty text instead of null, so control_display can print the
// result unconditionally.
const char* readout_of(int row)
{
    for (const Readout& r : kReadouts)
        if (r.row == row) return r.text;
    return "";
}

// ---- The read-out refresh ----

struct Component {
    const char* name;
    int row;
    // A pointer to member picks one field of an SDIM record, so the same legend code serves
    // strain_div and stress_div.
    double brick::SDIM::*member;
};
// The order is fixed by the colour codes: entry i serves strain code i + 1 and stress code i + 10.
// The rows jump from 34 to 37 over the two titles between YZ and I.
const Component kComponents[9] = {
    {"XX", 29, &brick::SDIM::xx}, {"YY", 30, &brick::SDIM::yy}, {"ZZ", 31, &brick::SDIM::zz},
    {"XY", 32, &brick::SDIM::xy}, {"ZX", 33, &brick::SDIM::zx}, {"YZ", 34, &brick::SDIM::yz},
    {"I", 37, &brick::SDIM::I},   {"II", 38, &brick::SDIM::II}, {"III", 39, &brick::SDIM::III},
};

struct Displacement {
    const char* title;
    int row;
    const double* div;
};
// Entry i serves colour code 19 + i.
const Displacement kDisplacements[3] = {{"disp X", 42, Ux_div}, {"disp Y", 43, Uy_div}, {"disp Z", 44, Uz_div}};

// Bounded writes into the 25-character read-outs and box lines: a value too
// long for the line is cut.
void put_double(char (&line)[25], const char* format, double value)
{
    // The parameter is a reference to the whole array, so sizeof gives 25; with a plain pointer it
    // would give the size of the pointer.
    std::snprintf(line, sizeof line, format, value);
}

void put_int(char (&line)[25], int value)
{
    std::snprintf(line, sizeof line, "%4d ", value);
}

void put_text(char (&line)[25], const char* text)
{
    // The text goes through %s so that a percent sign in it is not read as a format.
    std::snprintf(line, sizeof line, "%s", text);
}

// The nine bounds from the highest (line 0) to the lowest (line 16).
template <class Bound>
void legend(Bound bound)
{
    for (int k = 0; k <= 8; ++k) put_double(BoxData[2 * k], "%10.3e ", bound(8 - k));
}

// Takes codes 1 to 18: 1 to 9 are strain, 10 to 18 stress, in the same component order. Code 13 is
// stress, and (13 - 1) % 9 = 3 picks XY on row 32.
void component_legend(int code)
{
    const bool strain = code <= 9;
    const Component& c = kComponents[(code - 1) % 9];
    std::snprintf(BoxText, sizeof BoxText, "%s %s", strain ? "strain" : "stress", c.name);
    Color_flag[c.row] = 1;
    // Exactly one of the two flags is set; together with the row's Color_flag it tells
    // control_display which of the two cells to light.
    stress_flag = strain ? 0 : 1;
    strain_flag = strain ? 1 : 0;
    const brick::SDIM* div = strain ? strain_div : stress_div;
    legend([&](int k) { return div[k].*c.member; });
}

void displacement_legend(int code)
{
    const Displacement& d = kDisplacements[code - 19];
    put_text(BoxText, d.title);
    Color_flag[d.row] = 1;
    // Rows 42 to 44 are highlighted by Color_flag alone, so neither quantity flag is needed.
    stress_flag = strain_flag = 0;
    // The factor is the inverse of the division that the parameter step applies to coordinates and
    // displacements. Strains and stresses are not divided there, so component_legend prints its
    // bounds unscaled.
    legend([&](int k) { return d.div[k] * coord_rescale; });
}

// Guards the array accesses of the three boxes. With a count of 0 nothing passes, including the -1
// that step can leave when it moves back in an empty list.
bool in_range(int choice, int count)
{
    return choice >= 0 && choice < count;
}

void material_box()
{
    // The number is shown even when it is out of range; the early return then leaves the remaining
    // lines empty.
    put_int(BoxData[0], matl_choice);
    if (!in_range(matl_choice, nmat)) return;
    const brick::MATL& m = matl_crtl[matl_choice];
    put_text(BoxData[1], "Emod");
    put_double(BoxData[2], "%10.3e ", m.E);
    put_text(BoxData[3], "Poisson");
    put_double(BoxData[4], "%10.3e ", m.nu);
    put_text(BoxData[5], "Mass");
    put_double(BoxData[6], "%10.3e ", m.rho);
    for (int j = 10; j <= 16; j += 2) put_text(BoxData[j], " ");
}

void node_box()
{
    put_int(BoxData[0], node_choice);
    if (!in_range(node_choice, numnp)) return;
    // Both sets After_flag too, so coord is used for After and for Both, and coord0 for Before
    // alone. Each node takes three consecutive values, hence the factor 3.
    const double* p = (After_flag ? coord : coord0) + 3 * node_choice;
    const char* const names[3] = {"coord x", "coord y", "coord z"};
    for (int d = 0; d < 3; ++d) {
        put_text(BoxData[2 + 4 * d], names[d]);
        put_double(BoxData[4 + 4 * d], "%10.3e ", p[d] * coord_rescale);
    }
    put_text(BoxData[14], " ");
    put_text(BoxData[16], " ");
}

// The element's nodes two to a line from line 8; " " on the lines left up
// to 16 (8 corners: lines 8 to 14; 6: 8 to 12; 4: 8 and 10).
void element_box(int corners)
{
    put_int(BoxData[0], ele_choice);
    if (!in_range(ele_choice, numel)) return;
    put_text(BoxData[2], "Material");
    put_int(BoxData[4], el_matl_color[ele_choice]);
    put_text(BoxData[6], "Connect");
    // The node numbers of an element are consecutive: with 8 corners, element 2 starts at index
    // 16.
    const int* nodes = connecter + static_cast<long>(corners) * ele_choice;
    int line = 8;
    for (int j = 0; j + 1 < corners && line <= 16; j += 2, line += 2)
        std::snprintf(BoxData[line], sizeof BoxData[line], "%4d,%4d ", nodes[j], nodes[j + 1]);
    for (; line <= 16; line += 2) put_text(BoxData[line], " ");
}

struct PickBox {
    int code;
    const char* title;
    int* flag;
};
// The codes are values of color_choice, kept apart from the quantity codes 1 to 21.
const PickBox kPickBoxes[] = {
    {30, "Material", &Material_flag},
    {31, "Node", &Node_flag},
    {32, "Element", &Element_flag},
};

void pick_box(const Viewer& v, const PickBox& b)
{
    put_text(BoxText, b.title);
    stress_flag = strain_flag = 0;
    // All three are cleared before one is set, so the flag of the previous box does not stay on.
    Node_flag = Element_flag = Material_flag = 0;
    *b.flag = 1;
    if (b.code == 30) material_box();
    if (b.code == 31) node_box();
    if (b.code == 32) element_box(v.corners);
}

// ---- The mouse actions ----

using Action = void (*)(const Viewer&);

// Each row has its own accumulator, so stepping through nodes does not disturb the cycle of the
// elements or materials.
struct Stepper {
    const Pick* pick;
    double* half_step;
};
const Stepper kNodeStepper = {&node_pick, &node_choicef};
const Stepper kElementStepper = {&element_pick, &ele_choicef};
const Stepper kMaterialStepper = {&material_pick, &matl_choicef};

// The chosen number moves by one on every second event of a 0.5, 1.0, 0.0
// cycle of the row's accumulator, in either column.
void step(const Stepper& s, bool next)
{
    choose(*s.pick);
    double& f = *s.half_step;
    f += 0.5;
    if (f > 1.0) f = 0.0;
    // The cast drops the fraction: 0.5 and 0.0 give 0, and 1.0 gives 1. With d = 0 a number
    // already in range stays as it is.
    const int d = static_cast<int>(f);
    const int count = *s.pick->count;
    int& c = *s.pick->choice;
    // Both directions wrap around. With a count of 5 and d = 1, next takes 4 to 0 because 4 > 3,
    // and the other column takes 0 to 4 because 0 < 1.
    if (next)
        c = c > count - 1 - d ? 0 : c + d;
    else
        c = c < d ? count - 1 : c - d;
    // Stepping leaves the Both state for Before, so a node box then takes its coordinates from
    // coord0.
    if (Both_flag) {
        After_flag = 0;
        Before_flag = 1;
        Both_flag = 0;
    }
}

void no_pick()
{
    Node_flag = Element_flag = Material_flag = 0;
}

// The members belong to click columns 0 and 1. A null entry makes its cell ignore clicks; act
// tests for it. The lambdas in the table capture nothing, which lets them convert to plain
// function pointers.
struct RowActions {
    Action first;
    Action second;
};

// Rows 0 to 28; the rows from 29 down choose the quantity shown.
const RowActions kRowActions[29] = {
    /* 0 */ {nullptr, nullptr},
    /* 1 */ {nullptr, nullptr},
    /* 2 Solid */
    {[](const Viewer&) { Solid_flag = 1; },
     [](const Viewer&) {
         Solid_flag = 0;
         Outline_flag = 1;
         no_pick();
     }},
    /* 3 Node ID */
    {[](const Viewer&) { step(kNodeStepper, true); }, [](const Viewer&) { step(kNodeStepper, false); }},
    /* 4 Element ID */
    {[](const Viewer&) { step(kElementStepper, true); }, [](const Viewer&) { step(kElementStepper, false); }},
    /* 5 Material ID */
    {[](const Viewer&) { step(kMaterialStepper, true); }, [](const Viewer&) { step(kMaterialStepper, false); }},
    /* 6 Applied Disp */
    {[](const Viewer&) {
         AppliedDisp_flag = 1;
         no_pick();
     },
     [](const Viewer&) { AppliedDisp_flag = 0; }},
    /* 7 Applied Force */
    {[](const Viewer&) {
         AppliedForce_flag = 1;
         no_pick();
     },
     [](const Viewer&) { AppliedForce_flag = 0; }},
    /* 8 Axes */
    {[](const Viewer&) { Axes_flag = 1; }, [](const Viewer&) { Axes_flag = 0; }},
    /* 9 */ {nullptr, nullptr},
    /* 10 */ {nullptr, nullptr},
    /* 11 Angle x */
    {[](const Viewer&) { xAngle -= 5.0; }, [](const Viewer&) { xAngle += 5.0; }},
    /* 12 Angle y */
    {[](const Viewer&) { yAngle -= 5.0; }, [](const Viewer&) { yAngle += 5.0; }},
    /* 13 Angle z */
    {[](const Viewer&) { zAngle -= 5.0; }, [](const Viewer&) { zAngle += 5.0; }},
    /* 14 Reset */
    {[](const Viewer&) { xAngle = yAngle = zAngle = 0.0; }, nullptr},
    /* 15 */ {nullptr, nullptr},
    /* 16 Posit x */
    {[](const Viewer&) { left_right -= step_sizex; }, [](const Viewer&) { left_right += step_sizex; }},
    /* 17 Posit y */
    {[](const Viewer&) { up_down -= step_sizey; }, [](const Viewer&) { up_down += step_sizey; }},
    /* 18 Posit z */
    {[](const Viewer&) { in_out -= step_sizez; }, [](const Viewer&) { in_out += step_sizez; }},
    /* 19 Reset: the orthographic box takes effect at the mesh window's next reshape */
    {[](const Viewer&) {
         left_right = left_right0;
         up_down = up_down0;
         in_out = in_out0;
         ortho_right = ortho_right0;
         ortho_left = ortho_left0;
         ortho_top = ortho_top0;
         ortho_bottom = ortho_bottom0;
     },
     nullptr},
    /* 20 */ {nullptr, nullptr},
    /* 21 */ {nullptr, nullptr},
    /* 22 */ {nullptr, nullptr},
    /* 23 Before */
    {[](const Viewer&) {
         After_flag = 0;
         Before_flag = 1;
         Both_flag = 0;
     },
     nullptr},
    /* 24 After */
    {[](const Viewer&) {
         After_flag = 1;
         Before_flag = 0;
         Both_flag = 0;
     },
     nullptr},
    /* 25 Both */
    {[](const Viewer&) { After_flag = Before_flag = Both_flag = 1; }, nullptr},
    /* 26 Amplify */
    {[](const Viewer& v) { amplify(v, true); }, [](const Viewer& v) { amplify(v, false); }},
    /* 27 */ {nullptr, nullptr},
    /* 28 */ {nullptr, nullptr},
};

// The quantity chosen from row 29 down: the code of the last lower bound
// ControlDiv_y[b] that y reaches (title rows choose as the row below or
// above them).
struct QuantityBand {
    int bound;
    int stress_code;   // first column
    int strain_code;   // second column
};
const QuantityBand kQuantityBands[] = {
    {30, 10, 1}, {31, 11, 2}, {32, 12, 3}, {33, 13, 4}, {34, 14, 5}, {35, 15, 6},
    {36, 16, 7}, {39, 17, 8}, {40, 18, 9}, {42, 19, 19}, {44, 20, 20}, {45, 21, 21},
};
// The top of row 29, just past the last entry of kRowActions. It equals the first bound in
// kQuantityBands, so choose_quantity finds at least one band for a y that act passes to it.
constexpr int kQuantityTop = 30;

void choose_quantity(int column, int y)
{
    // With a post file the choice of a quantity also switches to After; without one, Before and
    // After stay as they were.
    if (post_flag) {
        After_flag = 1;
        Before_flag = 0;
    }
    Both_flag = 0;
    no_pick();
    Solid_flag = 1;
    for (const QuantityBand& q : kQuantityBands)
        if (y >= ControlDiv_y[q.bound]) color_choice = column == 0 ? q.stress_code : q.strain_code;
}

void act(const Viewer& v, int x, int y)
{
    const int column = panel_column(x);
    if (column < 0) return;
    // Tested before panel_row, so the action table needs entries only for the rows above the
    // quantities.
    if (y >= ControlDiv_y[kQuantityTop]) {
        choose_quantity(column, y);
        return;
    }
    const int row = panel_row(y);
    // panel_row gives -1 for a y above the first row, which must not index the table.
    if (row < 0 || row >= static_cast<int>(sizeof kRowActions / sizeof kRowActions[0])) return;
    const Action a = column == 0 ? kRowActions[row].first : kRowActions[row].second;
    if (a != nullptr) a(v);
}

}  // namespace

void control_texts_init()
{
    for (int i = 0; i < kRows; ++i) {
        // Row i owns cells 2 * i and 2 * i + 1. Text longer than a cell is cut and still
        // terminated.
        std::snprintf(ControlText[2 * i], sizeof ControlText[0], "%s", kRowTexts[i].left);
        std::snprintf(ControlText[2 * i + 1], sizeof ControlText[0], "%s", kRowTexts[i].right);
    }
}

int panel_row(int y)
{
    // The last row reads ControlDiv_y[46], so the array needs an entry for each index up to there.
    for (int r = 0; r < kRows; ++r)
        if (ControlDiv_y[r + 1] <= y && y < ControlDiv_y[r + 2]) return r;
    return -1;
}

int panel_column(int x)
{
    if (x < textDiv_xa) return 0;
    if (x < textDiv_xb) return 1;
    return -1;
}

void readout_refresh(const Viewer& v)
{
    // Cleared before the branches, so the previously chosen quantity loses its highlight even when
    // a pick box takes over.
    for (int i = 29; i <= 44; ++i) Color_flag[i] = 0;
    const int code = color_choice;
    if (code >= 1 && code <= 18) {
        component_legend(code);
        return;
    }
    if (code >= 19 && code <= 21) {
        displacement_legend(code);
        return;
    }
    // Any code outside the two ranges above and this table leaves the title and box lines empty
    // and the stress and strain flags unchanged.
    for (const PickBox& b : kPickBoxes)
        if (code == b.code) pick_box(v, b);
}

void control_display()
{
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glColor4fv(white);

    for (int i = 0; i < 47; ++i) textMove_y[i] = current_height - (static_cast<int>(ratio2 * 15 * i) + 20);

    // Must come before the rows are printed. Both texts have the same length, so one sizeof copies
    // either of them with its terminator.
    for (int row = 3; row <= 5; ++row)
        std::memcpy(ControlText[2 * row], Color_flag[row] ? kStepping : kNotStepping, sizeof kStepping);

    for (int i = 0; i < kRows; ++i) {
        const bool on = Color_flag[i] != 0;
        const Highlight h = highlight_of(i);
        const bool left_on = (h == Highlight::Left && on) || (h == Highlight::StressStrain && on && stress_flag);
        const bool right_on = h == Highlight::StressStrain && on && strain_flag;
        // Each row starts from the identity; otherwise its offset and scale would add to those of
        // the row before.
        glLoadIdentity();
        glTranslatef(0.0f, static_cast<GLfloat>(textMove_y[i]), 0.0f);
        glScalef(static_cast<GLfloat>(ratio), static_cast<GLfloat>(ratio), 1.0f);
        glColor4fv(left_on ? yellow : white);
        printText(ControlText[2 * i]);
        glColor4fv(right_on ? yellow : white);
        printText(ControlText[2 * i + 1]);
        printText(readout_of(i));
    }

    // Title and box lines beside the colour boxes.
    boxTextMove_x = static_cast<int>(ratio2 * 170);
    glColor4fv(white);
    glLoadIdentity();
    glTranslatef(static_cast<GLfloat>(boxTextMove_x), static_cast<GLfloat>(textMove_y[27]), 0.0f);
    glScalef(static_cast<GLfloat>(ratio), static_cast<GLfloat>(ratio), 1.0f);
    printText(BoxText);
    for (int j = 0; j < kBoxLines; ++j) {
        glLoadIdentity();
        glTranslatef(static_cast<GLfloat>(boxTextMove_x), static_cast<GLfloat>(textMove_y[29 + j] + 10), 0.0f);
        glScalef(static_cast<GLfloat>(ratio), static_cast<GLfloat>(ratio), 1.0f);
        printText(BoxData[j]);
    }

    // The eight colour boxes, colour 0 lowest; they keep their distance from
    // the top edge in a window taller than the layout.
    del_height = static_cast<int>(current_height - ratio2 * 700);
    boxMove_x = static_cast<int>(ratio2 * 290);
    // With ratio2 = 1 and a height of 700, del_height is 0 and the lowest box starts at 18; at a
    // height of 800 it starts at 118.
    boxMove_y = static_cast<int>(ratio2 * 20 - 2) + del_height;
    glLoadIdentity();
    glTranslatef(static_cast<GLfloat>(boxMove_x), static_cast<GLfloat>(boxMove_y), 0.0f);
    glScalef(static_cast<GLfloat>(ratio2), static_cast<GLfloat>(ratio2), 1.0f);
    // The translations add up, so each box sits on the one before. A box is as high as two text
    // lines, 2 * 15 = 30, so the nine bounds on the even box lines keep pace with the edges of the
    // eight boxes.
    for (int k = 0; k < 8; ++k) {
        glColor4fv(MeshColor[k]);
        glRectf(0.0f, 0.0f, 30.0f, 30.0f);
        glTranslatef(0.0f, 30.0f, 0.0f);
    }

    glutSwapBuffers();
}

void control_mouse(const Viewer& v, int button, int state, int x, int y)
{
    (void)state;   // a press and a release act alike
    // The refresh writes only some of the lines, so without this clearing a shorter box would show
    // remains of the previous one.
    BoxText[0] = '\0';
    std::memset(BoxData, 0, sizeof BoxData);

    // Other buttons skip the action but still pass through the refresh, which rebuilds the texts
    // just cleared.
    if (button == GLUT_LEFT_BUTTON) act(v, x, y);

    // Formatted after the action, so the read-outs show the values it has just set.
    put_double(RotateData[0], "%8.2f ", xAngle);
    put_double(RotateData[1], "%8.2f ", yAngle);
    put_double(RotateData[2], "%8.2f ", zAngle);
    put_double(MoveData[0], "%8.2f ", left_right);
    put_double(MoveData[1], "%8.2f ", up_down);
    put_double(MoveData[2], "%8.2f ", in_out);
    put_double(AmplifyData, "%10.3e ", amplify_factor);

    // Must precede the copy into Color_flag, because pick_box changes the Node, Element and
    // Material flags that are copied.
    readout_refresh(v);
    input_color_rule();
    for (const Mirror& m : kMirrors) Color_flag[m.row] = *m.flag;
    // After the copy: the highlight shows what was clicked even when there
    // is no file to draw it from.
    drop_missing_meshes();

    post_window_redisplay(ControlWindow);
    post_window_redisplay(MeshWindow);
}

}  // namespace solid
