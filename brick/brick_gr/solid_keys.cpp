/*
 * Turns a key press into changes of the viewer's global state and asks for a redraw. A key is
 * looked up first in the tables of colours, toggles and number prompts, and only if it is in none
 * of them does it reach the switch. Whatever the key did, closing_rule then brings the flags back
 * into agreement with the meshes that are loaded. Steps that differ between families, such as
 * normals, bands and reloading, go through the Viewer's function pointers.
 */
#include "brick/brick_gr/solid_keys.h"

#include <cstdio>
#include <cstdlib>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/solid_program.h"
#include "common/prompt.h"
#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/glut_seam.h"

namespace solid {

// The picks hold pointers to the globals, so the count is the one of the model loaded at the time
// of the prompt. Only the node pick leaves Solid_flag as it is.
const Pick node_pick = {31, "\n What is the desired node number?\n", &node_choice, &numnp, &Node_flag, false};
const Pick element_pick = {32, "\n What is the desired element number?\n", &ele_choice, &numel, &Element_flag,
                           true};
const Pick material_pick = {30, "\n What is the desired material number?\n", &matl_choice, &nmat,
                            &Material_flag, true};

void choose(const Pick& p)
{
    color_choice = p.code;
    AppliedForce_flag = AppliedDisp_flag = 0;
    // All three pick flags are cleared before the chosen one is set through its pointer, so
    // exactly one is on afterwards.
    Node_flag = Element_flag = Material_flag = 0;
    *p.flag = 1;
    if (p.solid) Solid_flag = 1;
}

void jump(const Pick& p)
{
    choose(p);
    input_color_flag = 0;
    std::printf("%s", p.prompt);
    int n = 0;
    // An unreadable or negative number keeps the previous choice, and one past the end becomes 0:
    // with 5 nodes, 4 is taken and 5 gives 0.
    if (prompt_int(n) && n >= 0) *p.choice = n > *p.count - 1 ? 0 : n;
}

bool amplify(const Viewer& v, bool up)
{
    // Without results coord is the same array as coord0 (see carve_common), and the loop below
    // would overwrite the undeformed coordinates.
    if (!post_flag) return false;
    After_flag = 1;
    amplify_step = amplify_step0;
    // Below 1 (and, going down, up to 1 + step0) the factor moves by 0.1;
    // the tolerances absorb the rounding of repeated steps.
    if (up) {
        // The step was reset above, so a 0.1 from an earlier call does not stay. With
        // amplify_step0 at 1.0, going up gives 0.9, 1.0, 2.0 and going down gives 2.0, 1.0, 0.9.
        if (amplify_factor < 0.9999999999) amplify_step = 0.1;
        amplify_factor += amplify_step;
    } else {
        if (amplify_factor < amplify_step0 + 1.0 - 1e-10) amplify_step = 0.1;
        amplify_factor -= amplify_step;
        if (amplify_factor < 0.0) amplify_factor = 0.0;
    }
    // Starting from coord0 each time keeps rounding from building up over many key presses.
    for (int i = 0; i < 3 * numnp; ++i) coord[i] = coord0[i] + amplify_factor * U[i];
    if (!v.normal_vectors()) std::printf(" Problems with normal_vectors \n");
    if (bc.num_force != nullptr) arrow_tails(coord);
    return true;
}

// Codes 1 to 9 and 16 to 18 set the flag with any model, the other codes up to 29 only with
// results. Code 12 thus gives 0 without results and 1 with them, and the picks (30 to 32) always
// give 0.
void input_color_rule()
{
    input_color_flag = 0;
    if (color_choice <= 9) input_color_flag = 1;
    if (color_choice > 15 && color_choice <= 18) input_color_flag = 1;
    if (post_flag > 0 && color_choice <= 29) input_color_flag = 1;
}

// Undoes a toggle that switched on a mesh the model does not have.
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

// Keys that choose the quantity shown: the code is the position plus one
// (strains 1 to 9, stresses 10 to 18, displacements 19 to 21).
constexpr char kColourKeys[] = "123456789!@#$%^&*(0-=";
// The terminating null is left out, so key code 0 matches no colour.
constexpr int kColourKeyCount = sizeof kColourKeys - 1;

// The flag must hold 0 or 1, since it is flipped as 1 - flag.
struct Toggle {
    unsigned char key;
    int* flag;
};
const Toggle kToggles[] = {
    {'a', &After_flag},        {'b', &Before_flag},       {'d', &AppliedDisp_flag},
    {'f', &AppliedForce_flag}, {'j', &Outline_flag},      {'s', &CrossSection_flag},
    {'t', &Transparent_flag},  {'x', &Axes_flag},
};

struct JumpKey {
    unsigned char key;
    const Pick* pick;
};
const JumpKey kJumps[] = {{'n', &node_pick}, {'e', &element_pick}, {'m', &material_pick}};

void reshape_mesh()
{
    MeshReshape(window_width(), window_height());
}

// The keys outside the tables; any other key has no action of its own.
void other_key(const Viewer& v, unsigned char key)
{
    switch (key) {
    case 27:
        // exit does not return, so this case cannot fall through to the next.
        std::exit(0);
    case 'q':
        std::exit(1);
    case '.':
    case ',':
        amplify(v, key == '.');
        break;
    case '<':
        cross_sec_in_out -= step_sizez;
        if (cross_sec_in_out < AxisMin_z) cross_sec_in_out = AxisMin_z;
        break;
    case '>':
        cross_sec_in_out += step_sizez;
        if (cross_sec_in_out > AxisMax_z) cross_sec_in_out = AxisMax_z;
        break;
    case 'c':
        xAngle = yAngle = zAngle = 0.0;
        break;
    case 'g':
        if (!v.get_new_mesh()) std::printf("%s", v.msg_get_new_mesh);
        break;
    case 'h':
        // The parameters are read again first, because the bands are then rebuilt from them.
        v.reget_parameter();
        if (!v.set()) std::printf("%s", v.msg_set);
        if (!Perspective_flag) reshape_mesh();
        break;
    case 'i':
    case 'o':
        if (Perspective_flag) {
            in_out += key == 'i' ? step_sizez : -step_sizez;
        } else {
            // In an orthographic view distance does not change the size, so the bounds are scaled
            // instead. One i and one o leave 0.99 of the old bounds; v restores them exactly.
            const double f = key == 'i' ? 0.9 : 1.1;
            ortho_left *= f;
            ortho_right *= f;
            ortho_bottom *= f;
            ortho_top *= f;
            reshape_mesh();
        }
        break;
    case 'p':
        Perspective_flag = 1 - Perspective_flag;
        reshape_mesh();
        left_right = left_right0;
        up_down = up_down0;
        if (!Perspective_flag) left_right = up_down = 0.0;
        break;
    case 'r':
        Render_flag = 1 - Render_flag;
        AppliedForce_flag = AppliedDisp_flag = 0;
        MeshInit();
        break;
    case 'v':
        left_right = left_right0;
        up_down = up_down0;
        in_out = in_out0;
        if (!Perspective_flag) {
            left_right = up_down = 0.0;
            ortho_right = ortho_right0;
            ortho_left = ortho_left0;
            ortho_top = ortho_top0;
            ortho_bottom = ortho_bottom0;
            reshape_mesh();
        }
        cross_sec_left_right = cross_sec_left_right0;
        cross_sec_up_down = cross_sec_up_down0;
        cross_sec_in_out = cross_sec_in_out0;
        break;
    case 'w':
        Solid_flag = 1 - Solid_flag;
        // With the solid faces off, the outline is turned on so that the mesh stays visible.
        if (!Solid_flag) Outline_flag = 1;
        break;
    case 'y':
        ScreenShot(mesh_width, mesh_height);
        break;
    default:
        break;
    }
}

// Runs the key's action; true when the key is one of the tables'.
bool table_key(unsigned char key)
{
    for (int i = 0; i < kColourKeyCount; ++i)
        if (key == static_cast<unsigned char>(kColourKeys[i])) {
            // The tenth character, '!', has index 9 and so gives code 10, the first stress.
            color_choice = i + 1;
            Solid_flag = 1;
            return true;
        }
    for (const Toggle& t : kToggles)
        if (key == t.key) {
            *t.flag = 1 - *t.flag;
            return true;
        }
    for (const JumpKey& j : kJumps)
        if (key == j.key) {
            jump(*j.pick);
            return true;
        }
    return false;
}

}  // namespace

void mesh_keys(const Viewer& v, unsigned char key)
{
    if (!table_key(key)) other_key(v, key);
    closing_rule();
}

}  // namespace solid
