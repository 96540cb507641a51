/*
 * Brings a solid-element viewer up and swaps its model while it runs. start reads the model before
 * any window exists, then makes the mesh window with its lists and callbacks, and last the control
 * panel. reload frees the old lists, resets the view choices, reads again and rebuilds the lists.
 * Both go through build_symbol_lists, which leaves in force_vec the tails that arrow_tails works
 * out.
 */
#include "brick/brick_gr/solid_program.h"

#include <GL/freeglut.h>

#include <cstring>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/solid_panel.h"
#include "common/viewer_state.h"
#include "common_gr/common_gr.h"

namespace solid {

void arrow_tails(const double* xyz)
{
    for (int i = 0; i < *bc.num_force; ++i) {
        const double* p = xyz + 3 * bc.force[i];
        force_vec[i].x = p[0] - force_vec0[i].x;
        force_vec[i].y = p[1] - force_vec0[i].y;
        force_vec[i].z = p[2] - force_vec0[i].z;
    }
}

void build_symbol_lists(const Program& p)
{
    if (input_flag) {
        DispList = glGenLists(1);
        p.disp_vectors0(DispList, bc, coord0);
        arrow_tails(coord0);
        ForceList = glGenLists(1);
        p.force_vectors0(ForceList, bc, coord0, force_vec);
    }
    // Comes after the lists, so force_vectors0 gets the undeformed tails while force_vec ends with
    // the deformed ones.
    if (post_flag) arrow_tails(coord);
}

void start(const Program& p, int* argc, char** argv)
{
    far = 10.0;
    read_model(*p.load, false);

    glutInit(argc, argv);
    glutInitWindowSize(320, 320);
    glutInitWindowPosition(400, 215);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    MeshWindow = glutCreateWindow("KORVAT");
    MeshInit();
    // glGenLists needs a current context, which glutCreateWindow has just made.
    AxesList = glGenLists(1);
    agvMakeAxesList(AxesList);
    build_symbol_lists(p);

    std::memset(Color_flag, 0, sizeof Color_flag);
    control_texts_init();
    if (!ControlDimInit()) std::printf(" Problems with ControlDimInit \n");

    glutDisplayFunc(p.mesh_display);
    glutReshapeFunc(MeshReshape);
    glutMouseFunc(agvHandleButton);
    glutMotionFunc(agvHandleMotion);
    glutKeyboardFunc(p.mesh_keys);
    glutSpecialFunc(MeshKey_Special);

    glutInitWindowSize(350, 700);
    glutInitWindowPosition(0, 0);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
    ControlWindow = glutCreateWindow("KORVAT Control Panel");
    ControlInit();
    p.menu();
    glutDisplayFunc(p.control_display);
    glutReshapeFunc(ControlReshape);
    glutMouseFunc(p.control_mouse);
}

int reload(const Program& p)
{
    // List names belong to the current window's context, so the mesh window must be current here.
    glDeleteLists(AxesList, 1);
    if (input_flag) {
        glDeleteLists(DispList, 1);
        glDeleteLists(ForceList, 1);
        DispList = ForceList = 0;
    }
    input_flag = post_flag = 1;
    After_flag = 1;
    Before_flag = 0;
    mode_choice = 0;
    amplify_factor = 1.0;
    node_choice = ele_choice = matl_choice = 0;

    read_model(*p.load, true);

    AxesList = glGenLists(1);
    agvMakeAxesList(AxesList);
    build_symbol_lists(p);
    return 1;
}

}  // namespace solid
