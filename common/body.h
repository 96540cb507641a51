// The body of a data or post file as every family's grammar has it (all
// that follows the count line): materials, elements, node coordinates, one
// prescribed list per degree of freedom, the load list and the node
// results; and the further result sections of a post file. A family
// describes its sections (how many values, where they go, their texts);
// these read and echo them with the reader pieces.
#ifndef KORVAT_COMMON_BODY_H
#define KORVAT_COMMON_BODY_H

#include "common/reader.h"
#include "common/textfile.h"

namespace viewer {

constexpr int kMaxBodyValues = 9;
constexpr int kMaxBodyLists = 6;

// One prescribed list: its header and its name (for messages), the echo of
// an entry (with its "%4d"), where its nodes and its length go.
struct PrescribedList {
    const char* header = "";
    const char* list = "";
    const char* prompt = "";
    IntColumn nodes;
    int* count = nullptr;
};

struct Body {
    // What the family echoes after the count line's echo; nullptr: nothing.
    void (*after_counts)() = nullptr;

    // Materials: the echo after "material (%3d)", the constants (their names
    // for messages, the members of the material records they go to), and
    // the echo after the last of them.
    const char* material_text = "";
    int material_values = 0;
    const char* material_names[kMaxBodyValues] = {};
    RealColumn material[kMaxBodyValues];
    const char* material_end = "\n";

    // Elements of `corners` nodes.
    int corners = 0;
    int* connect = nullptr;
    int* el_matl = nullptr;

    // Nodes of `dims` coordinates.
    int dims = 3;
    double* coord = nullptr;

    // The prescribed lists, the k-th value of list d into U[dof_per_node * node + d].
    int lists = 0;
    PrescribedList fix[kMaxBodyLists];
    double* U = nullptr;
    int dof_per_node = 3;

    // The load list: dof_per_node values a loaded node.
    int* force_list = nullptr;
    int* num_force = nullptr;
    double* force = nullptr;

    // The node results, read only while stress_read_flag is set: their
    // header and list (for messages), the echo of an entry, the members
    // they go to.
    const char* result_header = "";
    const char* result_list = "";
    const char* result_label = "";
    int results = 0;
    RealColumn result[kMaxBodyValues];
};

// Reads and echoes the body. Reads numel, numnp, nmat, nmode, dof and
// stress_read_flag. 1, or 0 after a message on a bad file.
int read_body(TextFile& f, const Body& b);

// A further result section of a post file: its header (for messages), the
// echo of an entry, its list's name, and the members of the node records
// its values go to.
struct ResultSection {
    const char* header = "";
    const char* label = "";
    const char* list = "";
    int n = 0;
    RealColumn columns[kMaxBodyValues];
};

// Reads the sections in order, each a header and a result list. 1, or 0
// after a message on a bad file.
int read_result_sections(TextFile& f, const ResultSection* sections, int count);

}   // namespace viewer

#endif
