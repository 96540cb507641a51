// The one definition of the viewer state. Every value is zero until
// viewer_state_reset() gives it its start value, which happens once before
// main runs, so the start values are written in one place only.
#include "common/viewer_state.h"

#include <cstring>

// The types and array sizes here repeat those in the header included above, so a change made in
// only one of the two places fails to compile.
double xAngle, yAngle, zAngle;
double left_right, up_down, in_out;
// Start values for the three positions above; they are derived with the rest of the view, and
// restore_start_position() copies them back.
double left_right0, up_down0, in_out0;

int Perspective_flag;
double near, far;
double left, right, top, bottom;
double ortho_left, ortho_right, ortho_bottom, ortho_top;
double ortho_left0, ortho_right0, ortho_bottom0, ortho_top0;
int mesh_width, mesh_height;

double AxisMax_x, AxisMax_y, AxisMax_z;
double AxisMin_x, AxisMin_y, AxisMin_z;
double IAxisMin_x, IAxisMin_y, IAxisMin_z;
double AxisLength_x, AxisLength_y, AxisLength_z, AxisLength_max;
double AxisPoint_step;
double coord_rescale;
unsigned int AxesList;

double cross_sec_left_right, cross_sec_up_down, cross_sec_in_out;
double cross_sec_left_right0, cross_sec_up_down0, cross_sec_in_out0;
int CrossSection_flag;
double step_sizex, step_sizey, step_sizez;

int com_control_width0, com_control_height0;
int control_width, control_height;
int current_width, current_height;
double ratio_width, ratio_height, ratio2, ratio;
int row_number;
int ControlDiv_y[47];
int textDiv_xa, textDiv_xb;

int input_flag, post_flag, mode_choice, nmode;
int Render_flag;

int downb, downx, downy;
float downDist, downAy, horzDist, vertDist, downEl, downAz;

int numel, numnp, nmat, dof, sdof, stress_read_flag;

int Solid_flag, Outline_flag, After_flag, Before_flag;
int AppliedDisp_flag, AppliedForce_flag, Axes_flag, Transparent_flag;
int Node_flag, Element_flag, Material_flag, input_color_flag;
int Both_flag, stress_flag, strain_flag;
int disp_flag, angle_flag;

int color_choice, node_choice, ele_choice, matl_choice;
double amplify_factor, amplify_step, amplify_step0;
double node_choicef, ele_choicef, matl_choicef;

int MeshWindow, ControlWindow;
unsigned int DispList, ForceList;

double init_right, init_left, init_top, init_bottom;
double init_near, init_far, true_far;
double absolute_max_coord, absolute_max_U;
double min_Ux, max_Ux, min_Uy, max_Uy, min_Uz, max_Uz;
double dim_max;

double del_Ux, del_Uy, del_Uz;
double Ux_div[9], Uy_div[9], Uz_div[9];

char ControlText[90][90];
char RotateData[3][25];
char MoveData[3][25];
char AmplifyData[25];
char BoxText[25];
char BoxData[18][25];
int Color_flag[45];
int textMove_y[47];
int boxTextMove_x, boxMove_x, boxMove_y, del_height;
unsigned long long model_generation;

// Only a difference from a remembered count matters, so the count never has to go back, and
// wrapping round is well defined for an unsigned type.
void model_changed()
{
    ++model_generation;
}

// Assigns the values one by one, so a new global needs its own line here, or a reset would leave
// its old value standing. The start values of position, box and planes go to zero as well, so the
// restore functions give zeros until a view has been derived.
void viewer_state_reset()
{
    xAngle = yAngle = zAngle = 0.0;
    left_right = up_down = in_out = 0.0;
    left_right0 = up_down0 = in_out0 = 0.0;

    Perspective_flag = 1;
    near = far = 0.0;
    left = right = top = bottom = 0.0;
    ortho_left = ortho_right = ortho_bottom = ortho_top = 0.0;
    ortho_left0 = ortho_right0 = ortho_bottom0 = ortho_top0 = 0.0;
    mesh_width = mesh_height = 0;

    AxisMax_x = AxisMax_y = AxisMax_z = 0.0;
    AxisMin_x = AxisMin_y = AxisMin_z = 0.0;
    IAxisMin_x = IAxisMin_y = IAxisMin_z = 0.0;
    AxisLength_x = AxisLength_y = AxisLength_z = AxisLength_max = 0.0;
    AxisPoint_step = 0.0;
    coord_rescale = 0.0;
    AxesList = 0;

    cross_sec_left_right = cross_sec_up_down = cross_sec_in_out = 0.0;
    cross_sec_left_right0 = cross_sec_up_down0 = cross_sec_in_out0 = 0.0;
    CrossSection_flag = 0;
    // These hold until a view is derived from the extents, which sets steps that fit the size of
    // the model.
    step_sizex = step_sizey = step_sizez = 0.1;

    com_control_width0 = 350;
    com_control_height0 = 700;
    control_width = control_height = 0;
    current_width = current_height = 0;
    ratio_width = ratio_height = ratio2 = 1.0;
    ratio = 0.1;
    row_number = 45;
    // sizeof covers the whole table because ControlDiv_y is a true array here; on a pointer it
    // would clear only a few bytes.
    std::memset(ControlDiv_y, 0, sizeof ControlDiv_y);
    textDiv_xa = 50;
    textDiv_xb = 110;

    input_flag = post_flag = 1;
    mode_choice = nmode = 0;
    Render_flag = 0;

    downb = -1;
    downx = downy = 0;
    downDist = downAy = horzDist = vertDist = downEl = downAz = 0.0f;

    numel = numnp = nmat = dof = sdof = stress_read_flag = 0;

    // With Before_flag and Both_flag at 0 this is the state that show_deformed_only() sets.
    Solid_flag = Outline_flag = After_flag = 1;
    Before_flag = 0;
    AppliedDisp_flag = AppliedForce_flag = Axes_flag = Transparent_flag = 0;
    Node_flag = Element_flag = Material_flag = input_color_flag = 0;
    Both_flag = stress_flag = strain_flag = 0;
    disp_flag = angle_flag = 0;

    color_choice = 1;
    // -1 is no array index, whereas the zero held before the reset would be one.
    node_choice = ele_choice = matl_choice = -1;
    amplify_factor = 1.0;
    amplify_step = 0.1;
    amplify_step0 = 0.1;
    node_choicef = ele_choicef = matl_choicef = 0.0;

    MeshWindow = ControlWindow = 0;
    DispList = ForceList = 0;

    init_right = init_left = init_top = init_bottom = 0.0;
    init_near = init_far = true_far = 0.0;
    absolute_max_coord = absolute_max_U = 0.0;
    min_Ux = max_Ux = min_Uy = max_Uy = min_Uz = max_Uz = 0.0;
    dim_max = 0.0;

    del_Ux = del_Uy = del_Uz = 0.0;
    for (int k = 0; k < 9; ++k) Ux_div[k] = Uy_div[k] = Uz_div[k] = 0.0;

    std::memset(ControlText, 0, sizeof ControlText);
    // The texts match the zero angles and positions and the factor 1.0 set above, so change both
    // together. Each must fit in 25 bytes with its closing NUL.
    for (auto& s : RotateData) std::strcpy(s, "    0.00");
    for (auto& s : MoveData) std::strcpy(s, "    0.00");
    std::strcpy(AmplifyData, " 1.000e+00");
    BoxText[0] = '\0';
    std::memset(BoxData, 0, sizeof BoxData);
    std::memset(Color_flag, 0, sizeof Color_flag);
    std::memset(textMove_y, 0, sizeof textMove_y);
    boxTextMove_x = 170;
    boxMove_x = boxMove_y = del_height = 0;
    // Adds one instead of clearing the count, so whatever was derived before the reset still sees
    // a change. After the reset at program start the count is 1.
    model_changed();
}

namespace {
// The comma operator runs the reset for its effect, and the constant only gives that call a place
// among the initialisers. The order against initialisers in other source files is not fixed, so
// those must neither read nor set these values.
const bool started = (viewer_state_reset(), true);
}

// Moves the position only; the three angles stay as they are.
void restore_start_position()
{
    left_right = left_right0;
    up_down = up_down0;
    in_out = in_out0;
}

// Leaves near and far alone. A box read from a view file replaces the current edges but not these
// start values, so this goes back to the box derived from the extents.
void restore_start_box()
{
    ortho_right = ortho_right0;
    ortho_left = ortho_left0;
    ortho_top = ortho_top0;
    ortho_bottom = ortho_bottom0;
}

// The start values are the upper ends of the axes. CrossSection_flag is not touched, so the planes
// stay on or off.
void restore_start_planes()
{
    cross_sec_left_right = cross_sec_left_right0;
    cross_sec_up_down = cross_sec_up_down0;
    cross_sec_in_out = cross_sec_in_out0;
}

// Sets all three flags whatever they were, so nothing of an earlier choice survives.
void show_undeformed_only()
{
    After_flag = 0;
    Before_flag = 1;
    Both_flag = 0;
}

void show_deformed_only()
{
    After_flag = 1;
    Before_flag = 0;
    Both_flag = 0;
}
