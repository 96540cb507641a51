#include "common/echo.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace echo {

namespace {

char last = '\n';

inline void put(const char* s, std::size_t n)
{
    if (n == 0) return;
    fwrite_unlocked(s, 1, n, stdout);
    last = s[n - 1];
}

inline void put_padded(const char* s, std::size_t n, int width)
{
    static const char blanks[] = "                                ";
    while (width > static_cast<int>(n)) {
        std::size_t pad = static_cast<std::size_t>(width) - n;
        if (pad > sizeof blanks - 1) pad = sizeof blanks - 1;
        put(blanks, pad);
        width -= static_cast<int>(pad);
    }
    put(s, n);
}

}  // namespace

void text(const char* s)
{
    put(s, std::strlen(s));
}

void s(const char* str, int width)
{
    put_padded(str, std::strlen(str), width);
}

void d(int v, int width)
{
    char b[16];
    auto r = std::to_chars(b, b + sizeof b, v);
    put_padded(b, static_cast<std::size_t>(r.ptr - b), width);
}

void e(double v, int width, int prec)
{
    char b[64];
    std::size_t n;
    if (std::isfinite(v)) {
        auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, prec);
        n = static_cast<std::size_t>(r.ptr - b);
    } else {
        // printf spells these "inf", "-inf", "nan" and "-nan".
        const char* s = std::isnan(v) ? (std::signbit(v) ? "-nan" : "nan") : (v < 0 ? "-inf" : "inf");
        n = std::strlen(s);
        std::memcpy(b, s, n);
    }
    put_padded(b, n, width);
}

void end_line()
{
    if (last != '\n') put("\n", 1);
}

void buffer_stdout()
{
    static char buf[1 << 20];
    std::setvbuf(stdout, buf, _IOFBF, sizeof buf);
}

}  // namespace echo
