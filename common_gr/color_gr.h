// The colours every viewer draws with, and the lighting constants of the
// mesh window. One copy per program (color_gr.cpp).
#ifndef KORVAT_COMMON_GR_COLOR_GR_H
#define KORVAT_COMMON_GR_COLOR_GR_H

#include <GL/gl.h>

// Entries 0 to 7: the eight colour bands, blue (lowest) to red (highest);
// 8: the undeformed mesh under the input colour rule; 9 to 12 unused here.
extern GLfloat MeshColor[13][4];
extern GLfloat white[4], grey[4], black[4], wire_color[4];
extern GLfloat yellow[4], red[4], blue[4];

extern const GLfloat light_position[4];
extern const GLfloat mat_specular[4];
extern const GLfloat mat_shininess[1];

// Puts the colours back to their start values (tests).
void color_gr_reset();

#endif
