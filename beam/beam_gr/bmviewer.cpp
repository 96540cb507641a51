// The beam viewer: the engines with the beam's description.
#include <GL/gl.h>

#include <cstdio>

#include "beam/beam_gr/beam_gr.h"
#include "common/viewer_state.h"
#include "common_gr/entry_points.h"

namespace beam {

namespace {

using viewer::Highlight;
using viewer::PanelRow;

// Line 2: the distributed-load symbols on (first column) or off; its second
// column also takes the first pixel row of line 3.
PanelRow dist_load_row()
{
    PanelRow r = viewer::text_row(" On ", "   Off   Dist. Load", Highlight::Left);
    r.mirror = &Dist_Load_flag;
    r.first = [](const viewer::Viewer&) { Dist_Load_flag = 1; };
    r.second = [](const viewer::Viewer&) { Dist_Load_flag = 0; };
    r.shares_next = true;
    return r;
}

// Lines 28 to 40: the moments and stresses (first column) beside the
// curvatures and strains (second), then the displacements beside the
// rotations.
std::vector<PanelRow> quantity_rows()
{
    const Highlight S = Highlight::ByFlags;
    auto results = [&](const char* left, const char* right) {
        return viewer::text_row(left, right, S, &stress_flag, &strain_flag);
    };
    auto freedoms = [&](const char* left, const char* right) {
        return viewer::text_row(left, right, S, &disp_flag, &angle_flag);
    };
    return {
        viewer::text_row(" moment/", "curve  "), results(" XX", "    XX      "),
        results(" YY", "    YY      "),          results(" ZZ", "    ZZ      "),
        results(" stress/", "strain "),          results(" XX", "    XX      "),
        results(" XY", "    XY      "),          results(" ZX", "    ZX      "),
        viewer::text_row("", "               "), viewer::text_row(" disp/", "angle    "),
        freedoms(" X  ", "   X       "),         freedoms(" Y  ", "   Y       "),
        freedoms(" Z  ", "   Z       "),
    };
}

// The keys: "w" switches the distributed loads; the jumps by key hide them;
// no outlines and no lit drawing to switch.
std::vector<viewer::Key> beam_keys()
{
    std::vector<viewer::Key> keys;
    for (viewer::Key k : viewer::standard_keys()) {
        if (k.key == 'j' || k.key == 'r') continue;
        if (k.key == 'w') k = viewer::Key{'w', "show or hide the distributed loads", &Dist_Load_flag};
        if (k.key == 'n') k.does = "jump to a node (its number asked on the terminal); the distributed loads go off";
        if (k.key == 'e') k.does = "jump to an element (asked on the terminal); the distributed loads go off";
        if (k.key == 'm') k.does = "jump to a material (asked on the terminal); the distributed loads go off";
        keys.push_back(k);
    }
    return keys;
}

// The material's constants and cross-section values, one after the other.
void material_box(int m)
{
    static const char* const names[8] = {"Emod", "Poisson", "Mass", "Area", "Area Sy", "Area Sz", "Iy", "Iz"};
    const MATL& r = matl_crtl[m];
    const double values[8] = {r.E, r.nu, r.rho, r.area, r.areaSy, r.areaSz, r.Iy, r.Iz};
    viewer::box_values(1, names, values, 8);
}

// The name of an element type: types 1 to 9 have their own, any other is a
// plain beam.
const char* type_name(int type)
{
    static const char* const names[10] = {"   beam",  "  truss",    "EB beam",  "RM beam",    " hinged",
                                          "C0 truss", "C0 RM beam", "C0 truss", "C1 EB beam", "C1 RM beam"};
    return type >= 1 && type <= 9 ? names[type] : names[0];
}

// The element's material, type and two nodes.
void element_box(int e)
{
    viewer::put_text(BoxData[2], "Material");
    viewer::put_int(BoxData[4], el_matl_color[e]);
    viewer::put_text(BoxData[6], "type");
    viewer::put_text(BoxData[8], type_name(el_type[e]));
    viewer::put_text(BoxData[10], "Connect");
    std::snprintf(BoxData[12], sizeof BoxData[12], "%4d,%4d ", connecter[2 * e], connecter[2 * e + 1]);
    for (int line = 13; line <= 16; ++line) viewer::put_text(BoxData[line], " ");
}

viewer::Viewer make_beam_viewer()
{
    viewer::Viewer v;
    v.model = beam_model;
    v.get_new_mesh = bmGetNewMesh;
    v.reget_parameter = bmReGetparameter;
    v.set = beam_model().set;
    v.msg_get_new_mesh = " Problems with bmGetNewMesh\n";
    v.msg_set = " Problems with bmset \n";
    v.mesh_display = bmMeshDisplay;
    v.mesh_keys = bmMeshKeys;
    v.menu = bmMenu;
    v.control_display = bmControlDisplay;
    v.control_mouse = bmControlMouse;
    v.disp_vectors0 = [](GLuint list) { bmdisp_vectors0(static_cast<int>(list), bc, coord0); };
    v.force_vectors0 = [](GLuint list) { bmforce_vectors0(static_cast<int>(list), bc, coord0, force_vec); };
    v.more_vectors0 = [](GLuint list) {
        bmdist_load_vectors0(static_cast<int>(list), bc, connecter, coord0, dist_load_vec);
    };
    v.more_list = &Dist_LoadList;
    v.keys = beam_keys();
    v.choices_set_solid = false;
    v.pick_hides = &Dist_Load_flag;

    v.rows = viewer::standard_shared_rows();
    v.rows[2] = dist_load_row();
    for (const PanelRow& r : quantity_rows()) v.rows.push_back(r);
    v.click_rule = viewer::ClickRule::SharedRows;
    v.quantity_top = 30;
    v.material_box = material_box;
    v.element_box = element_box;
    return v;
}

}   // namespace

const viewer::Viewer& beam_viewer()
{
    static const viewer::Viewer v = make_beam_viewer();
    return v;
}

}   // namespace beam

using namespace beam;

void bmMeshDisplay()
{
    viewer::mesh_display([] { bmdisp_vectors(bc, coord); }, [] { bmforce_vectors(bc, coord, force_vec); },
                         [] {
                             if (!Dist_Load_flag) return;
                             if (Before_flag) glCallList(Dist_LoadList);
                             if (After_flag) bmdist_load_vectors(bc, connecter, coord, dist_load_vec);
                         },
                         bmmeshdraw, bmrender);
}

KORVAT_VIEWER_ENTRY_POINTS(bm, beam::beam_viewer, beam::beam_model)
