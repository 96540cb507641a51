/*
 * Copies the GL state of the frame being drawn into plain data: one combined matrix, the viewport,
 * the depth range and, on request, the depth pixels of that viewport.
 */
#include "common_gr/view_window.h"

#include <GL/gl.h>

namespace viewer {

WindowView current_view()
{
    WindowView v;
    GLdouble mv[16], pr[16], range[2];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetDoublev(GL_DEPTH_RANGE, range);
    // GL stores matrices by column, so entry (r, c) sits at 4c + r; the sum gives projection times
    // modelview, in that order.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += pr[4 * k + r] * mv[4 * c + k];
            v.m[4 * c + r] = sum;
        }
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    v.x = vp[0];
    v.y = vp[1];
    v.width = vp[2];
    v.height = vp[3];
    v.depth_near = range[0];
    v.depth_far = range[1];
    return v;
}

void read_depth(const WindowView& v, DepthMap& map)
{
    float* depth = map.pixels(v.width, v.height);
    // The caller's pack settings are saved and put back, since this read needs its rows packed
    // tight from the buffer's start.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(v.x, v.y, v.width, v.height, GL_DEPTH_COMPONENT, GL_FLOAT, depth);
    glPopClientAttrib();
    map.set();
}

}   // namespace viewer
