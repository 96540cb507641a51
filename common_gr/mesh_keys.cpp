/*
 * Turns key presses in the mesh window into changes of the shared view state, and writes the key
 * lists from the same tables. mesh_keys looks a key up in the model's quantity table first, then
 * in the viewer's own keys, where an entry can flip a flag, start a jump or call a function. The
 * closing rule runs last, because the steps before it set flags without asking whether there is a
 * data or post file to draw from.
 */
#include "common_gr/mesh_keys.h"

#include <cstdio>
#include <cstdlib>

#include "common/model_arrays.h"
#include "common/prompt.h"
#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/glut_seam.h"

namespace viewer {

// Each pick holds the addresses of its number, count and flag, so a count that changes later is
// seen here. The last field says whether choosing may turn the faces on.
const Pick node_pick = {31, "\n What is the desired node number?\n", &node_choice, &numnp, &Node_flag, false};
const Pick element_pick = {32, "\n What is the desired element number?\n", &ele_choice, &numel, &Element_flag, true};
const Pick material_pick = {30, "\n What is the desired material number?\n", &matl_choice, &nmat, &Material_flag, true};

void choose(const Pick& p, bool set_solid)
{
    color_choice = p.code;
    AppliedForce_flag = AppliedDisp_flag = 0;
    // All three are cleared first because p.flag points at one of them; setting it earlier would
    // lose it.
    Node_flag = Element_flag = Material_flag = 0;
    *p.flag = 1;
    if (p.solid && set_solid) Solid_flag = 1;
}

// The highlight changes before the question is asked, so it stays changed when the answer is
// refused. With 8 nodes, 7 is taken as it is and 8 becomes 0.
void jump(const Pick& p, bool set_solid)
{
    choose(p, set_solid);
    input_color_flag = 0;
    std::printf("%s", p.prompt);
    int n = 0;
    if (prompt_int(n) && n >= 0) *p.choice = n > *p.count - 1 ? 0 : n;
}

// Up moves by amplify_step0 from 1 on, down by it only while the factor is at least 1 +
// amplify_step0. With amplify_step0 at 1, going up gives 0.9, 1.0, 2.0 and going down gives 2.0,
// 1.0, 0.9, so both directions meet the same values.
bool amplify(const Viewer& v, bool up)
{
    if (!post_flag) return false;
    After_flag = 1;
    // Reset on each call, since an earlier call may have left 0.1 here.
    amplify_step = amplify_step0;
    // Below 1 (and, going down, up to 1 + step0) the factor moves by 0.1;
    // the tolerances absorb the rounding of repeated steps.
    if (up) {
        if (amplify_factor < 0.9999999999) amplify_step = 0.1;
        amplify_factor += amplify_step;
    } else {
        if (amplify_factor < amplify_step0 + 1.0 - 1e-10) amplify_step = 0.1;
        amplify_factor -= amplify_step;
        if (amplify_factor < 0.0) amplify_factor = 0.0;
    }
    if (v.deform) {
        v.deform();
    } else {
        const Geometry& g = v.model().geometry;
        // Coordinates are rebuilt from coord0, not from the last coord, so repeated steps do not
        // pile up rounding here and a factor of 0 gives the undeformed shape. coord has dims
        // values a node, U has dof_per_node: with 3 and 6, node 2 and d 1 read U[13] for coord[7].
        for (int n = 0; n < numnp; ++n)
            for (int d = 0; d < g.displacements && d < g.dims; ++d) {
                const long long i = static_cast<long long>(g.dims) * n + d;
                coord[i] = coord0[i] + amplify_factor * U[static_cast<long long>(g.dof_per_node) * n + d];
            }
    }
    if (v.normal_vectors && !v.normal_vectors()) std::printf(" Problems with normal_vectors \n");
    const Model& m = v.model();
    if (m.arrow_tails) m.arrow_tails(false);
    // The points moved, whether or not the family has normals to follow them.
    model_changed();
    return true;
}

// Codes up to 9 and 16 to 18 always give 1, and 10 to 15 and 19 to 29 only with a post file. Code
// 12 thus gives 0 without one and 1 with one; the picks' codes 30 to 32 give 0 either way.
void input_color_rule()
{
    input_color_flag = 0;
    if (color_choice <= 9) input_color_flag = 1;
    if (color_choice > 15 && color_choice <= 18) input_color_flag = 1;
    if (post_flag > 0 && color_choice <= 29) input_color_flag = 1;
}

void drop_missing_meshes()
{
    if (post_flag == 0) After_flag = 0;
    if (input_flag == 0) Before_flag = 0;
}

void closing_rule()
{
    input_color_rule();
    drop_missing_meshes();
    post_redisplay();
}

namespace {

// MeshReshape loads the projection matrix, so a change of the orthographic box or of
// Perspective_flag needs this call to show.
void reshape_mesh()
{
    MeshReshape(window_width(), window_height());
}

void zoom(bool in)
{
    if (Perspective_flag) {
        in_out += in ? step_sizez : -step_sizez;
    } else {
        // Orthographic size does not depend on distance, so the box is scaled instead: 0.9 shows
        // less of the space and so enlarges the model.
        const double f = in ? 0.9 : 1.1;
        ortho_left *= f;
        ortho_right *= f;
        ortho_bottom *= f;
        ortho_top *= f;
        reshape_mesh();
    }
}

}   // namespace

std::vector<Key> standard_keys()
{
    return {
        {'a', "show or hide the deformed mesh", &After_flag},
        {'b', "show or hide the undeformed mesh", &Before_flag},
        {'w', "faces on or off (outlines stay on without faces)", nullptr, nullptr,
         [](const Viewer&) {
             Solid_flag = 1 - Solid_flag;
             if (!Solid_flag) Outline_flag = 1;
         }},
        {'j', "outlines on or off", &Outline_flag},
        {'t', "translucent faces on or off", &Transparent_flag},
        {'r', "lit or unlit drawing (the symbols go off)", nullptr, nullptr,
         [](const Viewer&) {
             Render_flag = 1 - Render_flag;
             AppliedForce_flag = AppliedDisp_flag = 0;
             // MeshInit reads Render_flag to switch the lighting, so it comes after the flip.
             MeshInit();
         }},
        {'d', "show or hide the prescribed displacements", &AppliedDisp_flag},
        {'f', "show or hide the loads", &AppliedForce_flag},
        {'x', "show or hide the axes", &Axes_flag},
        {'s', "cross-section planes on or off (the arrow keys move them)", &CrossSection_flag},
        {'<', "move the z cross-section plane back", nullptr, nullptr,
         [](const Viewer&) {
             cross_sec_in_out -= step_sizez;
             if (cross_sec_in_out < AxisMin_z) cross_sec_in_out = AxisMin_z;
         }},
        {'>', "move the z cross-section plane forward", nullptr, nullptr,
         [](const Viewer&) {
             cross_sec_in_out += step_sizez;
             if (cross_sec_in_out > AxisMax_z) cross_sec_in_out = AxisMax_z;
         }},
        {'.', "amplify the deformation one step", nullptr, nullptr, [](const Viewer& v) { amplify(v, true); }},
        {',', "reduce the amplification one step", nullptr, nullptr, [](const Viewer& v) { amplify(v, false); }},
        {'p', "perspective or orthographic projection", nullptr, nullptr,
         [](const Viewer&) {
             Perspective_flag = 1 - Perspective_flag;
             reshape_mesh();
             left_right = left_right0;
             up_down = up_down0;
             // The orthographic view starts without a pan, so the start offsets just restored are
             // kept for perspective only.
             if (!Perspective_flag) left_right = up_down = 0.0;
         }},
        {'i', "zoom in", nullptr, nullptr, [](const Viewer&) { zoom(true); }},
        {'o', "zoom out", nullptr, nullptr, [](const Viewer&) { zoom(false); }},
        {'c', "turn the view back to its start angles", nullptr, nullptr,
         [](const Viewer&) { xAngle = yAngle = zAngle = 0.0; }},
        {'v', "move the view and the cross-section planes back to their start", nullptr, nullptr,
         [](const Viewer&) {
             restore_start_position();
             if (!Perspective_flag) {
                 left_right = up_down = 0.0;
                 restore_start_box();
                 reshape_mesh();
             }
             restore_start_planes();
         }},
        {'n', "jump to a node (its number asked on the terminal)", nullptr, &node_pick},
        {'e', "jump to an element (asked on the terminal)", nullptr, &element_pick},
        {'m', "jump to a material (asked on the terminal)", nullptr, &material_pick},
        {'h', "read the view file back", nullptr, nullptr,
         [](const Viewer& v) {
             v.reget_parameter();
             if (!v.set()) std::printf("%s", v.msg_set.c_str());
             if (!Perspective_flag) reshape_mesh();
         }},
        {'g', "load another model (its name asked on the terminal)", nullptr, nullptr,
         [](const Viewer& v) {
             if (!v.get_new_mesh()) std::printf("%s", v.msg_get_new_mesh.c_str());
         }},
        {'y', "write a screenshot of the mesh window to Screen.tga", nullptr, nullptr,
         [](const Viewer&) { ScreenShot(mesh_width, mesh_height); }},
        {27, "quit", nullptr, nullptr, [](const Viewer&) { std::exit(0); }},
        {'q', "quit with exit status 1", nullptr, nullptr, [](const Viewer&) { std::exit(1); }},
    };
}

// A quantity's key wins over the same key in v.keys, and the first match ends the search. A key
// that matches nothing still runs the closing rule.
void mesh_keys(const Viewer& v, unsigned char key)
{
    bool known = false;
    for (const Quantity& q : v.model().quantities)
        if (q.key != 0 && q.key == key) {
            color_choice = q.code;
            if (v.choices_set_solid) Solid_flag = 1;
            known = true;
            break;
        }
    for (std::size_t i = 0; !known && i < v.keys.size(); ++i) {
        const Key& k = v.keys[i];
        if (k.key != key) continue;
        known = true;
        if (k.toggle) *k.toggle = 1 - *k.toggle;
        if (k.jump) {
            if (v.pick_hides) *v.pick_hides = 0;
            jump(*k.jump, v.choices_set_solid);
        }
        if (k.act) k.act(v);
    }
    closing_rule();
    std::fflush(stdout);
}

namespace {

std::string key_name(unsigned char key)
{
    if (key == 27) return "Esc";
    return std::string("`") + static_cast<char>(key) + "`";
}

std::string key_row(unsigned char key, const std::string& does)
{
    return "| " + key_name(key) + " | " + does + " |\n";
}

}   // namespace

std::string standard_key_list()
{
    std::string s;
    for (const Key& k : standard_keys()) s += key_row(k.key, k.does);
    return s;
}

std::string key_list(const Viewer& v)
{
    std::string s;
    for (const Quantity& q : v.model().quantities)
        if (q.key) s += key_row(q.key, std::string("colour by ") + q.shows);
    const std::vector<Key> standard = standard_keys();
    auto find = [](const std::vector<Key>& keys, unsigned char key) -> const Key* {
        for (const Key& k : keys)
            if (k.key == key) return &k;
        return nullptr;
    };
    for (const Key& k : v.keys) {
        const Key* st = find(standard, k.key);
        // Descriptions are compared as text, so a key is listed here when its wording differs or
        // no standard key has it; a changed action under the same wording is not listed.
        if (!st || std::string(st->does) != k.does) s += key_row(k.key, k.does);
    }
    for (const Key& k : standard)
        if (!find(v.keys, k.key)) s += key_row(k.key, "no action");
    return s;
}

}   // namespace viewer
