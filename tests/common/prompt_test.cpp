// Terminal answers: each prompt takes the first number or word of its line
// and discards the rest of that line, so the next prompt waits for a line of
// its own; a line without a number keeps the previous value; the end of
// input ends every prompt at once.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/prompt.h"
#include "tests/support/test_files.h"

namespace {

struct Step {
    char kind;   // 'i' prompt_int, 'w' prompt_word
    bool ok;   // what the prompt returns
    int number;   // prompt_int: the value after the prompt
    const char* word;   // prompt_word: the word read
};

struct Case {
    const char* what;
    const char* input;
    std::vector<Step> steps;
};

Step num(int v)
{
    return {'i', true, v, ""};
}
Step kept()
{
    return {'i', false, -7, ""};
}   // -7: the value before each prompt_int
Step word(const char* w)
{
    return {'w', true, 0, w};
}
Step no_word()
{
    return {'w', false, 0, ""};
}

const std::vector<Case> kCases = {
    {"the rest of the line is discarded", "3 5\n7\n", {num(3), num(7), kept()}},
    {"a real gives its whole part", "1.9\n4\n", {num(1), num(4), kept()}},
    {"a word keeps the value, its line goes", "abc\n5\n", {kept(), num(5), kept()}},
    {"a word after the number goes", "2abc def\n6\n", {num(2), num(6)}},
    {"end of input", "", {kept(), kept(), no_word()}},
    {"a negative number is returned as read", "-3 x\n2\n", {num(-3), num(2)}},
    {"a sign alone is no number", "- 4\n9\n", {kept(), num(9)}},
    {"a plus sign", "+4\n", {num(4)}},
    {"beyond int keeps the value", "99999999999 1\n6\n", {kept(), num(6)}},
    {"the ends of int", "2147483647\n-2147483648\n-2147483649\n", {num(INT_MAX), num(INT_MIN), kept()}},
    {"blank lines before the answer are skipped", "\n\n  8 9\n1\n", {num(8), num(1)}},
    {"a last line without newline", "12", {num(12), kept()}},
    {"a carriage return ends the line too", "3\r\n4 5\r\n", {num(3), num(4), kept()}},
    {"a word takes the first of its line", "block 2\n3\n", {word("block"), num(3)}},
    {"words on separate lines", "  one\ttwo three\nfour\n", {word("one"), word("four"), no_word()}},
    {"a mode after a file name", "model.obr\n\n2\n", {word("model.obr"), num(2), kept()}},
    {"a long word is whole",
     "a_name_of_more_than_thirty_characters_x rest\n",
     {word("a_name_of_more_than_thirty_characters_x"), no_word()}},
};

TEST(Prompt, AnswersTakeOneLineEach)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ktest::ScopedPromptInput in(c.input);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE("prompt " + std::to_string(i + 1));
            const Step& s = c.steps[i];
            if (s.kind == 'i') {
                int v = -7;
                EXPECT_EQ(prompt_int(v), s.ok);
                EXPECT_EQ(v, s.number);
            } else {
                std::string w = "stale";
                EXPECT_EQ(prompt_word(w), s.ok);
                EXPECT_EQ(w, s.word);
            }
        }
    }
}

}   // namespace
