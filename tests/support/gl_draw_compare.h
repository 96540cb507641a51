// Comparing a viewer's mesh drawn from its arrays, which leave out the faces
// two drawn elements share, with every face drawn one primitive at a time.
#ifndef KORVAT_TESTS_SUPPORT_GL_DRAW_COMPARE_H
#define KORVAT_TESTS_SUPPORT_GL_DRAW_COMPARE_H

#include <functional>
#include <vector>

#include "tests/support/gl_harness.h"

namespace ktest {

// The 320 x 320 mesh window's second frame of `display` (the cross-section
// planes take the colour the frame before left), one primitive at a time
// (exact) or from the arrays. The mesh window must be current.
std::vector<RGB> mesh_picture(void (*display)(), bool exact);
// The triangles one frame of `display` draws.
int mesh_triangles(void (*display)(), bool exact);

struct DrawMode {
    const char* name;
    std::function<void()> set;   // changes the state from the mode before
};
// Sets each mode in turn and expects the arrays' picture to be that of
// every face, but for depth ties (differs_beyond_ties).
void expect_pictures_of_every_face(void (*display)(), const std::vector<DrawMode>& modes);

}   // namespace ktest

#endif
