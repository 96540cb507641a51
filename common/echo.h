// Fast, exact replacements for the printf conversions that the readers use
// to echo what they read ("%4d", "%14.6e", ...). The echo of a large model
// runs to hundreds of megabytes, so these format by hand (the digits of
// std::to_chars with a precision are those of printf) and write through
// stdout's own buffer, in order with every other printf.
#ifndef KORVAT_COMMON_ECHO_H
#define KORVAT_COMMON_ECHO_H

namespace echo {

void text(const char* s);
// printf("%*s", width, s)
void s(const char* str, int width);
// printf("%*d", width, v)
void d(int v, int width = 0);
// printf("%*.*e", width, prec, v)
void e(double v, int width, int prec);

// Ends the echo line in progress, if any, so that a message that follows
// starts a line of its own.
void end_line();

// Gives stdout a large buffer; called once at program start.
void buffer_stdout();

}  // namespace echo

#endif
