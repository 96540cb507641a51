/*
 * Brings a viewer up and later swaps its model in the same windows. start reads the model first,
 * then creates the mesh window, whose GL context the display lists need, and last the panel
 * window. reload drops the old frames and lists, resets the view choices, reads again and rebuilds
 * through the same build_symbol_lists. Both paths share the global list names and input_flag,
 * which tells whether symbol lists exist.
 */
#include "common_gr/program.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/blocks.h"
#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/panel.h"

namespace viewer {

namespace {

// Set once the program ends: the windows closed while it ends are no
// request to end it again.
bool ending = false;

void note_ending()
{
    ending = true;
}

// std::exit runs note_ending, so a close callback arriving during the exit finds the flag set and
// does not enter std::exit again, which C++ leaves undefined.
void closed()
{
    if (!ending) std::exit(0);
}

}   // namespace

// The undeformed tails must be in place before force_vectors0 fills ForceList; the tails move to
// the deformed mesh only after that.
void build_symbol_lists(const Viewer& v)
{
    const Model& m = v.model();
    if (input_flag) {
        DispList = glGenLists(1);
        v.disp_vectors0(DispList);
        if (m.arrow_tails) m.arrow_tails(true);
        ForceList = glGenLists(1);
        v.force_vectors0(ForceList);
        if (v.more_vectors0 && v.more_list) {
            *v.more_list = glGenLists(1);
            v.more_vectors0(*v.more_list);
        }
    }
    if (post_flag && m.arrow_tails) m.arrow_tails(false);
}

void start(const Viewer& v, int* argc, char** argv)
{
    hand_back_large_memory();
    far = 10.0;
    read_model(v.model(), false);

    glutInit(argc, argv);
    // Closing a window through the window manager ends the program, as Esc does.
    std::atexit(note_ending);
    glutInitWindowSize(320, 320);
    glutInitWindowPosition(400, 215);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    // A new window becomes GLUT's current one, so the callbacks registered below belong to it
    // until the panel window is created.
    MeshWindow = glutCreateWindow("KORVAT");
    MeshInit();
    AxesList = glGenLists(1);
    agvMakeAxesList(AxesList);
    build_symbol_lists(v);

    std::memset(Color_flag, 0, sizeof Color_flag);
    control_texts_init(v);
    if (!ControlDimInit()) std::printf(" Problems with ControlDimInit \n");

    glutDisplayFunc(v.mesh_display);
    glutReshapeFunc(MeshReshape);
    glutMouseFunc(agvHandleButton);
    glutMotionFunc(agvHandleMotion);
    glutKeyboardFunc(v.mesh_keys);
    glutSpecialFunc(MeshKey_Special);
    glutCloseFunc(closed);

    glutInitWindowSize(350, 700);
    glutInitWindowPosition(0, 0);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
    ControlWindow = glutCreateWindow("KORVAT Control Panel");
    ControlInit();
    v.menu();
    glutDisplayFunc(v.control_display);
    glutReshapeFunc(ControlReshape);
    glutMouseFunc(v.control_mouse);
    glutCloseFunc(closed);
    std::fflush(stdout);
}

int reload(const Viewer& v)
{
    // What the old model's frames kept goes before the new model is read,
    // and the memory it held goes back to the system.
    release_mesh_arrays();
    give_back_memory();
    glDeleteLists(AxesList, 1);
    // input_flag still describes the old model here, so this test must come before the flags are
    // reset.
    if (input_flag) {
        glDeleteLists(DispList, 1);
        glDeleteLists(ForceList, 1);
        // Should the next model leave input_flag at 0, no new lists are made, and 0 keeps these
        // names from pointing at deleted ones.
        DispList = ForceList = 0;
        if (v.more_vectors0 && v.more_list) {
            glDeleteLists(*v.more_list, 1);
            *v.more_list = 0;
        }
    }
    input_flag = post_flag = 1;
    After_flag = 1;
    Before_flag = 0;
    mode_choice = 0;
    amplify_factor = 1.0;
    node_choice = ele_choice = matl_choice = 0;

    read_model(v.model(), true);

    AxesList = glGenLists(1);
    agvMakeAxesList(AxesList);
    build_symbol_lists(v);
    std::fflush(stdout);
    return 1;
}

}   // namespace viewer
