#include "common/textfile.h"

#include <cerrno>
#include <cmath>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 1 << 20;   // bytes read from the file at a time
constexpr std::size_t kWindow = 4096;   // longest number the scanner takes

inline bool is_space(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}   // namespace

std::unique_ptr<TextFile> TextFile::open(const std::string& path)
{
    // A name that holds a NUL byte names no file: the system would take the
    // bytes before it for the name.
    if (path.find('\0') != std::string::npos) return nullptr;
    // Only regular files hold text to read: a folder holds none, and a FIFO,
    // a device or a socket could block for ever or never end. The name is
    // looked at before it is opened, and the file again once it is open (a
    // name changed in between is caught); O_NONBLOCK keeps the open itself
    // from waiting for a FIFO's writer.
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "r");
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    // A small file needs no more buffer than its size.
    std::size_t chunk = kChunk;
    if (static_cast<unsigned long long>(st.st_size) < kChunk) chunk = static_cast<std::size_t>(st.st_size) + 1;
    return std::unique_ptr<TextFile>(new TextFile(f, path, true, chunk));
}

std::unique_ptr<TextFile> TextFile::wrap(std::FILE* f, const std::string& name)
{
    return std::unique_ptr<TextFile>(new TextFile(f, name, false, kChunk));
}

TextFile::TextFile(std::FILE* f, const std::string& name, bool owned, std::size_t chunk)
    : f_(f), owned_(owned), name_(name), buf_(chunk + kWindow + 1)
{
}

TextFile::~TextFile()
{
    if (owned_ && f_) std::fclose(f_);
}

bool TextFile::fill(std::size_t want)
{
    while (end_ - pos_ < want && !file_eof_) {
        // What is read is dropped, but for what lies after a mark.
        const std::size_t keep = marked_ ? mark_pos_ : pos_;
        if (keep > 0) {
            std::memmove(buf_.data(), buf_.data() + keep, end_ - keep);
            end_ -= keep;
            pos_ -= keep;
            if (marked_) mark_pos_ = 0;
        }
        std::size_t room = buf_.size() - 1 - end_;
        if (room == 0) break;
        std::size_t got = std::fread(buf_.data() + end_, 1, room, f_);
        if (got == 0) file_eof_ = true;
        end_ += got;
        if (got > 0) last_byte_ = buf_[end_ - 1];
    }
    buf_[end_] = '\0';
    return end_ - pos_ >= want;
}

void TextFile::skip_ws()
{
    for (;;) {
        if (pos_ == end_ && !fill(1)) return;
        const char* p = buf_.data() + pos_;
        const char* e = buf_.data() + end_;
        while (p < e && is_space(*p)) {
            if (*p == '\n') ++line_;
            ++p;
        }
        pos_ = p - buf_.data();
        if (p < e) return;
    }
}

bool TextFile::at_end()
{
    skip_ws();
    return pos_ == end_;
}

TextFile::LineRest TextFile::line_rest(bool tabs_end_line)
{
    // fill keeps the bytes from pos_ on, so offsets from pos_ stay valid.
    auto at = [&](std::size_t i) -> int {
        if (end_ - pos_ < i + 2) fill(i + 2);
        return pos_ + i < end_ ? static_cast<unsigned char>(buf_[pos_ + i]) : -1;
    };
    auto line_end = [&](std::size_t i) {
        const int c = at(i);
        return c < 0 || c == '\n' || (c == '\r' && at(i + 1) == '\n');
    };
    bool blanks = false;
    for (std::size_t i = 0; !line_end(i); ++i) {
        if (tabs_end_line && at(i) == '\t') {
            std::size_t j = i;
            while (at(j) == '\t') ++j;
            if (line_end(j)) break;
            // Tabs before something else are blanks.
            blanks = true;
            i = j - 1;
            continue;
        }
        if (!is_space(static_cast<char>(at(i)))) return LineRest::More;
        blanks = true;
    }
    return blanks ? LineRest::BlanksEnd : LineRest::End;
}

void TextFile::mark()
{
    marked_ = true;
    mark_pos_ = pos_;
    mark_line_ = line_;
}

void TextFile::rewind()
{
    if (!marked_) return;
    pos_ = mark_pos_;
    line_ = mark_line_;
    marked_ = false;
}

bool TextFile::fail_here(const char* what)
{
    // At the end of the file, name its last line rather than the empty one
    // after its last newline.
    err_line_ = (pos_ == end_ && file_eof_ && last_byte_ == '\n' && line_ > 1) ? line_ - 1 : line_;
    err_text_ = what;
    return false;
}

void TextFile::fail_token(const char* what)
{
    err_line_ = line_;
    std::string tok;
    for (std::size_t i = pos_; i < end_ && !is_space(buf_[i]) && tok.size() < 24; ++i) {
        unsigned char c = static_cast<unsigned char>(buf_[i]);
        tok += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    }
    err_text_ = "'" + tok + "' " + what;
}

bool TextFile::read_int(int& v)
{
    skip_ws();
    fill(kWindow);
    if (pos_ == end_) return fail_here("end of file where a number belongs");
    const char* p = buf_.data() + pos_;
    const char* e = buf_.data() + end_;
    bool neg = false;
    if (*p == '-' || *p == '+') {
        neg = (*p == '-');
        ++p;
    }
    if (p == e || *p < '0' || *p > '9') {
        fail_token("where a whole number belongs");
        return false;
    }
    long long acc = 0;
    bool big = false;
    while (p < e && *p >= '0' && *p <= '9') {
        acc = acc * 10 + (*p - '0');
        if (acc > 1LL + INT_MAX) {
            big = true;
            acc = 1LL + INT_MAX;
        }
        ++p;
    }
    if (p == e && !file_eof_) {
        fail_token("is too long to be a number");
        return false;
    }
    long long val = neg ? -acc : acc;
    if (big || val > INT_MAX || val < INT_MIN) {
        fail_token("is out of the range of a whole number");
        return false;
    }
    v = static_cast<int>(val);
    pos_ = p - buf_.data();
    return true;
}

bool TextFile::scan_double(double& v, std::size_t& stop_at)
{
    skip_ws();
    if (end_ - pos_ < kWindow) fill(kWindow);
    if (pos_ == end_) return fail_here("end of file where a number belongs");
    const char* start = buf_.data() + pos_;
    const char* e = buf_.data() + end_;
    // The plain decimal form ([-]digits[.digits][e[+-]digits], at most 19
    // digits) followed by white space: mantissa and power of ten are exact,
    // so one multiplication or division gives the correctly rounded value
    // whenever the mantissa fits 53 bits and the power lies within 1e22.
    {
        const char* q = start;
        const bool neg = (*q == '-');
        if (neg) ++q;
        std::uint64_t m = 0;
        int digits = 0, scale = 0;
        while (*q >= '0' && *q <= '9' && digits < 19) {
            m = m * 10 + static_cast<unsigned>(*q - '0');
            ++q;
            ++digits;
        }
        if (*q == '.') {
            ++q;
            while (*q >= '0' && *q <= '9' && digits < 19) {
                m = m * 10 + static_cast<unsigned>(*q - '0');
                ++q;
                ++digits;
                --scale;
            }
        }
        if ((*q == 'e' || *q == 'E') && digits > 0) {
            const char* r = q + 1;
            bool eneg = false;
            if (*r == '-' || *r == '+') {
                eneg = (*r == '-');
                ++r;
            }
            if (*r >= '0' && *r <= '9') {
                int ex = 0;
                while (*r >= '0' && *r <= '9' && ex < 10000) ex = ex * 10 + (*r++ - '0');
                scale += eneg ? -ex : ex;
                q = r;
            }
        }
        if (digits > 0 && (q < e ? is_space(*q) : file_eof_) && m <= (std::uint64_t(1) << 53) && scale >= -22 &&
            scale <= 22) {
            static const double p10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            double d = static_cast<double>(m);
            d = scale >= 0 ? d * p10[scale] : d / p10[-scale];
            v = neg ? -d : d;
            stop_at = static_cast<std::size_t>(q - buf_.data());
            return true;
        }
    }
    const char* p = start;
    bool plus = (*p == '+');
    if (plus) ++p;
    double val = 0;
    auto res = std::from_chars(p, e, val);
    const char* stop = res.ptr;
    const char* digits = (*p == '-') ? p + 1 : p;
    const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    if (res.ec != std::errc() || stop == p || (plus && *p == '-') || hex) {
        // Overflow, underflow, hexadecimal and the like: take strtod's
        // reading, which is what a formatted read would give.
        errno = 0;
        char* endp = nullptr;
        val = std::strtod(start, &endp);
        stop = endp;
        if (stop == start) {
            fail_token("where a number belongs");
            return false;
        }
    }
    if (stop == e && !file_eof_) {
        fail_token("is too long to be a number");
        return false;
    }
    v = val;
    stop_at = static_cast<std::size_t>(stop - buf_.data());
    return true;
}

bool TextFile::read_double(double& v)
{
    double x;
    std::size_t stop;
    if (!scan_double(x, stop)) return false;
    // inf, nan and what overflows a double are no value a model can hold.
    if (!std::isfinite(x)) {
        fail_token("is not a finite number");
        return false;
    }
    v = x;
    pos_ = stop;
    return true;
}

bool TextFile::read_any_double(double& v)
{
    std::size_t stop;
    if (!scan_double(v, stop)) return false;
    pos_ = stop;
    return true;
}

bool TextFile::read_line(std::string* out, std::size_t max)
{
    if (out) out->clear();
    std::size_t taken = 0;
    for (;;) {
        if (pos_ == end_ && !fill(1)) {
            if (taken == 0) return fail_here("end of file where a line belongs");
            return true;
        }
        const char* p = buf_.data() + pos_;
        std::size_t n = end_ - pos_;
        if (n > max - taken) n = max - taken;
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', n));
        std::size_t len = nl ? static_cast<std::size_t>(nl - p) + 1 : n;
        if (out) out->append(p, len);
        pos_ += len;
        taken += len;
        if (nl) {
            ++line_;
            return true;
        }
        if (taken >= max) return true;
    }
}

bool TextFile::read_word(std::string& out, std::size_t width)
{
    out.clear();
    skip_ws();
    if (pos_ == end_ && !fill(1)) return fail_here("end of file where a word belongs");
    while (out.size() < width) {
        if (pos_ == end_ && !fill(1)) break;
        char c = buf_[pos_];
        if (is_space(c)) break;
        out += c;
        ++pos_;
    }
    return true;
}

std::string printable_name(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    return out;
}

void report_file_error(const TextFile& tf, int line, const std::string& what)
{
    std::printf("%s: line %d: %s\n", tf.name().c_str(), line, what.c_str());
}
