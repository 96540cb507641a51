// The wedge viewer: the engines with the wedge's description.
#include "wedge/wedge_gr/wedge_gr.h"

#include "common_gr/entry_points.h"

namespace wedge {

namespace {

// Starts from the brick's solid viewer and replaces what differs, so a field not assigned here
// keeps the brick's value.
viewer::Viewer make_wedge_viewer()
{
    viewer::Viewer v = brick::solid_viewer();
    v.model = wedge_model;
    v.get_new_mesh = weGetNewMesh;
    v.reget_parameter = weReGetparameter;
    // Calling wedge_model() here builds the model if it does not exist yet, so set is filled in
    // before it is copied.
    v.set = wedge_model().set;
    v.normal_vectors = [] { return wenormal_vectors(connecter, coord, norm); };
    v.msg_get_new_mesh = " Problems with weGetNewMesh\n";
    v.msg_set = " Problems with weset \n";
    v.mesh_display = weMeshDisplay;
    v.mesh_keys = weMeshKeys;
    v.menu = weMenu;
    v.control_display = weControlDisplay;
    v.control_mouse = weControlMouse;
    // The globals are read when the list is drawn, not when the viewer is built, so arrays moved
    // by a reload are picked up.
    v.disp_vectors0 = [](GLuint list) { wedisp_vectors0(list, brick::bc, coord0); };
    v.force_vectors0 = [](GLuint list) { weforce_vectors0(list, brick::bc, coord0, brick::force_vec); };
    return v;
}

}   // namespace

const viewer::Viewer& wedge_viewer()
{
    static const viewer::Viewer v = make_wedge_viewer();
    return v;
}

}   // namespace wedge

int weMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF)
{
    return brMemory2_gr(mem_XYZF, sofmXYZF);
}

int weReGetMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF)
{
    return brReGetMemory2_gr(mem_XYZF, sofmXYZF);
}

void wedisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0)
{
    brdisp_vectors0(displaylistnum, bc, coord0);
}

void weforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec)
{
    brforce_vectors0(displaylistnum, bc, coord0, force_vec);
}

void weMeshDisplay()
{
    // Vectors here start from coord, the deformed shape, whereas the viewer's disp_vectors0 and
    // force_vectors0 use coord0, the undeformed one.
    viewer::mesh_display([] { brdisp_vectors(brick::bc, coord); },
                         [] { brforce_vectors(brick::bc, coord, brick::force_vec); }, wemeshdraw, werender);
}

KORVAT_VIEWER_ENTRY_POINTS(we, wedge::wedge_viewer, wedge::wedge_model)
