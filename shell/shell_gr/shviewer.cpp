// The shell viewer: the engines with the shell's description.
#include <cstring>

#include "common/viewer_state.h"
#include "common_gr/entry_points.h"
#include "shell/shell_gr/shell_gr.h"

namespace shell {

// Key n keeps a pointer to this object, so it has to live as long as the viewer does. The Node row
// steps through the same pick, which keeps both on the same range of nodes.
const viewer::Pick surface_node_pick = {
    31, "\n What is the desired node number?\n", &node_choice, &surface_nodes, &Node_flag, false};

namespace {

using viewer::Highlight;
using viewer::PanelRow;
using viewer::Viewer;

// Rows 28 to 42: the stresses (first column) and strains (second), their
// principal values, the displacements (first) and rotations (second).
std::vector<PanelRow> quantity_rows()
{
    // One flag for each column, held by address so that a row can follow later changes of the
    // flag. Null in both marks a heading or a spacer that no flag lights.
    struct Text {
        const char *left, *right;
        const int *left_flag, *right_flag;   // lit by these with Color_flag
    };
    const int* const S = &stress_flag;
    const int* const E = &strain_flag;
    const int* const D = &disp_flag;
    const int* const A = &angle_flag;
    // The order here fixes the row numbers, since the entries are appended one by one after the
    // standard rows: XX, at index 1, becomes row 29.
    const Text texts[] = {
        {" stress/", "strain ", nullptr, nullptr},
        {" XX", "    XX      ", S, E},
        {" YY", "    YY      ", S, E},
        {" XY", "    XY      ", S, E},
        {" ZX", "    ZX      ", S, E},
        {" YZ", "    YZ      ", S, E},
        {" principal", "     ", S, E},
        {" stress/", "strain ", S, E},
        {" I  ", "   I       ", S, E},
        {" II ", "   II      ", S, E},
        {"", "               ", nullptr, nullptr},
        {" disp/", "angle    ", nullptr, nullptr},
        {" X  ", "   X       ", D, A},
        {" Y  ", "   Y       ", D, A},
        {" Z  ", "           ", D, A},
    };
    std::vector<PanelRow> rows;
    for (const Text& t : texts) {
        PanelRow r;
        r.left = t.left;
        r.right = t.right;
        // Only the left flag is tested, so an entry has to set both flags or neither. Without them
        // the row keeps PanelRow's default highlight.
        if (t.left_flag) {
            r.highlight = Highlight::ByFlags;
            r.left_flag = t.left_flag;
            r.right_flag = t.right_flag;
        }
        rows.push_back(r);
    }
    return rows;
}

// Young's modulus, Poisson's ratio, density and the shear correction factor.
void material_box(int m)
{
    using viewer::put_double;
    using viewer::put_text;
    const MATL& r = matl_crtl[m];
    const char* const names[4] = {"Emod", "Poisson", "Mass", "shrear"};
    const double values[4] = {r.E, r.nu, r.rho, r.shear};
    // Each name goes to an odd entry and its value to the even one after it: i = 3 fills
    // BoxData[7] and BoxData[8]. Entry 0 is left as it is.
    for (int i = 0; i < 4; ++i) {
        put_text(BoxData[1 + 2 * i], names[i]);
        put_double(BoxData[2 + 2 * i], "%10.3e ", values[i]);
    }
}

Viewer make_shell_viewer()
{
    Viewer v;
    v.model = shell_model;
    v.get_new_mesh = shGetNewMesh;
    v.reget_parameter = shReGetparameter;
    // The lambda captures nothing and reads the global arrays when it is called, so it works on
    // the model loaded at that moment, even if a reload has moved the arrays. The same holds for
    // the lambdas below.
    v.set = [] {
        return shset(bc, connecter, force, force_vec0, strain_node, strain_color, stress_node, stress_color, U,
                     U_color);
    };
    v.normal_vectors = [] { return shnormal_vectors(connecter, coord, norm); };
    v.msg_get_new_mesh = " Problems with shGetNewMesh\n";
    v.msg_set = " Problems with shset \n";
    v.deform = deformed_points;
    v.mesh_display = shMeshDisplay;
    v.mesh_keys = shMeshKeys;
    v.menu = shMenu;
    v.control_display = shControlDisplay;
    v.control_mouse = shControlMouse;
    // The display lists take coord0, the undeformed points, where shMeshDisplay passes coord.
    v.disp_vectors0 = [](GLuint list) { shdisp_vectors0(list, bc, coord0); };
    v.force_vectors0 = [](GLuint list) { shforce_vectors0(list, bc, coord0, force_vec); };

    // Key n and the Node row reach the top nodes too.
    v.keys = viewer::standard_keys();
    for (viewer::Key& k : v.keys)
        if (k.key == 'n') {
            k.jump = &surface_node_pick;
            k.does = "jump to a node; numbers from the node count on are top nodes (asked on the terminal)";
        }
    v.rows = viewer::standard_rows();
    // The row is found by its position, so the Node row must stay at index 3 of the standard rows;
    // appending the quantity rows afterwards does not shift it.
    v.rows[3].first = [](const Viewer&) { viewer::step_pick(surface_node_pick, node_choicef, true); };
    v.rows[3].second = [](const Viewer&) { viewer::step_pick(surface_node_pick, node_choicef, false); };
    for (const PanelRow& r : quantity_rows()) v.rows.push_back(r);
    v.quantity_top = 30;
    v.material_box = material_box;
    v.blank_box_lines = false;
    return v;
}

}   // namespace

const Viewer& shell_viewer()
{
    // Built on the first call and kept until the program ends, so callers share one object and may
    // hold on to the reference.
    static const Viewer v = make_shell_viewer();
    return v;
}

}   // namespace shell

void shMeshDisplay()
{
    // Both lambdas read coord when they run, so the symbols follow the points that deformed_points
    // writes.
    viewer::mesh_display([] { shdisp_vectors(shell::bc, coord); },
                         [] { shforce_vectors(shell::bc, coord, shell::force_vec); }, shmeshdraw, shrender);
}

KORVAT_VIEWER_ENTRY_POINTS(sh, shell::shell_viewer, shell::shell_model)
