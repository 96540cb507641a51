// The tetrahedron viewer: the engines with the tetrahedron's description.
#include "tetra/tetra_gr/tetra_gr.h"

#include "common_gr/entry_points.h"

namespace tetra {

namespace {

viewer::Viewer make_tetra_viewer()
{
    // Starts as the brick's viewer; whatever is not replaced below keeps the brick's behaviour.
    viewer::Viewer v = brick::solid_viewer();
    v.model = tetra_model;
    v.get_new_mesh = teGetNewMesh;
    v.reget_parameter = teReGetparameter;
    // model is stored as a function, but set is copied out of the model, so this line builds the
    // model if nothing has yet.
    v.set = tetra_model().set;
    v.normal_vectors = [] { return tenormal_vectors(connecter, coord, norm); };
    v.msg_get_new_mesh = " Problems with teGetNewMesh\n";
    v.msg_set = " Problems with teset \n";
    v.mesh_display = teMeshDisplay;
    v.mesh_keys = teMeshKeys;
    v.menu = teMenu;
    v.control_display = teControlDisplay;
    v.control_mouse = teControlMouse;
    // The arrays are looked up when the list is made, not here, so a list made after a reload uses
    // the new blocks. Both lists place their symbols on the undeformed coordinates.
    v.disp_vectors0 = [](GLuint list) { tedisp_vectors0(list, brick::bc, coord0); };
    v.force_vectors0 = [](GLuint list) { teforce_vectors0(list, brick::bc, coord0, brick::force_vec); };
    return v;
}

}   // namespace

const viewer::Viewer& tetra_viewer()
{
    static const viewer::Viewer v = make_tetra_viewer();
    return v;
}

}   // namespace tetra

int teMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF)
{
    return brMemory2_gr(mem_XYZF, sofmXYZF);
}

int teReGetMemory2_gr(brick::XYZF** mem_XYZF, int sofmXYZF)
{
    return brReGetMemory2_gr(mem_XYZF, sofmXYZF);
}

void tedisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0)
{
    brdisp_vectors0(displaylistnum, bc, coord0);
}

void teforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec)
{
    brforce_vectors0(displaylistnum, bc, coord0, force_vec);
}

void teMeshDisplay()
{
    // These symbols are placed on coord, the deformed model, unlike those of the display lists.
    // They are passed as callbacks, leaving it to the engine whether and when to draw them.
    viewer::mesh_display([] { brdisp_vectors(brick::bc, coord); },
                         [] { brforce_vectors(brick::bc, coord, brick::force_vec); }, temeshdraw, terender);
}

KORVAT_VIEWER_ENTRY_POINTS(te, tetra::tetra_viewer, tetra::tetra_model)
