#include "common/prompt.h"

#include <cctype>
#include <climits>

std::FILE* prompt_in = stdin;

namespace {

int skip_blanks()
{
    int c;
    do {
        c = std::getc(prompt_in);
    } while (c != EOF && std::isspace(c));
    return c;
}

}  // namespace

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
    if (c != EOF) std::ungetc(c, prompt_in);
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
        // Not a number: drop the rest of the line so the next prompt starts afresh.
        while (c != EOF && c != '\n') c = std::getc(prompt_in);
        return false;
    }
    long long acc = 0;
    bool big = false;
    while (c != EOF && std::isdigit(c)) {
        acc = acc * 10 + (c - '0');
        if (acc > INT_MAX) {
            big = true;
            acc = INT_MAX;
        }
        c = std::getc(prompt_in);
    }
    if (c != EOF) std::ungetc(c, prompt_in);
    if (big) return false;
    v = static_cast<int>(neg ? -acc : acc);
    return true;
}
