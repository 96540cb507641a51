/*
 * Takes one answer at a time from prompt_in: skips white space to its first character, reads the
 * word or number character by character, then drops the rest of the line. The newline goes with
 * it, also after a number that was refused, so the next prompt starts on a fresh line. A number is
 * gathered in a wider type to catch overflow.
 */
#include "common/prompt.h"

#include <cctype>
#include <climits>

std::FILE* prompt_in = stdin;

namespace {

// The first character that is not white space, or EOF.
int skip_blanks()
{
    int c;
    do {
        c = std::getc(prompt_in);
    } while (c != EOF && std::isspace(c));
    return c;
}

// Drops the rest of the line; c is the last character read.
void discard_line(int c)
{
    while (c != EOF && c != '\n') c = std::getc(prompt_in);
}

}   // namespace

bool prompt_word(std::string& word)
{
    std::fflush(stdout);
    word.clear();
    int c = skip_blanks();
    if (c == EOF) return false;
    while (c != EOF && !std::isspace(c)) {
        word += static_cast<char>(c);
        c = std::getc(prompt_in);
    }
    discard_line(c);
    return true;
}

bool prompt_int(int& v)
{
    std::fflush(stdout);
    int c = skip_blanks();
    if (c == EOF) return false;
    bool neg = false;
    if (c == '+' || c == '-') {
        neg = (c == '-');
        c = std::getc(prompt_in);
    }
    if (c == EOF || !std::isdigit(c)) {
        discard_line(c);
        return false;
    }
    const long long limit = neg ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long acc = 0;
    bool big = false;
    while (c != EOF && std::isdigit(c)) {
        acc = acc * 10 + (c - '0');
        // Held at the limit, acc * 10 fits in long long however many digits follow: 2147483648
        // sets big, -2147483648 is still accepted.
        if (acc > limit) {
            big = true;
            acc = limit;
        }
        c = std::getc(prompt_in);
    }
    discard_line(c);
    if (big) return false;
    v = static_cast<int>(neg ? -acc : acc);
    return true;
}
