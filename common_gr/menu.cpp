/*
 * Builds the right-button menu from one table and carries out the chosen entry. GLUT hands the
 * entry's value to the callback given to create_menu, which passes it to menu_select with the
 * family's viewer.
 */
#include "common_gr/menu.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

#include "common_gr/glut_seam.h"
#include "common_gr/mesh_keys.h"

namespace viewer {

namespace {

enum Entry { kJumpNode = 1, kJumpElement, kJumpMaterial, kReParam, kQuit };

struct MenuEntry {
    const char* label;
    int value;
};
const MenuEntry kEntries[] = {
    {"Jump node", kJumpNode}, {"Jump ele", kJumpElement}, {"Jump Matl", kJumpMaterial}, {"Re-Param", kReParam},
    {"Quit", kQuit},
};

}   // namespace

void create_menu(void (*select)(int))
{
    // This makes the new menu current; the calls below act on the current menu, so it comes first.
    glutCreateMenu(select);
    for (const MenuEntry& e : kEntries) glutAddMenuEntry(e.label, e.value);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}

void menu_select(const Viewer& v, int value)
{
    switch (value) {
    case kJumpNode: jump(node_pick, v.choices_set_solid); break;
    case kJumpElement: jump(element_pick, v.choices_set_solid); break;
    case kJumpMaterial: jump(material_pick, v.choices_set_solid); break;
    case kReParam:
        // Unlike key h, the projection keeps its bounds until the next reshape.
        v.reget_parameter();
        if (!v.set()) std::printf("%s", v.msg_set.c_str());
        break;
    // Does not return, so no redraw follows; exit flushes stdout itself.
    case kQuit: std::exit(0);
    default: break;
    }
    std::fflush(stdout);
    post_redisplay();
}

}   // namespace viewer
