// The GL and GLUT half of the common viewer library: mesh window view
// control, the control panel frame, axes and cross-section planes and
// screenshots. All of it works on the viewer state (common/viewer_state.h).
#ifndef KORVAT_COMMON_GR_COMMON_GR_H
#define KORVAT_COMMON_GR_COMMON_GR_H

#include <GL/gl.h>

// Mesh window view control.
void agvHandleButton(int button, int state, int x, int y);
void agvHandleMotion(int x, int y);
void MeshKey_Special(int key, int x, int y);
void MeshReshape(int w, int h);
void MeshInit();

// Control panel frame.
int ControlDimInit();
void ControlInit();
void ControlReshape(int w, int h);
void printText(const char* text);

// Axes, axis numbers and cross-section planes.
void agvMakeAxesList(GLuint list);
void AxesNumbers();
void AxesNumbers2();
void CrossSetionPlaneDraw();

// Screenshots of the current window.
void ScreenShot(int width, int height);
void ScreenShot_ppm(int width, int height);

#endif
