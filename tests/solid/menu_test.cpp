// The pop-up menu's actions: the jumps as the keys make them but without the
// closing rule, the view file re-read without a reshape, and Quit.
#include "common_gr/menu.h"
#include "tests/solid/ui_fixture.h"

using namespace ui_test;

namespace {

// No members of its own: the tests work on viewer globals such as node_choice and Solid_flag, so a
// loop that needs a fresh start has to reset them itself.
class MenuTest : public UiTest {};

TEST_F(MenuTest, JumpEntries)
{
    // One menu entry: the value passed to brMenuSelect, the color_choice it must leave, the
    // globals it works on, its exact prompt and the Solid_flag expected afterwards.
    struct Case {
        int value;
        int code;
        int* choice;
        int* count;
        int* flag;
        const char* prompt;
        int solid;
    };
    const Case cases[] = {
        {1, 31, &node_choice, &numnp, &Node_flag, "\n What is the desired node number?\n", 0},
        {2, 32, &ele_choice, &numel, &Element_flag, "\n What is the desired element number?\n", 1},
        {3, 30, &matl_choice, &nmat, &Material_flag, "\n What is the desired material number?\n", 1},
    };
    struct Answer {
        const char* typed;
        int want;
    };
    // With a count of 4 and a current choice of 3, an index below 4 is taken as typed. The count
    // itself gives 0, while a negative number, a word or an empty answer keeps 3.
    const Answer answers[] = {{"2\n", 2}, {"4\n", 0}, {"-1\n", 3}, {"no\n", 3}, {"", 3}};
    for (const Case& c : cases)
        for (const Answer& a : answers) {
            SCOPED_TRACE("entry " + std::to_string(c.value) + " typed '" + a.typed + "'");
            viewer_state_reset();
            *c.count = 4;
            *c.choice = 3;
            // Starting from 0 shows that the node jump leaves solid drawing off, while the element
            // and material jumps switch it on.
            Solid_flag = 0;
            AppliedDisp_flag = AppliedForce_flag = 1;
            input_color_flag = 1;
            // The closing rule does not run: these stay as they are.
            post_flag = 0;
            input_flag = 0;
            After_flag = Before_flag = 1;
            EXPECT_EQ(answering(a.typed, [&] { brMenuSelect(c.value); }), c.prompt);
            EXPECT_EQ(*c.choice, a.want);
            EXPECT_EQ(color_choice, c.code);
            EXPECT_EQ(*c.flag, 1);
            // Together with the check on the entry's own flag, a sum of 1 means the other two pick
            // flags are 0.
            EXPECT_EQ(Node_flag + Element_flag + Material_flag, 1);
            EXPECT_EQ(input_color_flag, 0);
            EXPECT_EQ(AppliedDisp_flag + AppliedForce_flag, 0);
            EXPECT_EQ(Solid_flag, c.solid);
            EXPECT_EQ(After_flag, 1);
            EXPECT_EQ(Before_flag, 1);
        }
}

TEST_F(MenuTest, JumpNodeWithNumnpPicksNode0)
{
    load_cube();
    // Valid node indices end at numnp - 1, so 8 is one past the last node of the cube and falls
    // back to 0.
    answering("8\n", [] { brMenuSelect(1); });
    EXPECT_EQ(node_choice, 0);
}

TEST_F(MenuTest, ReParamAppliesTheViewFile)
{
    load_cube();
    // The range -40 to 40 is spread over nine division values, which makes the step 80 / 8 = 10:
    // -40 at k = 0, 0 at k = 4 and 40 at k = 8.
    edit_view_row(dir, "stress xx", "stress xx 3 4 -40.0 40.0");
    color_choice = 31;
    input_color_flag = 1;
    // The edited view file lies in this directory, so the change of directory has to be in force
    // while entry 4 runs.
    ktest::ScopedChdir cd(dir.path());
    ktest::capture_stdout([] { brMenuSelect(4); });
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(stress_div[k].xx, -40.0 + 10.0 * k, 1e-9);
    EXPECT_EQ(input_color_flag, 1);
}

TEST_F(MenuTest, ReParamReportsAFailedSetStep)
{
    // A result of 0 stands for failure; the set step must then be reported once and not tried
    // again.
    calls.result = 0;
    const viewer::Viewer v = counting_viewer();
    EXPECT_EQ(ktest::capture_stdout([&] { viewer::menu_select(v, 4); }), " Problems with xxset \n");
    EXPECT_EQ(calls.reget, 1);
    EXPECT_EQ(calls.set, 1);
}

TEST_F(MenuTest, OtherValuesDoNothing)
{
    const viewer::Viewer v = counting_viewer();
    // 0 and 6 sit just outside the entries 1 to 5, and -1 covers a negative value.
    for (int value : {0, 6, -1}) {
        color_choice = 7;
        EXPECT_EQ(ktest::capture_stdout([&] { viewer::menu_select(v, value); }), "");
        EXPECT_EQ(color_choice, 7);
    }
    EXPECT_EQ(calls.reget + calls.set, 0);
}

using MenuDeathTest = MenuTest;

TEST_F(MenuDeathTest, QuitEndsWithStatus0)
{
    // The call runs in a child process, so the exit does not end the test program. The empty
    // pattern accepts whatever is written to stderr.
    EXPECT_EXIT(brMenuSelect(5), ::testing::ExitedWithCode(0), "");
}

}   // namespace
