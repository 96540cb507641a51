// Answers typed on the terminal. Every prompt flushes standard output first,
// so the question is on the screen before the program waits.
#ifndef KORVAT_COMMON_PROMPT_H
#define KORVAT_COMMON_PROMPT_H

#include <cstdio>
#include <string>

// Where answers are read from: standard input, unless a test says otherwise.
extern std::FILE* prompt_in;

// One white-space separated word, of any length. False at the end of input.
bool prompt_word(std::string& word);

// A "%d" answer. On a number it is stored in v. Anything else leaves v as it
// was: a word that is no number is discarded with the rest of its line, and
// the end of input returns false at once.
bool prompt_int(int& v);

#endif
