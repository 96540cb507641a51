// The base fixture of the mesh window's tests (gl_harness.h).
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "tests/support/gl_harness.h"

namespace ktest {

void MeshWindowTest::SetUp()
{
    GlTest::SetUp();
    if (HasFatalFailure()) return;
    win = std::make_unique<GlWindow>(mesh_window_options());
    if (exact_) viewer::exact_drawing = true;
}

void MeshWindowTest::TearDown()
{
    if (exact_) viewer::exact_drawing = false;
}

void MeshWindowTest::open_mesh()
{
    win->make_current();
    MeshInit();
    MeshReshape(320, 320);
}

}   // namespace ktest
