/*
 * Reads the sections of a model file into the caller's arrays and echoes them as it goes. The
 * section readers pull each number through a Reader, which checks indices against their range
 * before they are used to address an array. The first failure prints one message and clears ok_;
 * from then on each Reader call returns false at once, so the section readers wind down without
 * further messages and the caller need only test ok at the end. Lists run until a negative number,
 * which is why their entries have no lower bound.
 */
#include "common/reader.h"

#include <cstring>

#include "common/echo.h"
#include "common/viewer_state.h"

namespace viewer {

// Takes one line, whatever it holds: what is used only for the message at the end of the file.
// Blank lines before the header, and the line end left by the last number, are skipped first.
bool Reader::header(const char* what)
{
    if (!ok_) return false;
    f_.skip_ws();
    if (!f_.read_line())
        return fail_at(f_.error_line(), std::string("end of file where the ") + what + " header belongs");
    return true;
}

bool Reader::integer(int& v, const char* what)
{
    if (!ok_) return false;
    if (f_.read_int(v)) return true;
    return fail_read(what);
}

bool Reader::real(double& v, const char* what)
{
    if (!ok_) return false;
    if (f_.read_double(v)) return true;
    return fail_read(what);
}

// Accepts 0 to count - 1; v holds the refused number when the range check fails.
bool Reader::index(int& v, int count, const char* what)
{
    int line = 0;
    if (!number_at(v, what, line)) return false;
    if (v < 0 || v >= count) return out_of_range(line, what, v, count);
    return true;
}

// Only the upper end is checked: a negative number is a valid answer and tells the caller that the
// list is over.
bool Reader::list_entry(int& v, int limit, const char* what)
{
    int line = 0;
    if (!number_at(v, what, line)) return false;
    if (v >= limit) return out_of_range(line, what, v, limit);
    return true;
}

// Always returns false, so callers can return its result directly. After the first failure it
// prints nothing, which keeps the message to the one that explains the rest.
bool Reader::fail_at(int line, const std::string& what)
{
    if (!ok_) return false;
    ok_ = false;
    echo::end_line();
    echo::text(f_.name().c_str());
    echo::text(": line ");
    echo::d(line);
    echo::text(": ");
    echo::text(what.c_str());
    echo::text("\n");
    return false;
}

bool Reader::number_at(int& v, const char* what, int& line)
{
    if (!ok_) return false;
    // White space is skipped before the line is noted; otherwise a number that opens a new line
    // would be reported on the line before it.
    f_.skip_ws();
    line = f_.line();
    return integer(v, what);
}

bool Reader::fail_read(const char* what)
{
    return fail_at(f_.error_line(), f_.error_text() + " (" + what + ")");
}

bool Reader::out_of_range(int line, const char* what, int v, int count)
{
    std::string msg = std::string(what) + " " + std::to_string(v);
    // With 10 nodes, node 12 gives "is out of the range 0 to 9"; with none there is no range to
    // name.
    if (count > 0)
        msg += " is out of the range 0 to " + std::to_string(count - 1);
    else
        msg += " is out of range: there are none";
    return fail_at(line, msg);
}

// Splits the format round its "%4d": "node (%4d) has" becomes "node (" and ") has". Without that
// mark the whole text is put before the number.
NumberedText::NumberedText(const char* format)
{
    const char* at = std::strstr(format, "%4d");
    if (!at) {
        before = format;
        return;
    }
    before.assign(format, at);
    after = at + 3;
}

void NumberedText::echo(int v) const
{
    echo::text(before.c_str());
    echo::d(v, 4);
    echo::text(after.c_str());
}

// Reads count records, in any order, each placed by its own element number below capacity. A
// record holds the element, its nodes, its material and, when el_type is given, a type. nodes may
// be at most 27, the size of the local array.
void read_elements(Reader& r, int count, int capacity, int nodes, int* connect, int* el_matl, const char* label,
                   const char* number, int number_width, int node_width, int* el_type)
{
    for (int i = 0; i < count && r.ok(); ++i) {
        int e = 0;
        if (!r.index(e, capacity, number)) return;
        echo::text(label);
        echo::d(e, number_width);
        echo::text(") ");
        int node[27];
        for (int j = 0; j < nodes; ++j) {
            if (!r.index(node[j], numnp, "node number")) return;
            echo::d(node[j], node_width);
            echo::text(" ");
        }
        int m = 0;
        if (!r.index(m, nmat, "material number")) return;
        int type = 0;
        if (el_type && !r.integer(type, "element type")) return;
        // The arrays are written only once the whole record has been read and checked, so a
        // failure inside it leaves that element as it was. With 8 nodes, element 3 fills
        // connect[24] to connect[31].
        for (int j = 0; j < nodes; ++j) connect[static_cast<long long>(nodes) * e + j] = node[j];
        el_matl[e] = m;
        echo::text(" with matl ");
        echo::d(m, 3);
        if (el_type) {
            el_type[e] = type;
            echo::text("   and type ");
            echo::d(type, 3);
        }
        echo::text("\n");
    }
}

void read_materials(Reader& r, const RealColumn* values, const char* const* names, int n, const char* text,
                    const char* end)
{
    read_materials(r, values, names, n, text, end, nullptr, 0);
}

// n may be at most 16. The n required values are stored together after all were read; the optional
// ones follow on the same line and are stored one by one.
void read_materials(Reader& r, const RealColumn* values, const char* const* names, int n, const char* text,
                    const char* end, const OptionalValue* optional, int n_optional)
{
    for (int i = 0; i < nmat && r.ok(); ++i) {
        int m = 0;
        if (!r.index(m, nmat, "material number")) return;
        echo::text("material (");
        echo::d(m, 3);
        echo::text(text);
        double v[16];
        for (int k = 0; k < n; ++k)
            if (!r.real(v[k], names[k])) return;
        for (int k = 0; k < n; ++k) {
            values[k][m] = v[k];
            echo::text(" ");
            echo::e(v[k], 7, 3);
        }
        for (int k = 0; k < n_optional; ++k) {
            const OptionalValue& o = optional[k];
            // The rest of the line is looked at before reading, since an ordinary read would skip
            // the line end and take the next material's number as this value.
            const TextFile::LineRest rest = r.file().line_rest(true);
            if (rest == TextFile::LineRest::End) break;
            // The value and its flag start at 0 and stay so when only blanks remain. At End the
            // loop has already stopped and the member keeps what it held.
            o.member[m] = 0.0;
            if (o.flag.first) o.flag[m] = 0;
            if (rest == TextFile::LineRest::BlanksEnd) break;
            echo::text(o.text);
            double x = 0;
            if (!r.real(x, o.name)) return;
            o.member[m] = x;
            if (o.flag.first) o.flag[m] = 1;
            echo::text(" ");
            echo::e(x, 7, 3);
        }
        if (n_optional > 0) r.skip_ws();
        echo::text(end);
    }
}

void read_nodes(Reader& r, double* coord, int dims, const char* label, int count, void (*value)(double))
{
    static const char* const names[3] = {"x coordinate", "y coordinate", "z coordinate"};
    // A negative count stands for all numnp nodes.
    if (count < 0) count = numnp;
    for (int i = 0; i < count && r.ok(); ++i) {
        int n = 0;
        if (!r.index(n, numnp, "node number")) return;
        double v[3];
        for (int d = 0; d < dims; ++d)
            if (!r.real(v[d], names[d])) return;
        echo::text(label);
        echo::d(n);
        echo::text(") coordinates ");
        for (int d = 0; d < dims; ++d) {
            coord[static_cast<long long>(dims) * n + d] = v[d];
            // A given value function does the echo of the coordinate in place of the usual format;
            // the coordinate is stored either way.
            if (value) {
                value(v[d]);
            } else {
                echo::e(v[d], 9, 6);
                echo::text(" ");
            }
        }
        r.skip_ws();
        echo::text("\n");
    }
}

void echo_counts(const char* fourth, int v4, const char* fifth, int v5)
{
    echo::text("number of elements:");
    echo::d(numel);
    echo::text(" nodes:");
    echo::d(numnp);
    echo::text(" materials:");
    echo::d(nmat);
    echo::text(fourth);
    echo::d(v4);
    echo::text(fifth);
    echo::d(v5);
    echo::text("\n");
}

// Turns the reader's state into a step result: 0 after any failure, 1 otherwise.
int end_of_body(Reader& r)
{
    if (!r.ok()) return 0;
    echo::text("\n\n");
    echo::text("\n\n");
    return 1;
}

// Reads pairs of node and value up to a negative number: "4 0.5 9 0.1 -10" gives list 4, 9, -10
// and count 2. The closing number is kept in the list, so list needs room for numnp + 1 entries. A
// node named twice takes two places, and its last value stands.
void read_prescribed(Reader& r, IntColumn list, int* count, double* values, int stride, int d,
                     const NumberedText& prompt, const char* what, const char* value)
{
    const std::string entry = std::string("node of the ") + what;
    int k = 0;
    int n = -1;
    if (r.list_entry(n, numnp, entry.c_str())) {
        prompt.echo(n);
        while (n >= 0) {
            if (k >= numnp) {
                r.fail_at(r.line(),
                          std::string("the ") + what + " holds more than " + std::to_string(numnp) + " nodes");
                break;
            }
            list[k] = n;
            double v = 0;
            int next = -1;
            // Cleared before the reads that can fail, so that leaving the loop there closes the
            // list with -1.
            n = -1;
            if (!r.real(v, value)) break;
            // With stride 3 and d 1, the value of node 7 goes to values[22].
            values[static_cast<long long>(stride) * list[k] + d] = v;
            echo::e(v, 14, 6);
            echo::text("\n");
            ++k;
            if (!r.list_entry(next, numnp, entry.c_str())) break;
            prompt.echo(next);
            n = next;
        }
    }
    list[k] = n < 0 ? n : -1;
    *count = k;
    r.skip_ws();
}

// Like read_prescribed, but with n values for each node and with list and count optional. Given a
// list, it holds at most limit entries plus the closing number; without one, the length is not
// limited. When echo_values is given, n may be at most 16, the room in got.
void read_value_list(Reader& r, int* list, int* count, int limit, double* values, int n, int stride, const char* label,
                     const ListNames& names, void (*echo_values)(const double* values, int n))
{
    const char* entry = names.entry;
    int k = 0;
    int node = -1;
    echo::text(label);
    if (r.list_entry(node, limit, entry)) {
        echo::text("(");
        echo::d(node, 4);
        echo::text(")");
        while (node >= 0) {
            if (list && k >= limit) {
                r.fail_at(r.line(), std::string("the ") + names.list + " holds more than " + std::to_string(limit) +
                                        " " + names.units);
                break;
            }
            if (list) list[k] = node;
            bool ok = true;
            double got[16] = {};
            for (int d = 0; d < n && ok; ++d) {
                double v = 0;
                ok = r.real(v, names.value);
                if (ok) {
                    // Each value is stored as soon as it is read, so a failure partway leaves the
                    // earlier components of that node set.
                    values[static_cast<long long>(stride) * node + d] = v;
                    if (d < 16) got[d] = v;
                    if (!echo_values) {
                        echo::e(v, 14, 6);
                        echo::text(" ");
                    }
                }
            }
            if (!ok) break;
            r.skip_ws();
            if (echo_values)
                echo_values(got, n);
            else
                echo::text("\n");
            echo::text(label);
            ++k;
            node = -1;
            if (!r.list_entry(node, limit, entry)) break;
            echo::text("(");
            echo::d(node, 4);
            echo::text(")");
        }
    }
    // A read that failed left node at -1, or broke off with a node still in hand; in both cases
    // the list is closed with a negative number behind its k complete entries.
    if (list) list[k] = node < 0 ? node : -1;
    if (count) *count = k;
    r.skip_ws();
}

// Fills one column per value, up to 16, and keeps no list of the nodes it met; nodes not named
// keep their values. A negative limit stands for numnp.
void read_result_list(Reader& r, const RealColumn* columns, int n, const char* label, const char* list, int limit,
                      const char* entry)
{
    if (limit < 0) limit = numnp;
    const std::string node_what = std::string(entry) + " of the " + list,
                      value_what = std::string("value of the ") + list;
    const char* what = node_what.c_str();
    int node = -1;
    echo::text(label);
    if (!r.list_entry(node, limit, what)) return;
    echo::text("(");
    echo::d(node, 4);
    echo::text(")");
    while (node >= 0) {
        double v[16];
        for (int c = 0; c < n; ++c)
            if (!r.real(v[c], value_what.c_str())) return;
        // Stored only after the row is complete, so a row that fails changes no column.
        for (int c = 0; c < n; ++c) {
            columns[c][node] = v[c];
            echo::text(" ");
            echo::e(v[c], 12, 5);
        }
        r.skip_ws();
        echo::text("\n");
        echo::text(label);
        if (!r.list_entry(node, limit, what)) return;
        echo::text("(");
        echo::d(node, 4);
        echo::text(")");
    }
}

void read_fixed_displacements(Reader& r, const IntColumn* fix, int* const* num_fix, double* U)
{
    static const char* const fix_header[3] = {"prescribed x displacement", "prescribed y displacement",
                                              "prescribed z displacement"};
    static const char* const fix_list[3] = {"prescribed x list", "prescribed y list", "prescribed z list"};
    static const NumberedText prompt[3] = {
        NumberedText("node (%4d) has an x prescribed displacement of: "),
        NumberedText("node (%4d) has an y prescribed displacement of: "),
        NumberedText("node (%4d) has an z prescribed displacement of: "),
    };
    // One header and one list for each direction; d is also the offset in U, which has three
    // values a node.
    for (int d = 0; d < 3; ++d) {
        if (!r.header(fix_header[d])) return;
        echo::text(d == 0 ? "\n" : "\n\n");
        read_prescribed(r, fix[d], num_fix[d], U, 3, d, prompt[d], fix_list[d]);
    }
}

void read_xyz_boundary(Reader& r, const XyzBoundary& b)
{
    // All lists are made empty before anything is read, so those that a failure keeps from being
    // reached still end at their first entry.
    for (int d = 0; d < 3; ++d) {
        *b.num_fix[d] = 0;
        b.fix[d][0] = -1;
    }
    *b.num_force = 0;
    b.force_list[0] = -1;
    read_fixed_displacements(r, b.fix, b.num_fix, b.U);
    if (r.header("load")) {
        echo::text("\n\n");
        read_value_list(r, b.force_list, b.num_force, numnp, b.force, 3, 3,
                        "force vector for node: ", ListNames{"load list", "loaded node", "load"});
    }
}

void read_last_results(Reader& r, const char* header, const RealColumn* columns, int n, const char* label,
                       const char* list, int limit, const char* entry)
{
    if (!r.ok()) return;
    // A data file may end after its load list; its echo is then that of an
    // empty section.
    const bool results = !r.at_end();
    if (results) r.header(header);
    echo::text("\n\n");
    // With the flag at 0 the header has been taken but the list stays unread, so this has to be
    // the last section read from the file.
    if (results && stress_read_flag) read_result_list(r, columns, n, label, list, limit, entry);
}

int read_result_tail(TextFile& f, const ResultTail& t)
{
    // A Reader of its own starts the tail. Each section is read only if its header could be, so
    // after a failure the later sections are passed over and the result is 0.
    Reader r(f);
    if (r.header("principal stress"))
        read_result_list(r, t.principal_stress, t.n_principal_stress,
                         "principal stress for node: ", "principal stress list", t.limit);
    if (r.header("strain")) {
        echo::text("\n\n");
        read_result_list(r, t.strain, t.n_strain, "strain for node: ", "strain list", t.limit);
    }
    if (r.header("principal strain")) {
        echo::text("\n\n");
        read_result_list(r, t.principal_strain, t.n_principal_strain,
                         "principal strain for node: ", "principal strain list", t.limit);
    }
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}

}   // namespace viewer
