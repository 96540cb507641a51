/*
 * Holds the one copy of the drawing colours and fills it at program start and on each reset. The
 * colours are writable because mesh_draw edits them: it sets the alpha of bands 0 to 7, so a reset
 * value may last only until the next frame.
 */
#include "common_gr/color_gr.h"

#include <cstring>

GLfloat MeshColor[13][4];
GLfloat white[4], grey[4], black[4], wire_color[4];
GLfloat yellow[4], red[4], blue[4];

// As a GL light position, a fourth component of 0 means a direction, not a point.
const GLfloat light_position[4] = {1.0f, 1.0f, 6.0f, 0.0f};
const GLfloat mat_specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
const GLfloat mat_shininess[1] = {50.0f};

void color_gr_reset()
{
    static const GLfloat bands[13][4] = {
        {0.0f, 0.0f, 1.0f, 1.0f}, {0.4f, 0.8f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.85f, 1.0f},   {0.0f, 1.0f, 0.0f, 1.0f},
        {1.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.7f, 0.0f, 1.0f}, {1.0f, 0.54f, 0.0f, 1.0f},   {1.0f, 0.0f, 0.0f, 1.0f},
        {1.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.75f, 0.75f, 0.75f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},
    };
    std::memcpy(MeshColor, bands, sizeof MeshColor);
    const GLfloat w[4] = {1, 1, 1, 1}, g[4] = {0.75f, 0.75f, 0.75f, 1}, k[4] = {0, 0, 0, 1};
    const GLfloat y[4] = {1, 1, 0, 1}, r[4] = {1, 0, 0, 1}, b[4] = {0, 0, 1, 1};
    std::memcpy(white, w, sizeof white);
    std::memcpy(grey, g, sizeof grey);
    std::memcpy(black, k, sizeof black);
    std::memcpy(wire_color, k, sizeof wire_color);
    std::memcpy(yellow, y, sizeof yellow);
    std::memcpy(red, r, sizeof red);
    std::memcpy(blue, b, sizeof blue);
}

namespace {
// The comma expression runs the reset during static initialisation; before that the colours are
// all zero.
const bool started = (color_gr_reset(), true);
}
