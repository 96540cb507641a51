/*
 * Draws a viewer's mesh under one fixed set-up, either face by face or from its arrays, and
 * returns the picture or the number of triangles. Each draw sets the global viewer::exact_drawing
 * first and puts it back to false afterwards, so later tests draw from the arrays.
 */
#include "tests/support/gl_draw_compare.h"

#include <gtest/gtest.h>

#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"

namespace ktest {

namespace {

void frame_setup(bool exact)
{
    viewer::exact_drawing = exact;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();   // the light is placed through the identity, as at start-up
    MeshInit();
    MeshReshape(320, 320);
}

}   // namespace

std::vector<RGB> mesh_picture(void (*display)(), bool exact)
{
    frame_setup(exact);
    display();
    display();
    viewer::exact_drawing = false;
    return read_region(0, 0, 320, 320, GL_FRONT);
}

int mesh_triangles(void (*display)(), bool exact)
{
    frame_setup(exact);
    // Feedback reports polygons after clipping and culling, so a face outside the view adds
    // nothing to the count.
    const auto polys = only(feedback(display), PrimType::Polygon);
    viewer::exact_drawing = false;
    return static_cast<int>(polys.size());
}

void expect_pictures_of_every_face(void (*display)(), const std::vector<DrawMode>& modes)
{
    for (const DrawMode& m : modes) {
        m.set();
        const auto all = mesh_picture(display, true);
        EXPECT_EQ(differs_beyond_ties(mesh_picture(display, false), all, 320, 320), "") << m.name;
    }
}

}   // namespace ktest
