// The text scanner keeps the meaning of the formatted reads the readers were
// written for, across its chunk boundaries, and counts lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <cstring>
#include <cstdlib>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "common/echo.h"
#include "common/textfile.h"
#include "tests/support/test_files.h"

namespace {

std::unique_ptr<TextFile> open_text(const ktest::TempDir& dir, const std::string& text)
{
    return TextFile::open(dir.write("f", text));
}

TEST(TextFile, NumbersAsAFormattedReadTakesThem)
{
    ktest::TempDir dir;
    auto f = open_text(dir, "  12 -7 +5 1.5 3e2 -.25 inf 1e400 0x10 7abc");
    int i = 0;
    double d = 0;
    ASSERT_TRUE(f->read_int(i));
    EXPECT_EQ(i, 12);
    ASSERT_TRUE(f->read_int(i));
    EXPECT_EQ(i, -7);
    ASSERT_TRUE(f->read_int(i));
    EXPECT_EQ(i, 5);
    // "%d" stops at the point; "%lf" takes the rest.
    ASSERT_TRUE(f->read_int(i));
    EXPECT_EQ(i, 1);
    ASSERT_TRUE(f->read_double(d));
    EXPECT_DOUBLE_EQ(d, 0.5);
    ASSERT_TRUE(f->read_double(d));
    EXPECT_DOUBLE_EQ(d, 300.0);
    ASSERT_TRUE(f->read_double(d));
    EXPECT_DOUBLE_EQ(d, -0.25);
    // Infinities as the formatted read takes them (read_double refuses them).
    ASSERT_TRUE(f->read_any_double(d));
    EXPECT_TRUE(std::isinf(d));
    ASSERT_TRUE(f->read_any_double(d));
    EXPECT_TRUE(std::isinf(d));   // out of range: what strtod gives
    ASSERT_TRUE(f->read_double(d));
    EXPECT_DOUBLE_EQ(d, 16.0);
    ASSERT_TRUE(f->read_int(i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(f->read_int(i));
    EXPECT_EQ(i, 7);   // a failed read stores nothing
    EXPECT_EQ(f->error_text(), "'abc' where a whole number belongs");
}

TEST(TextFile, FailuresSayWhatWasFound)
{
    struct Case {
        const char* text;
        bool as_int;
        const char* error;
        int line;
    };
    const Case cases[] = {
        {"\n\n  -", true, "'-' where a whole number belongs", 3},
        {"2147483648", true, "'2147483648' is out of the range of a whole number", 1},
        {"-2147483649", true, "'-2147483649' is out of the range of a whole number", 1},
        {"1\n", true, "end of file where a number belongs", 1},
        {"x1.0", false, "'x1.0' where a number belongs", 1},
        {"+-1", false, "'+-1' where a number belongs", 1},
    };
    ktest::TempDir dir;
    for (const Case& c : cases) {
        auto f = open_text(dir, c.text);
        int i;
        double d;
        if (std::string(c.text) == "1\n") {
            ASSERT_TRUE(f->read_int(i));
        }
        EXPECT_FALSE(c.as_int ? f->read_int(i) : f->read_double(d)) << c.text;
        EXPECT_EQ(f->error_text(), c.error) << c.text;
        EXPECT_EQ(f->error_line(), c.line) << c.text;
    }
    auto f = open_text(dir, "-2147483648");
    int i = 0;
    EXPECT_TRUE(f->read_int(i));
    EXPECT_EQ(i, -2147483647 - 1);
}

TEST(TextFile, LinesAndHeaders)
{
    ktest::TempDir dir;
    const std::string longest(8191, 'h');
    auto f = open_text(dir, "title\r\n3\n\n  header one\n" + longest + "\n" + longest + "x 42\nlast");
    std::string line;
    ASSERT_TRUE(f->read_line(&line));
    EXPECT_EQ(line, "title\r\n");   // a carriage return stays with the header
    int i;
    ASSERT_TRUE(f->read_int(i));
    f->skip_ws();
    EXPECT_EQ(f->line(), 4);
    ASSERT_TRUE(f->read_line(&line));
    EXPECT_EQ(line, "header one\n");
    // Up to 8191 characters are taken, as fgets with 8192 bytes takes them:
    // the newline after 8191 is left as white space before the data.
    ASSERT_TRUE(f->read_line(&line));
    EXPECT_EQ(line, longest);
    f->skip_ws();
    // A longer line: its characters after the 8191st are read as data.
    ASSERT_TRUE(f->read_line(&line));
    EXPECT_EQ(line, longest);
    std::string word;
    ASSERT_TRUE(f->read_word(word, 20));
    EXPECT_EQ(word, "x");
    ASSERT_TRUE(f->read_int(i));
    EXPECT_EQ(i, 42);
    EXPECT_EQ(f->line(), 6);
    ASSERT_TRUE(f->read_line(&line));
    EXPECT_EQ(line, "\n");
    ASSERT_TRUE(f->read_word(word, 2));
    EXPECT_EQ(word, "la");
    ASSERT_TRUE(f->read_word(word, 20));
    EXPECT_EQ(word, "st");
    EXPECT_TRUE(f->at_end());
    EXPECT_FALSE(f->read_line(&line));
    EXPECT_EQ(f->error_line(), 7);
}

TEST(TextFile, NumbersAcrossChunkBoundaries)
{
    // Enough numbers that many of them straddle the scanner's chunks.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> real(-1e6, 1e6);
    std::string text;
    std::vector<double> values;
    for (int i = 0; i < 200000; ++i) {
        double v = real(rng);
        char b[40];
        std::snprintf(b, sizeof b, "%.17g%s", v, i % 7 == 0 ? "\n" : " ");
        text += b;
        values.push_back(v);
    }
    ktest::TempDir dir;
    auto f = open_text(dir, text);
    for (std::size_t i = 0; i < values.size(); ++i) {
        double d;
        ASSERT_TRUE(f->read_double(d)) << i;
        ASSERT_EQ(d, values[i]) << i;
    }
    EXPECT_TRUE(f->at_end());
}

TEST(TextFile, RealsAsStrtodReadsThem)
{
    // Plain decimals of every length and exponent, on either side of the
    // ranges the fast reading takes: each must be strtod's double.
    std::mt19937_64 rng(3);
    std::string text;
    std::vector<std::string> words;
    for (int i = 0; i < 100000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 20);
        std::string w = (rng() % 2) ? "-" : "";
        const int point = static_cast<int>(rng() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) w += '.';
            w += static_cast<char>('0' + rng() % 10);
        }
        if (rng() % 2) w += "e" + std::to_string(static_cast<int>(rng() % 61) - 30);
        words.push_back(w);
        text += w + ((i % 9) ? " " : "\r\n");
    }
    ktest::TempDir dir;
    auto f = open_text(dir, text);
    for (const std::string& w : words) {
        double d;
        ASSERT_TRUE(f->read_double(d)) << w;
        const double expect = std::strtod(w.c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&d, &expect, sizeof d), 0) << w;
    }
}

TEST(TextFile, FolderDoesNotOpen)
{
    ktest::TempDir dir;
    EXPECT_EQ(TextFile::open(dir.path()), nullptr);
    EXPECT_EQ(TextFile::open(dir.file("missing")), nullptr);
}

TEST(TextFile, NumbersThatAreNotFiniteAreBadRecords)
{
    struct Case {
        const char* word;
        bool finite;
        double value;   // what the formatted read gives (finite cases)
    };
    const Case cases[] = {
        {"inf", false, 0},
        {"-inf", false, 0},
        {"+inf", false, 0},
        {"infinity", false, 0},
        {"INF", false, 0},
        {"nan", false, 0},
        {"-nan", false, 0},
        {"NaN", false, 0},
        {"nan(7)", false, 0},
        {"1e400", false, 0},
        {"-1e400", false, 0},
        {"1.5e99999", false, 0},
        {"0x1p99999", false, 0},
        {"1e-400", true, 0.0},
        {"-1e-400", true, -0.0},
        {"4.9e-324", true, 4.9e-324},
        {"1.7976931348623157e308", true, 1.7976931348623157e308},
    };
    ktest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::string text = std::string("1\n  ") + c.word + " 5\n";
        auto f = open_text(dir, text);
        int i = 0;
        double d = 42;
        ASSERT_TRUE(f->read_int(i));
        if (c.finite) {
            ASSERT_TRUE(f->read_double(d));
            EXPECT_EQ(d, c.value);
            EXPECT_EQ(std::signbit(d), std::signbit(c.value));
        } else {
            EXPECT_FALSE(f->read_double(d));
            EXPECT_EQ(d, 42);   // nothing stored
            EXPECT_EQ(f->error_text(), std::string("'") + c.word + "' is not a finite number");
            EXPECT_EQ(f->error_line(), 2);
            // Nothing consumed: the word is still there, as for any bad word.
            std::string word;
            ASSERT_TRUE(f->read_word(word, 20));
            EXPECT_EQ(word, c.word);
        }
        // The formatted read takes every one of them.
        auto g = open_text(dir, text);
        ASSERT_TRUE(g->read_int(i));
        ASSERT_TRUE(g->read_any_double(d));
        EXPECT_EQ(std::isfinite(d), c.finite);
        ASSERT_TRUE(g->read_int(i));
        EXPECT_EQ(i, 5);
    }
}

// True when the child, which opens path with an alarm set, ends with
// nullptr: a blocked open ends by the alarm, never hangs the test.
void expect_refused_without_blocking(const std::string& path)
{
    EXPECT_EXIT(
        {
            alarm(20);
            std::_Exit(TextFile::open(path) == nullptr ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "")
        << path;
}

TEST(TextFile, OnlyRegularFilesOpen)
{
    ktest::TempDir dir;
    const std::string data = dir.write("data", "1 2 3\n");
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink(data.c_str(), dir.file("to_data").c_str()), 0);
    ASSERT_EQ(symlink(fifo.c_str(), dir.file("to_fifo").c_str()), 0);
    ASSERT_EQ(symlink(dir.path().c_str(), dir.file("to_dir").c_str()), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sock_path = dir.file("sock");
    ASSERT_LT(sock_path.size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, sock_path.c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

    for (const std::string& p : {fifo, dir.file("to_fifo"), dir.path(), dir.file("to_dir"), sock_path,
                                 std::string("/dev/null"), std::string("/dev/zero"), std::string("")})
        expect_refused_without_blocking(p);
    // A FIFO that a writer holds open, with text waiting, is refused as well.
    const int w = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(w, 0);
    ASSERT_EQ(write(w, "1\n", 2), 2);
    expect_refused_without_blocking(fifo);
    close(w);
    close(sock);

    for (const std::string& p : {data, dir.file("to_data")}) {
        auto f = TextFile::open(p);
        ASSERT_NE(f, nullptr) << p;
        int i = 0;
        ASSERT_TRUE(f->read_int(i));
        EXPECT_EQ(i, 1);
    }
}

// A name that holds a NUL byte names no file, not the file the bytes before
// it name.
TEST(TextFile, NameWithANulByteNamesNoFile)
{
    ktest::TempDir dir;
    const std::string m = dir.write("m", "1 2 3\n");
    EXPECT_NE(TextFile::open(m), nullptr);
    for (const std::string& p : {m + std::string("\0zz", 3), m + std::string(1, '\0'), std::string(1, '\0')})
        EXPECT_EQ(TextFile::open(p), nullptr) << p.size();
}

TEST(TextFile, RestOfTheLine)
{
    using Rest = TextFile::LineRest;
    struct Case {
        const char* after;   // what follows "1.5" in the file
        Rest rest;
    };
    // A carriage return before the newline is part of the line end; every
    // other blank is a blank, also a carriage return that ends no line.
    const Case cases[] = {
        {"\n7", Rest::End},           {"\r\n7", Rest::End},        {"", Rest::End},         {"  \n7", Rest::BlanksEnd},
        {"\t\r\n7", Rest::BlanksEnd}, {" \r \n", Rest::BlanksEnd}, {"\r", Rest::BlanksEnd}, {" 7\n", Rest::More},
        {"\t7\n", Rest::More},        {"\r7\n", Rest::More},       {"x", Rest::More},
    };
    ktest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.after)));
        auto f = open_text(dir, std::string("1.5") + c.after);
        double d = 0;
        ASSERT_TRUE(f->read_double(d));
        EXPECT_EQ(f->line_rest(), c.rest);
        // Nothing is consumed.
        EXPECT_EQ(f->line(), 1);
        EXPECT_EQ(f->line_rest(), c.rest);
    }
}

// Where tabs right before the line end are part of it: the rest of a line
// of trailing tabs ends it, and tabs before anything else are blanks.
TEST(TextFile, RestOfTheLineWithTrailingTabs)
{
    using Rest = TextFile::LineRest;
    struct Case {
        const char* after;
        Rest rest;
    };
    const Case cases[] = {
        {"\t\n7", Rest::End},        {"\t\t\r\n7", Rest::End}, {"\t", Rest::End},      {" \t\n7", Rest::BlanksEnd},
        {"\t \n7", Rest::BlanksEnd}, {"\t\t7\n", Rest::More},  {"\t \t7", Rest::More}, {"\r\n", Rest::End},
    };
    ktest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.after)));
        auto f = open_text(dir, std::string("1.5") + c.after);
        double d = 0;
        ASSERT_TRUE(f->read_double(d));
        EXPECT_EQ(f->line_rest(true), c.rest);
        EXPECT_EQ(f->line(), 1);
    }
}

TEST(TextFile, ReadsAheadAndComesBack)
{
    ktest::TempDir dir;
    // Lines "k % 10", 2 bytes each: twice the scanner's memory, so that it
    // refills while the mark holds the place.
    std::string text;
    for (int k = 0; k < 1000000; ++k) text += std::to_string(k % 10) + "\n";
    std::FILE* file = std::fopen(dir.write("f", text).c_str(), "r");
    ASSERT_NE(file, nullptr);
    {
        auto f = TextFile::wrap(file, "f");
        int i = 0;
        for (int k = 0; k < 700000; ++k) ASSERT_TRUE(f->read_int(i));
        f->mark();
        for (int k = 0; k < 200000; ++k) ASSERT_TRUE(f->read_int(i)) << k;
        EXPECT_EQ(f->line(), 900000);
        f->rewind();
        EXPECT_EQ(f->line(), 700000);
        ASSERT_TRUE(f->read_int(i));
        EXPECT_EQ(i, 700000 % 10);
        // Without a mark, rewind does nothing.
        f->rewind();
        ASSERT_TRUE(f->read_int(i));
        EXPECT_EQ(i, 700001 % 10);
        EXPECT_EQ(f->line(), 700002);
    }
    std::fclose(file);
}

TEST(Echo, SameTextAsPrintf)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> mant(-10, 10);
    std::uniform_int_distribution<int> expo(-320, 308);
    const int formats[][2] = {{7, 3}, {9, 6}, {12, 5}, {14, 6}, {0, 6}};
    std::string ours, theirs;
    auto add = [&](double v) {
        for (auto& f : formats) {
            char b[64];
            std::snprintf(b, sizeof b, "%*.*e|", f[0], f[1], v);
            theirs += b;
        }
    };
    std::vector<double> vs = {
        0.0,      -0.0,      1.0, 0.5, 9.9999995, 9.99999949, 1e-310, 5e-324, 1.7976931348623157e308,
        INFINITY, -INFINITY, NAN, -NAN};
    for (int i = 0; i < 20000; ++i) vs.push_back(mant(rng) * std::pow(10.0, expo(rng)));
    for (double v : vs) add(v);
    // Fixed notation, up to the widest double.
    for (double v : vs) {
        char b[400];
        std::snprintf(b, sizeof b, "%9.4f|", v);
        theirs += b;
    }
    for (int v : {0, 7, -7, 12345, -2147483647 - 1, 2147483647}) {
        char b[64];
        std::snprintf(b, sizeof b, "%4d|%3d|%d|", v, v, v);
        theirs += b;
    }
    ours = ktest::capture_stdout([&] {
        for (double v : vs)
            for (auto& f : formats) {
                echo::e(v, f[0], f[1]);
                echo::text("|");
            }
        for (double v : vs) {
            echo::f(v, 9, 4);
            echo::text("|");
        }
        for (int v : {0, 7, -7, 12345, -2147483647 - 1, 2147483647}) {
            echo::d(v, 4);
            echo::text("|");
            echo::d(v, 3);
            echo::text("|");
            echo::d(v);
            echo::text("|");
        }
    });
    EXPECT_EQ(ours, theirs);
}

}   // namespace
