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
// changes, so turning a large model redraws it from arrays.
struct MeshArrays {
    std::vector<float> tri_pos, tri_nrm, tri_col;
    std::vector<float> line_pos, line_nrm, line_col;
    bool lines_lit = false;    // lines carry the normal and material they are lit with
    bool have_tri = false;     // the normal and material the last triangle corner left
    float last_nrm[3] = {0, 0, 0};
    float last_col[4] = {0, 0, 0, 0};
    const GLfloat* last_plain = nullptr;   // the last plain colour the drawing gives
    void clear();
    void draw(bool lit) const;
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

// Segment table for the outline loops: every segment once, in the order of
// its last drawing, with what it is drawn with then.
class SegmentTable {
public:
    struct Segment {
        int a, b;
        long long last;
        float nrm[3];
        const float* colour;   // the outline colour, unlit
        float col[4];          // the material, lit
    };
    void clear(std::size_t expected);
    Segment& take(int pass, int a, int b, long long occurrence);
    void emit(MeshArrays& out, const double* coord, const double* coord0) const;

private:
    std::vector<unsigned long long> keys_;
    std::vector<int> slot_;
    std::vector<Segment> segs_;
    std::vector<int> pass_;
};

// The corners of element e: whether each pass shows it under the
// cross-section planes, and each corner's colour index.
template <class F>
inline void element_colours(const Shape& s, int e, const int* nodes, const ColourRule& rule, int& after_draw,
                            int& before_draw, int* colour)
{
    const int nc = s.corners;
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

// Immediate mode: per element the deformed pass (triangles, then outline
// loops), then the undeformed pass.
template <class F>
void draw_exact(bool lit, int after_gr, int before_gr, const ColourRule& rule)
{
    const Shape& s = F::shape();
    for (int e = 0; e < numel; ++e) {
        const int* nodes = connecter + static_cast<long long>(s.corners) * e;
        int after_draw, before_draw, colour[8];
        element_colours<F>(s, e, nodes, rule, after_draw, before_draw, colour);
        for (int pass = 0; pass < 2; ++pass) {
            const bool undeformed = (pass == 1);
            if (undeformed && input_color_flag)
                for (int j = 0; j < s.corners; ++j) colour[j] = 8;
            if (undeformed ? !(before_gr && before_draw) : !(after_gr && after_draw)) continue;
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
        }
    }
}

// The arrays of the same drawing: the triangles in the same order, then
// each outline segment once, as it is drawn last.
template <class F>
void build_arrays(MeshArrays& a, SegmentTable& segs, bool lit, int after_gr, int before_gr, const ColourRule& rule)
{
    const Shape& s = F::shape();
    a.clear();
    a.lines_lit = lit && Solid_flag;
    segs.clear(Outline_flag ? static_cast<std::size_t>(numel) * 2 * s.nloop * 4 : 0);
    long long occurrence = 0;
    float pass_nrm[3] = {0, 0, 0};
    const float* pass_col = nullptr;
    for (int e = 0; e < numel; ++e) {
        const int* nodes = connecter + static_cast<long long>(s.corners) * e;
        int after_draw, before_draw, colour[8];
        element_colours<F>(s, e, nodes, rule, after_draw, before_draw, colour);
        for (int pass = 0; pass < 2; ++pass) {
            const bool undeformed = (pass == 1);
            if (undeformed && input_color_flag)
                for (int j = 0; j < s.corners; ++j) colour[j] = 8;
            if (undeformed ? !(before_gr && before_draw) : !(after_gr && after_draw)) continue;
            const double* xyz = undeformed ? coord0 : coord;
            if (Solid_flag) {
                const brick::XYZF_GR* face = F::faces(undeformed, e);
                for (int k = 0; k < s.ntri; ++k) {
                    const float n[3] = {static_cast<float>(face[k].x), static_cast<float>(face[k].y),
                                        static_cast<float>(face[k].z)};
                    for (int v = 0; v < 3; ++v) {
                        const int j = s.tri[k][v];
                        const double* p = xyz + 3 * nodes[j];
                        const GLfloat* c = MeshColor[colour[j]];
                        a.tri_pos.insert(a.tri_pos.end(),
                                         {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
                        a.tri_nrm.insert(a.tri_nrm.end(), n, n + 3);
                        a.tri_col.insert(a.tri_col.end(), c, c + 4);
                        pass_col = c;
                        if (!lit) a.last_plain = c;
                    }
                    pass_nrm[0] = n[0];
                    pass_nrm[1] = n[1];
                    pass_nrm[2] = n[2];
                }
                a.have_tri = true;
                std::copy(pass_nrm, pass_nrm + 3, a.last_nrm);
                std::copy(pass_col, pass_col + 4, a.last_col);
            }
            if (Outline_flag) {
                const GLfloat* plain = undeformed ? wire_color : black;
                a.last_plain = plain;
                for (int l = 0; l < s.nloop; ++l) {
                    const int len = s.loop_len[l];
                    for (int v = 0; v < len; ++v) {
                        SegmentTable::Segment& g =
                            segs.take(pass, nodes[s.loop[l][v]], nodes[s.loop[l][(v + 1) % len]], occurrence++);
                        if (a.lines_lit) {
                            std::copy(pass_nrm, pass_nrm + 3, g.nrm);
                            std::copy(pass_col, pass_col + 4, g.col);
                        } else {
                            g.colour = plain;
                        }
                    }
                }
            }
        }
    }
    segs.emit(a, coord, coord0);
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
        static MeshArrays arrays;
        static SegmentTable segments;
        static DrawKey last;
        static bool built = false;
        DrawKey key;
        std::memset(&key, 0, sizeof key);
        key.generation = model_generation;
        const void* ptrs[10] = {coord, coord0, connecter, U_color, el_matl_color, F::faces(false, 0), F::faces(true, 0)};
        std::copy(ptrs, ptrs + 10, key.arrays);
        const int vals[16] = {numel, numnp, color_choice, matl_choice, ele_choice, Solid_flag, Outline_flag,
                              after_gr, before_gr, input_color_flag, CrossSection_flag, lit, post_flag, input_flag};
        std::copy(vals, vals + 16, key.values);
        key.planes[0] = cross_sec_left_right;
        key.planes[1] = cross_sec_up_down;
        key.planes[2] = cross_sec_in_out;
        std::memcpy(key.colours, MeshColor, sizeof(GLfloat) * 9 * 4);
        std::memcpy(key.colours[9], black, sizeof black);
        std::memcpy(key.colours[10], wire_color, sizeof wire_color);
        if (!built || std::memcmp(&key, &last, sizeof key) != 0) {
            build_arrays<F>(arrays, segments, lit, after_gr, before_gr, rule);
            last = key;
            built = true;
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
