// The mesh window of the solid-element viewers: the display callback, and
// the element drawer, unlit or lit, written once for any element shape.
//
// A family supplies its shape (corners, triangles, outline loops), where
// the normals of an element's triangles are, and where a corner's strain
// or stress band is (per element corner for bricks and wedges, per node
// for tetrahedra).
#ifndef KORVAT_BRICK_SOLID_DRAW_H
#define KORVAT_BRICK_SOLID_DRAW_H

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/solid_shape.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"

namespace solid {

// How the current colour choice colours a corner.
struct ColourRule {
    enum Kind { Strain, Stress, Disp, Material, Node, Element, None } kind;
    int member;   // strain/stress member 0..8 (xx ... III), or displacement direction 0..2
};

inline ColourRule colour_rule(int code)
{
    if (code >= 1 && code <= 9) return {ColourRule::Strain, code - 1};
    if (code >= 10 && code <= 18) return {ColourRule::Stress, code - 10};
    if (code >= 19 && code <= 21) return {ColourRule::Disp, code - 19};
    if (code == 30) return {ColourRule::Material, 0};
    if (code == 31) return {ColourRule::Node, 0};
    if (code == 32) return {ColourRule::Element, 0};
    return {ColourRule::None, 0};
}

// The members of a band record, by the member number of a colour choice.
inline int band_member(const brick::ISDIM& b, int m)
{
    switch (m) {
    case 0: return b.xx;
    case 1: return b.yy;
    case 2: return b.zz;
    case 3: return b.xy;
    case 4: return b.zx;
    case 5: return b.yz;
    case 6: return b.I;
    case 7: return b.II;
    default: return b.III;
    }
}

// The display callback: view transform, axes, symbols, planes, the mesh
// (lit or unlit), axis numbers, swap.
void mesh_display(void (*disp_vectors)(brick::BOUND, double*), void (*force_vectors)(brick::BOUND, double*, brick::XYZF*),
                  void (*meshdraw)(), void (*render)());

// Vertex arrays of one frame's mesh, kept while nothing they depend on
// changes, so turning a large model redraws it from arrays. Each buffer
// holds, for its capacity of vertices, the positions (3 floats), then the
// normals (3), then the colours (4); it keeps its size between frames, so
// that filling it again need not clear it first.
struct MeshArrays {
    // Room for n vertices of triangles (or lines); the three pointers to
    // fill.
    void begin_triangles(std::size_t n, float** pos, float** nrm, float** col);
    void end_triangles(std::size_t vertices);
    void begin_lines(std::size_t n, float** pos, float** nrm, float** col);
    void end_lines(std::size_t vertices);
    void draw(bool lit) const;

    bool lines_lit = false;    // lines carry the normal and material they are lit with
    bool have_tri = false;     // the normal and material the last triangle corner left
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

// Everything the arrays depend on.
struct DrawKey {
    unsigned long long generation;
    const void* arrays[10];
    int values[16];
    double planes[3];
    GLfloat colours[11][4];
};

// Draws the elements one primitive at a time, in element order (needed when
// colours blend, as then the order shows).
extern bool exact_drawing;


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
    void add(int pass, int a, int b, int element);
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

// Whether each pass shows element e under the cross-section planes: only
// when none of its corners lies beyond a plane in that pass's coordinates.
inline void element_visible(int nc, const int* nodes, int& after_draw, int& before_draw)
{
    after_draw = before_draw = 1;
    if (CrossSection_flag) {
        for (int j = 0; j < nc; ++j) {
            const int n = nodes[j];
            if (post_flag) {
                const double* p = coord + 3 * n;
                if (p[0] > cross_sec_left_right || p[1] > cross_sec_up_down || p[2] > cross_sec_in_out)
                    after_draw = 0;
            }
            if (input_flag) {
                const double* p = coord0 + 3 * n;
                if (p[0] > cross_sec_left_right || p[1] > cross_sec_up_down || p[2] > cross_sec_in_out)
                    before_draw = 0;
            }
        }
    }
}

// The colour index of each corner of element e.
template <class F>
inline void element_colours(int nc, int e, const int* nodes, const ColourRule& rule, int* colour)
{
    for (int j = 0; j < nc; ++j) {
        const int n = nodes[j];
        switch (rule.kind) {
        case ColourRule::Strain: colour[j] = band_member(F::strain_band(e, j, n), rule.member); break;
        case ColourRule::Stress: colour[j] = band_member(F::stress_band(e, j, n), rule.member); break;
        case ColourRule::Disp: colour[j] = U_color[3 * n + rule.member]; break;
        case ColourRule::Material: colour[j] = (el_matl_color[e] == matl_choice) ? 7 : 0; break;
        case ColourRule::Element: colour[j] = (e == ele_choice) ? 7 : 0; break;
        default: colour[j] = 0; break;
        }
    }
}

// Calls each(e, undeformed, nodes, colour) for every element pass that is
// drawn, in drawing order: per element the deformed pass, then the
// undeformed one (all in colour 8 under the input colour rule).
template <class F, class Each>
void for_each_drawn(const ColourRule& rule, int after_gr, int before_gr, Each&& each)
{
    const Shape& s = F::shape();
    for (int e = 0; e < numel; ++e) {
        const int* nodes = connecter + static_cast<long long>(s.corners) * e;
        int after_draw, before_draw, colour[8];
        element_visible(s.corners, nodes, after_draw, before_draw);
        element_colours<F>(s.corners, e, nodes, rule, colour);
        for (int pass = 0; pass < 2; ++pass) {
            const bool undeformed = (pass == 1);
            if (undeformed && input_color_flag)
                for (int j = 0; j < s.corners; ++j) colour[j] = 8;
            if (undeformed ? !(before_gr && before_draw) : !(after_gr && after_draw)) continue;
            each(e, undeformed, nodes, colour);
        }
    }
}

// Immediate mode: per element the deformed pass (triangles, then outline
// loops), then the undeformed pass.
template <class F>
void draw_exact(bool lit, int after_gr, int before_gr, const ColourRule& rule)
{
    const Shape& s = F::shape();
    for_each_drawn<F>(rule, after_gr, before_gr, [&](int e, bool undeformed, const int* nodes, const int* colour) {
        const double* xyz = undeformed ? coord0 : coord;
        if (Solid_flag) {
            const brick::XYZF_GR* face = F::faces(undeformed, e);
            for (int k = 0; k < s.ntri; ++k) {
                glBegin(GL_TRIANGLES);
                glNormal3f(static_cast<GLfloat>(face[k].x), static_cast<GLfloat>(face[k].y),
                           static_cast<GLfloat>(face[k].z));
                for (int v = 0; v < 3; ++v) {
                    const int j = s.tri[k][v];
                    const GLfloat* c = MeshColor[colour[j]];
                    if (lit) {
                        glMaterialfv(GL_FRONT, GL_DIFFUSE, c);
                        glMaterialfv(GL_FRONT, GL_AMBIENT, c);
                    } else {
                        glColor4fv(c);
                    }
                    glVertex3dv(xyz + 3 * nodes[j]);
                }
                glEnd();
            }
        }
        if (Outline_flag) {
            glColor4fv(undeformed ? wire_color : black);
            for (int l = 0; l < s.nloop; ++l) {
                glBegin(GL_LINE_LOOP);
                for (int v = 0; v < s.loop_len[l]; ++v) glVertex3dv(xyz + 3 * nodes[s.loop[l][v]]);
                glEnd();
            }
        }
    });
}

// The outline segments of the frame (they depend only on the connectivity,
// which elements each pass shows, and the outline flag).
template <class F>
void collect_segments(Segments& out, SegmentCollector& collector, int after_gr, int before_gr)
{
    const Shape& s = F::shape();
    out.clear();
    if (!Outline_flag) return;
    collector.start(static_cast<std::size_t>(numel) * 2 * s.nloop * 4);
    for_each_drawn<F>(ColourRule{ColourRule::None, 0}, after_gr, before_gr,
                      [&](int e, bool undeformed, const int* nodes, const int*) {
                          for (int l = 0; l < s.nloop; ++l) {
                              const int len = s.loop_len[l];
                              for (int v = 0; v < len; ++v)
                                  collector.add(undeformed ? 1 : 0, nodes[s.loop[l][v]],
                                                nodes[s.loop[l][(v + 1) % len]], e);
                          }
                      });
    collector.finish(out);
}

// The triangles of the frame, in the order they are drawn one by one, and
// what the last of them leaves (normal, material).
template <class F>
void fill_triangles(MeshArrays& a, bool lit, int after_gr, int before_gr, const ColourRule& rule)
{
    const Shape& s = F::shape();
    a.have_tri = false;
    a.last_plain = nullptr;
    if (!Solid_flag) {
        a.end_triangles(0);
        return;
    }
    float *pos, *nrm, *col;
    a.begin_triangles(static_cast<std::size_t>(numel) * 2 * s.ntri * 3, &pos, &nrm, &col);
    float* const start = pos;
    for_each_drawn<F>(rule, after_gr, before_gr, [&](int e, bool undeformed, const int* nodes, const int* colour) {
        const double* xyz = undeformed ? coord0 : coord;
        const brick::XYZF_GR* face = F::faces(undeformed, e);
        for (int k = 0; k < s.ntri; ++k) {
            const float n[3] = {static_cast<float>(face[k].x), static_cast<float>(face[k].y),
                                static_cast<float>(face[k].z)};
            for (int v = 0; v < 3; ++v) {
                const int j = s.tri[k][v];
                const double* p = xyz + 3 * nodes[j];
                const GLfloat* c = MeshColor[colour[j]];
                *pos++ = static_cast<float>(p[0]);
                *pos++ = static_cast<float>(p[1]);
                *pos++ = static_cast<float>(p[2]);
                *nrm++ = n[0];
                *nrm++ = n[1];
                *nrm++ = n[2];
                std::copy(c, c + 4, col);
                col += 4;
            }
        }
        const int last = s.tri[s.ntri - 1][2];
        const brick::XYZF_GR& f = face[s.ntri - 1];
        a.have_tri = true;
        a.last_nrm[0] = static_cast<float>(f.x);
        a.last_nrm[1] = static_cast<float>(f.y);
        a.last_nrm[2] = static_cast<float>(f.z);
        std::copy(MeshColor[colour[last]], MeshColor[colour[last]] + 4, a.last_col);
        if (!lit) a.last_plain = MeshColor[colour[last]];
    });
    a.end_triangles(static_cast<std::size_t>(pos - start) / 3);
}

// The segments' vertices: their positions, and their colours as each is
// drawn last (lit, the normal and material of its element's last triangle).
template <class F>
void fill_segments(MeshArrays& a, const Segments& segs, bool lit, const ColourRule& rule)
{
    const Shape& s = F::shape();
    const std::size_t n = segs.a.size();
    a.lines_lit = lit && Solid_flag;
    float *pos, *nrm, *col;
    a.begin_lines(2 * n, &pos, &nrm, &col);
    const int last = s.tri[s.ntri - 1][2];
    for (std::size_t i = 0; i < n; ++i) {
        const bool undeformed = segs.pass[i] == 1;
        const double* xyz = undeformed ? coord0 : coord;
        const double* p = xyz + 3 * segs.a[i];
        const double* q = xyz + 3 * segs.b[i];
        for (int d = 0; d < 3; ++d) {
            pos[6 * i + d] = static_cast<float>(p[d]);
            pos[6 * i + 3 + d] = static_cast<float>(q[d]);
        }
        const GLfloat* c = undeformed ? wire_color : black;
        float nv[3] = {0, 0, 0};
        if (a.lines_lit) {
            const int e = segs.element[i];
            const int* nodes = connecter + static_cast<long long>(s.corners) * e;
            int colour[8];
            element_colours<F>(s.corners, e, nodes, rule, colour);
            c = MeshColor[(undeformed && input_color_flag) ? 8 : colour[last]];
            const brick::XYZF_GR& f = F::faces(undeformed, e)[s.ntri - 1];
            nv[0] = static_cast<float>(f.x);
            nv[1] = static_cast<float>(f.y);
            nv[2] = static_cast<float>(f.z);
        }
        std::copy(nv, nv + 3, nrm + 6 * i);
        std::copy(nv, nv + 3, nrm + 6 * i + 3);
        std::copy(c, c + 4, col + 8 * i);
        std::copy(c, c + 4, col + 8 * i + 4);
    }
    a.end_lines(2 * n);
    if (n > 0) a.last_plain = segs.pass[n - 1] ? wire_color : black;
}

// Draws every element for the deformed and the undeformed pass as the flags
// ask. F supplies:
//   static const Shape& shape();
//   static const brick::XYZF_GR* faces(bool undeformed, int e);
//   static const brick::ISDIM& strain_band(int e, int j, int node);
//   static const brick::ISDIM& stress_band(int e, int j, int node);
template <class F>
void mesh_draw(bool lit)
{
    // Passes: each needs its file and its flag; a pass without its file
    // clears its flag.
    const int after_gr = (post_flag + After_flag >= 2) ? 1 : 0;
    if (!after_gr) After_flag = 0;
    const int before_gr = (input_flag + Before_flag >= 2) ? 1 : 0;
    if (!before_gr) Before_flag = 0;

    // Undeformed outlines: black with faces, blue in wire-frame.
    wire_color[2] = 0.0f;
    if (Solid_flag == 0) wire_color[2] = 1.0f;

    for (int k = 0; k < 8; ++k) MeshColor[k][3] = 1.0f;
    if (Transparent_flag)
        for (int k = 0; k < 8; ++k) MeshColor[k][3] = lit ? 0.175f : 0.075f;
    if (color_choice == 30 || color_choice == 32) MeshColor[7][3] = 1.0f;

    const ColourRule rule = colour_rule(color_choice);

    if (Transparent_flag || exact_drawing) {
        draw_exact<F>(lit, after_gr, before_gr, rule);
    } else {
        // Arrays kept while what they are made of stays: the segments while
        // the connectivity and what is shown stay, the vertices while
        // nothing of the drawing changes.
        static MeshArrays arrays;
        static Segments segments;
        static SegmentCollector collector;
        static DrawKey last_shape, last_all;
        static bool built = false, collected = false;
        DrawKey shape_key;
        std::memset(&shape_key, 0, sizeof shape_key);
        // Under the cross-section planes what is shown depends on the coordinates.
        shape_key.generation = CrossSection_flag ? model_generation : 0;
        const void* ptrs[10] = {connecter, CrossSection_flag ? coord : nullptr, CrossSection_flag ? coord0 : nullptr};
        std::copy(ptrs, ptrs + 10, shape_key.arrays);
        const int vals[16] = {numel, numnp, Outline_flag, after_gr, before_gr, CrossSection_flag, post_flag,
                              input_flag, F::shape().corners};
        std::copy(vals, vals + 16, shape_key.values);
        if (CrossSection_flag) {
            shape_key.planes[0] = cross_sec_left_right;
            shape_key.planes[1] = cross_sec_up_down;
            shape_key.planes[2] = cross_sec_in_out;
        }
        DrawKey key = shape_key;
        key.generation = model_generation;
        const void* all[10] = {coord, coord0, connecter, U_color, el_matl_color, F::faces(false, 0), F::faces(true, 0)};
        std::copy(all, all + 10, key.arrays);
        key.values[9] = color_choice;
        key.values[10] = matl_choice;
        key.values[11] = ele_choice;
        key.values[12] = Solid_flag;
        key.values[13] = input_color_flag;
        key.values[14] = lit;
        std::memcpy(key.colours, MeshColor, sizeof(GLfloat) * 9 * 4);
        std::memcpy(key.colours[9], black, sizeof black);
        std::memcpy(key.colours[10], wire_color, sizeof wire_color);
        const bool new_shape = !collected || std::memcmp(&shape_key, &last_shape, sizeof shape_key) != 0;
        if (new_shape) {
            collect_segments<F>(segments, collector, after_gr, before_gr);
            last_shape = shape_key;
            collected = true;
        }
        if (new_shape || !built || std::memcmp(&key, &last_all, sizeof key) != 0) {
            fill_triangles<F>(arrays, lit, after_gr, before_gr, rule);
            const GLfloat* tri_plain = arrays.last_plain;
            fill_segments<F>(arrays, segments, lit, rule);
            built = true;
            if (segments.a.empty()) arrays.last_plain = tri_plain;
            last_all = key;
        }
        arrays.draw(lit);
    }

    // The chosen node, whether or not its elements are cut away.
    if (color_choice == 31) {
        glPointSize(8);
        const int node_number = node_choice;
        if (node_number >= 0 && node_number < numnp) {
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 0 ? !after_gr : !before_gr) continue;
                const double* p = (pass == 0 ? coord : coord0) + 3 * node_number;
                glBegin(GL_POINTS);
                glColor4fv(yellow);
                glVertex3f(static_cast<GLfloat>(p[0]), static_cast<GLfloat>(p[1]), static_cast<GLfloat>(p[2]));
                glEnd();
            }
        }
    }
}

}  // namespace solid

#endif
