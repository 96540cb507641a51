/*
 * Draws one frame of the mesh window and keeps the vertex arrays and outline segments that the
 * mesh is drawn from. A collector takes outline segments in drawing order, merges repeats through
 * a hash table and hands them over sorted by their last drawing. The arrays are filled between a
 * begin and an end call, then drawn as triangles followed by lines. Drawing also puts back the
 * normal, material and colour that one-by-one drawing would leave, because later drawing can
 * depend on that state.
 */
#include "brick/brick_gr/solid_draw.h"

#include <GL/freeglut.h>

#include "common_gr/common_gr.h"

namespace solid {

void mesh_display(void (*disp_vectors)(brick::BOUND, double*), void (*force_vectors)(brick::BOUND, double*, brick::XYZF*),
                  void (*meshdraw)(), void (*render)())
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(static_cast<GLfloat>(left_right), static_cast<GLfloat>(up_down), static_cast<GLfloat>(in_out));
    // OpenGL applies the last call to a vertex first: the model turns about z, then y, then x, and
    // is moved last.
    glRotatef(static_cast<GLfloat>(xAngle), 1, 0, 0);
    glRotatef(static_cast<GLfloat>(yAngle), 0, 1, 0);
    glRotatef(static_cast<GLfloat>(zAngle), 0, 0, 1);
    glPointSize(8);
    if (Axes_flag) glCallList(AxesList);
    // The symbols read the flags as they stand before the mesh drawing,
    // which may clear them.
    if (AppliedDisp_flag) {
        if (Before_flag) glCallList(DispList);
        if (After_flag) disp_vectors(bc, coord);
    }
    if (AppliedForce_flag) {
        if (Before_flag) glCallList(ForceList);
        if (After_flag) force_vectors(bc, coord, force_vec);
    }
    if (CrossSection_flag) CrossSetionPlaneDraw();
    glLineWidth(2);
    if (Render_flag)
        render();
    else
        meshdraw();
    if (Axes_flag) AxesNumbers();
    glutSwapBuffers();
}

}  // namespace solid

namespace solid {

bool exact_drawing = false;

void MeshArrays::begin(Buffer& b, std::size_t n, float** pos, float** nrm, float** col)
{
    // The three parts move only when the buffer grows.
    if (b.capacity < n || b.data.empty()) {
        b.capacity = n > 0 ? n : 1;
        b.data.assign(10 * b.capacity, 0.0f);
    }
    // The parts are spaced by capacity, not by n: with a capacity of 100, normals start at float
    // 300 and colours at 600 of 1000. point_into must use the same spacing.
    float* p = b.data.data();
    *pos = p;
    *nrm = p + 3 * b.capacity;
    *col = p + 6 * b.capacity;
}

void MeshArrays::end(Buffer& b, std::size_t vertices)
{
    // May be less than the room asked for; draw uses only this many, and 0 skips the buffer.
    b.vertices = vertices;
}

void MeshArrays::begin_triangles(std::size_t n, float** pos, float** nrm, float** col)
{
    begin(tri_, n, pos, nrm, col);
}

void MeshArrays::end_triangles(std::size_t vertices)
{
    end(tri_, vertices);
}

void MeshArrays::begin_lines(std::size_t n, float** pos, float** nrm, float** col)
{
    begin(line_, n, pos, nrm, col);
}

void MeshArrays::end_lines(std::size_t vertices)
{
    end(line_, vertices);
}

namespace {

// Points the arrays into a buffer laid out as MeshArrays says.
void point_into(const float* data, std::size_t capacity)
{
    glVertexPointer(3, GL_FLOAT, 0, data);
    glNormalPointer(GL_FLOAT, 0, data + 3 * capacity);
    glColorPointer(4, GL_FLOAT, 0, data + 6 * capacity);
}

}  // namespace

void MeshArrays::draw(bool lit) const
{
    glEnableClientState(GL_VERTEX_ARRAY);
    if (tri_.vertices > 0) {
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        point_into(tri_.data.data(), tri_.capacity);
        if (lit) {
            // Each corner's colour is its front material, ambient and diffuse.
            glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
        }
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tri_.vertices));
        // Left enabled, later glColor calls would change the material.
        if (lit) glDisable(GL_COLOR_MATERIAL);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
    }
    // Leave the normal and material the last triangle corner leaves when
    // drawn one by one: lit outlines drawn without faces use them.
    auto restore = [&] {
        // Without triangles, the current normal and material stay as they were.
        if (!have_tri) return;
        glNormal3fv(last_nrm);
        if (lit) {
            glMaterialfv(GL_FRONT, GL_DIFFUSE, last_col);
            glMaterialfv(GL_FRONT, GL_AMBIENT, last_col);
        }
    };
    restore();
    if (line_.vertices > 0) {
        point_into(line_.data.data(), line_.capacity);
        // Lit lines without their own material get no colour array and take the current normal and
        // material.
        if (!lit || lines_lit) glEnableClientState(GL_COLOR_ARRAY);
        if (lines_lit) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
        }
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(line_.vertices));
        if (lines_lit) {
            glDisable(GL_COLOR_MATERIAL);
            glDisableClientState(GL_NORMAL_ARRAY);
        }
        glDisableClientState(GL_COLOR_ARRAY);
        // Drawing from the normal and colour arrays leaves the current values undefined, so they
        // are set again.
        restore();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    if (last_plain) glColor4fv(last_plain);
}

void Segments::clear()
{
    // The four vectors run in parallel: index i describes one segment in each.
    a.clear();
    b.clear();
    element.clear();
    pass.clear();
}

void SegmentCollector::start(std::size_t drawings)
{
    entries_.clear();
    count_ = 0;
    // The size stays a power of two, because probing wraps with size - 1 as a mask. For 10000
    // drawings it doubles from 1024 to 8192, the first size not below 5000.
    std::size_t cap = 1024;
    while (cap < drawings / 2) cap <<= 1;
    keys_.assign(cap, ~0ULL);
    slot_.assign(cap, -1);
}

void SegmentCollector::add(int pass, int a, int b, int element)
{
    // Keeps the table at most half full, so a probe always meets an empty slot. With 1024 slots it
    // grows once 512 segments are held.
    if (2 * (entries_.size() + 1) > keys_.size()) {
        // Grow and put every segment back.
        std::vector<unsigned long long> keys(keys_.size() * 2, ~0ULL);
        std::vector<int> slot(keys.size(), -1);
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (slot_[i] < 0) continue;
            // The slot depends on the table size, so each key is placed afresh. Keys are distinct,
            // so finding a free slot is enough.
            std::size_t h = (keys_[i] * 0x9E3779B97F4A7C15ULL) >> 20 & (keys.size() - 1);
            while (slot[h] >= 0) h = (h + 1) & (keys.size() - 1);
            keys[h] = keys_[i];
            slot[h] = slot_[i];
        }
        keys_.swap(keys);
        slot_.swap(slot);
    }
    // For non-negative node numbers, b fills bits 0 to 30, a bits 31 to 61, and the pass starts at
    // bit 62, so the fields cannot overlap. Swapping a and b gives another key.
    const unsigned long long key = (static_cast<unsigned long long>(pass) << 62) |
                                   (static_cast<unsigned long long>(static_cast<unsigned>(a)) << 31) |
                                   static_cast<unsigned>(b);
    const std::size_t mask = keys_.size() - 1;
    std::size_t h = (key * 0x9E3779B97F4A7C15ULL) >> 20 & mask;
    while (slot_[h] >= 0 && keys_[h] != key) h = (h + 1) & mask;
    if (slot_[h] < 0) {
        keys_[h] = key;
        slot_[h] = static_cast<int>(entries_.size());
        entries_.push_back(Entry{a, b, element, pass, 0});
    }
    // A repeat overwrites the element and order of the earlier drawing: drawn 0th by element 4 and
    // 7th by element 9, a segment stays one entry with element 9 and last 7.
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
    // The table is not needed until the next collection.
    std::vector<unsigned long long>().swap(keys_);
    // Swapping releases the memory, which clear() would keep. Sorting has also made the stored
    // entry indices stale, so start must run before the next add.
    std::vector<int>().swap(slot_);
}

}  // namespace solid
