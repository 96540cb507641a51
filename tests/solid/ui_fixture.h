// Shared pieces of the key, menu and panel tests: a viewer whose steps only
// count their calls, panel clicks at the nominal layout, and a fixture that
// starts from fresh state (texts, row bounds) with the cube model at hand.
#ifndef KORVAT_TESTS_SOLID_UI_FIXTURE_H
#define KORVAT_TESTS_SOLID_UI_FIXTURE_H

#include <string>
#include <vector>

#include "brick/brick_gr/brick_gr.h"
#include "common_gr/mesh_keys.h"
#include "common_gr/panel.h"
#include "common_gr/common_gr.h"
#include "tests/solid/brick_fixture.h"
#include "tests/support/panel_layout.h"

namespace ui_test {

// Calls of the counting viewer's steps, and what they return.
struct Calls {
    int get_new_mesh = 0, reget = 0, set = 0, normals = 0;
    int result = 1;
};
inline Calls calls;

inline viewer::Viewer counting_viewer()
{
    viewer::Viewer v = brick::brick_viewer();
    v.get_new_mesh = [] { return ++calls.get_new_mesh, calls.result; };
    v.reget_parameter = [] { ++calls.reget; };
    v.set = [] { return ++calls.set, calls.result; };
    v.normal_vectors = [] { return ++calls.normals, calls.result; };
    v.msg_get_new_mesh = " Problems with xxGetNewMesh\n";
    v.msg_set = " Problems with xxset \n";
    return v;
}

using ktest::answering;
using ktest::column_x;
using ktest::row_y;

// One left-button event on a row and column; a click is two of them.
inline void event(int r, int c, int button = 0)
{
    brControlMouse(button, 0, column_x(c), row_y(r));
}
inline void click(int r, int c)
{
    brControlMouse(0, 0, column_x(c), row_y(r));
    brControlMouse(0, 1, column_x(c), row_y(r));
}

// Zeroed model arrays behind counts that a test sets by hand, so that the
// panel's boxes read real memory; the old arrays come back at the end.
class HandModel {
public:
    HandModel(int nodes, int elements, int materials, int corners = 8)
        : coord_(3 * nodes),
          connecter_(corners * elements),
          el_matl_(elements),
          matl_(materials),
          saved_{coord, coord0, connecter, el_matl_color, brick::matl_crtl}
    {
        coord = coord0 = coord_.data();
        connecter = connecter_.data();
        el_matl_color = el_matl_.data();
        brick::matl_crtl = matl_.data();
        numnp = nodes;
        numel = elements;
        nmat = materials;
    }
    ~HandModel()
    {
        coord = saved_.coord;
        coord0 = saved_.coord0;
        connecter = saved_.connecter;
        el_matl_color = saved_.el_matl_color;
        brick::matl_crtl = saved_.matl_crtl;
    }
    HandModel(const HandModel&) = delete;
    HandModel& operator=(const HandModel&) = delete;

private:
    std::vector<double> coord_;
    std::vector<int> connecter_, el_matl_;
    std::vector<brick::MATL> matl_;
    struct {
        double *coord, *coord0;
        int *connecter, *el_matl_color;
        brick::MATL* matl_crtl;
    } saved_;
};

// Replaces the view file's line that starts with head by line.
inline void edit_view_row(const ktest::TempDir& dir, const std::string& head, const std::string& line)
{
    std::string view = ktest::read_file(dir.file("brview.dat"));
    const std::size_t at = view.find("\n" + head) + 1;
    ASSERT_NE(at, 0u) << "no line " << head;
    view.replace(at, view.find('\n', at) - at, line);
    dir.write("brview.dat", view);
}

class UiTest : public brick_test::BrickTest {
protected:
    void SetUp() override
    {
        BrickTest::SetUp();
        calls = Calls{};
        viewer::control_texts_init(brick::brick_viewer());
        ControlDimInit();
    }
    // The cube with its post file (both = true) or alone; the output is dropped.
    void load_cube(bool both = true)
    {
        dir.write("cube", brick_test::kCubeData);
        if (both) dir.write("cube.obr", brick_test::kCubePost);
        brick_test::load(dir, "cube\n");
    }
};

}   // namespace ui_test

#endif
