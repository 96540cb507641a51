#include "common/echo.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace echo {

namespace {

using detail::last;
using detail::put;

inline void put_padded(const char* s, std::size_t n, int width)
{
    if (width > static_cast<int>(n) && width <= 64) {
        char b[64];
        std::size_t pad = static_cast<std::size_t>(width) - n;
        std::memset(b, ' ', pad);
        std::memcpy(b + pad, s, n);
        put(b, pad + n);
        return;
    }
    static const char blanks[] = "                                ";
    while (width > static_cast<int>(n)) {
        std::size_t pad = static_cast<std::size_t>(width) - n;
        if (pad > sizeof blanks - 1) pad = sizeof blanks - 1;
        put(blanks, pad);
        width -= static_cast<int>(pad);
    }
    put(s, n);
}

// Powers of ten 1e0 .. 1e22, exact in a double.
const double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "%.*e" of a finite nonzero v with prec <= 8 and 1e-30 <= |v| < 1e30,
// digit for digit what printf gives: |v| times (or divided by) an exact
// power of ten is one correctly rounded operation, so its integer part and
// its fraction are the exact value's except when the fraction comes out as
// exactly one half; then a fused multiply-add gives the rounding error
// exactly and its sign decides (an exact half goes to the even digit).
// Returns the length; 0 leaves v to to_chars.
std::size_t fast_e(double v, int prec, char* out)
{
    if (prec < 0 || prec > 8) return 0;
    const double a = std::fabs(v);
    if (!(a >= 1e-30 && a < 1e30)) return 0;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int bexp = static_cast<int>(bits >> 52) - 1023;   // a is normal here
    // floor(log10(a)) or one less
    int e10 = (bexp * 78913) >> 18;
    const double lo = kPow10[prec], hi = kPow10[prec + 1];
    double s = 0;
    int k = 0;
    for (int tries = 0;; ++tries) {
        k = prec - e10;
        if (k > 22 || k < -22 || tries > 2) return 0;
        s = k >= 0 ? a * kPow10[k] : a / kPow10[-k];
        if (s < lo)
            --e10;
        else if (s >= hi)
            ++e10;
        else
            break;
    }
    std::uint64_t m = static_cast<std::uint64_t>(s);
    const double frac = s - static_cast<double>(m);   // exact
    bool up = frac > 0.5;
    if (frac == 0.5) {
        // s is the rounded a * 10^k: the sign of the rounding error, found
        // exactly with a fused multiply-add, says on which side of the half
        // the exact value lies; an exact half goes to even, as printf does.
        const double err = k >= 0 ? std::fma(a, kPow10[k], -s) : -std::fma(s, kPow10[-k], -a);
        up = err > 0 || (err == 0 && (m & 1));
    }
    if (up) ++m;
    if (m >= static_cast<std::uint64_t>(hi)) {
        m /= 10;
        ++e10;
    }
    char digits[16];
    for (int i = prec; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    char* p = out;
    if (std::signbit(v)) *p++ = '-';
    *p++ = digits[0];
    if (prec > 0) {
        *p++ = '.';
        std::memcpy(p, digits + 1, static_cast<std::size_t>(prec));
        p += prec;
    }
    *p++ = 'e';
    int ex = e10;
    *p++ = ex < 0 ? '-' : '+';
    if (ex < 0) ex = -ex;
    *p++ = static_cast<char>('0' + ex / 10);
    *p++ = static_cast<char>('0' + ex % 10);
    return static_cast<std::size_t>(p - out);
}

// "%.*e" of zero: 0.000000e+00, with the sign of -0.
std::size_t zero_e(bool neg, int prec, char* out)
{
    if (prec < 0 || prec > 40) return 0;
    char* p = out;
    if (neg) *p++ = '-';
    *p++ = '0';
    if (prec > 0) {
        *p++ = '.';
        std::memset(p, '0', static_cast<std::size_t>(prec));
        p += prec;
    }
    std::memcpy(p, "e+00", 4);
    return static_cast<std::size_t>(p + 4 - out);
}

}   // namespace

void detail::put_slow(const char* s, std::size_t n)
{
    if (n == 0) return;
    fwrite_unlocked(s, 1, n, stdout);
    last = s[n - 1];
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
    std::size_t n = 0;
    if (std::isfinite(v)) {
        n = v != 0.0 ? fast_e(v, prec, b) : zero_e(std::signbit(v), prec, b);
        if (n == 0) {
            auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::scientific, prec);
            n = static_cast<std::size_t>(r.ptr - b);
        }
    } else {
        const char* s = std::isnan(v) ? (std::signbit(v) ? "-nan" : "nan") : (v < 0 ? "-inf" : "inf");
        n = std::strlen(s);
        std::memcpy(b, s, n);
    }
    put_padded(b, n, width);
}

void f(double v, int width, int prec)
{
    // Fixed notation is rare in the echo: printf's own conversion serves.
    char b[128];
    const int n = std::snprintf(b, sizeof b, "%*.*f", width, prec, v);
    if (n < 0) return;
    if (static_cast<std::size_t>(n) < sizeof b) {
        put(b, static_cast<std::size_t>(n));
        return;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&big[0], big.size(), "%*.*f", width, prec, v);
    put(big.data(), static_cast<std::size_t>(n));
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

}   // namespace echo
