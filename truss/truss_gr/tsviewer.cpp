// The truss viewer: the engines with the truss's description.
#include <algorithm>

#include "brick/brick_gr/brsymbols.h"
#include "common/viewer_state.h"
#include "common_gr/entry_points.h"
#include "truss/truss_gr/truss_gr.h"

namespace truss {

namespace {

using viewer::Highlight;
using viewer::PanelRow;

PanelRow row(const char* left, const char* right, const int* left_flag = nullptr, const int* right_flag = nullptr)
{
    PanelRow r;
    r.left = left;
    r.right = right;
    if (left_flag) {
        r.highlight = Highlight::ByFlags;
        r.left_flag = left_flag;
        r.right_flag = right_flag;
    }
    return r;
}

// Rows 28 to 34: the axial stress (first column) and strain (second), and
// the three displacements.
std::vector<PanelRow> quantity_rows()
{
    return {
        row(" stress/", "strain "),
        row(" XX", "    XX      ", &stress_flag, &strain_flag),
        row("", "               "),
        row("", " displacement  "),
        row(" X  ", "           ", &disp_flag),
        row(" Y  ", "           ", &disp_flag),
        row(" Z  ", "           ", &disp_flag),
    };
}

// The bar's material: "Emod", "Mass" and "Area" with their values on lines
// 1 to 6, " " on the even lines 8 to 16.
void material_box(int m)
{
    static const char* const labels[3] = {"Emod", "Mass", "Area"};
    const MATL& r = matl_crtl[m];
    const double values[3] = {r.E, r.rho, r.area};
    viewer::box_values(1, labels, values, 3);
    for (int j = 8; j <= 16; j += 2) viewer::put_text(BoxData[j], " ");
}

viewer::Viewer make_truss_viewer()
{
    viewer::Viewer v;
    v.model = truss_model;
    v.get_new_mesh = tsGetNewMesh;
    v.reget_parameter = tsReGetparameter;
    v.set = truss_model().set;
    v.msg_get_new_mesh = " Problems with tsGetNewMesh\n";
    v.msg_set = " Problems with tsset \n";
    v.mesh_display = tsMeshDisplay;
    v.mesh_keys = tsMeshKeys;
    v.menu = tsMenu;
    v.control_display = tsControlDisplay;
    v.control_mouse = tsControlMouse;
    v.disp_vectors0 = [](GLuint list) { tsdisp_vectors0(list, bc, coord0); };
    v.force_vectors0 = [](GLuint list) { tsforce_vectors0(list, bc, coord0, force_vec); };

    // Lines only: no faces, outlines or lit drawing to switch, and no
    // choice switches the faces on.
    v.keys = viewer::standard_keys();
    v.keys.erase(std::remove_if(v.keys.begin(), v.keys.end(),
                                [](const viewer::Key& k) { return k.key == 'w' || k.key == 'j' || k.key == 'r'; }),
                 v.keys.end());
    v.choices_set_solid = false;

    // Line 2 is empty and does nothing.
    v.rows = viewer::standard_shared_rows();
    v.rows[2] = PanelRow{};
    v.click_rule = viewer::ClickRule::SharedRows;
    for (const PanelRow& r : quantity_rows()) v.rows.push_back(r);
    v.quantity_top = 30;
    v.material_box = material_box;
    return v;
}

}   // namespace

const viewer::Viewer& truss_viewer()
{
    static const viewer::Viewer v = make_truss_viewer();
    return v;
}

}   // namespace truss

using namespace truss;

void tsdisp_vectors0(GLuint displaylistnum, BOUND bc, double* coord0)
{
    brdisp_vectors0(displaylistnum, bc, coord0);
}

void tsforce_vectors0(GLuint displaylistnum, BOUND bc, double* coord0, XYZF* force_vec)
{
    brforce_vectors0(displaylistnum, bc, coord0, force_vec);
}

void tsdisp_vectors(BOUND bc, double* coord)
{
    brdisp_vectors(bc, coord);
}

void tsforce_vectors(BOUND bc, double* coord, XYZF* force_vec)
{
    brforce_vectors(bc, coord, force_vec);
}

void tsMeshDisplay()
{
    viewer::mesh_display([] { tsdisp_vectors(bc, coord); }, [] { tsforce_vectors(bc, coord, force_vec); }, tsmeshdraw,
                         tsmeshdraw);
}

KORVAT_VIEWER_ENTRY_POINTS(ts, truss::truss_viewer, truss::truss_model)
