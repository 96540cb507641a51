// Answers typed on the terminal. Every prompt flushes standard output first,
// so the question is on the screen before the program waits.
//
// An answer is one line. Blank lines before it are skipped (as "%d" and "%s"
// skip them); the prompt takes the first number or word of the line and
// discards the rest of that line, whatever it holds, so that the next prompt
// waits for a line of its own.
#ifndef KORVAT_COMMON_PROMPT_H
#define KORVAT_COMMON_PROMPT_H

#include <cstdio>
#include <string>

// Where answers are read from: standard input, unless a test says otherwise.
extern std::FILE* prompt_in;

// The first white-space separated word of the line, of any length. False at
// the end of input.
bool prompt_word(std::string& word);

// The whole number at the start of the line ("3 5" gives 3, "1.9" gives 1),
// stored in v; a negative number is stored as read, for the caller to judge.
// False, with v as it was, when the line starts with no number (or one out
// of the range of int) and at the end of input.
bool prompt_int(int& v);

#endif
