/*
 * Loads a model from the typed file name to data ready for drawing. The count line is read and
 * checked first, because its numbers size the arrays that every later step fills; the steps
 * themselves are the callbacks of the Model, run in a fixed order. They share the global flags and
 * arrays of the viewer state, so a step relies on what the earlier ones left there. Unusable
 * counts in an opened file end the program, while a step that returns 0 only prints its message
 * and the sequence goes on.
 */
#include "common/read_sequence.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/blocks.h"
#include "common/filecheck.h"
#include "common/model_arrays.h"
#include "common/parameter.h"
#include "common/prompt.h"
#include "common/viewer_state.h"
#include "common/viewfile.h"

namespace viewer {

namespace {

[[noreturn]] void bad_counts(const TextFile& f, int line, const std::string& what)
{
    std::printf("%s: line %d: %s\n", f.name().c_str(), line, what.c_str());
    std::fflush(stdout);
    std::exit(1);
}

// A result of 0 is a failure; it is told with the text for start-up or for reload, and the caller
// continues.
void step(int result, const StepMessage& m, bool reload)
{
    if (!result) std::printf("%s", (reload ? m.reload : m.start).c_str());
}

// Gives -1 when the size cannot be had, which counts_problem takes as unknown and then skips its
// size check.
long long file_size(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

// The mode count is taken as its magnitude.
bool same_counts(const std::vector<int>& a, const std::vector<int>& b, int mode)
{
    // Both lists come from the same CountLine, so they have equal lengths. At the mode position 5
    // and -5 agree; the negation is done in long long because -INT_MIN does not fit in an int.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (static_cast<int>(i) == mode && static_cast<long long>(a[i]) == -static_cast<long long>(b[i])) continue;
        return false;
    }
    return true;
}

std::string joined(const std::vector<int>& c)
{
    std::string s;
    for (std::size_t i = 0; i < c.size(); ++i) s += (i ? " " : "") + std::to_string(c[i]);
    return s;
}

}   // namespace

// On failure v may be partly filled: the numbers before the bad one are in it, the rest are 0.
bool scan_counts(TextFile& f, const CountLine& c, std::vector<int>& v, int& line, std::string& problem)
{
    auto bad = [&](int at, const std::string& what) {
        line = at;
        problem = what;
        return false;
    };
    f.read_line();
    v.assign(static_cast<std::size_t>(c.n), 0);
    int first_line = 0;
    for (int i = 0; i < c.n; ++i) {
        f.skip_ws();
        const int at = f.line();
        if (i == 0) first_line = at;
        if (!f.read_int(v[i])) {
            // An error on a later line than the first count means the count line ended early, so
            // the message names the count line and not the record the scan ran into.
            if (c.short_line_named && i > 0 && f.error_line() > first_line)
                return bad(first_line, "the count line has " + std::to_string(i) + " numbers where " +
                                           std::to_string(c.n) + " belong");
            return bad(f.error_line(), f.error_text() + " (" + c.names[i] + ")");
        }
        // Positions from flags_from on are flags and may be negative; with flags_from below 0
        // there are none and each number but the mode count is checked.
        const bool count = c.flags_from < 0 || i < c.flags_from;
        if (count && i != c.mode && v[i] < 0) return bad(at, std::string("the ") + c.names[i] + " is negative");
    }
    const int at = f.line();
    std::string rest;
    f.read_line(&rest);
    // With three counts, "12 20 1" followed by blanks passes, and "12 20 1 7" is refused.
    if (rest.find_first_not_of(" \t\r\n\v\f") != std::string::npos)
        return bad(at == first_line ? at : first_line,
                   "the count line has more numbers than its " + std::to_string(c.n));
    f.skip_ws();
    return true;
}

std::vector<int> read_counts(TextFile& f, const CountLine& c)
{
    std::vector<int> v;
    int line = 0;
    std::string problem;
    if (!scan_counts(f, c, v, line, problem)) bad_counts(f, line, problem);
    return v;
}

std::string counts_problem(const CountLine& c, const std::vector<int>& counts, long long file_bytes)
{
    // The first three counts must be elements, nodes and materials, in that order. They are
    // widened here so that the doubling and the products below are not done in int.
    const long long e = counts[0], n = counts[1], mats = counts[2];
    if ((c.largest_block && c.largest_block(counts.data()) > INT_MAX) || 2 * e > INT_MAX || 2 * n > INT_MAX)
        return "the counts are too large for this viewer";
    if (n == 0 && e > 0) return "the model has elements but no nodes";
    // Every number of a record takes a character and a separator at least.
    const long long least =
        2 * (c.least_numbers ? c.least_numbers(counts.data())
                             : e * c.element_numbers + n * c.node_numbers + mats * c.material_numbers);
    // For example, 100 elements of 10 numbers, 50 nodes of 4 and 1 material of 3 make 1203
    // numbers, so a file under 2406 bytes is refused before arrays are sized for it.
    if (file_bytes >= 0 && least > file_bytes)
        return "the counts ask for more records than the file can hold (" + std::to_string(least) +
               " bytes at the least, the file has " + std::to_string(file_bytes) + ")";
    return "";
}

void check_counts(const TextFile& f, const CountLine& c, const std::vector<int>& counts, long long file_bytes)
{
    const std::string problem = counts_problem(c, counts, file_bytes);
    if (!problem.empty()) bad_counts(f, 2, problem);
}

int read_model(const Model& m, bool reload)
{
    std::string name, name2;
    std::printf("What is the name of the input file containing the \n");
    std::printf("%s", m.prompt2);
    if (!prompt_word(name2)) name2.clear();

    std::unique_ptr<TextFile> o2 = TextFile::open(name2);
    if (!o2) {
        std::printf("Can't find file %30s\n", printable_name(name2).c_str());
        std::fflush(stdout);
        std::exit(1);
    }
    // The counts are checked before take hands them to the family, so nothing is sized from counts
    // that cannot be held.
    const std::vector<int> typed = read_counts(*o2, m.counts);
    check_counts(*o2, m.counts, typed, file_size(name2));
    m.counts.take(typed.data());

    std::unique_ptr<TextFile> o1, o3;
    if (!filecheck(name, name2, &o1, &o2, &o3, m.suffix)) std::printf(" Problems with filecheck \n");
    o2.reset();

    // Both files begin with a title and a count line; the typed file's
    // counts size the model.
    for (TextFile* f : {o1.get(), o3.get()}) {
        if (!f) continue;
        const std::vector<int> c = read_counts(*f, m.counts);
        std::printf("%s\n ", joined(c).c_str());
        if (!same_counts(c, typed, m.counts.mode))
            std::printf(
                "Warning: the counts of %s (%s) differ from those of %s (%s); the model is read with the "
                "counts of %s\n",
                f->name().c_str(), joined(c).c_str(), name2.c_str(), joined(typed).c_str(), name2.c_str());
    }

    const bool both = input_flag && post_flag;
    // Storage is made from the counts just taken and has to be in place before the readers below
    // write into it.
    step(m.memory(reload), m.msg_memory, reload);
    step(m.memory_gr(reload, both), m.msg_memory_gr, reload);
    m.carve(both);
    model_changed();
    // With one file only, just one shape was read: the flags select the undeformed one without a
    // post file and the deformed one without a data file.
    if (!post_flag) {
        After_flag = 0;
        Before_flag = 1;
    }
    if (!input_flag) {
        After_flag = 1;
        Before_flag = 0;
    }

    // The flag lets read_last_results read its list. It drops to 0 once the post file is read, so
    // a data file read afterwards through that function leaves the results already loaded as they
    // are.
    stress_read_flag = 1;
    if (post_flag && o3) {
        step(m.read_post(*o3), m.msg_reader, reload);
        stress_read_flag = 0;
        step(m.read_post_tail(*o3), m.msg_reader_gr, reload);
        if (m.after_read) m.after_read(false);
    }
    if (input_flag && o1) {
        step(m.read_data(*o1), m.msg_data_reader, reload);
        if (m.after_read) m.after_read(true);
    }
    o1.reset();
    o3.reset();

    if (m.read_surface) step(m.read_surface(name), m.msg_surface, reload);

    static const StepMessage normals_msg = {" Problems with normal_vectors \n", " Problems with normal_vectors \n"};
    auto normals = [&] {
        if (!m.normals) return;
        if (post_flag) step(m.normals(false), normals_msg, reload);
        if (input_flag) step(m.normals(true), normals_msg, reload);
    };
    // When the family has a finish_points step, the normals wait until it has run, since it still
    // works on the points.
    if (!m.finish_points) normals();

    step(m.memory2(reload), m.msg_memory2, reload);
    step(m.parameter(), m.msg_parameter, reload);

    const Geometry& g = m.geometry;
    // The parameter step sets coord_rescale, so the undeformed points can be brought to the same
    // scale only after it.
    if (rescale_needed(coord_rescale) && both) rescale_points(coord0, g);
    // Without a data file the undeformed points are the deformed ones less the displacements. The
    // two arrays may have different strides: with dims 3 and dof_per_node 6, node 4 takes coord[12
    // + d] - U[24 + d].
    if (!input_flag && m.undeformed)
        m.undeformed();
    else if (!input_flag)
        for (int n = 0; n < numnp; ++n)
            for (int d = 0; d < g.dims && d < g.displacements; ++d)
                coord0[static_cast<long long>(g.dims) * n + d] =
                    coord[static_cast<long long>(g.dims) * n + d] - U[static_cast<long long>(g.dof_per_node) * n + d];
    if (m.finish_points) {
        m.finish_points();
        normals();
    }

    step(m.set(), m.msg_set, reload);
    // A new model: points, normals and colours all.
    model_changed();
    // What the steps freed goes back to the system before the first frame.
    give_back_memory();
    // What was read is on the terminal before the windows open or redraw.
    std::fflush(stdout);
    return 1;
}

}   // namespace viewer
