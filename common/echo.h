// Fast, exact replacements for the printf conversions that the readers use
// to echo what they read ("%4d", "%14.6e", ...). The echo of a large model
// runs to hundreds of megabytes, so these format by hand and write straight
// into stdout's own buffer, in order with every other printf.
#ifndef KORVAT_COMMON_ECHO_H
#define KORVAT_COMMON_ECHO_H

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace echo {

namespace detail {
// The last character written, for end_line.
inline char last = '\n';
void put_slow(const char* s, std::size_t n);
// Appends n bytes to stdout: into its buffer when there is room (glibc keeps
// the free span in _IO_write_ptr .. _IO_write_end, as putc_unlocked does),
// through fwrite otherwise.
inline void put(const char* s, std::size_t n)
{
#ifdef __GLIBC__
    std::FILE* f = stdout;
    if (static_cast<std::size_t>(f->_IO_write_end - f->_IO_write_ptr) >= n && n > 0) {
        std::memcpy(f->_IO_write_ptr, s, n);
        f->_IO_write_ptr += n;
        last = s[n - 1];
        return;
    }
#endif
    put_slow(s, n);
}
}   // namespace detail

// printf("%s", s); inline so that the length of a literal is known.
inline void text(const char* s)
{
    detail::put(s, std::strlen(s));
}
// printf("%*s", width, s)
void s(const char* str, int width);
// printf("%*d", width, v)
void d(int v, int width = 0);
// printf("%*.*e", width, prec, v)
void e(double v, int width, int prec);
// printf("%*.*f", width, prec, v)
void f(double v, int width, int prec);

// Ends the echo line in progress, if any, so that a message that follows
// starts a line of its own.
void end_line();

// Gives stdout a large buffer; called once at program start.
void buffer_stdout();

}   // namespace echo

#endif
