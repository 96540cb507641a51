// The plate viewer: the engines with the plate's description.
#include "common/viewer_state.h"
#include "common_gr/entry_points.h"
#include "plate/plate_gr/plate_gr.h"

namespace plate {

namespace {

using viewer::Highlight;
using viewer::PanelRow;

// The defaults bind the left cell to the stress flag and the right one to the strain flag, so just
// the deflection and rotation rows name flags of their own. Flags go in by address, so the row
// refers to the variable and not to its value when the table was built.
PanelRow row(const char* left, const char* right, Highlight h = Highlight::None, const int* left_flag = &stress_flag,
             const int* right_flag = &strain_flag)
{
    return viewer::text_row(left, right, h, left_flag, right_flag);
}

// Rows 28 to 42: the moments and shear stresses (first column) beside the
// curvatures and shear strains (second), their principal values, then the
// deflection beside the two rotations.
std::vector<PanelRow> quantity_rows()
{
    // Rows without S are the two headings and the blank spacer, which stay unlit. A row's number
    // is its place after the shared rows: the first XX is 29 and Z is 41, so an inserted row moves
    // those below it.
    const Highlight S = Highlight::ByFlags;
    return {
        row(" moment/", "curve  "),
        row(" XX", "    XX      ", S),
        row(" YY", "    YY      ", S),
        row(" XY", "    XY      ", S),
        row(" stress/", "strain ", S),
        row(" ZX", "    ZX      ", S),
        row(" YZ", "    YZ      ", S),
        row(" principal", "     ", S),
        row(" moment/", "curve  ", S),
        row(" I  ", "   I       ", S),
        row(" II ", "   II      ", S),
        row("", "               "),
        row(" disp/", "angle    "),
        row(" Z  ", "   X       ", S, &disp_flag, &angle_flag),
        row("    ", "   Y       ", S, &disp_flag, &angle_flag),
    };
}

// Young's modulus, Poisson ratio, density, shear factor and thickness.
void material_box(int m)
{
    // m must be a valid index into matl_crtl. names and values are parallel lists, so a new
    // property goes at the same place in both.
    const MATL& r = matl_crtl[m];
    static const char* const names[5] = {"Emod", "Poisson", "Mass", "shrear fac", "thickness"};
    const double values[5] = {r.E, r.nu, r.rho, r.shear, r.thick};
    viewer::box_values(1, names, values, 5);
    viewer::put_text(BoxData[11], " ");
}

viewer::Viewer make_plate_viewer()
{
    viewer::Viewer v;
    v.model = plate_model;
    v.get_new_mesh = plGetNewMesh;
    v.reget_parameter = plReGetparameter;
    // Taken from the description itself, so the viewer and the model run one and the same set
    // step.
    v.set = plate_model().set;
    // The captureless lambdas read the global arrays when they are called, so they see the
    // pointers of the model then loaded, not those at the time the viewer was built.
    v.normal_vectors = [] { return plnormal_vectors(connecter, coord, norm, zcoord); };
    v.msg_get_new_mesh = " Problems with plGetNewMesh\n";
    v.msg_set = " Problems with plset \n";
    v.deform = deform;
    v.mesh_display = plMeshDisplay;
    v.mesh_keys = plMeshKeys;
    v.menu = plMenu;
    v.control_display = plControlDisplay;
    v.control_mouse = plControlMouse;
    // Both lists use coord0, the undeformed plate. force_vec is also what plMeshDisplay draws
    // from, so it must hold the ends that belong to coord0 when the load list is recorded.
    v.disp_vectors0 = [](GLuint list) { pldisp_vectors0(static_cast<int>(list), bc, coord0); };
    v.force_vectors0 = [](GLuint list) { plforce_vectors0(static_cast<int>(list), bc, coord0, force_vec); };
    v.keys = viewer::standard_keys();
    v.rows = viewer::standard_shared_rows();
    for (const PanelRow& r : quantity_rows()) v.rows.push_back(r);
    v.quantity_top = 30;
    v.click_rule = viewer::ClickRule::SharedRows;
    v.material_box = material_box;
    return v;
}

}   // namespace

// Built on the first call and kept for the whole run; each call returns the same object.
const viewer::Viewer& plate_viewer()
{
    static const viewer::Viewer v = make_plate_viewer();
    return v;
}

}   // namespace plate

// The symbols here follow coord and zcoord, the current shape, unlike the two lists built on
// coord0.
void plMeshDisplay()
{
    viewer::mesh_display([] { pldisp_vectors(plate::bc, coord, plate::zcoord); },
                         [] { plforce_vectors(plate::bc, coord, plate::zcoord, plate::force_vec); }, plmeshdraw,
                         plrender);
}

KORVAT_VIEWER_ENTRY_POINTS(pl, plate::plate_viewer, plate::plate_model)
