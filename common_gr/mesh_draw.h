// The mesh window of every viewer: the display callback, and the element
// drawer, unlit or lit, written once for any element shape. The family's
// description says what an element is (its shape, its corners and their
// points, its face normals) and its quantity table where a corner's colour
// band is under each colour choice.
#ifndef KORVAT_COMMON_GR_MESH_DRAW_H
#define KORVAT_COMMON_GR_MESH_DRAW_H

#include <GL/gl.h>

#include <cstddef>
#include <vector>

#include "common/family.h"

namespace viewer {

// The display callback: view transform, axes, the symbols (the lists on the
// undeformed mesh, disp_vectors and force_vectors on the deformed one), the
// cross-section planes, the mesh (lit or unlit), axis numbers, swap. With
// plane_between_symbols the planes come after the prescribed displacements
// and before the loads.
void mesh_display(void (*disp_vectors)(), void (*force_vectors)(), void (*meshdraw)(), void (*render)(),
                  bool plane_between_symbols = false);
// The same with a third kind of symbol after the loads (the beam's
// distributed loads): more_symbols calls its list and draws its symbols
// under the family's own flag.
void mesh_display(void (*disp_vectors)(), void (*force_vectors)(), void (*more_symbols)(), void (*meshdraw)(),
                  void (*render)());

// Draws every element for the deformed and the undeformed pass as the flags
// ask, and the chosen node. Opaque faces drawn from the arrays leave out
// each face two drawn elements of one pass share, with its outline. A line element (Shape::segment) is one segment
// per pass, coloured at each end, always unlit.
void mesh_draw(const Model& m, bool lit);

// Draws the elements one primitive at a time, in element order (needed when
// colours blend, as then the order shows).
extern bool exact_drawing;

// Vertex arrays of one frame's mesh, kept while nothing they depend on
// changes, so turning a large model redraws it from arrays. Each buffer
// holds, for its capacity of vertices, the positions (3 floats), then the
// normals (3), then the colours (4); it is sized by what a frame draws,
// and keeps its size while that stays about the same. The pointers may be
// null to size a buffer without filling it.
struct MeshArrays {
    // Room for n vertices of triangles (or lines); the three pointers to
    // fill.
    void begin_triangles(std::size_t n, float** pos, float** nrm, float** col);
    void end_triangles(std::size_t vertices);
    void begin_lines(std::size_t n, float** pos, float** nrm, float** col);
    void end_lines(std::size_t vertices);
    void draw(bool lit) const;

    bool lines_lit = false;   // lines carry the normal and material they are lit with
    bool have_tri = false;   // the normal and material the last triangle corner left
    float last_nrm[3] = {0, 0, 0};
    float last_col[4] = {0, 0, 0, 0};
    const GLfloat* last_plain = nullptr;   // the last plain colour the drawing gives

private:
    struct Buffer {
        std::vector<float> data;
        std::size_t capacity = 0, vertices = 0;
    };
    static void begin(Buffer& b, std::size_t n, float** pos, float** nrm, float** col);
    static void end(Buffer& b, std::size_t vertices);
    Buffer tri_, line_;
};

// Every outline segment of a frame once, in the order of its last drawing,
// with the element and pass of that drawing. A wide segment and its reverse
// cover slightly different pixels, so each direction is a segment of its own.
struct Segments {
    std::vector<int> a, b, element;
    std::vector<unsigned char> pass;
    void clear();
};

// Gathers the segments from the loops' drawings, in drawing order.
class SegmentCollector {
public:
    void start(std::size_t drawings);
    // A drawing of segment a-b; insert false: only a segment already met
    // takes it as its last drawing.
    void add(int pass, int a, int b, int element, bool insert = true);
    void finish(Segments& out);

private:
    struct Entry {
        int a, b, element;
        int pass;
        long long last;
    };
    std::vector<unsigned long long> keys_;
    std::vector<int> slot_;
    std::vector<Entry> entries_;
    long long count_ = 0;
};

}   // namespace viewer

#endif
