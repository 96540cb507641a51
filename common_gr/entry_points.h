// The bodies of the entry points every viewer has under its own prefix P:
// each is one call of an engine with the family's Viewer (VIEWER()) or
// Model (MODEL()). Every family declares these names in its own header;
// this macro only defines them, in the family's viewer source. A family
// whose drawings and panel display carry another prefix D (the thermal
// brick's brmeshdraw, brrender and brControlDisplay beside br2MeshKeys)
// uses KORVAT_VIEWER_ENTRY_POINTS_AS.
#ifndef KORVAT_COMMON_GR_ENTRY_POINTS_H
#define KORVAT_COMMON_GR_ENTRY_POINTS_H

#include "common_gr/menu.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "common_gr/program.h"

#define KORVAT_VIEWER_ENTRY_POINTS_AS(P, D, VIEWER, MODEL)    \
    int P##GetNewMesh()                                       \
    {                                                         \
        return viewer::reload(VIEWER());                      \
    }                                                         \
    void D##meshdraw()                                        \
    {                                                         \
        viewer::mesh_draw(MODEL(), false);                    \
    }                                                         \
    void D##render()                                          \
    {                                                         \
        viewer::mesh_draw(MODEL(), true);                     \
    }                                                         \
    void P##MeshKeys(unsigned char key, int, int)             \
    {                                                         \
        viewer::mesh_keys(VIEWER(), key);                     \
    }                                                         \
    void P##Menu()                                            \
    {                                                         \
        viewer::create_menu(P##MenuSelect);                   \
    }                                                         \
    void P##MenuSelect(int value)                             \
    {                                                         \
        viewer::menu_select(VIEWER(), value);                 \
    }                                                         \
    void D##ControlDisplay()                                  \
    {                                                         \
        viewer::control_display(VIEWER());                    \
    }                                                         \
    void P##ControlMouse(int button, int state, int x, int y) \
    {                                                         \
        viewer::control_mouse(VIEWER(), button, state, x, y); \
    }

#define KORVAT_VIEWER_ENTRY_POINTS(P, VIEWER, MODEL) KORVAT_VIEWER_ENTRY_POINTS_AS(P, P, VIEWER, MODEL)

#endif
