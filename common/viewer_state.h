// The viewer state: the named values that every viewer program shares with
// the common library. The library's functions take no parameters for any of
// this; they read and write these globals by name, as the viewers' own
// functions do. Each value is defined exactly once in a program, by
// viewer_state.cpp, with its start value. viewer_state_reset() puts every
// value back to that start value (used by tests and by nothing else).
#ifndef KORVAT_COMMON_VIEWER_STATE_H
#define KORVAT_COMMON_VIEWER_STATE_H

// ---- Camera (degrees and display units) ----
extern double xAngle, yAngle, zAngle;
extern double left_right, up_down, in_out;
extern double left_right0, up_down0, in_out0;

// ---- Projection ----
extern int Perspective_flag;
extern double near, far;
extern double left, right, top, bottom;
extern double ortho_left, ortho_right, ortho_bottom, ortho_top;
extern double ortho_left0, ortho_right0, ortho_bottom0, ortho_top0;
extern int mesh_width, mesh_height;

// ---- Axes ----
extern double AxisMax_x, AxisMax_y, AxisMax_z;
extern double AxisMin_x, AxisMin_y, AxisMin_z;
extern double IAxisMin_x, IAxisMin_y, IAxisMin_z;
extern double AxisLength_x, AxisLength_y, AxisLength_z, AxisLength_max;
extern double AxisPoint_step;
extern double coord_rescale;
extern unsigned int AxesList;

// ---- Cross-section planes ----
extern double cross_sec_left_right, cross_sec_up_down, cross_sec_in_out;
extern double cross_sec_left_right0, cross_sec_up_down0, cross_sec_in_out0;
extern int CrossSection_flag;
extern double step_sizex, step_sizey, step_sizez;

// ---- Control panel layout ----
extern int com_control_width0, com_control_height0;
extern int control_width, control_height;
extern int current_width, current_height;
extern double ratio_width, ratio_height, ratio2, ratio;
extern int row_number;
extern int ControlDiv_y[47];
extern int textDiv_xa, textDiv_xb;

// ---- Files ----
extern int input_flag, post_flag, mode_choice, nmode;

// ---- Render mode ----
extern int Render_flag;

// ---- Mouse drag state of the mesh window ----
extern int downb, downx, downy;
extern float downDist, downAy, horzDist, vertDist, downEl, downAz;

// ---- Model counts and the read flag ----
extern int numel, numnp, nmat, dof, sdof, stress_read_flag;

// ---- Option flags (1 = on) ----
extern int Solid_flag, Outline_flag, After_flag, Before_flag;
extern int AppliedDisp_flag, AppliedForce_flag, Axes_flag, Transparent_flag;
extern int Node_flag, Element_flag, Material_flag, input_color_flag;
extern int Both_flag, stress_flag, strain_flag;
// The control panel's highlights of the displacement and rotation lines.
extern int disp_flag, angle_flag;

// ---- Choices and amplification ----
extern int color_choice, node_choice, ele_choice, matl_choice;
extern double amplify_factor, amplify_step, amplify_step0;
extern double node_choicef, ele_choicef, matl_choicef;

// ---- Windows and display lists ----
extern int MeshWindow, ControlWindow;
extern unsigned int DispList, ForceList;

// ---- Values of the parameter step ----
extern double init_right, init_left, init_top, init_bottom;
extern double init_near, init_far, true_far;
extern double absolute_max_coord, absolute_max_U;
extern double min_Ux, max_Ux, min_Uy, max_Uy, min_Uz, max_Uz;
extern double dim_max;

// ---- Displacement colour scales (the set step) ----
extern double del_Ux, del_Uy, del_Uz;
extern double Ux_div[9], Uy_div[9], Uz_div[9];

// ---- Control panel texts and highlights ----
extern char ControlText[90][90];
extern char RotateData[3][25];
extern char MoveData[3][25];
extern char AmplifyData[25];
extern char BoxText[25];
extern char BoxData[18][25];
extern int Color_flag[45];
extern int textMove_y[47];
extern int boxTextMove_x, boxMove_x, boxMove_y, del_height;

// Counts every change of the model arrays (coordinates, normals, colour
// bands, a new model), so that what is derived from them for drawing knows
// when to be derived again. Every step of the engines that changes them
// calls model_changed(), after any hook of the family it runs.
extern unsigned long long model_generation;
void model_changed();

// Puts every value above back to its start value.
void viewer_state_reset();

// The view's position, its orthographic box, the cross-section planes:
// each back to the start values the parameter step derived.
void restore_start_position();
void restore_start_box();
void restore_start_planes();
// The undeformed mesh alone (After 0, Before 1, Both 0), or the deformed
// one alone (After 1, Before 0, Both 0).
void show_undeformed_only();
void show_deformed_only();

#endif
