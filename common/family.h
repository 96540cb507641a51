// What a viewer's engines need to know of its element family, apart from
// drawing: its texts and files, its count line, the shape and points of its
// elements, the arrays its tables read, its quantity table (one row per
// colour choice) and the steps of its read sequence. Each family fills one
// Model; the engines of the read sequence, the parameter step and view file,
// the colour set step and the face normals take it.
#ifndef KORVAT_COMMON_FAMILY_H
#define KORVAT_COMMON_FAMILY_H

#include <initializer_list>
#include <string>
#include <vector>

#include "common/field.h"
#include "common/points.h"
#include "common/shape.h"
#include "common/textfile.h"
#include "common/viewer_state.h"

namespace viewer {

// ---- Elements and points ----

// Where the points of an element lie. Point p of a coordinate array has
// `dims` coordinates; a node has `points_per_node` points (the shell's top
// point of node n is point n + numnp); corner k of element e is the node in
// slot k of its connectivity record, or, from corner `top_from` on, the top
// point of the node in slot k - top_from.
struct Geometry {
    int nodes_per_element = 0;   // connectivity stride
    int corners = 0;   // corners of a drawn element
    int top_from = -1;   // first corner that is a top point; -1: none
    int dims = 3;   // coordinates per point
    int points_per_node = 1;
    int dof_per_node = 3;   // the stride of U, force and U_color
    int displacements = 3;   // the first degrees of freedom of a node that are displacements along x, y, z
};

// ---- Quantities ----

// How a drawn corner takes its colour band under a colour choice.
enum class BandKind {
    None,   // band 0 everywhere (the node pick: the node is drawn as a point)
    Dof,   // the band of one degree of freedom of the corner's node (U_color)
    Node,   // one band record per point
    Corner,   // one band record per element corner
    Element,   // one band record per element
    Material,   // band 7 on the elements of the chosen material, 0 elsewhere
    Chosen,   // band 7 on the chosen element, 0 elsewhere
};

struct Bands {
    BandKind kind = BandKind::None;
    // The band of record i (point, element; for Corner the element record,
    // whose corners lie corner_stride bytes apart). Dof: the band of the
    // degree of freedom in U_color.
    Field field;
    std::size_t corner_stride = 0;
};

// What a quantity's values are indexed by. Corner: one value per element
// corner, corner c of element e at record corners * e + c (the beam's
// results at its two ends).
enum class ValueKind { None, Dof, Node, Element, Corner };

// What the control panel shows under the caption for a code.
enum class Box { Legend, Material, Node, Element };

struct FlagValue {
    int* flag = nullptr;
    int value = 0;
};

// One colour choice of the viewer: its code, its key, its caption, where
// its bands are, its values with their scale, its view-file row and its
// place in the control panel.
struct Quantity {
    int code = 0;
    unsigned char key = 0;   // its colour key in the mesh window, 0: none
    const char* shows = "";   // what that key shows, for the key list
    const char* caption = "";   // the panel's caption (BoxText)
    Bands bands;

    ValueKind values_kind = ValueKind::None;
    Field values;   // the value of point, degree of freedom (of node i) or element i
    double* min = nullptr;   // the extremes (the parameter step, the view file)
    double* max = nullptr;
    double* del = nullptr;   // the band width (the set step)
    Field div;   // bound k of the nine is record k
    int* node_min = nullptr;   // where the extremes lie; nullptr: not kept
    int* node_max = nullptr;
    bool rescaled = false;   // held divided by coord_rescale, shown times it

    // Its view-file table: 0 none, 1 the node table, 2 and 3 the result
    // tables, 4 the node table's second part (rows of the node table's
    // layout after a blank line, before the result tables).
    int block = 0;
    const char* label = "";   // its view-file label
    int words = 2;   // label words before the node numbers when the row is read back

    Box box = Box::Legend;
    int line = -1;   // the panel line it highlights (Color_flag), -1: none
    FlagValue flags[8];   // highlight and pick flags set with it
    int select[2] = {0, 0};   // per click column, the row bound from which a click chooses it; 0: never
};

// ---- The view file ----
struct ViewFileText {
    const char* result_title;   // the title of the result tables in the file
    const char* echo_title;   // ... and in the re-read's echo
    const char* echo_gap;   // the text before a result row's bounds in the echo
    // Result rows name the element and the result point of each extreme
    // (vf_element_row; the point of a value per element is 0), in the file
    // and in the echo alike.
    bool element_points = false;
};

// ---- The read sequence ----

// A step's message when it returns 0: at start-up and at a reload.
struct StepMessage {
    std::string start;
    std::string reload;
};

// The count line: `n` numbers, their names for messages, and what they set.
struct CountLine {
    int n = 4;
    const char* const* names = nullptr;
    int mode = 3;   // the index of the mode count (taken as its magnitude), -1: none
    // The numbers from this index on are flags, not counts: no sign is
    // refused. -1: every number is a count.
    int flags_from = -1;
    // A line that ends before its n numbers is named so (otherwise the
    // message names what stands where the next number belongs).
    bool short_line_named = false;
    // Sets numel, numnp, nmat, nmode, dof, sdof and the family's own counts.
    void (*take)(const int* counts) = nullptr;
    // Numbers in one element, node and material record at the least, to
    // see whether a file can hold its counts.
    int element_numbers = 0, node_numbers = 0, material_numbers = 0;
    // The numbers a file of these counts holds at the least, when records
    // other than elements, nodes and materials count; nullptr: those three.
    long long (*least_numbers)(const int* counts) = nullptr;
    // Values sized by the counts, in units of a count: checked against the
    // range of int before anything is taken.
    long long (*largest_block)(const int* counts) = nullptr;
};

// An array a step is handed, for the slot the tables read it through.
struct Handed {
    int slot;
    void* array;
};

struct Model {
    const char* prompt2 = "";   // second line of the prompt
    const char* suffix = "";   // post-file suffix, four characters
    const char* view_file = "";
    CountLine counts;
    Geometry geometry;
    Shape shape;   // triangles and outline loops of a drawn element

    // The arrays the tables read, by slot, as they stand now.
    std::vector<ArrayStart> slots;
    std::vector<Quantity> quantities;
    ViewFileText view_text{};

    // Every step size of the view (pan and zoom in x, y and z) is the
    // parameter step's plus AxisLength_max, so that a model flat in one
    // direction still gets a step in it.
    bool steps_add_axis_length = false;

    // Points of two coordinates (geometry.dims 2) lie in the x-y plane: the
    // deformed ones at the z of this array (one per point), nullptr: at 0;
    // the undeformed ones at 0.
    ArrayStart deformed_z = nullptr;

    // Face normals: element e's record of slot `normal_slot` (undeformed:
    // normal_slot0), face k at k * 3 doubles; -1: every face is drawn with
    // the normal +z. Triangle (a, b, c) has the normal (b - a) x (c - a), or
    // with `normals_reversed` (c - a) x (b - a).
    int normal_slot = -1, normal_slot0 = -1;
    std::size_t normal_stride = 0;
    bool normals_reversed = false;

    // The steps, in the order the sequence runs them, with their messages.
    int (*memory)(bool reload) = nullptr;
    StepMessage msg_memory;
    int (*memory_gr)(bool reload, bool both) = nullptr;
    StepMessage msg_memory_gr;
    void (*carve)(bool both) = nullptr;
    int (*read_post)(TextFile& f) = nullptr;   // the body of the post file
    StepMessage msg_reader;
    int (*read_post_tail)(TextFile& f) = nullptr;   // its further result sections
    StepMessage msg_reader_gr;
    int (*read_data)(TextFile& f) = nullptr;   // the body of the data file
    StepMessage msg_data_reader;
    // What the family derives from a file's coordinates right after the file
    // is read (the post file's after its further sections): from coord, or
    // from coord0 after the data file. nullptr: nothing.
    void (*after_read)(bool undeformed) = nullptr;
    int (*read_surface)(const std::string& name) = nullptr;   // nullptr: no surface file
    StepMessage msg_surface;
    int (*normals)(bool undeformed) = nullptr;   // face normals of coord, or of coord0; nullptr: none
    int (*memory2)(bool reload) = nullptr;   // the symbol block, taken and carved
    StepMessage msg_memory2;
    int (*parameter)() = nullptr;
    StepMessage msg_parameter;
    // coord0 from coord and U when there is no data file, after the
    // parameter step; nullptr: each displacement taken off its coordinate.
    void (*undeformed)() = nullptr;
    int (*set)() = nullptr;
    StepMessage msg_set;
    // What the family derives from the points once they are final (after
    // the parameter step and coord0's rebuild), such as the plate's z of
    // the deflected surface; when it is set, the face normals are computed
    // after it rather than after the readers, so that they are those of the
    // points as drawn.
    void (*finish_points)() = nullptr;

    // Arrow and symbol end points: from coord, or from coord0.
    void (*arrow_tails)(bool undeformed) = nullptr;

    // The quantity of a code; nullptr when the family has none.
    const Quantity* quantity(int code) const;
    // The slots resolved to the arrays as they stand now.
    Arrays arrays() const;
    // The same, with the slots of `handed` at the arrays a step is handed.
    Arrays arrays(std::initializer_list<Handed> handed) const;
    // The points of the deformed (coord) or the undeformed (coord0) pass.
    Points points(bool undeformed) const;
    // Point index of corner k of element e.
    int point(const int* nodes, int k) const
    {
        return geometry.top_from >= 0 && k >= geometry.top_from ? nodes[k - geometry.top_from] + numnp : nodes[k];
    }
};

// How many records of values a quantity of kind k has in the model now.
long long value_records(ValueKind k, const Geometry& g);

// ---- Pieces every family's description is made of ----

// " Problems with START \n" at start-up, " Problems with RELOAD \n" at a reload.
StepMessage problem(const std::string& start, const std::string& reload);

}   // namespace viewer

#endif
