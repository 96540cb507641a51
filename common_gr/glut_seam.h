// The few GLUT calls that the viewer's state changes make. freeglut ends the
// process when one of them is made before glutInit, so each one checks first:
// tests of the state changes then run without a display.
#ifndef KORVAT_COMMON_GR_GLUT_SEAM_H
#define KORVAT_COMMON_GR_GLUT_SEAM_H

// True once glutInit has run.
bool glut_ready();
// glutPostRedisplay of the current window.
void post_redisplay();
// glutPostWindowRedisplay of window id.
void post_window_redisplay(int id);
// GLUT's width and height of the current window; 0 before glutInit.
int window_width();
int window_height();

#endif
