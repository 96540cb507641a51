// The thermal brick viewer: the engines with the thermal description.
#include "brick/brick2/brick2_gr.h"

#include "brick/brick/brbc.h"
#include "common/viewer_state.h"
#include "common_gr/entry_points.h"

namespace thermal {

namespace {

using viewer::Highlight;
using viewer::PanelRow;

// Without a left flag the row keeps its default highlight, and a right flag given alone is
// ignored.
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

// Rows 28 to 44: the stresses (first column) and strains (second), the
// principal values, the displacements (first) and the temperature and
// heat Q (second).
std::vector<PanelRow> quantity_rows()
{
    // The rows keep the addresses of the flags, not their values, so rows built once can still
    // follow later changes of the flags.
    const int* const S = &stress_flag;
    const int* const E = &strain_flag;
    const int* const D = &disp_flag;
    const int* const H = &thermal_flag;
    return {
        row(" stress/", "strain "),       row(" XX", "    XX      ", S, E), row(" YY", "    YY      ", S, E),
        row(" ZZ", "    ZZ      ", S, E), row(" XY", "    XY      ", S, E), row(" ZX", "    ZX      ", S, E),
        row(" YZ", "    YZ      ", S, E), row(" principal", "     "),       row(" stress/", "strain "),
        row(" I  ", "   I       ", S, E), row(" II ", "   II      ", S, E), row(" III", "   III     ", S, E),
        row("", "               "),       row("disp/", "therm  "),          row(" X  ", "   T       ", D, H),
        row(" Y  ", "   Q       ", D, H), row(" Z  ", "           ", D, H),
    };
}

// A row's place in the vector is its row number on the panel. The quantity rows are appended to
// the standard ones and start at row 28 only as long as standard_rows gives 28 rows.
std::vector<PanelRow> rows()
{
    std::vector<PanelRow> r = viewer::standard_rows();
    // Posit z moves the view only in perspective.
    r[18].first = [](const viewer::Viewer&) {
        if (Perspective_flag) in_out -= step_sizez;
    };
    // The second action is the mirror of the first: one step of step_sizez towards larger in_out,
    // and nothing at all without perspective.
    r[18].second = [](const viewer::Viewer&) {
        if (Perspective_flag) in_out += step_sizez;
    };
    for (const PanelRow& q : quantity_rows()) r.push_back(q);
    return r;
}

// Lines 1 to 16 of the material box: the thermal conductivity, the thermal
// expansion, Young's moduli and the three Poisson ratios (the film
// coefficient is not shown).
void material_box(int m)
{
    using viewer::put_double;
    using viewer::put_text;
    const MATL& r = matl_crtl[m];
    const char* const titles[4] = {"Thrml Con", "Thrml Exp", "Emod", "Poisson"};
    const double values[4][3] = {{r.thrml_cond[0], r.thrml_cond[1], r.thrml_cond[2]},
                                 {r.thrml_expn[0], r.thrml_expn[1], r.thrml_expn[2]},
                                 {r.E[0], r.E[1], r.E[2]},
                                 {r.nu[0], r.nu[3], r.nu[4]}};
    for (int g = 0; g < 4; ++g) {
        put_text(BoxData[1 + 4 * g], titles[g]);
        for (int k = 0; k < 3; ++k) put_double(BoxData[2 + 4 * g + k], "%10.3e ", values[g][k]);
    }
}

// Joins the thermal program's own steps (br2) with the brick's display callbacks and symbols (br).
viewer::Viewer make_thermal_viewer()
{
    viewer::Viewer v;
    v.model = thermal_model;
    v.get_new_mesh = br2GetNewMesh;
    v.reget_parameter = br2ReGetparameter;
    // Calls thermal_model() right here, so the model is built before the viewer is complete; the
    // line for v.model only hands over the function.
    v.set = thermal_model().set;
    // The lambda reads the global pointers when it runs, so it follows them when they are set
    // anew.
    v.normal_vectors = [] { return brnormal_vectors(connecter, coord, norm); };
    v.msg_get_new_mesh = " Problems with br2GetNewMesh\n";
    v.msg_set = " Problems with br2set \n";
    v.mesh_display = brMeshDisplay;
    v.mesh_keys = br2MeshKeys;
    v.menu = br2Menu;
    v.control_display = brControlDisplay;
    v.control_mouse = br2ControlMouse;
    // The brick's symbol functions take the brick's BOUND, a different type from the thermal one.
    // The fixed nodes and loads must therefore be in brick::bc before these run. They draw on
    // coord0, whereas brMeshDisplay passes coord.
    v.disp_vectors0 = [](GLuint list) { brdisp_vectors0(list, brick::bc, coord0); };
    v.force_vectors0 = [](GLuint list) { brforce_vectors0(list, brick::bc, coord0, brick::force_vec); };
    v.keys = viewer::standard_keys();
    v.rows = rows();
    v.quantity_top = 30;
    v.material_box = material_box;
    return v;
}

}   // namespace

const viewer::Viewer& thermal_viewer()
{
    // Built on the first call and kept for the whole run, so the reference stays valid and every
    // caller gets the same object.
    static const viewer::Viewer v = make_thermal_viewer();
    return v;
}

}   // namespace thermal

KORVAT_VIEWER_ENTRY_POINTS_AS(br2, br, thermal::thermal_viewer, thermal::thermal_model)
