/*
 * Runs the control panel, a text window whose rows work as buttons and read-outs for the shared
 * view state. control_texts_init copies the row texts; control_mouse finds the row or quantity
 * under the click, acts on it and refills the read-out buffers and highlight flags;
 * control_display draws what those hold. A row's index in v.rows is also its screen line and its
 * place in ControlText and Color_flag.
 */
#include "common_gr/panel.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstring>

#include "common/model_arrays.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/glut_seam.h"
#include "common_gr/mesh_keys.h"

namespace viewer {

namespace {

constexpr int kBoxLines = 18;
// The lines a quantity can light, cleared before each refresh.
constexpr int kFirstQuantityLine = 29, kLastQuantityLine = 44;

// Left cells of the Node, Element and Material rows; both 13 characters, so
// the right cell keeps its place.
constexpr char kStepping[] = "Next   Last  ";
constexpr char kNotStepping[] = " On          ";

// At most 45 rows: the last, 44, ends at ControlDiv_y[46], and choose_quantity also goes no
// further than that index.
int row_count(const Viewer& v)
{
    const int n = static_cast<int>(v.rows.size());
    return n < 45 ? n : 45;
}

// ---- The mouse actions of the standard rows ----

struct Stepper {
    const Pick* pick;
    // Each kind of pick has its own accumulator, so steps of one do not disturb the half steps of
    // another.
    double* half_step;
};
const Stepper kNodeStepper = {&node_pick, &node_choicef};
const Stepper kElementStepper = {&element_pick, &ele_choicef};
const Stepper kMaterialStepper = {&material_pick, &matl_choicef};

void step(const Viewer& v, const Stepper& s, bool next)
{
    if (v.pick_hides) *v.pick_hides = 0;
    step_pick(*s.pick, *s.half_step, next, v.choices_set_solid);
}

void no_pick()
{
    Node_flag = Element_flag = Material_flag = 0;
}

PanelRow text(const char* left, const char* right = "")
{
    return text_row(left, right);
}

// The row lights its left cell from flag: control_mouse copies *flag into Color_flag and lit_cells
// reads it there. Only the address is kept, so flag must outlive the row.
PanelRow option(const char* left, const char* right, const int* flag, Action on, Action off)
{
    PanelRow r = text(left, right);
    r.highlight = Highlight::Left;
    r.mirror = flag;
    r.first = on;
    r.second = off;
    return r;
}

// readout is a buffer, kept by address and printed after the right cell; control_mouse rewrites
// its text, so the row itself need not change.
PanelRow buttons(const char* left, const char* right, Action first, Action second, const char* readout = nullptr)
{
    PanelRow r = text(left, right);
    r.first = first;
    r.second = second;
    r.readout = readout;
    return r;
}

PanelRow stepping(const char* right, const int* flag, Action next, Action last)
{
    PanelRow r = option(kNotStepping, right, flag, next, last);
    r.stepping = true;
    return r;
}

}   // namespace

PanelRow text_row(const char* left, const char* right, Highlight h, const int* left_flag, const int* right_flag)
{
    PanelRow r;
    r.left = left;
    r.right = right;
    r.highlight = h;
    if (h == Highlight::ByFlags) {
        r.left_flag = left_flag;
        r.right_flag = right_flag;
    }
    return r;
}

// The place in this list is the row number, so inserting a row moves all those below it, and
// standard_shared_rows names rows 2 and 6 by number.
std::vector<PanelRow> standard_rows()
{
    return {
        /* 0 */ text("     VIEW OPTIONS"),
        /* 1 */ text(""),
        /* 2 */
        option(
            " On ", "   Off   Solid", &Solid_flag, [](const Viewer&) { Solid_flag = 1; },
            [](const Viewer&) {
                Solid_flag = 0;
                Outline_flag = 1;
                no_pick();
            }),
        /* 3 */
        stepping(
            "Node ID", &Node_flag, [](const Viewer& v) { step(v, kNodeStepper, true); },
            [](const Viewer& v) { step(v, kNodeStepper, false); }),
        /* 4 */
        stepping(
            "Element ID", &Element_flag, [](const Viewer& v) { step(v, kElementStepper, true); },
            [](const Viewer& v) { step(v, kElementStepper, false); }),
        /* 5 */
        stepping(
            "Material ID", &Material_flag, [](const Viewer& v) { step(v, kMaterialStepper, true); },
            [](const Viewer& v) { step(v, kMaterialStepper, false); }),
        /* 6 */
        option(
            " On ", "   Off   Applied Disp ", &AppliedDisp_flag,
            [](const Viewer&) {
                // Symbols and picks exclude each other: this action clears the pick flags, and
                // choose clears the symbol flags.
                AppliedDisp_flag = 1;
                no_pick();
            },
            [](const Viewer&) { AppliedDisp_flag = 0; }),
        /* 7 */
        option(
            " On ", "   Off   Applied Force", &AppliedForce_flag,
            [](const Viewer&) {
                AppliedForce_flag = 1;
                no_pick();
            },
            [](const Viewer&) { AppliedForce_flag = 0; }),
        /* 8 */
        option(
            " On ", "   Off   Axes", &Axes_flag, [](const Viewer&) { Axes_flag = 1; },
            [](const Viewer&) { Axes_flag = 0; }),
        /* 9 */ text(""),
        /* 10 */ text("             Rotate"),
        /* 11 */
        buttons(
            " -x ", "   +x    Angle x:", [](const Viewer&) { xAngle -= 5.0; }, [](const Viewer&) { xAngle += 5.0; },
            RotateData[0]),
        /* 12 */
        buttons(
            " -y ", "   +y    Angle y:", [](const Viewer&) { yAngle -= 5.0; }, [](const Viewer&) { yAngle += 5.0; },
            RotateData[1]),
        /* 13 */
        buttons(
            " -z ", "   +z    Angle z:", [](const Viewer&) { zAngle -= 5.0; }, [](const Viewer&) { zAngle += 5.0; },
            RotateData[2]),
        /* 14 */
        buttons(
            " Reset", "", [](const Viewer&) { xAngle = yAngle = zAngle = 0.0; }, nullptr),
        /* 15 */ text("             Move"),
        /* 16 */
        buttons(
            " -x ", "   +x    Posit x:", [](const Viewer&) { left_right -= step_sizex; },
            [](const Viewer&) { left_right += step_sizex; }, MoveData[0]),
        /* 17 */
        buttons(
            " -y ", "   +y    Posit y:", [](const Viewer&) { up_down -= step_sizey; },
            [](const Viewer&) { up_down += step_sizey; }, MoveData[1]),
        /* 18 */
        buttons(
            " -z ", "   +z    Posit z:", [](const Viewer&) { in_out -= step_sizez; },
            [](const Viewer&) { in_out += step_sizez; }, MoveData[2]),
        /* 19: the orthographic box takes effect at the mesh window's next reshape */
        buttons(
            " Reset", "",
            [](const Viewer&) {
                restore_start_position();
                restore_start_box();
            },
            nullptr),
        /* 20 */ text(""),
        /* 21 */ text("     ANALYSIS OPTIONS"),
        /* 22 */ text(""),
        /* 23 */
        option(
            " Before", "      Deformation", &Before_flag, [](const Viewer&) { show_undeformed_only(); }, nullptr),
        /* 24 */
        option(
            " After", "", &After_flag, [](const Viewer&) { show_deformed_only(); }, nullptr),
        /* 25 */
        option(
            " Both", "", &Both_flag, [](const Viewer&) { After_flag = Before_flag = Both_flag = 1; }, nullptr),
        /* 26 */
        buttons(
            " +  ", "   -     Amplify", [](const Viewer& v) { amplify(v, true); },
            [](const Viewer& v) { amplify(v, false); }, AmplifyData),
        /* 27 */ text(""),
    };
}

// Under ClickRule::SharedRows, the right cells of rows 2 and 6 take in the bound they share with
// the next row. A click exactly there runs the second action of both rows, the upper one first.
std::vector<PanelRow> standard_shared_rows()
{
    std::vector<PanelRow> rows = standard_rows();
    rows[2].shares_next = true;
    rows[6].shares_next = true;
    return rows;
}

// The chosen number moves by one on every second event of a 0.5, 1.0, 0.0
// cycle of the row's accumulator, in either column.
void step_pick(const Pick& p, double& half_step, bool next, bool set_solid)
{
    // From 0.0 the events give 0.5, 1.0 and, as 1.5 is too high, 0.0 again; cut to int that is 0,
    // 1, 0, so one event in three moves the number. Halves are exact in binary, so the comparison
    // is too.
    choose(p, set_solid);
    half_step += 0.5;
    if (half_step > 1.0) half_step = 0.0;
    const int d = static_cast<int>(half_step);
    const int count = *p.count;
    int& c = *p.choice;
    // Both ends wrap. With 8 items and d 1, next takes 7 to 0 because 7 > 6, and last takes 0 to
    // 7; with d 0 a number within range stays.
    if (next)
        c = c > count - 1 - d ? 0 : c + d;
    else
        c = c < d ? count - 1 : c - d;
    if (Both_flag) show_undeformed_only();
}

// The parameter is a reference to the whole array, so sizeof gives 25 and longer text is cut to 24
// characters. format must take exactly one double.
void put_double(char (&line)[25], const char* format, double value)
{
    std::snprintf(line, sizeof line, format, value);
}

void put_int(char (&line)[25], int value)
{
    std::snprintf(line, sizeof line, "%4d ", value);
}

void put_text(char (&line)[25], const char* text)
{
    std::snprintf(line, sizeof line, "%s", text);
}

void box_values(int first, const char* const* names, const double* values, int n)
{
    for (int k = 0; k < n && first + 2 * k + 1 < kBoxLines; ++k) {
        put_text(BoxData[first + 2 * k], names[k]);
        put_double(BoxData[first + 2 * k + 1], "%10.3e ", values[k]);
    }
}

void elastic_material_box(double E, double nu, double rho)
{
    static const char* const names[3] = {"Emod", "Poisson", "Mass"};
    const double values[3] = {E, nu, rho};
    box_values(1, names, values, 3);
    for (int j = 10; j <= 16; j += 2) put_text(BoxData[j], " ");
}

namespace {

// ---- The read-out refresh ----

bool in_range(int choice, int count)
{
    return choice >= 0 && choice < count;
}

// The nine bounds from the highest (line 0) to the lowest (line 16).
void legend(const Quantity& q, const Arrays& a)
{
    const Field::At div = q.div.in(a);
    // Only quantities marked rescaled are multiplied by coord_rescale, as node_box does with
    // coordinates; the others print as stored.
    const double s = q.rescaled ? coord_rescale : 1.0;
    for (int k = 0; k <= 8; ++k) put_double(BoxData[2 * k], "%10.3e ", div.real(8 - k) * s);
}

// Node numbers name every point of a node (the shell's top points follow
// the bottom ones).
void node_box(const Model& m, bool blanks)
{
    // Written before the range check, so a choice out of range still shows its number, with no
    // coordinates.
    put_int(BoxData[0], node_choice);
    // The limit counts points, not nodes: 100 nodes of 2 points allow 0 to 199. The product is
    // formed in long long so that it cannot overflow int.
    if (!(node_choice >= 0 && node_choice < static_cast<long long>(m.geometry.points_per_node) * numnp)) return;
    const Point3 p = m.points(!After_flag)[node_choice];
    const char* const names[3] = {"coord x", "coord y", "coord z"};
    for (int d = 0; d < 3; ++d) {
        put_text(BoxData[2 + 4 * d], names[d]);
        put_double(BoxData[4 + 4 * d], "%10.3e ", p.v[d] * coord_rescale);
    }
    if (!blanks) return;
    put_text(BoxData[14], " ");
    put_text(BoxData[16], " ");
}

// The element's nodes two to a line from line 8; " " on the lines left up
// to 16 (8 corners: lines 8 to 14; 6: 8 to 12; 4: 8 and 10).
void element_box(int nodes_per_element, bool blanks)
{
    put_int(BoxData[0], ele_choice);
    if (!in_range(ele_choice, numel)) return;
    put_text(BoxData[2], "Material");
    put_int(BoxData[4], el_matl_color[ele_choice]);
    put_text(BoxData[6], "Connect");
    const int* nodes = connecter + static_cast<long>(nodes_per_element) * ele_choice;
    int line = 8;
    for (int j = 0; j + 1 < nodes_per_element && line <= 16; j += 2, line += 2)
        std::snprintf(BoxData[line], sizeof BoxData[line], "%4d,%4d ", nodes[j], nodes[j + 1]);
    for (; blanks && line <= 16; line += 2) put_text(BoxData[line], " ");
}

// The quantity chosen from the quantity rows down: in the click column,
// the code whose bound is the last that y reaches.
void choose_quantity(const Viewer& v, int column, int y)
{
    // Without a post file these two flags stay as they are, but the pick highlights and Both_flag
    // still go off.
    if (post_flag) {
        After_flag = 1;
        Before_flag = 0;
    }
    Both_flag = 0;
    no_pick();
    if (v.choices_set_solid) Solid_flag = 1;
    // The table may be in any order, since the highest bound reached wins: with bounds 30, 31 and
    // 32 and y between ControlDiv_y[31] and ControlDiv_y[32], 31 is taken. A bound of 0 or less is
    // skipped, and if none is reached color_choice stays.
    int best = -1;
    for (const Quantity& q : v.model().quantities) {
        const int bound = q.select[column];
        if (bound > 0 && bound > best && bound <= 46 && y >= ControlDiv_y[bound]) {
            best = bound;
            color_choice = q.code;
        }
    }
}

// Under SharedRows all rows whose band holds y act from the top down, and a quantity may be chosen
// as well; otherwise a click does one thing, quantities first. Right of both columns nothing
// happens.
void act(const Viewer& v, int x, int y)
{
    const int column = panel_column(x);
    if (column < 0) return;
    if (v.click_rule == ClickRule::SharedRows) {
        for (int r = 0; r < row_count(v); ++r) {
            if (!in_band(v, r, y, column)) continue;
            const Action a = column == 0 ? v.rows[r].first : v.rows[r].second;
            if (a != nullptr) a(v);
        }
        if (y >= ControlDiv_y[v.quantity_top]) choose_quantity(v, column, y);
        return;
    }
    if (y >= ControlDiv_y[v.quantity_top]) {
        choose_quantity(v, column, y);
        return;
    }
    const int row = panel_row(v, y);
    if (row < 0) return;
    const Action a = column == 0 ? v.rows[row].first : v.rows[row].second;
    if (a != nullptr) a(v);
}

}   // namespace

// control_display prints these copies, not the rows' own strings, and overwrites the left one of
// stepping rows.
void control_texts_init(const Viewer& v)
{
    for (int i = 0; i < row_count(v); ++i) {
        std::snprintf(ControlText[2 * i], sizeof ControlText[0], "%s", v.rows[i].left);
        std::snprintf(ControlText[2 * i + 1], sizeof ControlText[0], "%s", v.rows[i].right);
    }
}

// Column -1 asks for the plain bands, which do not overlap, so the first match is the only one.
int panel_row(const Viewer& v, int y)
{
    for (int r = 0; r < row_count(v); ++r)
        if (in_band(v, r, y, -1)) return r;
    return -1;
}

// The end bound belongs to the next row: with bounds 40 and 55, y 40 to 54 is in the row and 55 is
// not, except in a shared right cell.
bool in_band(const Viewer& v, int r, int y, int column)
{
    if (r < 0 || r >= row_count(v)) return false;
    if (column == 1 && v.click_rule == ClickRule::SharedRows && v.rows[r].shares_next)
        return ControlDiv_y[r + 1] <= y && y <= ControlDiv_y[r + 2];
    return ControlDiv_y[r + 1] <= y && y < ControlDiv_y[r + 2];
}

int panel_column(int x)
{
    if (x < textDiv_xa) return 0;
    if (x < textDiv_xb) return 1;
    return -1;
}

// Only the box for the chosen quantity is filled; other lines stay as the caller left them, which
// is why control_mouse empties them first. With no quantity for color_choice, only the line flags
// are cleared.
void readout_refresh(const Viewer& v)
{
    for (int i = kFirstQuantityLine; i <= kLastQuantityLine; ++i) Color_flag[i] = 0;
    const Model& m = v.model();
    const Quantity* q = m.quantity(color_choice);
    if (!q) return;
    put_text(BoxText, q->caption);
    if (q->box == Box::Legend && q->line >= 0 && q->line < 45) Color_flag[q->line] = 1;
    for (const FlagValue& f : q->flags)
        if (f.flag) *f.flag = f.value;
    switch (q->box) {
    case Box::Legend:
        if (q->div.valid()) legend(*q, m.arrays());
        break;
    case Box::Material:
        put_int(BoxData[0], matl_choice);
        if (in_range(matl_choice, nmat) && v.material_box) v.material_box(matl_choice);
        break;
    case Box::Node: node_box(m, v.blank_box_lines); break;
    case Box::Element:
        if (!v.element_box) {
            element_box(m.geometry.nodes_per_element, v.blank_box_lines);
            break;
        }
        put_int(BoxData[0], ele_choice);
        if (in_range(ele_choice, numel)) v.element_box(ele_choice);
        break;
    }
}

// Color_flag gates both cells: a ByFlags row stays unlit until its line is set, even when its own
// flags are on.
void lit_cells(const Viewer& v, int row, bool& left, bool& right)
{
    const PanelRow& r = v.rows[row];
    const bool on = Color_flag[row] != 0;
    left = on && (r.highlight == Highlight::Left || (r.highlight == Highlight::ByFlags && r.left_flag && *r.left_flag));
    right = on && r.highlight == Highlight::ByFlags && r.right_flag && *r.right_flag;
}

void control_display(const Viewer& v)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glColor4fv(white);

    for (int i = 0; i < 47; ++i) textMove_y[i] = current_height - (static_cast<int>(ratio2 * 15 * i) + 20);

    const int rows = row_count(v);
    for (int row = 0; row < rows; ++row)
        if (v.rows[row].stepping)
            std::memcpy(ControlText[2 * row], Color_flag[row] ? kStepping : kNotStepping, sizeof kStepping);

    for (int i = 0; i < rows; ++i) {
        const PanelRow& r = v.rows[i];
        bool left_on, right_on;
        lit_cells(v, i, left_on, right_on);
        glLoadIdentity();
        glTranslatef(0.0f, static_cast<GLfloat>(textMove_y[i]), 0.0f);
        glScalef(static_cast<GLfloat>(ratio), static_cast<GLfloat>(ratio), 1.0f);
        glColor4fv(left_on ? yellow : white);
        printText(ControlText[2 * i]);
        glColor4fv(right_on ? yellow : white);
        printText(ControlText[2 * i + 1]);
        printText(r.readout ? r.readout : "");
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
    // At ratio2 1 and height 760, del_height is 60 and the boxes start at 18 + 60 = 78.
    boxMove_y = static_cast<int>(ratio2 * 20 - 2) + del_height;
    glLoadIdentity();
    glTranslatef(static_cast<GLfloat>(boxMove_x), static_cast<GLfloat>(boxMove_y), 0.0f);
    glScalef(static_cast<GLfloat>(ratio2), static_cast<GLfloat>(ratio2), 1.0f);
    // The moves add up here, so box k starts 30 * k above box 0, before scaling.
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
    BoxText[0] = '\0';
    // Zero bytes make each line an empty string, so lines that the new box does not use print
    // nothing.
    std::memset(BoxData, 0, sizeof BoxData);

    if (button == GLUT_LEFT_BUTTON) act(v, x, y);

    put_double(RotateData[0], "%8.2f ", xAngle);
    put_double(RotateData[1], "%8.2f ", yAngle);
    put_double(RotateData[2], "%8.2f ", zAngle);
    put_double(MoveData[0], "%8.2f ", left_right);
    put_double(MoveData[1], "%8.2f ", up_down);
    put_double(MoveData[2], "%8.2f ", in_out);
    put_double(AmplifyData, "%10.3e ", amplify_factor);

    readout_refresh(v);
    input_color_rule();
    for (int i = 0; i < row_count(v); ++i)
        if (v.rows[i].mirror) Color_flag[i] = *v.rows[i].mirror;
    // After the copy: the highlight shows what was clicked even when there
    // is no file to draw it from.
    drop_missing_meshes();
    std::fflush(stdout);

    post_window_redisplay(ControlWindow);
    post_window_redisplay(MeshWindow);
}

}   // namespace viewer
