// The viewer half of a solid-element family: its drawing, keys, menu and
// panel under the family's own names, all from the family's description
// (solid_family.h) and the shared engines.
#ifndef KORVAT_BRICK_SOLID_FAMILY_GR_H
#define KORVAT_BRICK_SOLID_FAMILY_GR_H

#include <GL/gl.h>

#include "brick/brick/brmemory.h"
#include "brick/brick_gr/solid_draw.h"
#include "brick/brick_gr/solid_family.h"
#include "brick/brick_gr/solid_keys.h"
#include "brick/brick_gr/solid_menu.h"
#include "brick/brick_gr/solid_panel.h"
#include "brick/brick_gr/solid_program.h"
#include "brick/brick_gr/solid_viewer.h"

// The brick's symbols (and the load-arrow memory) draw every solid family's
// boundary conditions.
void brdisp_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0);
// The macro SOLID_FAMILY_BRICK_PIECES below wraps these four functions in inline ones that pass
// their arguments on in the same order, so the declarations have to stand at global scope ahead of
// its use. The wrappers of the two list-building functions are stored in the family's Program,
// which means that they must be declared before SOLID_FAMILY_VIEWER_DEFINITIONS is expanded. Never
// expand the pieces macro with the prefix br: each wrapper would then be the very function it
// calls and would recurse without end.
void brforce_vectors0(GLuint displaylistnum, brick::BOUND bc, double* coord0, brick::XYZF* force_vec);
// The two functions without the 0 take no display list number. Their wrappers are not kept in the
// Program but handed to solid::mesh_display at each call of the family's MeshDisplay. The bc
// argument is passed by value, yet its fix, num_fix, force and num_force members are pointers into
// the blocks that carve_common divides, so a copy still refers to the model's own lists. A copy
// must not be kept across a reload, which may replace those blocks.
void brdisp_vectors(brick::BOUND bc, double* coord);
// The arrow array holds *bc.num_force entries, because read_model sizes its block from that count,
// so bc and force_vec must come from the same load of the model. When the amplification changes,
// amplify rewrites coord and then calls arrow_tails, so that the arrows match the coordinates
// given here. Keep the parameter types equal to those of the definition: C++ takes a changed type
// as a new overload, and the mismatch shows up only when the program is linked.
void brforce_vectors(brick::BOUND bc, double* coord, brick::XYZF* force_vec);

// Declarations of the viewer entry points of family P (namespace NS).
#define SOLID_FAMILY_VIEWER_DECLARATIONS(P, NS)                     \
    int P##GetNewMesh();                                            \
    void P##MeshDisplay();                                          \
    void P##meshdraw();                                             \
    void P##render();                                               \
    void P##MeshKeys(unsigned char key, int x, int y);             \
    void P##Menu();                                                 \
    void P##MenuSelect(int value);                                  \
    void P##ControlDisplay();                                       \
    void P##ControlMouse(int button, int state, int x, int y);     \
    namespace NS {                                                  \
    extern const solid::Viewer viewer;                              \
    extern const solid::Program program;                            \
    }

// The brick pieces a family uses unchanged, under its own names.
#define SOLID_FAMILY_BRICK_PIECES(P)                                                                  \
    inline int P##Memory2_gr(brick::XYZF** m, int n) { return brMemory2_gr(m, n); }                \
    inline int P##ReGetMemory2_gr(brick::XYZF** m, int n) { return brReGetMemory2_gr(m, n); }      \
    inline void P##disp_vectors0(GLuint l, brick::BOUND b, double* c) { brdisp_vectors0(l, b, c); } \
    inline void P##force_vectors0(GLuint l, brick::BOUND b, double* c, brick::XYZF* f)              \
    {                                                                                                \
        brforce_vectors0(l, b, c, f);                                                                \
    }                                                                                                \
    inline void P##disp_vectors(brick::BOUND b, double* c) { brdisp_vectors(b, c); }               \
    inline void P##force_vectors(brick::BOUND b, double* c, brick::XYZF* f) { brforce_vectors(b, c, f); }

// Their definitions, from the family's description T.
#define SOLID_FAMILY_VIEWER_DEFINITIONS(P, NS, T)                                                                  \
    namespace NS {                                                                                                 \
    const solid::Viewer viewer = {T::corners,                                                                       \
                                  P##GetNewMesh,                                                                    \
                                  P##ReGetparameter,                                                                \
                                  solid::Family<T>::set_step,                                                       \
                                  solid::Family<T>::deformed_normals,                                               \
                                  " Problems with " #P "GetNewMesh\n",                                              \
                                  SOLID_PROBLEM(#P "set")};                                                         \
    const solid::Program program = {&solid::Family<T>::load_steps, P##MeshDisplay, P##MeshKeys, P##Menu,           \
                                    P##ControlDisplay, P##ControlMouse, P##disp_vectors0, P##force_vectors0};      \
    }                                                                                                              \
    int P##GetNewMesh() { return solid::reload(NS::program); }                                                    \
    void P##MeshDisplay() { solid::mesh_display(P##disp_vectors, P##force_vectors, P##meshdraw, P##render); }     \
    void P##meshdraw() { solid::mesh_draw<solid::Family<T>>(false); }                                             \
    void P##render() { solid::mesh_draw<solid::Family<T>>(true); }                                                \
    void P##MeshKeys(unsigned char key, int, int) { solid::mesh_keys(NS::viewer, key); }                          \
    void P##Menu() { solid::create_menu(P##MenuSelect); }                                                         \
    void P##MenuSelect(int value) { solid::menu_select(NS::viewer, value); }                                      \
    void P##ControlDisplay() { solid::control_display(); }                                                        \
    void P##ControlMouse(int button, int state, int x, int y) { solid::control_mouse(NS::viewer, button, state, x, y); }

#endif
