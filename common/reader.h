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

// "...%4d...": a text with one "%4d" in it, split around it for the echo.
struct NumberedText {
    explicit NumberedText(const char* format);
    void echo(int v) const;
    std::string before, after;
};

// Element records: number, `nodes` node numbers (each below numnp), material
// number (below nmat), `count` of them, element numbers below `capacity`,
// echoed as "connectivity for element (%4d) ", "%4d " each and
// " with matl %3d\n" (the label's word replaced by `label`, the widths of
// the element and node numbers by `number_width` and `node_width`).
// `number` names the record's number in messages. With `el_type`, an
// element type (any whole number) follows the material number, into
// el_type[e], and the echo ends " with matl %3d  " " and type %3d\n".
void read_elements(Reader& r, int count, int capacity, int nodes, int* connect, int* el_matl,
                   const char* label = "connectivity for element (", const char* number = "element number",
                   int number_width = 4, int node_width = 4, int* el_type = nullptr);

// The nmat material records: number, then `n` values into values[0 .. n-1]
// (named in messages by names[]), echoed as "material (%3d)", `text`,
// " %7.3e" per value and `end`.
void read_materials(Reader& r, const RealColumn* values, const char* const* names, int n, const char* text,
                    const char* end);

// A value a material line may end with, after its fixed values. Where the
// line ends right before it, it and every later one keep what they hold;
// where only blanks follow, it is cleared (its flag too) and the later ones
// keep theirs; where a value follows, it is taken, echoed as `text` and
// " %7.3e", and its flag set. A carriage return before the newline, and
// tabs right before the line's end, are part of the line's end.
struct OptionalValue {
    const char* text;
    const char* name;   // names it in messages
    RealColumn member;
    IntColumn flag;   // first nullptr: none
};
// The material records with up to n_optional such values on each line.
void read_materials(Reader& r, const RealColumn* values, const char* const* names, int n, const char* text,
                    const char* end, const OptionalValue* optional, int n_optional);

// `count` node records (-1: numnp): a node number below numnp, then `dims`
// coordinates into coord[dims * node + 0 .. dims-1], echoed as `label`,
// "%d", ") coordinates ", each coordinate with `value` ("%9.6e " when
// nullptr; it prints its own trailing blank) and "\n".
void read_nodes(Reader& r, double* coord, int dims, const char* label, int count = -1, void (*value)(double) = nullptr);

// The echo that opens a body: "number of elements:%d nodes:%d
// materials:%d", then the family's fourth and fifth texts and values, "\n".
void echo_counts(const char* fourth, int v4, const char* fifth, int v5);
// The end of a body: 0 when the reader met something it could not take,
// else the closing echo ("\n\n" twice) and 1.
int end_of_body(Reader& r);

// A prescribed list: a first node, then value and next node pairs, closed
// by a negative node. The k-th node goes to list[k], its value to
// values[stride * node + d]; the count to *count, the closing number after
// the last node. `prompt` is the echo of an entry, with its "%4d"; `value`
// names a value in messages.
void read_prescribed(Reader& r, IntColumn list, int* count, double* values, int stride, int d,
                     const NumberedText& prompt, const char* what, const char* value = "prescribed displacement");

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
// number; echoed as the label, "(%4d)" and "%14.6e " per value, then "\n"
// (or, with `echo_values`, that function's echo of the entry's values and
// its line end). A `list` of nullptr keeps no list and bounds no length
// (an entry given twice keeps the values of its last line); `count` may be
// nullptr then.
void read_value_list(Reader& r, int* list, int* count, int limit, double* values, int n, int stride, const char* label,
                     const ListNames& names, void (*echo_values)(const double* values, int n) = nullptr);

// A list of node results: node number, then the values of `n` members of
// that node's record (columns), closed by a negative number; echoed as the
// label, "(%4d)" and " %12.5e" per value. `list` names it in messages
// ("stress list": "node of the stress list", "value of the stress list").
// `limit` bounds the numbers (elements: numel); -1: numnp. `entry` is what a
// number counts ("node", "element").
void read_result_list(Reader& r, const RealColumn* columns, int n, const char* label, const char* list, int limit = -1,
                      const char* entry = "node");

// Where the boundary conditions of a family with x, y and z displacements
// (three degrees of freedom a node) go.
struct XyzBoundary {
    IntColumn fix[3];   // the k-th node of the x, y, z prescribed lists
    int* num_fix[3];   // their counts
    int* force_list;   // the loaded nodes
    int* num_force;   // their count
    double* force;   // 3 per node
    double* U;   // 3 per node
};

// The x, y and z prescribed-displacement sections, headers included: the
// k-th node of direction d in fix[d][k], its value in U[3n + d], the count
// in *num_fix[d].
void read_fixed_displacements(Reader& r, const IntColumn* fix, int* const* num_fix, double* U);

// The x, y and z prescribed lists and the load list, each after its header,
// echoed as "node (%4d) has an x prescribed displacement of: " ... and
// "force vector for node: ". Lists that a bad file keeps the reader from
// reaching stay empty and closed.
void read_xyz_boundary(Reader& r, const XyzBoundary& b);

// The result section that may end a data file after its load list: when
// the file goes on, its header, then (while stress_read_flag is set) its
// list as read_result_list reads it. Echoes "\n\n" after the header (or in
// its place).
void read_last_results(Reader& r, const char* header, const RealColumn* columns, int n, const char* label,
                       const char* list, int limit = -1, const char* entry = "node");

// The post file's result sections after its node stresses: principal
// stresses, strains and principal strains, with their columns, for node
// numbers below `limit` (-1: numnp). 1, or 0 after a message on a bad file.
struct ResultTail {
    const RealColumn* principal_stress;
    int n_principal_stress;
    const RealColumn* strain;
    int n_strain;
    const RealColumn* principal_strain;
    int n_principal_strain;
    int limit = -1;
};
int read_result_tail(TextFile& f, const ResultTail& t);

}   // namespace viewer

#endif
