// The pop-up menu of every viewer's control panel.
#ifndef KORVAT_COMMON_GR_MENU_H
#define KORVAT_COMMON_GR_MENU_H

#include "common_gr/viewer.h"

namespace viewer {

// Creates the menu with select as its callback and attaches it to the right
// mouse button of the current window.
void create_menu(void (*select)(int));
// The action of entry value (1 to 5), then a redraw of the current window.
// No closing rule runs.
void menu_select(const Viewer& v, int value);

}   // namespace viewer

#endif
