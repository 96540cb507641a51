// The re-read echo of a family's view file after a row it refuses or does
// not reach: it shows the values now in force, numbers and bounds, as the
// echo of the file they came from did. Each family's test binary runs it on
// its own model, loaded in dir.
#ifndef KORVAT_TESTS_SUPPORT_VIEW_FILE_CHECKS_H
#define KORVAT_TESTS_SUPPORT_VIEW_FILE_CHECKS_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/family.h"
#include "tests/support/test_files.h"

namespace ktest {

namespace view_file_detail {

// A row of the file's tables: its line (from 0) and its quantity.
struct Row {
    std::size_t line;
    const viewer::Quantity* q;
};

inline std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

inline std::string joined(const std::vector<std::string>& lines, std::size_t count)
{
    std::string s;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) s += lines[i] + "\n";
    return s;
}

inline std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// The row's label as the re-read names it: its words, one blank apart.
inline std::string label_words(const viewer::Quantity& q)
{
    std::string s;
    for (const std::string& w : words_of(q.label)) s += (s.empty() ? "" : " ") + w;
    return s;
}

// The row with numbers and bounds of its own: the label, the numbers, the bounds.
inline std::string row_text(const viewer::Quantity& q, const std::string& numbers, const std::string& bounds)
{
    return std::string(q.label) + " " + numbers + " " + bounds;
}

// Rows of the result tables name an element and a point for each bound
// where the family says so; every other row names two nodes.
inline bool element_row(const viewer::Model& m, const viewer::Quantity& q)
{
    return m.view_text.element_points && (q.block == 2 || q.block == 3);
}

// Numbers of row k that no parameter step writes: the node (or element
// and point) of the minimum, then of the maximum.
inline std::string own_numbers(bool element, std::size_t k)
{
    const std::string a = std::to_string(5 + 3 * k), b = std::to_string(2 + 3 * k);
    return element ? a + " 1 " + b + " 0" : a + " " + b;
}

// Where two echoes part: the first line that differs in each, or "" when
// they are the same.
inline std::string difference(const std::string& got, const std::string& want)
{
    const std::vector<std::string> g = lines_of(got), w = lines_of(want);
    for (std::size_t i = 0; i < g.size() || i < w.size(); ++i) {
        const std::string a = i < g.size() ? g[i] : "(nothing)", b = i < w.size() ? w[i] : "(nothing)";
        if (a != b) return "line " + std::to_string(i + 1) + " is\n  " + a + "\nwhere it should be\n  " + b;
    }
    return got == want ? "" : "the echoes differ in their line ends";
}

}   // namespace view_file_detail

// From the view file the viewer wrote in dir: a file whose every row has
// numbers of its own is read back (its echo E is what is in force), then
// each row in turn is refused (a bound not finite, other numbers) or not
// reached (the file ends before it). The echo must be the message and E,
// to the byte: the row keeps all it had, numbers and bounds.
inline void check_refused_rows_echo(const viewer::Model& m, const TempDir& dir, void (*reget)())
{
    using namespace view_file_detail;
    const std::string file = m.view_file;
    std::vector<std::string> lines = lines_of(read_file(dir.file(file)));
    std::vector<Row> rows;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const viewer::Quantity& q : m.quantities) {
            if (q.block == 0 || q.min == nullptr) continue;
            const std::vector<std::string> w = words_of(lines[i]), l = words_of(q.label);
            if (w.size() > l.size() && std::equal(l.begin(), l.end(), w.begin())) rows.push_back({i, &q});
        }
    ASSERT_FALSE(rows.empty()) << file;

    // Every row with numbers of its own and the bounds the file has.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::vector<std::string> w = words_of(lines[rows[k].line]);
        lines[rows[k].line] =
            row_text(*rows[k].q, own_numbers(element_row(m, *rows[k].q), k), w[w.size() - 2] + " " + w[w.size() - 1]);
    }
    const std::string numbered = joined(lines, lines.size());
    auto echo_of = [&](const std::string& text) {
        dir.write(file, text);
        ScopedChdir cd(dir.path());
        return capture_stdout(reget);
    };
    const std::string in_force = echo_of(numbered);
    ASSERT_EQ(in_force.find(file + ":"), std::string::npos) << in_force;
    for (std::size_t k = 0; k < rows.size(); ++k)
        ASSERT_NE(in_force.find(" " + words_of(own_numbers(false, k))[0] + " "), std::string::npos)
            << "the numbers read are not echoed:\n"
            << in_force;

    // Refused rows: other numbers and a bound that is not finite.
    struct Refusal {
        const char* what;
        const char* numbers;
        const char* element_numbers;
        const char* bounds;
    };
    const Refusal refusals[] = {
        {"maximum inf", "0 11", "0 1 11 0", "-1.25 inf"},
        {"minimum nan", "0 4", "2 0 4 1", "nan -5.0e+02"},
        {"both infinite", "7 7", "7 0 7 0", "-inf inf"},
    };
    for (const Row& r : rows) {
        const std::string label = label_words(*r.q);
        for (const Refusal& c : refusals) {
            SCOPED_TRACE(file + ": " + label + ", " + c.what);
            std::vector<std::string> edited = lines_of(numbered);
            edited[r.line] = row_text(*r.q, element_row(m, *r.q) ? c.element_numbers : c.numbers, c.bounds);
            const std::string refused = file + ": line " + std::to_string(r.line + 1) + ": " + label +
                                        " refused (not a finite number); the previous values are kept\n";
            EXPECT_EQ(difference(echo_of(joined(edited, edited.size())), refused + in_force), "");
        }
        // The file ends before the row, at the end of the line above it: the
        // row and all after it keep theirs.
        SCOPED_TRACE(file + ": cut before " + label);
        const std::string cut = echo_of(joined(lines_of(numbered), r.line));
        const std::string head = file + ": line " + std::to_string(r.line) + ": end of file where a word belongs\n";
        EXPECT_EQ(cut.rfind(head, 0), 0u) << cut;
        const std::size_t echo = cut.find('\n') + 1;
        EXPECT_EQ(difference(cut.substr(echo), in_force), "");
    }
    // What is left in force is the numbered file's, as the last echo shows.
    EXPECT_EQ(difference(echo_of(numbered), in_force), "");
}

}   // namespace ktest

#endif
