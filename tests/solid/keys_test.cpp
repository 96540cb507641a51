// The mesh window keys: the key table, the amplification rule, the jumps
// and their answers, the closing rule, and the keys that end the program.
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "tests/solid/ui_fixture.h"

using namespace ui_test;

namespace {

class KeysTest : public UiTest {};

// Presses go through the brick's own key handler with fixed extra arguments, so cases differ just
// in the key and the state. Tests that need counted or failing steps call viewer::mesh_keys with
// counting_viewer() instead.
void key(unsigned char k)
{
    brMeshKeys(k, 17, 23);
}

// The position in the string gives the colour code: '1' at index 0 is code 1, '!' at index 9 is
// code 10, and '=' at index 20 is code 21. Inserting a key in the middle shifts the codes expected
// of those after it.
TEST_F(KeysTest, ColourKeysChooseTheirCodeAndSwitchTheFacesOn)
{
    const char keys[] = "123456789!@#$%^&*(0-=";
    for (int i = 0; keys[i] != '\0'; ++i) {
        SCOPED_TRACE(std::string("key ") + keys[i]);
        // Cleared before each press, so the 1 expected below must come from that press and not
        // from the key before it.
        Solid_flag = 0;
        key(static_cast<unsigned char>(keys[i]));
        EXPECT_EQ(color_choice, i + 1);
        EXPECT_EQ(Solid_flag, 1);
    }
}

// Two presses must bring a flag back to its start. The rows for 'a' and 'b' need post_flag and
// input_flag set, since the closing rule would otherwise clear After_flag or Before_flag again
// within the same press.
TEST_F(KeysTest, ToggleKeysFlipTheirFlag)
{
    struct Case {
        unsigned char key;
        int* flag;
    };
    const Case cases[] = {
        {'a', &After_flag},   {'b', &Before_flag},       {'d', &AppliedDisp_flag}, {'f', &AppliedForce_flag},
        {'j', &Outline_flag}, {'s', &CrossSection_flag}, {'t', &Transparent_flag}, {'x', &Axes_flag},
        {'w', &Solid_flag},   {'p', &Perspective_flag},  {'r', &Render_flag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + char(c.key));
        // Read afresh for each row because the rows share one state and some keys also change
        // other flags, as 'w' does with the outlines. The check 1 - start relies on flags holding
        // 0 or 1.
        const int start = *c.flag;
        key(c.key);
        EXPECT_EQ(*c.flag, 1 - start);
        key(c.key);
        EXPECT_EQ(*c.flag, start);
    }
}

TEST_F(KeysTest, ViewKeys)
{
    struct Case {
        const char* what;
        unsigned char key;
        std::function<void()> arrange;
        std::function<void()> verify;
    };
    // The plane rows test both a plain step and the limit: -0.9 less 0.25 would be -1.15 and is
    // held at AxisMin_z, -1; 1.0 plus 0.25 would be 1.25 and is held at AxisMax_z, 1. Rows that
    // don't set Perspective_flag rely on the reset state being perspective.
    const std::vector<Case> cases = {
        {"c resets the angles only", 'c',
         [] {
             xAngle = 10, yAngle = 20, zAngle = 30;
             left_right = 4;
         },
         [] {
             EXPECT_EQ(xAngle, 0.0);
             EXPECT_EQ(yAngle, 0.0);
             EXPECT_EQ(zAngle, 0.0);
             // The pan set above must survive, which separates 'c' from the fuller reset of 'v'.
             EXPECT_EQ(left_right, 4.0);
         }},
        {"< lowers the z plane", '<', [] { cross_sec_in_out = 1.0, step_sizez = 0.25, AxisMin_z = -1; },
         [] { EXPECT_DOUBLE_EQ(cross_sec_in_out, 0.75); }},
        {"< stops at AxisMin_z", '<', [] { cross_sec_in_out = -0.9, step_sizez = 0.25, AxisMin_z = -1; },
         [] { EXPECT_EQ(cross_sec_in_out, -1.0); }},
        {"> raises the z plane", '>', [] { cross_sec_in_out = 0.0, step_sizez = 0.25, AxisMax_z = 1; },
         [] { EXPECT_DOUBLE_EQ(cross_sec_in_out, 0.25); }},
        {"> stops at AxisMax_z", '>', [] { cross_sec_in_out = 1.0, step_sizez = 0.25, AxisMax_z = 1; },
         [] { EXPECT_EQ(cross_sec_in_out, 1.0); }},
        {"i zooms in in perspective", 'i', [] { in_out = -5, step_sizez = 0.5; },
         [] { EXPECT_DOUBLE_EQ(in_out, -4.5); }},
        {"o zooms out in perspective", 'o', [] { in_out = -5, step_sizez = 0.5; },
         [] { EXPECT_DOUBLE_EQ(in_out, -5.5); }},
        {"i shrinks the orthographic box", 'i',
         [] {
             // In orthographic mode zooming scales the box and leaves the distance alone. Each
             // bound shrinks by a tenth: -2 becomes -1.8 and 1 becomes 0.9, while in_out stays at
             // -5.
             Perspective_flag = 0;
             ortho_left = -2, ortho_right = 2, ortho_bottom = -1, ortho_top = 1, in_out = -5;
         },
         [] {
             EXPECT_DOUBLE_EQ(ortho_left, -1.8);
             EXPECT_DOUBLE_EQ(ortho_right, 1.8);
             EXPECT_DOUBLE_EQ(ortho_bottom, -0.9);
             EXPECT_DOUBLE_EQ(ortho_top, 0.9);
             EXPECT_EQ(in_out, -5.0);
         }},
        {"o widens the orthographic box", 'o',
         [] {
             // The opposite of the row before, again by a tenth of the present bound: -2 goes to
             // -2.2 and 1 to 1.1.
             Perspective_flag = 0;
             ortho_left = -2, ortho_right = 2, ortho_bottom = -1, ortho_top = 1;
         },
         [] {
             EXPECT_DOUBLE_EQ(ortho_left, -2.2);
             EXPECT_DOUBLE_EQ(ortho_top, 1.1);
         }},
        {"p to orthographic centres the model", 'p', [] { left_right = 3, up_down = 4, left_right0 = 1, up_down0 = 2; },
         [] {
             // The pan goes to 0, not to the saved start pan of 1 and 2, which belongs to the
             // perspective view.
             EXPECT_EQ(Perspective_flag, 0);
             EXPECT_EQ(left_right, 0.0);
             EXPECT_EQ(up_down, 0.0);
         }},
        {"p back to perspective restores the start pan", 'p',
         [] { Perspective_flag = 0, left_right = 3, up_down = 4, left_right0 = 1, up_down0 = 2; },
         [] {
             EXPECT_EQ(Perspective_flag, 1);
             EXPECT_EQ(left_right, 1.0);
             EXPECT_EQ(up_down, 2.0);
         }},
        {"v in perspective: start position and planes, angles kept", 'v',
         [] {
             // Current and saved values all differ, so a value that is not restored shows up.
             // ortho_left is given a saved value as well, to prove that 'v' leaves the box alone
             // while in perspective.
             left_right = 3, up_down = 4, in_out = 5, left_right0 = 1, up_down0 = 2, in_out0 = -7;
             ortho_left = 9, ortho_left0 = -9;
             cross_sec_left_right = 1, cross_sec_up_down = 1, cross_sec_in_out = 1;
             cross_sec_left_right0 = 0.1, cross_sec_up_down0 = 0.2, cross_sec_in_out0 = 0.3;
             xAngle = 45;
         },
         [] {
             EXPECT_EQ(left_right, 1.0);
             EXPECT_EQ(up_down, 2.0);
             EXPECT_EQ(in_out, -7.0);
             EXPECT_EQ(ortho_left, 9.0);
             EXPECT_EQ(cross_sec_left_right, 0.1);
             EXPECT_EQ(cross_sec_up_down, 0.2);
             EXPECT_EQ(cross_sec_in_out, 0.3);
             EXPECT_EQ(xAngle, 45.0);
         }},
        {"v in orthographic: centred, start box", 'v',
         [] {
             // Here the pan is centred at 0 instead of returning to the saved 1 and 2, but in_out
             // still goes back to its saved -7, and the four box bounds and the z plane to theirs.
             Perspective_flag = 0;
             left_right = 3, up_down = 4, in_out = 5, left_right0 = 1, up_down0 = 2, in_out0 = -7;
             ortho_left = 9, ortho_right = 9, ortho_top = 9, ortho_bottom = 9;
             ortho_left0 = -1, ortho_right0 = 1, ortho_top0 = 2, ortho_bottom0 = -2;
             cross_sec_in_out = 1, cross_sec_in_out0 = 0.3;
         },
         [] {
             EXPECT_EQ(left_right, 0.0);
             EXPECT_EQ(up_down, 0.0);
             EXPECT_EQ(in_out, -7.0);
             EXPECT_EQ(ortho_left, -1.0);
             EXPECT_EQ(ortho_right, 1.0);
             EXPECT_EQ(ortho_top, 2.0);
             EXPECT_EQ(ortho_bottom, -2.0);
             EXPECT_EQ(cross_sec_in_out, 0.3);
         }},
        {"w off switches the outlines on", 'w', [] { Solid_flag = 1, Outline_flag = 0; },
         [] {
             // The link works one way: switching the faces off forces the outlines on, whereas the
             // next row shows that switching the faces on does not touch them.
             EXPECT_EQ(Solid_flag, 0);
             EXPECT_EQ(Outline_flag, 1);
         }},
        {"w on leaves the outlines", 'w', [] { Solid_flag = 0, Outline_flag = 0; },
         [] {
             EXPECT_EQ(Solid_flag, 1);
             EXPECT_EQ(Outline_flag, 0);
         }},
        {"r switches the symbols off", 'r', [] { AppliedDisp_flag = AppliedForce_flag = 1; },
         [] {
             EXPECT_EQ(Render_flag, 1);
             EXPECT_EQ(AppliedDisp_flag, 0);
             EXPECT_EQ(AppliedForce_flag, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows set just what they need, so without this reset a row that switches to orthographic
        // would change the meaning of 'i', 'o', 'p' and 'v' in the rows after it.
        viewer_state_reset();
        c.arrange();
        key(c.key);
        c.verify();
    }
}

// Keys h, i, o, p and v reshape the mesh window with its size (0 by 0
// without a window): mesh_width shows whether the reshape ran.
TEST_F(KeysTest, ProjectionKeysReshapeTheMeshWindow)
{
    struct Case {
        unsigned char key;
        int perspective;
        bool reshapes;
    };
    // The middle column is the projection before the press. Keys 'h', 'i', 'o' and 'v' reshape in
    // orthographic mode alone, while 'p' changes the projection itself and so reshapes from either
    // side. Keys 'c' and 'k' are the controls that must not reshape.
    const Case cases[] = {
        {'h', 1, false}, {'h', 0, true}, {'i', 1, false}, {'i', 0, true}, {'o', 1, false}, {'o', 0, true},
        {'v', 1, false}, {'v', 0, true}, {'p', 1, true},  {'p', 0, true}, {'c', 0, false}, {'k', 0, false},
    };
    const viewer::Viewer v = counting_viewer();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + char(c.key) + " perspective " + std::to_string(c.perspective));
        Perspective_flag = c.perspective;
        // 123 is a marker: a reshape overwrites it with the windowless size of 0, and without one
        // it stays.
        mesh_width = mesh_height = 123;
        viewer::mesh_keys(v, c.key);
        EXPECT_EQ(mesh_width, c.reshapes ? 0 : 123);
    }
}

// The list takes in capitals, blanks and both ends of the unsigned char range, so codes above 127
// must also pass through without matching a binding.
TEST_F(KeysTest, UnboundKeysOnlyRunTheClosingRule)
{
    const unsigned char keys[] = {'k', 'l', 'u', 'z', 'A', 'N', 'Q', ' ', '\t', 0, 200, 255};
    for (unsigned char k : keys) {
        SCOPED_TRACE(int(k));
        viewer_state_reset();
        // The state gives the closing rule something to do. Code 5 without a post file must turn
        // input_color_flag from 0 to 1, and After_flag must drop from 1 to 0, while the choice,
        // the faces and the undeformed mesh stay as set.
        color_choice = 5;
        input_color_flag = 0;
        post_flag = 0;
        After_flag = 1;
        Before_flag = 1;
        Solid_flag = 0;
        key(k);
        EXPECT_EQ(color_choice, 5);
        EXPECT_EQ(Solid_flag, 0);
        EXPECT_EQ(Before_flag, 1);
        EXPECT_EQ(input_color_flag, 1);   // recomputed
        EXPECT_EQ(After_flag, 0);   // no post file
    }
}

TEST_F(KeysTest, ClosingRule)
{
    struct Case {
        int color_choice, post_flag, input_flag;
        int input_color_flag;
    };
    // The codes sit at the edges of the rule's ranges: 9 and 10, 15 and 16, 18 and 19, 29 and 30.
    // For example, code 10 gives 0 without a post file and 1 with one, but code 9 gives 1 even
    // without.
    const Case cases[] = {
        // Strains and principal stresses always paint the undeformed mesh in one colour.
        {1, 0, 1, 1},
        {9, 0, 1, 1},
        {16, 0, 1, 1},
        {18, 0, 1, 1},
        // The data file's stresses and the displacements keep their colours without a post file.
        {10, 0, 1, 0},
        {15, 0, 1, 0},
        {19, 0, 1, 0},
        {21, 0, 1, 0},
        // With one, every quantity does.
        {10, 1, 1, 1},
        {15, 1, 0, 1},
        {21, 1, 1, 1},
        {29, 1, 1, 1},
        // Material, node and element always keep their colours.
        {30, 1, 1, 0},
        {31, 1, 1, 0},
        {32, 0, 1, 0},
        {32, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.color_choice) + " post " + std::to_string(c.post_flag) + " input " +
                     std::to_string(c.input_flag));
        color_choice = c.color_choice;
        post_flag = c.post_flag;
        input_flag = c.input_flag;
        // Both meshes start switched on, so a missing file shows as a flag that the rule has
        // cleared.
        After_flag = Before_flag = 1;
        // Starts at the opposite of the expected value, so a rule that failed to write the flag
        // could not pass by chance.
        input_color_flag = 1 - c.input_color_flag;
        // 'k' has no binding, which leaves the closing rule as the one thing that acts.
        key('k');
        EXPECT_EQ(input_color_flag, c.input_color_flag);
        EXPECT_EQ(After_flag, c.post_flag);
        EXPECT_EQ(Before_flag, c.input_flag);
    }
}

// The key does flip the flag to 1, but the closing rule runs in the same press and clears it again
// when the mesh has no file.
TEST_F(KeysTest, MeshTogglesWithoutTheirFileHaveNoLastingEffect)
{
    post_flag = 0;
    After_flag = 0;
    key('a');
    EXPECT_EQ(After_flag, 0);
    post_flag = 1;
    input_flag = 0;
    Before_flag = 0;
    key('b');
    EXPECT_EQ(Before_flag, 0);
}

// Factors after each press from a start, with amplify_step0.
struct AmplifyCase {
    const char* what;
    double step0, start;
    std::string keys;
    // Holds one factor for each character of keys: factors[i] is the value after press i + 1. The
    // loop is driven by keys, so a shorter list here would be read past its end.
    std::vector<double> factors;
};

TEST_F(KeysTest, AmplificationSteps)
{
    const std::vector<AmplifyCase> cases = {
        {"up from 1 by step0", 0.5, 1.0, "..", {1.5, 2.0}},
        {"down to 1 by step0, then by 0.1", 0.5, 2.0, ",,,,,", {1.5, 1.0, 0.9, 0.8, 0.7}},
        {"from 0.5 by 0.1 up to 1, then step0", 0.5, 0.5, "......", {0.6, 0.7, 0.8, 0.9, 1.0, 1.5}},
        {"down from 1 + step0 counts as step0", 0.25, 1.25, ",,", {1.0, 0.9}},
        {"up then down again", 0.25, 0.9, ".,,", {1.0, 0.9, 0.8}},
    };
    const viewer::Viewer v = counting_viewer();
    for (const AmplifyCase& c : cases) {
        SCOPED_TRACE(c.what);
        amplify_step0 = c.step0;
        amplify_factor = c.start;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            viewer::mesh_keys(v, static_cast<unsigned char>(c.keys[i]));
            // Compared within a tolerance because 0.1 has no exact binary form and repeated steps
            // gather rounding error.
            EXPECT_NEAR(amplify_factor, c.factors[i], 1e-9) << "press " << i + 1;
        }
    }
}

// From 1 the steps down are 0.1, so ten presses come to 0 apart from rounding and the remaining
// four must neither go negative nor leave a remainder. The final value is therefore checked
// exactly, and one press up from there gives 0.1, not step0.
TEST_F(KeysTest, AmplificationStopsAtZero)
{
    const viewer::Viewer v = counting_viewer();
    amplify_step0 = 0.5;
    amplify_factor = 1.0;
    for (int i = 0; i < 14; ++i) {
        viewer::mesh_keys(v, ',');
        EXPECT_GE(amplify_factor, 0.0);
    }
    EXPECT_EQ(amplify_factor, 0.0);
    viewer::mesh_keys(v, ',');
    EXPECT_EQ(amplify_factor, 0.0);
    viewer::mesh_keys(v, '.');
    EXPECT_NEAR(amplify_factor, 0.1, 1e-12);
}

// One press takes the factor from 1 to 1.5. Everything derived from the deformed coordinates has
// to follow: the coordinates themselves, the face normals and the load arrow. Stale normals or
// arrows would still belong to the old shape.
TEST_F(KeysTest, AmplificationMovesTheDeformedMesh)
{
    load_cube();
    amplify_step0 = 0.5;
    // The deformed mesh starts hidden, so the press must also switch it on.
    After_flag = 0;
    Before_flag = 1;
    key('.');
    EXPECT_DOUBLE_EQ(amplify_factor, 1.5);
    EXPECT_DOUBLE_EQ(amplify_step, 0.5);
    EXPECT_EQ(After_flag, 1);
    // Guards the loop below: if all displacements were zero, coord would equal coord0 at any
    // factor and the comparison would prove nothing.
    bool moved = false;
    for (int i = 0; i < 3 * numnp; ++i) {
        EXPECT_DOUBLE_EQ(coord[i], coord0[i] + 1.5 * U[i]) << i;
        moved = moved || U[i] != 0.0;
    }
    EXPECT_TRUE(moved);
    // The face normals of the new deformed mesh, and the arrow tail at its node.
    std::vector<brick::NORM> want(static_cast<std::size_t>(numel));
    // Recomputes the normals from the new coordinates into a separate block, so the viewer's
    // stored normals are compared with a fresh result and not with themselves.
    brnormal_vectors(connecter, coord, want.data());
    for (int f = 0; f < 12; ++f) {
        EXPECT_DOUBLE_EQ(brick::norm[0].face[f].x, want[0].face[f].x) << f;
        EXPECT_DOUBLE_EQ(brick::norm[0].face[f].z, want[0].face[f].z) << f;
    }
    // Must stop the test on failure, since the next lines use the first load entry and its node as
    // indices.
    ASSERT_EQ(*bc.num_force, 1);
    const int n = bc.force[0];
    // Coordinates lie three to a node, so node n has its x at 3 * n and its z at 3 * n + 2. The
    // tail is the moved node less the unshifted arrow vector.
    EXPECT_DOUBLE_EQ(force_vec[0].z, coord[3 * n + 2] - force_vec0[0].z);
    EXPECT_DOUBLE_EQ(force_vec[0].x, coord[3 * n] - force_vec0[0].x);
}

TEST_F(KeysTest, AmplificationNeedsAPostFile)
{
    load_cube(false);
    // A copy is needed because coord points at the live array, which a press would overwrite in
    // place.
    std::vector<double> before(coord, coord + 3 * numnp);
    for (unsigned char k : {'.', ','}) {
        key(k);
        EXPECT_EQ(amplify_factor, 1.0);
        EXPECT_EQ(After_flag, 0);
        EXPECT_EQ(std::vector<double>(coord, coord + 3 * numnp), before);
    }
}

TEST_F(KeysTest, FailedStepsPrintTheirMessageAndTheRuleStillRuns)
{
    // With result 0 the counted steps report failure, so each key takes its error path.
    calls.result = 0;
    const viewer::Viewer v = counting_viewer();
    struct Case {
        unsigned char key;
        const char* message;
    };
    const Case cases[] = {
        {'g', " Problems with xxGetNewMesh\n"},
        {'h', " Problems with xxset \n"},
        {'.', " Problems with normal_vectors \n"},
        {',', " Problems with normal_vectors \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("key ") + char(c.key));
        // Code 1 gives input_color_flag 1 under the closing rule; starting from 0 shows that the
        // rule still runs after a failed step.
        color_choice = 1;
        input_color_flag = 0;
        EXPECT_EQ(ktest::capture_stdout([&] { viewer::mesh_keys(v, c.key); }), c.message);
        EXPECT_EQ(input_color_flag, 1);
    }
    EXPECT_EQ(calls.get_new_mesh, 1);
    // 'h' calls both reget and set, yet the table expects just the message about set. '.' and ','
    // each rebuild the normals, hence the two calls.
    EXPECT_EQ(calls.reget, 1);
    EXPECT_EQ(calls.set, 1);
    EXPECT_EQ(calls.normals, 2);
    // With the steps succeeding, the same key must print nothing and still call both again.
    calls.result = 1;
    EXPECT_EQ(ktest::capture_stdout([&] { viewer::mesh_keys(v, 'h'); }), "");
    EXPECT_EQ(calls.reget, 2);
    EXPECT_EQ(calls.set, 2);
}

TEST_F(KeysTest, KeyHAppliesTheEditedViewFile)
{
    load_cube();
    // Fixes the top bound before the edit, so the 80 found afterwards can only come from the
    // edited file.
    ASSERT_NEAR(stress_div[8].xx, 30.0, 1e-9);
    edit_view_row(dir, "stress xx", "stress xx 3 4 0.0 80.0");
    ktest::ScopedChdir cd(dir.path());
    ktest::capture_stdout([] { key('h'); });
    // The nine bounds split the edited range evenly: (80 - 0) / 8 is 10, giving 0, 10, 20 and so
    // on up to 80.
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(stress_div[k].xx, 10.0 * k, 1e-9);
}

// ---- Jumps ----

struct JumpCase {
    const char* what;
    std::string answers;
    int start;
    int want;
};

// The expected values assume a count of 5, which JumpsReadTheirNumber sets, so valid answers are 0
// to 4. Too large a number falls back to 0, but a negative one or a non-number leaves the choice
// as it was, even when that is -1.
const std::vector<JumpCase> kJumpCases = {
    {"a number in range", "3\n", -1, 3},
    {"the last index", "4\n", 0, 4},
    {"zero", "0\n", 2, 0},
    {"above the range picks 0", "5\n", 2, 0},
    {"far above", "1000000\n", 2, 0},
    {"a negative number keeps the choice", "-2\n", 2, 2},
    {"a non-number keeps the choice", "abc\n", 2, 2},
    {"the end of input keeps the choice", "", 2, 2},
    {"a negative start stays when nothing usable is typed", "x\n", -1, -1},
    {"leading blank lines are skipped", "\n\n 1\n", -1, 1},
};

// Runs each answer against each of the three jump keys. The table holds pointers to the choice,
// count and flag, so one body checks that the keys share the same reading rules and differ in
// code, prompt and whether they switch the faces on.
TEST_F(KeysTest, JumpsReadTheirNumber)
{
    struct Kind {
        unsigned char key;
        int code;
        int* choice;
        int* count;
        int* flag;
        const char* prompt;
        bool sets_solid;
    };
    const Kind kinds[] = {
        {'n', 31, &node_choice, &numnp, &Node_flag, "\n What is the desired node number?\n", false},
        {'e', 32, &ele_choice, &numel, &Element_flag, "\n What is the desired element number?\n", true},
        {'m', 30, &matl_choice, &nmat, &Material_flag, "\n What is the desired material number?\n", true},
    };
    for (const Kind& k : kinds)
        for (const JumpCase& c : kJumpCases) {
            SCOPED_TRACE(std::string("key ") + char(k.key) + ": " + c.what);
            viewer_state_reset();
            *k.count = 5;
            *k.choice = c.start;
            // The other two flags start on and the key's own starts off. A sum of 1 together with
            // the own flag at 1 then proves that the press set its own and cleared the others.
            Node_flag = Element_flag = Material_flag = 1;
            *k.flag = 0;
            AppliedDisp_flag = AppliedForce_flag = 1;
            Solid_flag = 0;
            color_choice = 12;
            const std::string out = answering(c.answers, [&] { key(k.key); });
            // The prompt is the entire output: a refused or out-of-range answer brings no message.
            EXPECT_EQ(out, k.prompt);
            EXPECT_EQ(*k.choice, c.want);
            EXPECT_EQ(color_choice, k.code);
            EXPECT_EQ(Node_flag + Element_flag + Material_flag, 1);
            EXPECT_EQ(*k.flag, 1);
            EXPECT_EQ(AppliedDisp_flag, 0);
            EXPECT_EQ(AppliedForce_flag, 0);
            EXPECT_EQ(Solid_flag, k.sets_solid ? 1 : 0);
            EXPECT_EQ(input_color_flag, 0);
        }
}

// "seven" is no number, so the 8 behind it goes with the line. It would be valid with 10 nodes, so
// if it were left over the second jump would pick 8 instead of 6.
TEST_F(KeysTest, AJumpAnswerThatIsNoNumberDropsItsLine)
{
    numnp = 10;
    node_choice = 1;
    answering("seven 8\n6\n", [] {
        key('n');
        EXPECT_EQ(node_choice, 1);
        key('n');
        EXPECT_EQ(node_choice, 6);
    });
}

// A jump takes the first number of its line and drops the rest of it, so
// the next jump waits for its own answer.
TEST_F(KeysTest, AJumpTakesTheFirstNumberOfItsLine)
{
    numnp = 10;
    // The 5 would be a valid node, so a leftover would show in the second jump. "1.9" is read as
    // 1, and its ".9" must be dropped as well, or the third jump would meet that before the 7.
    answering("3 5\n1.9\n7\n", [] {
        key('n');
        EXPECT_EQ(node_choice, 3);
        key('n');
        EXPECT_EQ(node_choice, 1);
        key('n');
        EXPECT_EQ(node_choice, 7);
    });
}

TEST_F(KeysTest, AJumpInAnEmptyModelPicksNothingDrawable)
{
    // No index is valid for a count of 0, yet the choice still becomes 0. Code that uses
    // node_choice must therefore compare it with numnp first.
    numnp = 0;
    answering("0\n", [] { key('n'); });
    EXPECT_EQ(node_choice, 0);   // not below 0 < numnp: drawn nowhere
}

// ---- Ending the program ----

using KeysDeathTest = KeysTest;

// These keys end the process, so EXPECT_EXIT runs each press in a child process and checks its
// exit status, while the test program goes on. Key 27 is Escape in ASCII.
TEST_F(KeysDeathTest, EscapeEndsWithStatus0AndQWithStatus1)
{
    EXPECT_EXIT(key(27), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(key('q'), ::testing::ExitedWithCode(1), "");
}

}   // namespace
