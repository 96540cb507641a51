// The mesh window keys of every viewer, and the pieces of them that the
// pop-up menu and the control panel share: the node, element and material
// picks, the amplification step and the closing rule.
#ifndef KORVAT_COMMON_GR_MESH_KEYS_H
#define KORVAT_COMMON_GR_MESH_KEYS_H

#include <string>
#include <vector>

#include "common_gr/viewer.h"

namespace viewer {

// Chooses p's code and highlight: its flag on, the other two off, the
// boundary-condition symbols off, and, with set_solid, the faces on for
// elements and materials.
void choose(const Pick& p, bool set_solid = true);
// A jump: choose(p, set_solid), then ask for the number on the terminal. A
// number above the last index picks 0; a negative one, a word that is no
// number or the end of input keeps the previous choice.
void jump(const Pick& p, bool set_solid = true);

// One amplification step up (key .) or down (key ,), with the deformed
// coordinates, face normals and arrow tails that follow. Only with a post
// file; returns whether it acted.
bool amplify(const Viewer& v, bool up);

// Steps 1 to 4 of the closing rule: input_color_flag from color_choice and
// post_flag.
void input_color_rule();
// Steps 5 and 6: no deformed mesh without a post file, no undeformed one
// without a data file.
void drop_missing_meshes();
// The whole rule after a key: both of the above, then a redraw of the
// current window.
void closing_rule();

// The keys every viewer has (all but the colour keys), in the order of the
// key list.
std::vector<Key> standard_keys();

// The keyboard callback of the mesh window.
void mesh_keys(const Viewer& v, unsigned char key);

// Key lists, a table row "| `KEY` | what it does |" per key: the keys
// every viewer has, and a viewer's own: its colour keys in the order of the
// quantity table, then its keys that differ from the standard ones (a
// standard key it lacks is listed as having no action).
std::string standard_key_list();
std::string key_list(const Viewer& v);

}   // namespace viewer

#endif
