// The quadrilateral viewer: the engines with the quadrilateral's description.
#include "common/viewer_state.h"
#include "common_gr/entry_points.h"
#include "quad/quad_gr/quad_gr.h"

namespace quad {

namespace {

using viewer::Highlight;
using viewer::PanelRow;

// The row gets the addresses of the two flags, not their values, because the rows are built just
// once, in make_quad_viewer.
PanelRow row(const char* left, const char* right, Highlight h = Highlight::None)
{
    return viewer::text_row(left, right, h, &stress_flag, &strain_flag);
}

// Rows 28 to 39: the stresses (first column) beside the strains (second),
// their principal values, then the two displacements.
std::vector<PanelRow> quantity_rows()
{
    const Highlight S = Highlight::ByFlags;
    return {
        row(" stress/", "strain "),
        row(" XX", "    XX      ", S),
        row(" YY", "    YY      ", S),
        row(" XY", "    XY      ", S),
        row(" principal", "     ", S),
        row(" stress/", "strain ", S),
        row(" I  ", "   I       ", S),
        row(" II ", "   II      ", S),
        row("", "               "),
        row("", " displacement  "),
        row(" X  ", "           ", Highlight::Left),
        row(" Y  ", "           ", Highlight::Left),
    };
}

// m is a zero-based index into matl_crtl; the caller must keep it within the model's materials.
void material_box(int m)
{
    const MATL& r = matl_crtl[m];
    viewer::elastic_material_box(r.E, r.nu, r.rho);
}

viewer::Viewer make_quad_viewer()
{
    viewer::Viewer v;
    v.model = quad_model;
    v.get_new_mesh = qdGetNewMesh;
    v.reget_parameter = qdReGetparameter;
    // The set step is taken from the model's description, so the viewer and the model share one
    // function.
    v.set = quad_model().set;
    v.msg_get_new_mesh = " Problems with qdGetNewMesh\n";
    v.msg_set = " Problems with qdset \n";
    v.mesh_display = qdMeshDisplay;
    v.mesh_keys = qdMeshKeys;
    v.menu = qdMenu;
    v.control_display = qdControlDisplay;
    v.control_mouse = qdControlMouse;
    // These lambdas capture nothing and read bc, coord0 and force_vec when they are called, so
    // they follow the pointers after a reload moves the blocks. The cast is there because the
    // symbol functions take the list number as an int.
    v.disp_vectors0 = [](GLuint list) { qddisp_vectors0(static_cast<int>(list), bc, coord0); };
    v.force_vectors0 = [](GLuint list) { qdforce_vectors0(static_cast<int>(list), bc, coord0, force_vec); };
    v.keys = viewer::standard_keys();
    v.rows = viewer::standard_shared_rows();
    // The twelve quantity rows must come after the shared ones: their place in the vector is what
    // makes them rows 28 to 39.
    for (const PanelRow& r : quantity_rows()) v.rows.push_back(r);
    v.quantity_top = 30;
    v.click_rule = viewer::ClickRule::SharedRows;
    v.material_box = material_box;
    return v;
}

}   // namespace

// The description is built at the first call and kept for the whole run, so the reference stays
// valid.
const viewer::Viewer& quad_viewer()
{
    static const viewer::Viewer v = make_quad_viewer();
    return v;
}

}   // namespace quad

// The cross-section planes are drawn between the prescribed displacements
// and the loads.
void qdMeshDisplay()
{
    // Both lambdas draw on coord, the deformed model, and look the pointers up at each drawing.
    viewer::mesh_display([] { qddisp_vectors(quad::bc, coord); },
                         [] { qdforce_vectors(quad::bc, coord, quad::force_vec); }, qdmeshdraw, qdrender, true);
}

KORVAT_VIEWER_ENTRY_POINTS(qd, quad::quad_viewer, quad::quad_model)
