// What the interactive half of a viewer needs of its family: its
// description for the read path (its Model), its entry points for the
// keys and the menu, its symbols, its key table and its control panel
// rows. Each family fills one Viewer; the engines behind its MeshKeys,
// MenuSelect, ControlDisplay and ControlMouse (and its start-up and
// reload) take it.
#ifndef KORVAT_COMMON_GR_VIEWER_H
#define KORVAT_COMMON_GR_VIEWER_H

#include <GL/gl.h>

#include <string>
#include <vector>

#include "common/family.h"

namespace viewer {

struct Viewer;
using Action = void (*)(const Viewer&);

// What is picked by a node, element or material jump or step.
struct Pick {
    int code;   // colour choice: 31 node, 32 element, 30 material
    const char* prompt;   // the jump's question
    int* choice;   // node_choice, ele_choice or matl_choice
    const int* count;   // numnp, numel or nmat
    int* flag;   // Node_flag, Element_flag or Material_flag
    bool solid;   // element and material picks switch the faces on (where the family's choices do)
};
extern const Pick node_pick, element_pick, material_pick;

// One key of the mesh window besides the colour keys of the quantity
// table: a toggle of a flag, a jump, or an action of its own.
struct Key {
    unsigned char key;
    const char* does;   // what it does, for the key list
    int* toggle = nullptr;
    const Pick* jump = nullptr;
    Action act = nullptr;
};

// How a panel row lights its cells.
enum class Highlight {
    None,
    Left,   // the left cell, while Color_flag of the row is set
    ByFlags,   // the left cell while Color_flag and *left_flag are set, the right one with *right_flag
};

// One row of the control panel: its two cells, how it is lit, what a
// click in each column does, the read-out drawn after it, and the flag its
// highlight mirrors.
struct PanelRow {
    const char* left = "";
    const char* right = "";
    Highlight highlight = Highlight::None;
    const int* left_flag = nullptr;
    const int* right_flag = nullptr;
    Action first = nullptr;   // a click in the first column
    Action second = nullptr;   // ... in the second
    const char* readout = nullptr;   // drawn after the right cell
    const int* mirror = nullptr;   // Color_flag of the row copies it after each click
    bool stepping = false;   // its left cell reads "Next   Last  " while lit
    // Under ClickRule::SharedRows: its second column's band also holds the
    // first pixel row of the next row's band, where both rows act.
    bool shares_next = false;
};

// How a click in the panel finds what it acts on.
enum class ClickRule {
    // The one row whose band ControlDiv_y[r + 1] <= y < ControlDiv_y[r + 2]
    // holds y; from the bound of quantity_top down, only the quantity choice.
    OneRow,
    // Every row whose band holds y, in row order, then, from the bound of
    // quantity_top down, the quantity choice.
    SharedRows,
};

struct Viewer {
    const Model& (*model)() = nullptr;

    // Entry points the keys, the menu and the panel call.
    int (*get_new_mesh)() = nullptr;   // key g
    void (*reget_parameter)() = nullptr;   // key h, "Re-Param"
    int (*set)() = nullptr;   // the colour set step on the global arrays
    int (*normal_vectors)() = nullptr;   // face normals of the deformed mesh; nullptr: none
    std::string msg_get_new_mesh;   // " Problems with brGetNewMesh\n"
    std::string msg_set;   // " Problems with brset \n"
    // The deformed points from coord0, U and amplify_factor; nullptr: every
    // displacement of a node added to its coordinates.
    void (*deform)() = nullptr;

    // Callbacks and the symbol lists of the undeformed mesh.
    void (*mesh_display)() = nullptr;
    void (*mesh_keys)(unsigned char, int, int) = nullptr;
    void (*menu)() = nullptr;
    void (*control_display)() = nullptr;
    void (*control_mouse)(int, int, int, int) = nullptr;
    void (*disp_vectors0)(GLuint list) = nullptr;
    void (*force_vectors0)(GLuint list) = nullptr;
    // A third symbol list of the undeformed mesh (the beam's distributed
    // loads), built after the load list from the undeformed arrow tails
    // into *more_list and deleted at a reload; nullptr: none.
    void (*more_vectors0)(GLuint list) = nullptr;
    GLuint* more_list = nullptr;

    // The keys besides the colour keys.
    std::vector<Key> keys;
    // The panel's rows; a click from the bound of row `quantity_top` down
    // chooses a quantity by the table's select bounds.
    std::vector<PanelRow> rows;
    int quantity_top = 30;
    ClickRule click_rule = ClickRule::OneRow;
    // The lines of the material box (BoxData), when a material is chosen.
    void (*material_box)(int choice) = nullptr;
    // The lines of the element box after its number, when an element is
    // chosen; nullptr: its material and its nodes two to a line.
    void (*element_box)(int choice) = nullptr;
    // A flag that the jumps by key and the Next and Last steps of the panel
    // clear, and the menu's jumps leave (the beam's distributed loads);
    // nullptr: none.
    int* pick_hides = nullptr;
    // Colour keys, element and material picks and the panel's quantity
    // choices switch the faces on (Solid_flag = 1); false in a family that
    // draws no faces, whose choices leave Solid_flag alone.
    bool choices_set_solid = true;
    // The node and element boxes put a blank on their lines left below the
    // values; false: those lines stay empty.
    bool blank_box_lines = true;
};

}   // namespace viewer

#endif
