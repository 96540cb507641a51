// TextFile: the one text scanner behind every reader of the suite.
//
// It keeps the meaning of the formatted reads the file formats were written
// for ("%d", "%lf", "%Ns", white-space skips, whole header lines of up to
// 8191 characters) and counts lines, so that a reader can name the line of
// whatever it could not read. It reads the file in large chunks and parses
// numbers itself, which is several times faster than fscanf.
#ifndef KORVAT_COMMON_TEXTFILE_H
#define KORVAT_COMMON_TEXTFILE_H

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class TextFile {
public:
    // Opens path for reading; nullptr when it cannot be opened, is not a
    // regular file (a folder, a FIFO, a device or a socket; found without
    // waiting) or holds a NUL byte.
    static std::unique_ptr<TextFile> open(const std::string& path);
    // Reads from an already open stream (not closed by TextFile).
    static std::unique_ptr<TextFile> wrap(std::FILE* f, const std::string& name);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    const std::string& name() const { return name_; }
    // Line (from 1) of the next character to be read.
    int line() const { return line_; }

    // A white-space skip, as a blank or "\n" in a format does.
    void skip_ws();
    // "%d": skips white space, reads an optionally signed decimal integer.
    bool read_int(int& v);
    // "%lf": skips white space, reads a real number. A number that is not
    // finite ("inf", "nan", or beyond the range of a double such as 1e400)
    // fails like a word: nothing is stored or consumed.
    bool read_double(double& v);
    // "%lf" as a formatted read takes it: infinities, NaN and overflow
    // (read as an infinity) included, for a reader that checks the range of
    // each value itself.
    bool read_any_double(double& v);
    // fgets into a buffer of max + 1 bytes: up to max characters, up to and
    // including a newline. False only at the end of the file. The line read
    // is kept in *out when out is given.
    bool read_line(std::string* out = nullptr, std::size_t max = 8191);
    // "%Ns": skips white space, reads at most width non-blank characters.
    bool read_word(std::string& out, std::size_t width);
    // True when nothing but white space is left.
    bool at_end();

    // What the rest of the current line holds, read ahead without consuming
    // it. A newline, a carriage return right before one, and the end of the
    // file end a line; blanks, tabs and other carriage returns, vertical tabs
    // and form feeds are blanks.
    enum class LineRest {
        End,   // the line ends here
        BlanksEnd,   // only blanks come before its end
        More,   // something else comes on it
    };
    // With tabs_end_line, tabs right before the line's end are part of it.
    LineRest line_rest(bool tabs_end_line = false);

    // Reading ahead: mark() remembers where the scanner stands, and rewind()
    // goes back there (the line count too), so that a reader can look at what
    // comes before it decides how to read it. What lies after the mark stays
    // in memory until rewind(); a look ahead longer than the scanner's memory
    // finds the end of the file where its memory ends.
    void mark();
    void rewind();

    // After a failed read: the line where it failed and what was found there
    // ("end of file", "'abc' where a number belongs", ...).
    int error_line() const { return err_line_; }
    const std::string& error_text() const { return err_text_; }

private:
    TextFile(std::FILE* f, const std::string& name, bool owned, std::size_t chunk);
    // Makes at least want bytes available if the file has them.
    bool fill(std::size_t want);
    // Skips white space and reads a real without consuming it: its value in
    // v, the position after it in stop_at.
    bool scan_double(double& v, std::size_t& stop_at);
    bool fail_here(const char* what);
    void fail_token(const char* what);

    std::FILE* f_;
    bool owned_;
    std::string name_;
    std::vector<char> buf_;
    std::size_t pos_ = 0, end_ = 0;
    bool marked_ = false;
    std::size_t mark_pos_ = 0;
    int mark_line_ = 1;
    bool file_eof_ = false;
    char last_byte_ = '\0';
    int line_ = 1;
    int err_line_ = 0;
    std::string err_text_;
};

// A file name as it may be printed: a NUL byte in it shown as \0.
std::string printable_name(const std::string& name);

// Prints "NAME: line N: what" on standard output as one line.
void report_file_error(const TextFile& tf, int line, const std::string& what);

#endif
