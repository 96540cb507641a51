// The brick viewer: the engines with the brick's description.
#include <cstdio>

#include "brick/brick_gr/brick_gr.h"
#include "common/viewer_state.h"
#include "common_gr/entry_points.h"

namespace brick {

namespace {

using viewer::Highlight;
using viewer::PanelRow;

// The row takes the addresses of the flags, not their values, so a table built once still refers
// to the live flags. Stress comes first, as it is the left column.
PanelRow row(const char* left, const char* right, Highlight h = Highlight::None)
{
    return viewer::text_row(left, right, h, &stress_flag, &strain_flag);
}

// Rows 28 to 44: the stresses (first column) and strains (second), the
// principal values and the displacements.
std::vector<PanelRow> quantity_rows()
{
    const Highlight S = Highlight::ByFlags;
    return {
        row(" stress/", "strain "),
        row(" XX", "    XX      ", S),
        row(" YY", "    YY      ", S),
        row(" ZZ", "    ZZ      ", S),
        row(" XY", "    XY      ", S),
        row(" ZX", "    ZX      ", S),
        row(" YZ", "    YZ      ", S),
        row(" principal", "     ", S),
        row(" stress/", "strain ", S),
        row(" I  ", "   I       ", S),
        row(" II ", "   II      ", S),
        row(" III", "   III     ", S),
        row("", "               "),
        row("", " displacement  "),
        row(" X  ", "           ", Highlight::Left),
        row(" Y  ", "           ", Highlight::Left),
        row(" Z  ", "           ", Highlight::Left),
    };
}

void material_box(int m)
{
    // m is used as an index without a range check, so it must be an existing material.
    const MATL& r = matl_crtl[m];
    viewer::elastic_material_box(r.E, r.nu, r.rho);
}

viewer::Viewer make_brick_viewer()
{
    viewer::Viewer v = solid_viewer();
    v.model = brick_model;
    v.get_new_mesh = brGetNewMesh;
    v.reget_parameter = brReGetparameter;
    v.set = brick_model().set;
    // Reads the global pointers when called, so arrays allocated after the viewer was built are
    // the ones used.
    v.normal_vectors = [] { return brnormal_vectors(connecter, coord, norm); };
    v.msg_get_new_mesh = " Problems with brGetNewMesh\n";
    v.msg_set = " Problems with brset \n";
    v.mesh_display = brMeshDisplay;
    v.mesh_keys = brMeshKeys;
    v.menu = brMenu;
    v.control_display = brControlDisplay;
    v.control_mouse = brControlMouse;
    return v;
}

}   // namespace

viewer::Viewer solid_viewer()
{
    viewer::Viewer v;
    v.keys = viewer::standard_keys();
    v.rows = viewer::standard_rows();
    // Appended after the standard rows, since the position decides the line.
    for (const PanelRow& r : quantity_rows()) v.rows.push_back(r);
    v.quantity_top = 30;
    v.material_box = material_box;
    v.disp_vectors0 = [](GLuint list) { brdisp_vectors0(list, bc, coord0); };
    v.force_vectors0 = [](GLuint list) { brforce_vectors0(list, bc, coord0, force_vec); };
    return v;
}

const viewer::Viewer& brick_viewer()
{
    // Built on the first call and shared by later ones.
    static const viewer::Viewer v = make_brick_viewer();
    return v;
}

}   // namespace brick

KORVAT_VIEWER_ENTRY_POINTS(br, brick::brick_viewer, brick::brick_model)
