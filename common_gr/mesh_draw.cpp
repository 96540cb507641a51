// The buffer-object calls (GL 1.5) are declared by glext.h with this.
#define GL_GLEXT_PROTOTYPES
#include "common_gr/mesh_draw.h"

#include <GL/freeglut.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "common/blocks.h"
#include "common/model_arrays.h"
#include "common/shared_faces.h"
#include "common/sight.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/view_window.h"

namespace viewer {

bool exact_drawing = false;
bool leave_out_unseen = true;

namespace {

FrameCounts counts;   // of the last frame drawn from the arrays

void display(void (*disp_vectors)(), void (*force_vectors)(), void (*more_symbols)(), void (*meshdraw)(),
             void (*render)(), bool plane_between_symbols)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(static_cast<GLfloat>(left_right), static_cast<GLfloat>(up_down), static_cast<GLfloat>(in_out));
    glRotatef(static_cast<GLfloat>(xAngle), 1, 0, 0);
    glRotatef(static_cast<GLfloat>(yAngle), 0, 1, 0);
    glRotatef(static_cast<GLfloat>(zAngle), 0, 0, 1);
    glPointSize(8);
    if (Axes_flag) glCallList(AxesList);
    // The symbols read the flags as they stand before the mesh drawing,
    // which may clear them.
    if (AppliedDisp_flag) {
        if (Before_flag) glCallList(DispList);
        if (After_flag) disp_vectors();
    }
    if (plane_between_symbols && CrossSection_flag) CrossSetionPlaneDraw();
    if (AppliedForce_flag) {
        if (Before_flag) glCallList(ForceList);
        if (After_flag) force_vectors();
    }
    if (more_symbols) more_symbols();
    if (!plane_between_symbols && CrossSection_flag) CrossSetionPlaneDraw();
    glLineWidth(2);
    if (Render_flag)
        render();
    else
        meshdraw();
    if (Axes_flag) AxesNumbers();
    glutSwapBuffers();
}

}   // namespace

void mesh_display(void (*disp_vectors)(), void (*force_vectors)(), void (*meshdraw)(), void (*render)(),
                  bool plane_between_symbols)
{
    display(disp_vectors, force_vectors, nullptr, meshdraw, render, plane_between_symbols);
}

void mesh_display(void (*disp_vectors)(), void (*force_vectors)(), void (*more_symbols)(), void (*meshdraw)(),
                  void (*render)())
{
    display(disp_vectors, force_vectors, more_symbols, meshdraw, render, false);
}

namespace {

// The vertices and indices of one frame's mesh. The vertices are built on
// the CPU and handed to a GL buffer object, where they stay while nothing
// they are made of changes: a turning frame sends the driver no vertex. A
// corner shared by several triangles (or segment ends by several segments)
// with the same colour and normal is one vertex, shaded once. Each vertex
// is its position (3 floats), its normal (3), its colour (4). Every frame
// hands GL only the primitives that can draw a pixel in its view (see
// common/sight.h).
struct MeshArrays {
    // Starts a build for `points` points a pass.
    void begin(std::size_t points);
    // The index of the vertex of point p of pass `pass` with this normal
    // and colour; `by_normal` false: any normal will do (the vertex is
    // drawn unlit).
    unsigned triangle_vertex(int pass, long long p, const Point3& at, const float* nrm, const GLfloat* col,
                             bool by_normal);
    unsigned line_vertex(int pass, long long p, const Point3& at, const float* nrm, const GLfloat* col);
    std::vector<unsigned> tri, line;   // three indices a triangle, two a segment
    // Hands the vertices to GL (or keeps them, where GL has no room).
    void finish();
    void draw(bool lit);
    // The memory it holds, here and in GL.
    std::size_t bytes() const;
    // Gives the memory back (the GL buffer when its window is current).
    // Not done at the end of the program: GL may be gone by then.
    void release();

    bool lines_lit = false;   // lines carry the normal and material they are lit with
    bool have_tri = false;   // the normal and material the last triangle corner left
    float last_nrm[3] = {0, 0, 0};
    float last_col[4] = {0, 0, 0, 0};
    const GLfloat* last_plain = nullptr;   // the last plain colour the drawing gives

private:
    static constexpr unsigned kNone = ~0u;
    unsigned vertex(std::vector<unsigned>* slots, int pass, long long p, const Point3& at, const float* nrm,
                    const GLfloat* col, bool by_normal);
    void draw_list(GLenum mode, const unsigned* idx, std::size_t count, unsigned lo, unsigned hi) const;

    std::vector<float> verts_;   // 10 floats a vertex, until GL has them
    // The points the vertices stand at (3 floats each; a point of each pass
    // once) and the point of each vertex: a frame finds where they land.
    std::vector<float> point_pos_;
    std::vector<unsigned> point_of_;
    // The last vertex made for each point of each pass, for triangles and
    // for lines: neighbouring elements and faces meet at it; and the number
    // each point got among those the vertices stand at.
    std::vector<unsigned> tri_slot_[2], line_slot_[2], point_number_[2];
    std::size_t points_ = 0;   // points a pass
    unsigned tri_lo_ = 0, tri_hi_ = 0, line_lo_ = 0, line_hi_ = 0;   // vertex ranges
    GLuint buffer_ = 0;   // the vertices in GL; 0: drawn from verts_
    int window_ = 0;   // the window whose GL holds the buffer
    // What a frame draws of them.
    std::vector<float> window_xyz_;
    std::vector<unsigned> shown_;
    DepthMap depth_;
};

// Every outline segment of a frame once, in the order of its last drawing,
// with the element and pass of that drawing. A wide segment and its reverse
// cover slightly different pixels, so each direction is a segment of its own.
struct Segments {
    std::vector<int> a, b, element;
    std::vector<unsigned char> pass;
    void clear();
    std::size_t bytes() const { return 13 * a.capacity(); }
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

// What one frame draws from: the family, the points of both passes, the
// face normals, and where the current colour choice finds a corner's band.
struct Frame {
    const Model& m;
    const Geometry& g;
    const Shape& s;
    Points pts[2];   // points of the deformed and the undeformed pass
    const char* faces[2];   // their normal records; nullptr: every face's normal is +z
    BandKind kind;
    Field::At bands;
    std::size_t corner_stride;

    Frame(const Model& model, const Arrays& a)
        : m(model),
          g(model.geometry),
          s(model.shape),
          pts{model.points(false), model.points(true)},
          // A family without face normals (line elements) has no normal slots.
          faces{model.normal_slot >= 0 ? a.at[model.normal_slot] : nullptr,
                model.normal_slot0 >= 0 ? a.at[model.normal_slot0] : nullptr},
          kind(BandKind::None),
          bands{nullptr, 0},
          corner_stride(0)
    {
        const Quantity* q = model.quantity(color_choice);
        // A colour code the family does not know draws in band 0.
        if (q) {
            kind = q->bands.kind;
            corner_stride = q->bands.corner_stride;
            if (q->bands.field.valid()) bands = q->bands.field.in(a);
        }
        if (!bands.p &&
            (kind == BandKind::Dof || kind == BandKind::Node || kind == BandKind::Corner || kind == BandKind::Element))
            kind = BandKind::None;
    }

    const int* nodes(int e) const { return connecter + static_cast<long long>(g.nodes_per_element) * e; }
    int node_of(const int* nodes, int k) const
    {
        return g.top_from >= 0 && k >= g.top_from ? nodes[k - g.top_from] : nodes[k];
    }
    Point3 point(int pass, int p) const { return pts[pass][p]; }
    const double* face(int pass, int e, int k) const
    {
        static const double up[3] = {0.0, 0.0, 1.0};
        if (!faces[pass]) return up;
        return reinterpret_cast<const double*>(faces[pass] + static_cast<long long>(e) * m.normal_stride) + 3 * k;
    }
    // The last face's normal of element e (what its last triangle corner leaves).
    const double* last_face(int pass, int e) const { return face(pass, e, s.ntri - 1); }

    // The colour index of each corner of element e.
    void colours(int e, const int* nodes, int* colour) const
    {
        const int nc = g.corners;
        switch (kind) {
        case BandKind::Dof:
            for (int j = 0; j < nc; ++j) colour[j] = bands.integer(node_of(nodes, j));
            break;
        case BandKind::Node:
            for (int j = 0; j < nc; ++j) colour[j] = bands.integer(m.point(nodes, j));
            break;
        case BandKind::Corner: {
            const char* record = reinterpret_cast<const char*>(&bands.integer(e));
            for (int j = 0; j < nc; ++j)
                colour[j] = *reinterpret_cast<const int*>(record + static_cast<std::size_t>(j) * corner_stride);
            break;
        }
        case BandKind::Element:
            for (int j = 0; j < nc; ++j) colour[j] = bands.integer(e);
            break;
        case BandKind::Material:
            for (int j = 0; j < nc; ++j) colour[j] = (el_matl_color[e] == matl_choice) ? 7 : 0;
            break;
        case BandKind::Chosen:
            for (int j = 0; j < nc; ++j) colour[j] = (e == ele_choice) ? 7 : 0;
            break;
        default:
            for (int j = 0; j < nc; ++j) colour[j] = 0;
            break;
        }
        // A band outside the scale would index past the colour table.
        for (int j = 0; j < nc; ++j)
            if (colour[j] < 0 || colour[j] > 12) colour[j] = 0;
    }

    // Whether each pass shows element e under the cross-section planes: only
    // when none of its corners lies beyond a plane in that pass's points.
    void visible(const int* nodes, int& after_draw, int& before_draw) const
    {
        after_draw = before_draw = 1;
        if (!CrossSection_flag) return;
        for (int j = 0; j < g.corners; ++j) {
            const int p = m.point(nodes, j);
            for (int pass = 0; pass < 2; ++pass) {
                if (!(pass == 0 ? post_flag : input_flag)) continue;
                const Point3 q = point(pass, p);
                if (q.v[0] > cross_sec_left_right || q.v[1] > cross_sec_up_down || q.v[2] > cross_sec_in_out)
                    (pass == 0 ? after_draw : before_draw) = 0;
            }
        }
    }

    // Calls each(e, pass, nodes, colour) for every element pass that is
    // drawn, in drawing order: per element the deformed pass (0), then the
    // undeformed one (1, all in colour 8 under the input colour rule).
    template <class Each>
    void each_drawn(bool with_colours, int after_gr, int before_gr, Each&& each) const
    {
        int colour[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        for (int e = 0; e < numel; ++e) {
            const int* n = nodes(e);
            int after_draw, before_draw;
            visible(n, after_draw, before_draw);
            if (with_colours) colours(e, n, colour);
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 1 && input_color_flag && with_colours)
                    for (int j = 0; j < g.corners; ++j) colour[j] = 8;
                if (pass == 1 ? !(before_gr && before_draw) : !(after_gr && after_draw)) continue;
                each(e, pass, n, colour);
            }
        }
    }
};

// The faces each pass leaves out: those it shares with another element it
// draws. Opaque faces hide what lies between two drawn elements, so the
// picture is the same without them; without faces (wire-frame) every
// outline shows, and nothing is left out.
struct HiddenFaces {
    std::vector<unsigned char> shared[2];
    int face_of_tri[12] = {};

    void find(const Frame& f, int after_gr, int before_gr, bool keep_all)
    {
        for (auto& v : shared) std::vector<unsigned char>().swap(v);
        if (keep_all || !Solid_flag || f.s.ntri == 0 || f.s.segment) return;
        triangle_faces(f.s, face_of_tri);
        std::vector<unsigned char> drawn[2];
        for (auto& d : drawn) d.assign(static_cast<std::size_t>(numel), 0);
        f.each_drawn(false, after_gr, before_gr,
                     [&](int e, int pass, const int*, const int*) { drawn[pass][static_cast<std::size_t>(e)] = 1; });
        // A pass that draws nothing needs no faces; both passes often draw
        // the same elements.
        const bool any[2] = {after_gr != 0, before_gr != 0};
        if (any[0]) shared_faces(f.m, connecter, drawn[0], shared[0]);
        if (any[1] && any[0] && drawn[1] == drawn[0])
            shared[1] = shared[0];
        else if (any[1])
            shared_faces(f.m, connecter, drawn[1], shared[1]);
    }
    // Whether pass `pass` leaves any face out.
    bool leaves_out(int pass) const { return !shared[pass].empty(); }
    bool loop_hidden(int pass, int e, int loop) const
    {
        const std::vector<unsigned char>& v = shared[pass];
        return !v.empty() && (v[static_cast<std::size_t>(e)] >> loop & 1u);
    }
    bool triangle_hidden(int pass, int e, int k) const
    {
        return face_of_tri[k] >= 0 && loop_hidden(pass, e, face_of_tri[k]);
    }
};

// Immediate mode: per element the deformed pass (triangles, then outline
// loops), then the undeformed pass.
void draw_exact(const Frame& f, bool lit, int after_gr, int before_gr)
{
    const Shape& s = f.s;
    f.each_drawn(true, after_gr, before_gr, [&](int e, int pass, const int* nodes, const int* colour) {
        if (Solid_flag) {
            for (int k = 0; k < s.ntri; ++k) {
                const double* n = f.face(pass, e, k);
                glBegin(GL_TRIANGLES);
                glNormal3f(static_cast<GLfloat>(n[0]), static_cast<GLfloat>(n[1]), static_cast<GLfloat>(n[2]));
                for (int v = 0; v < 3; ++v) {
                    const int j = s.tri[k][v];
                    const GLfloat* c = MeshColor[colour[j]];
                    if (lit) {
                        glMaterialfv(GL_FRONT, GL_DIFFUSE, c);
                        glMaterialfv(GL_FRONT, GL_AMBIENT, c);
                    } else {
                        glColor4fv(c);
                    }
                    glVertex3dv(f.point(pass, f.m.point(nodes, j)).v);
                }
                glEnd();
            }
        }
        if (Outline_flag) {
            glColor4fv(pass == 1 ? wire_color : black);
            for (int l = 0; l < s.nloop; ++l) {
                glBegin(GL_LINE_LOOP);
                for (int v = 0; v < s.loop_len[l]; ++v) glVertex3dv(f.point(pass, f.m.point(nodes, s.loop[l][v])).v);
                glEnd();
            }
        }
    });
}

// Line elements: per element the deformed pass, then the undeformed one,
// each one segment coloured at each end.
void draw_segments(const Frame& f, int after_gr, int before_gr)
{
    f.each_drawn(true, after_gr, before_gr, [&](int, int pass, const int* nodes, const int* colour) {
        glBegin(GL_LINES);
        for (int k = 0; k < 2; ++k) {
            glColor4fv(MeshColor[colour[k]]);
            glVertex3dv(f.point(pass, f.m.point(nodes, k)).v);
        }
        glEnd();
    });
}

// The outline segments of the frame (they depend only on the connectivity,
// which elements each pass shows, which faces it leaves out, and the
// outline flag).
void collect_segments(const Frame& f, const HiddenFaces& hidden, Segments& out, SegmentCollector& collector,
                      int after_gr, int before_gr)
{
    const Shape& s = f.s;
    out.clear();
    if (!Outline_flag) return;
    // The points on the faces that show: a segment of a face left out can
    // be drawn by a face that shows only when both its ends are such points.
    const std::size_t points = static_cast<std::size_t>(f.g.points_per_node) * static_cast<std::size_t>(numnp);
    std::vector<unsigned char> shown[2];
    std::size_t drawings = 0;
    f.each_drawn(false, after_gr, before_gr, [&](int e, int pass, const int* nodes, const int*) {
        const bool mark = hidden.leaves_out(pass);
        if (mark && shown[pass].empty()) shown[pass].assign(points, 0);
        for (int l = 0; l < s.nloop; ++l) {
            if (hidden.loop_hidden(pass, e, l)) continue;
            drawings += static_cast<std::size_t>(s.loop_len[l]);
            if (mark)
                for (int v = 0; v < s.loop_len[l]; ++v)
                    shown[pass][static_cast<std::size_t>(f.m.point(nodes, s.loop[l][v]))] = 1;
        }
    });
    collector.start(drawings);
    f.each_drawn(false, after_gr, before_gr, [&](int e, int pass, const int* nodes, const int*) {
        // A face left out draws none of its segments, but where one of them
        // is drawn by a face that shows, the face left out still counts as
        // its last drawing: the segment keeps its colour and its place.
        for (int l = 0; l < s.nloop; ++l) {
            const bool shows = !hidden.loop_hidden(pass, e, l);
            const int len = s.loop_len[l];
            for (int v = 0; v < len; ++v) {
                const int a = f.m.point(nodes, s.loop[l][v]), b = f.m.point(nodes, s.loop[l][(v + 1) % len]);
                if (shows || (shown[pass][static_cast<std::size_t>(a)] && shown[pass][static_cast<std::size_t>(b)]))
                    collector.add(pass, a, b, e, shows);
            }
        }
    });
    collector.finish(out);
}

// The triangles of the frame, in the order they are drawn one by one, and
// what the last of them leaves (normal, material).
void fill_triangles(const Frame& f, const HiddenFaces& hidden, MeshArrays& a, bool lit, int after_gr, int before_gr)
{
    const Shape& s = f.s;
    a.have_tri = false;
    a.last_plain = nullptr;
    if (!Solid_flag || s.ntri == 0) return;
    std::size_t triangles = 0;
    f.each_drawn(false, after_gr, before_gr, [&](int e, int pass, const int*, const int*) {
        for (int k = 0; k < s.ntri; ++k) triangles += !hidden.triangle_hidden(pass, e, k);
    });
    a.tri.reserve(3 * triangles);
    f.each_drawn(true, after_gr, before_gr, [&](int e, int pass, const int* nodes, const int* colour) {
        for (int k = 0; k < s.ntri; ++k) {
            if (hidden.triangle_hidden(pass, e, k)) continue;
            const double* fn = f.face(pass, e, k);
            const float n[3] = {static_cast<float>(fn[0]), static_cast<float>(fn[1]), static_cast<float>(fn[2])};
            for (int v = 0; v < 3; ++v) {
                const int j = s.tri[k][v];
                const long long p = f.m.point(nodes, j);
                a.tri.push_back(
                    a.triangle_vertex(pass, p, f.point(pass, static_cast<int>(p)), n, MeshColor[colour[j]], lit));
            }
        }
        const int last = s.tri[s.ntri - 1][2];
        const double* lf = f.last_face(pass, e);
        a.have_tri = true;
        a.last_nrm[0] = static_cast<float>(lf[0]);
        a.last_nrm[1] = static_cast<float>(lf[1]);
        a.last_nrm[2] = static_cast<float>(lf[2]);
        std::copy(MeshColor[colour[last]], MeshColor[colour[last]] + 4, a.last_col);
        if (!lit) a.last_plain = MeshColor[colour[last]];
    });
}

// The segments' vertices: their positions, and their colours as each is
// drawn last (lit, the normal and material of its element's last triangle).
void fill_segments(const Frame& f, MeshArrays& a, const Segments& segs, bool lit)
{
    const Shape& s = f.s;
    const std::size_t n = segs.a.size();
    a.lines_lit = lit && Solid_flag && s.ntri > 0;
    a.line.reserve(2 * n);
    const int last = s.ntri > 0 ? s.tri[s.ntri - 1][2] : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int pass = segs.pass[i];
        const GLfloat* c = pass == 1 ? wire_color : black;
        float nv[3] = {0, 0, 0};
        if (a.lines_lit) {
            const int e = segs.element[i];
            int colour[8];
            f.colours(e, f.nodes(e), colour);
            c = MeshColor[(pass == 1 && input_color_flag) ? 8 : colour[last]];
            const double* lf = f.last_face(pass, e);
            nv[0] = static_cast<float>(lf[0]);
            nv[1] = static_cast<float>(lf[1]);
            nv[2] = static_cast<float>(lf[2]);
        }
        a.line.push_back(a.line_vertex(pass, segs.a[i], f.point(pass, segs.a[i]), nv, c));
        a.line.push_back(a.line_vertex(pass, segs.b[i], f.point(pass, segs.b[i]), nv, c));
    }
    if (n > 0) a.last_plain = segs.pass[n - 1] ? wire_color : black;
}

// Everything the arrays depend on.
struct DrawKey {
    unsigned long long generation;
    const void* arrays[10];
    int values[18];
    double planes[3];
    GLfloat colours[11][4];
};

// Whether the near plane of the view cuts into what a frame draws. Through
// such a cut the inside of the model shows, faces the picture of its
// outside leaves out; so then every face is drawn.
class NearPlane {
public:
    // The box of each pass's points is found again when the points change.
    bool cuts(const Frame& f, int after_gr, int before_gr)
    {
        const bool drawn[2] = {after_gr != 0, before_gr != 0};
        const long long n = static_cast<long long>(f.g.points_per_node) * numnp;
        const PointsKey points = {model_generation, {coord, coord0, f.pts[0].z}, n, {after_gr != 0, before_gr != 0}};
        if (!have_ || std::memcmp(&points, &key_, sizeof key_) != 0) {
            for (int pass = 0; pass < 2; ++pass) {
                Box& b = box_[pass];
                b.empty = true;
                if (!drawn[pass]) continue;
                for (long long p = 0; p < n; ++p) b.add(f.point(pass, static_cast<int>(p)));
            }
            key_ = points;
            have_ = true;
        }
        // The rows of projection x modelview that give z and w in clip space;
        // a point lies beyond the near plane when z + w < 0.
        const WindowView view = current_view();
        double row[4];   // the z row plus the w row
        for (int j = 0; j < 4; ++j) row[j] = view.m[4 * j + 2] + view.m[4 * j + 3];
        auto beyond = [&](const double* v) { return row[0] * v[0] + row[1] * v[1] + row[2] * v[2] + row[3] < 0; };
        for (int pass = 0; pass < 2; ++pass) {
            const Box& b = box_[pass];
            if (b.empty) continue;
            bool box_beyond = false;
            for (int c = 0; c < 8 && !box_beyond; ++c) {
                const double v[3] = {(c & 1) ? b.hi[0] : b.lo[0], (c & 2) ? b.hi[1] : b.lo[1],
                                     (c & 4) ? b.hi[2] : b.lo[2]};
                box_beyond = beyond(v);
            }
            if (!box_beyond) continue;
            // A corner of the box is cut: look at the points themselves.
            for (long long p = 0; p < n; ++p)
                if (beyond(f.point(pass, static_cast<int>(p)).v)) return true;
        }
        return false;
    }

private:
    struct PointsKey {
        unsigned long long generation;
        const void* arrays[3];
        long long points;
        int drawn[2];   // ints: no padding, so that memcmp compares every byte
    };
    struct Box {
        bool empty = true;
        double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
        void add(const Point3& p)
        {
            for (int d = 0; d < 3; ++d) {
                if (empty || p.v[d] < lo[d]) lo[d] = p.v[d];
                if (empty || p.v[d] > hi[d]) hi[d] = p.v[d];
            }
            empty = false;
        }
    };
    PointsKey key_;
    bool have_ = false;
    Box box_[2];
};

// Arrays kept while what they are made of stays: the segments while the
// connectivity and what is shown stay, the vertices while nothing of the
// drawing changes.
struct Kept {
    MeshArrays mesh;
    HiddenFaces hidden;
    Segments segments;
    SegmentCollector collector;
    DrawKey last_shape, last_all;
    const Model* last_model = nullptr;
    bool built = false, collected = false;
    NearPlane near_plane;
    std::size_t held = 0;   // bytes the arrays held after the last build
};
std::unique_ptr<Kept> kept;

}   // namespace

FrameCounts last_frame_counts()
{
    return counts;
}

bool mesh_arrays_kept()
{
    return kept != nullptr;
}

void release_mesh_arrays()
{
    if (kept) kept->mesh.release();
    kept.reset();
}

void mesh_draw(const Model& m, bool lit)
{
    // Passes: each needs its file and its flag; a pass without its file
    // clears its flag.
    const int after_gr = (post_flag + After_flag >= 2) ? 1 : 0;
    if (!after_gr) After_flag = 0;
    const int before_gr = (input_flag + Before_flag >= 2) ? 1 : 0;
    if (!before_gr) Before_flag = 0;

    // Line elements have neither outlines nor a lit drawing.
    const bool segments = m.shape.segment;
    if (segments) lit = false;

    // Undeformed outlines: black with faces, blue in wire-frame.
    if (!segments) {
        wire_color[2] = 0.0f;
        if (Solid_flag == 0) wire_color[2] = 1.0f;
    }

    for (int k = 0; k < 8; ++k) MeshColor[k][3] = 1.0f;
    if (Transparent_flag)
        for (int k = 0; k < 8; ++k) MeshColor[k][3] = lit ? 0.175f : 0.075f;
    if (color_choice == 30 || color_choice == 32) MeshColor[7][3] = 1.0f;

    const Arrays arrays = m.arrays();
    const Frame f(m, arrays);

    if (segments) {
        draw_segments(f, after_gr, before_gr);
    } else if (Transparent_flag || exact_drawing) {
        draw_exact(f, lit, after_gr, before_gr);
    } else {
        if (!kept) kept.reset(new Kept);
        MeshArrays& mesh = kept->mesh;
        HiddenFaces& hidden = kept->hidden;
        Segments& segments = kept->segments;
        SegmentCollector& collector = kept->collector;
        DrawKey& last_shape = kept->last_shape;
        DrawKey& last_all = kept->last_all;
        const Model*& last_model = kept->last_model;
        bool& built = kept->built;
        bool& collected = kept->collected;
        DrawKey shape_key;
        std::memset(&shape_key, 0, sizeof shape_key);
        // Under the cross-section planes what is shown depends on the coordinates.
        shape_key.generation = CrossSection_flag ? model_generation : 0;
        const void* ptrs[10] = {connecter, CrossSection_flag ? coord : nullptr, CrossSection_flag ? coord0 : nullptr,
                                CrossSection_flag ? f.pts[0].z : nullptr};
        std::copy(ptrs, ptrs + 10, shape_key.arrays);
        const int vals[16] = {numel,     numnp,      Outline_flag,      after_gr, before_gr, CrossSection_flag,
                              post_flag, input_flag, m.geometry.corners};
        std::copy(vals, vals + 16, shape_key.values);
        shape_key.values[15] = Solid_flag;   // which faces are left out
        if (CrossSection_flag) {
            shape_key.planes[0] = cross_sec_left_right;
            shape_key.planes[1] = cross_sec_up_down;
            shape_key.planes[2] = cross_sec_in_out;
        }
        DrawKey key = shape_key;
        key.generation = model_generation;
        const void* all[10] = {coord,      coord0,     connecter, U_color,   el_matl_color,
                               f.faces[0], f.faces[1], f.bands.p, f.pts[0].z};
        std::copy(all, all + 10, key.arrays);
        key.values[9] = color_choice;
        key.values[10] = matl_choice;
        key.values[11] = ele_choice;
        key.values[13] = input_color_flag;
        key.values[14] = lit;
        // The vertices live in the GL of the window they were drawn in.
        key.values[12] = glutGetWindow();
        std::memcpy(key.colours, MeshColor, sizeof(GLfloat) * 9 * 4);
        std::memcpy(key.colours[9], black, sizeof black);
        std::memcpy(key.colours[10], wire_color, sizeof wire_color);
        // Whether the near plane cuts the model is part of both keys.
        NearPlane& near_plane = kept->near_plane;
        const int cut = Solid_flag && near_plane.cuts(f, after_gr, before_gr) ? 1 : 0;
        shape_key.values[16] = key.values[16] = cut;
        const bool new_shape =
            !collected || last_model != &m || std::memcmp(&shape_key, &last_shape, sizeof shape_key) != 0;
        if (new_shape) {
            hidden.find(f, after_gr, before_gr, cut != 0);
            collect_segments(f, hidden, segments, collector, after_gr, before_gr);
            last_shape = shape_key;
            last_model = &m;
            collected = true;
        }
        if (new_shape || !built || std::memcmp(&key, &last_all, sizeof key) != 0) {
            mesh.begin(static_cast<std::size_t>(m.geometry.points_per_node) * static_cast<std::size_t>(numnp));
            fill_triangles(f, hidden, mesh, lit, after_gr, before_gr);
            const GLfloat* tri_plain = mesh.last_plain;
            fill_segments(f, mesh, segments, lit);
            mesh.finish();
            built = true;
            if (segments.a.empty()) mesh.last_plain = tri_plain;
            last_all = key;
            // After much larger arrays (every outline of a wire-frame, every
            // face), what they freed goes back to the system.
            const std::size_t now = mesh.bytes() + segments.bytes();
            if (kept->held > (std::size_t(64) << 20) && now < kept->held / 2) give_back_memory();
            kept->held = now;
        }
        mesh.draw(lit);
    }

    // The chosen node, whether or not its elements are cut away.
    if (color_choice == 31) {
        glPointSize(8);
        // Node numbers name every point of a node (the shell's top points
        // follow the bottom ones).
        const int node_number = node_choice;
        if (node_number >= 0 && node_number < static_cast<long long>(m.geometry.points_per_node) * numnp) {
            for (int pass = 0; pass < 2; ++pass) {
                if (pass == 0 ? !after_gr : !before_gr) continue;
                const Point3 p = f.point(pass, node_number);
                glBegin(GL_POINTS);
                glColor4fv(yellow);
                glVertex3f(static_cast<GLfloat>(p.v[0]), static_cast<GLfloat>(p.v[1]), static_cast<GLfloat>(p.v[2]));
                glEnd();
            }
        }
    }
}

namespace {

void MeshArrays::begin(std::size_t points)
{
    release();
    points_ = points;
}

unsigned MeshArrays::vertex(std::vector<unsigned>* slots, int pass, long long p, const Point3& at, const float* nrm,
                            const GLfloat* col, bool by_normal)
{
    // The tables of a pass are taken when it makes its first vertex (a
    // pass not drawn needs none).
    if (point_number_[pass].empty()) point_number_[pass].assign(points_, kNone);
    if (slots[pass].empty()) slots[pass].assign(points_, kNone);
    unsigned& last = slots[pass][static_cast<std::size_t>(p)];
    if (last != kNone) {
        const float* v = verts_.data() + 10 * static_cast<std::size_t>(last);
        if (std::memcmp(v + 6, col, 4 * sizeof(float)) == 0 &&
            (!by_normal || std::memcmp(v + 3, nrm, 3 * sizeof(float)) == 0))
            return last;
    }
    last = static_cast<unsigned>(verts_.size() / 10);
    const float v[10] = {static_cast<float>(at.v[0]),
                         static_cast<float>(at.v[1]),
                         static_cast<float>(at.v[2]),
                         nrm[0],
                         nrm[1],
                         nrm[2],
                         col[0],
                         col[1],
                         col[2],
                         col[3]};
    verts_.insert(verts_.end(), v, v + 10);
    unsigned& number = point_number_[pass][static_cast<std::size_t>(p)];
    if (number == kNone) {
        number = static_cast<unsigned>(point_pos_.size() / 3);
        point_pos_.insert(point_pos_.end(), v, v + 3);
    }
    point_of_.push_back(number);
    return last;
}

unsigned MeshArrays::triangle_vertex(int pass, long long p, const Point3& at, const float* nrm, const GLfloat* col,
                                     bool by_normal)
{
    return vertex(tri_slot_, pass, p, at, nrm, col, by_normal);
}

unsigned MeshArrays::line_vertex(int pass, long long p, const Point3& at, const float* nrm, const GLfloat* col)
{
    return vertex(line_slot_, pass, p, at, nrm, col, lines_lit);
}

void index_range(const std::vector<unsigned>& idx, unsigned& lo, unsigned& hi)
{
    lo = hi = 0;
    if (idx.empty()) return;
    const auto mm = std::minmax_element(idx.begin(), idx.end());
    lo = *mm.first;
    hi = *mm.second;
}

void MeshArrays::finish()
{
    for (int pass = 0; pass < 2; ++pass)
        for (std::vector<unsigned>* v : {&tri_slot_[pass], &line_slot_[pass], &point_number_[pass]})
            std::vector<unsigned>().swap(*v);
    index_range(tri, tri_lo_, tri_hi_);
    index_range(line, line_lo_, line_hi_);
    if (verts_.empty()) return;
    // The buffer lives in the GL of the window drawn now.
    window_ = glutGetWindow();
    while (glGetError() != GL_NO_ERROR) {}
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(float)), verts_.data(),
                 GL_STATIC_DRAW);
    const bool stored = glGetError() == GL_NO_ERROR;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (!stored) {
        // Without room in GL the frame is drawn from the vertices here.
        glDeleteBuffers(1, &buffer_);
        buffer_ = 0;
        return;
    }
    std::vector<float>().swap(verts_);
}

void MeshArrays::release()
{
    if (buffer_ != 0) {
        // The buffer of a window that is not current (or is gone) is left
        // to its GL, which frees it with the window.
        if (glutGetWindow() == window_) glDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }
    window_ = 0;
    for (std::vector<float>* v : {&verts_, &point_pos_, &window_xyz_}) std::vector<float>().swap(*v);
    for (std::vector<unsigned>* v : {&tri, &line, &point_of_, &shown_}) std::vector<unsigned>().swap(*v);
    for (int pass = 0; pass < 2; ++pass)
        for (std::vector<unsigned>* v : {&tri_slot_[pass], &line_slot_[pass], &point_number_[pass]})
            std::vector<unsigned>().swap(*v);
    depth_.clear();
}

std::size_t MeshArrays::bytes() const
{
    std::size_t n = sizeof(float) * (verts_.capacity() + point_pos_.capacity() + window_xyz_.capacity());
    n += sizeof(unsigned) * (tri.capacity() + line.capacity() + point_of_.capacity() + shown_.capacity());
    if (buffer_ != 0) n += 10 * sizeof(float) * point_of_.size();
    return n;
}

void MeshArrays::draw_list(GLenum mode, const unsigned* idx, std::size_t count, unsigned lo, unsigned hi) const
{
    // A long list goes in pieces, each with the range of the vertices it
    // reads: GL sets up, and keeps memory for, the whole range of a call.
    // A piece holds whole primitives (a multiple of 6 indices).
    const std::size_t piece = std::size_t(6) << 18;
    if (count <= piece) {
        glDrawRangeElements(mode, lo, hi, static_cast<GLsizei>(count), GL_UNSIGNED_INT, idx);
        return;
    }
    for (std::size_t first = 0; first < count; first += piece) {
        const std::size_t n = std::min(count - first, piece);
        const auto range = std::minmax_element(idx + first, idx + first + n);
        glDrawRangeElements(mode, *range.first, *range.second, static_cast<GLsizei>(n), GL_UNSIGNED_INT, idx + first);
    }
}

// What leaving primitives out relies on: filled triangles and lines drawn
// at pixel centres, one sample a pixel, without smoothing.
bool plain_rasterising()
{
    GLint poly[2] = {GL_FILL, GL_FILL}, samples = 0;
    glGetIntegerv(GL_POLYGON_MODE, poly);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    return poly[0] == GL_FILL && poly[1] == GL_FILL && samples == 0 && !glIsEnabled(GL_POLYGON_SMOOTH) &&
           !glIsEnabled(GL_LINE_SMOOTH);
}

// Whether a fragment deeper than the depth buffer fails the depth test.
bool depth_hides()
{
    GLint func = GL_ALWAYS;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    return glIsEnabled(GL_DEPTH_TEST) && (func == GL_LEQUAL || func == GL_LESS);
}

void MeshArrays::draw(bool lit)
{
    counts = FrameCounts{tri.size() / 3, line.size() / 2, 0, 0};
    const float* data = nullptr;   // offsets into the vertex buffer
    if (buffer_ != 0)
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    else
        data = verts_.data();
    // Feedback and selection see every primitive; a picture only those
    // that can draw a pixel.
    GLint render_mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &render_mode);
    const bool in_sight = leave_out_unseen && render_mode == GL_RENDER && !point_pos_.empty() && plain_rasterising();
    WindowView view;
    if (in_sight) {
        view = current_view();
        to_window(view, point_pos_.data(), point_pos_.size() / 3, window_xyz_);
    }
    const GLsizei stride = 10 * sizeof(float);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, data);
    glNormalPointer(GL_FLOAT, stride, data + 3);
    glColorPointer(4, GL_FLOAT, stride, data + 6);
    if (!tri.empty()) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        if (lit) {
            // Each corner's colour is its front material, ambient and diffuse.
            glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
        }
        // The triangles drawn piece by piece as they are found in sight.
        if (in_sight) {
            counts.triangles_drawn = triangles_in_sight(window_xyz_, point_of_.data(), tri, shown_,
                                                        [&](const unsigned* idx, std::size_t n, unsigned lo,
                                                            unsigned hi) { draw_list(GL_TRIANGLES, idx, n, lo, hi); });
        } else {
            draw_list(GL_TRIANGLES, tri.data(), tri.size(), tri_lo_, tri_hi_);
            counts.triangles_drawn = tri.size() / 3;
        }
        if (lit) glDisable(GL_COLOR_MATERIAL);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }
    // Leave the normal and material the last triangle corner leaves when
    // drawn one by one: lit outlines drawn without faces use them.
    auto restore = [&] {
        if (!have_tri) return;
        glNormal3fv(last_nrm);
        if (lit) {
            glMaterialfv(GL_FRONT, GL_DIFFUSE, last_col);
            glMaterialfv(GL_FRONT, GL_AMBIENT, last_col);
        }
    };
    restore();
    if (!line.empty()) {
        // Behind the faces drawn (and whatever came before them) a segment
        // fails the depth test at every pixel.
        const bool behind = in_sight && !tri.empty() && depth_hides();
        GLfloat width = 1.0f;
        if (behind) {
            glGetFloatv(GL_LINE_WIDTH, &width);
            read_depth(view, depth_);
        }
        if (!lit || lines_lit) glEnableClientState(GL_COLOR_ARRAY);
        if (lines_lit) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
        }
        // Unlit, both ends of a segment carry one plain colour: shading it
        // flat gives the same pixels and spares GL the interpolation.
        GLint shade = GL_SMOOTH;
        if (!lit) {
            glGetIntegerv(GL_SHADE_MODEL, &shade);
            glShadeModel(GL_FLAT);
        }
        if (behind) {
            counts.segments_drawn = segments_in_sight(window_xyz_, point_of_.data(), depth_, width, line, shown_,
                                                      [&](const unsigned* idx, std::size_t n, unsigned lo,
                                                          unsigned hi) { draw_list(GL_LINES, idx, n, lo, hi); });
        } else {
            draw_list(GL_LINES, line.data(), line.size(), line_lo_, line_hi_);
            counts.segments_drawn = line.size() / 2;
        }
        if (!lit) glShadeModel(static_cast<GLenum>(shade));
        if (lines_lit) {
            glDisable(GL_COLOR_MATERIAL);
            glDisableClientState(GL_NORMAL_ARRAY);
        }
        glDisableClientState(GL_COLOR_ARRAY);
        restore();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    if (buffer_ != 0) glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (last_plain) glColor4fv(last_plain);
}

void Segments::clear()
{
    // The memory goes too: a frame with fewer segments holds only its own.
    std::vector<int>().swap(a);
    std::vector<int>().swap(b);
    std::vector<int>().swap(element);
    std::vector<unsigned char>().swap(pass);
}

void SegmentCollector::start(std::size_t drawings)
{
    entries_.clear();
    count_ = 0;
    std::size_t cap = 1024;
    while (cap < drawings / 2) cap <<= 1;
    keys_.assign(cap, ~0ULL);
    slot_.assign(cap, -1);
}

void SegmentCollector::add(int pass, int a, int b, int element, bool insert)
{
    if (insert && 2 * (entries_.size() + 1) > keys_.size()) {
        // Grow and put every segment back.
        std::vector<unsigned long long> keys(keys_.size() * 2, ~0ULL);
        std::vector<int> slot(keys.size(), -1);
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (slot_[i] < 0) continue;
            std::size_t h = (keys_[i] * 0x9E3779B97F4A7C15ULL) >> 20 & (keys.size() - 1);
            while (slot[h] >= 0) h = (h + 1) & (keys.size() - 1);
            keys[h] = keys_[i];
            slot[h] = slot_[i];
        }
        keys_.swap(keys);
        slot_.swap(slot);
    }
    const unsigned long long key = (static_cast<unsigned long long>(pass) << 62) |
                                   (static_cast<unsigned long long>(static_cast<unsigned>(a)) << 31) |
                                   static_cast<unsigned>(b);
    const std::size_t mask = keys_.size() - 1;
    std::size_t h = (key * 0x9E3779B97F4A7C15ULL) >> 20 & mask;
    while (slot_[h] >= 0 && keys_[h] != key) h = (h + 1) & mask;
    if (slot_[h] < 0 && !insert) {
        ++count_;
        return;
    }
    if (slot_[h] < 0) {
        keys_[h] = key;
        slot_[h] = static_cast<int>(entries_.size());
        entries_.push_back(Entry{a, b, element, pass, 0});
    }
    Entry& en = entries_[slot_[h]];
    en.element = element;
    en.last = count_++;
}

void SegmentCollector::finish(Segments& out)
{
    // Drawn once each, in the order of their last drawing: where segments
    // meet at one depth, the one drawn last shows, as when drawn one by one.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) { return x.last < y.last; });
    out.clear();
    out.a.reserve(entries_.size());
    out.b.reserve(entries_.size());
    out.element.reserve(entries_.size());
    out.pass.reserve(entries_.size());
    for (const Entry& en : entries_) {
        out.a.push_back(en.a);
        out.b.push_back(en.b);
        out.element.push_back(en.element);
        out.pass.push_back(static_cast<unsigned char>(en.pass));
    }
    // The table and the entries are not needed until the next collection.
    std::vector<unsigned long long>().swap(keys_);
    std::vector<int>().swap(slot_);
    std::vector<Entry>().swap(entries_);
}

}   // namespace

}   // namespace viewer
