// The pieces every family's file reader is made of: a reading pass that
// reports the first thing it cannot take, and the records and lists of the
// data file grammar (elements, prescribed lists, load lists, result lists)
// with their echo.
//
// Every reader echoes what it reads. Every number that indexes memory is
// checked; on the first thing it cannot take (a number out of range, a list
// longer than its room, a word where a number belongs, the end of the file)
// it prints one line "FILE: line N: what is wrong" and every later read
// fails at once. What was stored until then stays, and is safe to draw.
#ifndef KORVAT_COMMON_READER_H
#define KORVAT_COMMON_READER_H

#include <cstddef>
#include <string>

#include "common/textfile.h"

namespace viewer {

// One member of the records of an array, by its address in record 0 and
// the records' size.
template <class T>
struct Column {
    T* first = nullptr;
    std::size_t stride = sizeof(T);
    T& operator[](long long k) const
    {
        return *reinterpret_cast<T*>(reinterpret_cast<char*>(first) + k * static_cast<long long>(stride));
    }
};
using IntColumn = Column<int>;
using RealColumn = Column<double>;

// Member m of the records that `records` points to.
template <class R, class T>
Column<T> column(R* records, T R::*m)
{
    return Column<T>{&(records->*m), sizeof(R)};
}

// One reading pass over a file.
class Reader {
public:
    explicit Reader(TextFile& f) : f_(f) {}

    bool ok() const { return ok_; }
    TextFile& file() { return f_; }

    // A section's header line (after white space).
    bool header(const char* what);
    bool integer(int& v, const char* what);
    bool real(double& v, const char* what);
    // A number that must lie in 0 .. count-1.
    bool index(int& v, int count, const char* what);
    // A list entry: a number below limit, or a negative one that closes the list.
    bool list_entry(int& v, int limit, const char* what);

    void skip_ws() { f_.skip_ws(); }
    bool at_end() { return f_.at_end(); }
    int line() const { return f_.line(); }

    // Reports what is wrong at line `line`, once; every later read fails.
    bool fail_at(int line, const std::string& what);

private:
    bool number_at(int& v, const char* what, int& line);
    bool fail_read(const char* what);
    bool out_of_range(int line, const char* what, int v, int count);

    TextFile& f_;
    bool ok_ = true;
};

// The first line of a body's echo: "number of elements:%d nodes:%d
// materials:%d modes:%d dof:%d\n".
void echo_counts();

// "...%4d...": a text with one "%4d" in it, split around it for the echo.
struct NumberedText {
    explicit NumberedText(const char* format);
    void echo(int v) const;
    std::string before, after;
};

// Element records: number, `nodes` node numbers (each below numnp), material
// number (below nmat), `count` of them, element numbers below `capacity`,
// echoed as "connectivity for element (%4d) ", "%4d " each and
// " with matl %3d\n" (the label's word replaced by `label`).
void read_elements(Reader& r, int count, int capacity, int nodes, int* connect, int* el_matl,
                   const char* label = "connectivity for element (");

// A prescribed list: a first node, then value and next node pairs, closed
// by a negative node. The k-th node goes to list[k], its value to
// values[stride * node + d]; the count to *count, the closing number after
// the last node. `prompt` is the echo of an entry, with its "%4d".
void read_prescribed(Reader& r, IntColumn list, int* count, double* values, int stride, int d,
                     const NumberedText& prompt, const char* what);

// What a value list is called in messages: the list ("load list"), one of
// its numbers ("loaded node"), one of its values ("load"), what its numbers
// count ("nodes").
struct ListNames {
    const char* list;
    const char* entry;
    const char* value;
    const char* units = "nodes";
};

// A list of numbers (nodes, or elements: below `limit`), each followed by
// `n` values into values[stride * number + 0 .. n-1], closed by a negative
// number; echoed as the label, "(%4d)" and "%14.6e " per value.
void read_value_list(Reader& r, int* list, int* count, int limit, double* values, int n, int stride, const char* label,
                     const ListNames& names);

// A list of node results: node number, then the values of `n` members of
// that node's record (columns), closed by a negative number; echoed as the
// label, "(%4d)" and " %12.5e" per value. The numbers lie below `limit`
// (-1: numnp; a shell's surface nodes run to 2 numnp).
void read_result_list(Reader& r, const RealColumn* columns, int n, const char* label, const char* what, int limit = -1);

// `count` node lines: a node number below numnp, x, y and z into
// coord[3 * node ...], echoed as "coordinate (N) coordinates ", each value
// with `value` (which prints its own trailing blank), and a newline.
void read_coordinates(Reader& r, int count, double* coord, void (*value)(double));

// The node stresses after the load list, `n` per node below `limit`: the
// section's header (a data file may end before it), then the list when
// stress_read_flag is set.
void read_node_stresses(Reader& r, const RealColumn* columns, int n, int limit);

// The post file's result sections after its node stresses: principal
// stresses, strains and principal strains, with `n` columns each, for node
// numbers below `limit`. 1, or 0 after a message on a bad file.
struct ResultTail {
    const RealColumn* principal_stress;
    int n_principal_stress;
    const RealColumn* strain;
    int n_strain;
    const RealColumn* principal_strain;
    int n_principal_strain;
    int limit;
};
int read_result_tail(TextFile& f, const ResultTail& t);

}   // namespace viewer

#endif
