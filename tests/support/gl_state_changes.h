// Whether a viewer's mesh window shows each change of its state at the
// next frame. Each change is made through the callbacks the viewer
// registers (its keys, the arrow keys, its panel's mouse, its menu); the
// frame after it must be the same state drawn afresh, once the drawing has
// dropped everything it keeps between frames (viewer::release_mesh_arrays),
// pixel for pixel, and must differ from the frame before it.
//
// A family's test binary describes its viewer and a model it shows (a
// ViewerUnderTest that lives to the end of the program), and runs the
// table (StateChanges.DrawnAsAfresh) and the one below on it:
//   using ktest::InSight;
//   using ktest::StateChanges;
//   KORVAT_VIEWER_TABLES(Fam, kModel);
#ifndef KORVAT_TESTS_SUPPORT_GL_STATE_CHANGES_H
#define KORVAT_TESTS_SUPPORT_GL_STATE_CHANGES_H

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common_gr/viewer.h"
#include "tests/support/gl_harness.h"

namespace ktest {

// A viewer and the model the table shows in it.
struct ViewerUnderTest {
    const viewer::Viewer& (*viewer)() = nullptr;
    void (*menu_select)(int) = nullptr;   // the pop-up menu's callback
    // The model's files (name, contents), its data file first, and the name
    // typed at the prompt. Its post file must displace nodes, and its
    // results must vary over the elements.
    std::vector<std::pair<std::string, std::string>> files;
    std::string typed;
    // Whether it draws faces (keys w and j act, and r gives a lit drawing).
    bool faces = true;
    unsigned char colour_key = 0;   // the colour the model is shown in
    unsigned char other_colour_key = 0;   // another, in other bands
    unsigned char displacement_key = 0;   // a displacement that varies
    int element = 0;   // an element to jump to, not the first
    void (*reset)() = nullptr;   // the family's own start values, if any
};

// A viewer on the files of the sample model `name` in examples/ (its data
// file, and its post file name + post_suffix), typed as `name`.
ViewerUnderTest on_sample(const viewer::Viewer& (*viewer)(), void (*menu_select)(int), const std::string& name,
                          const std::string& post_suffix);

// One step of a change, as the user takes it (a key, a click, an edit of
// the view file); a frame is drawn after each step of the change itself.
using Step = std::function<void(const ViewerUnderTest&)>;

struct StateChange {
    std::string name;
    std::vector<Step> before;   // the state the change starts from
    std::vector<Step> change;
    unsigned char colour = 0;   // the colour key it starts from; 0: the viewer's colour_key
    // Only in the modes with faces: it changes only colours (nothing to see
    // in wire-frame), or it is a colour choice (it switches the faces on).
    bool with_faces = false;
};

// A change in one drawing mode of a viewer.
struct StateCase {
    const ViewerUnderTest* viewer = nullptr;
    std::string mode;
    std::vector<Step> mode_steps;
    StateChange change;
};
void PrintTo(const StateCase& c, std::ostream* os);
std::string case_name(const ::testing::TestParamInfo<StateCase>& info);

// Every change of the table that the viewer has, in each of its drawing
// modes: unlit and lit, with faces and in wire-frame (a viewer of line
// elements has one mode).
std::vector<StateCase> state_cases(const ViewerUnderTest& v);

// How many pixels two pictures of one size differ in.
int differing_pixels(const std::vector<RGB>& a, const std::vector<RGB>& b);

// The fixture of the table: one mesh window for all its cases (a new
// window's first frames are slow), a fresh state and folder for each.
class StateChanges : public GlTest, public ::testing::WithParamInterface<StateCase> {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;
    // Loads the model, sets the mode and the state before, draws it
    // afresh, makes the change, draws the frame after it, then the same
    // state afresh, and compares the three.
    void run();

    TempDir dir;
};

// What a frame leaves out as unseen (viewer::leave_out_unseen) draws
// nothing: the viewer's frame in a view and mode is the same, pixel for
// pixel, drawn with and without leaving it out. The views include the
// model seen from afar (its triangles fall between the pixel centres) and
// from inside it.
struct SightCase {
    const ViewerUnderTest* viewer = nullptr;
    std::string name;
    std::vector<Step> steps;
    bool afar = false;   // seen from so far that triangles must be left out
};
void PrintTo(const SightCase& c, std::ostream* os);
std::string sight_name(const ::testing::TestParamInfo<SightCase>& info);
std::vector<SightCase> sight_cases(const ViewerUnderTest& v);

class InSight : public GlTest, public ::testing::WithParamInterface<SightCase> {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void TearDown() override;

    TempDir dir;
};

}   // namespace ktest

// Both tables on a family's viewer and model (a ViewerUnderTest).
#define KORVAT_VIEWER_TABLES(Family, model)                                                                           \
    INSTANTIATE_TEST_SUITE_P(Family, StateChanges, ::testing::ValuesIn(ktest::state_cases(model)), ktest::case_name); \
    INSTANTIATE_TEST_SUITE_P(Family, InSight, ::testing::ValuesIn(ktest::sight_cases(model)), ktest::sight_name)

#endif
