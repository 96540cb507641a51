#include "common/shared_faces.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/viewer_state.h"

namespace viewer {

void triangle_faces(const Shape& s, int face_of_triangle[12])
{
    for (int k = 0; k < s.ntri; ++k) {
        face_of_triangle[k] = -1;
        for (int l = 0; l < s.nloop && face_of_triangle[k] < 0; ++l) {
            int found = 0;
            for (int v = 0; v < 3; ++v)
                for (int c = 0; c < s.loop_len[l]; ++c)
                    if (s.loop[l][c] == s.tri[k][v]) {
                        ++found;
                        break;
                    }
            if (found == 3) face_of_triangle[k] = l;
        }
    }
}

namespace {

using Key = std::array<int, 4>;

// The face's corner points, sorted (a triangle's fourth is -1, first).
Key face_key(const Model& m, const int* nodes, int loop)
{
    const Shape& s = m.shape;
    Key k = {-1, -1, -1, -1};
    const int len = s.loop_len[loop];
    for (int c = 0; c < len; ++c) k[4 - len + c] = m.point(nodes, s.loop[loop][c]);
    // Insertion sort of the (at most four) points.
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && k[j - 1] > k[j]; --j) std::swap(k[j - 1], k[j]);
    return k;
}

// The smallest real point of a sorted key.
int lowest(const Key& k)
{
    return k[0] >= 0 ? k[0] : k[1] >= 0 ? k[1] : k[2] >= 0 ? k[2] : k[3];
}

}   // namespace

namespace {

// The buckets by lowest point, then the runs of equal faces in each; Face
// numbers a face as element * loops + loop, and counts faces, in as few
// bits as the model allows (the order of every face is the largest
// temporary of a frame).
template <class Face>
void mark_shared(const Model& m, const int* connect, const std::vector<unsigned char>& drawn,
                 std::vector<unsigned char>& shared, long long points)
{
    const Shape& s = m.shape;
    const long long stride = m.geometry.nodes_per_element;
    const int loops = s.nloop;
    auto nodes_of = [&](long long e) { return connect + stride * e; };
    // Each drawn face's lowest point, or -1 for a face with none to match.
    auto low = [&](long long e, int l) {
        const int p = lowest(face_key(m, nodes_of(e), l));
        return p < 0 || p >= points ? -1 : p;
    };

    // The faces go into buckets by their lowest point (a counting sort), so
    // only faces of one bucket are compared: linear in the model for any
    // numbering. The lowest points are found again for the second pass
    // rather than kept: they would take as much memory as the order.
    std::vector<Face> start(static_cast<std::size_t>(points) + 2, 0);
    long long faces = 0;
    for (long long e = 0; e < numel; ++e) {
        if (!drawn[static_cast<std::size_t>(e)]) continue;
        for (int l = 0; l < loops; ++l) {
            const int p = low(e, l);
            if (p < 0) continue;
            ++start[static_cast<std::size_t>(p) + 2];
            ++faces;
        }
    }
    if (faces < 2) return;
    for (std::size_t i = 2; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<Face> order(static_cast<std::size_t>(faces));
    for (long long e = 0; e < numel; ++e) {
        if (!drawn[static_cast<std::size_t>(e)]) continue;
        for (int l = 0; l < loops; ++l) {
            const int p = low(e, l);
            if (p >= 0) order[start[static_cast<std::size_t>(p) + 1]++] = static_cast<Face>(e * loops + l);
        }
    }

    // In each bucket, faces with the same points follow each other once
    // sorted; a run of two or more from more than one element is shared.
    // (Two faces of one degenerate element are no neighbour of it.)
    struct Entry {
        Key key;
        Face face;
    };
    std::vector<Entry> bucket;
    for (long long p = 0; p < points; ++p) {
        const Face from = start[static_cast<std::size_t>(p)], to = start[static_cast<std::size_t>(p) + 1];
        if (to - from < 2) continue;
        bucket.clear();
        for (Face i = from; i < to; ++i) {
            const Face f = order[i];
            bucket.push_back(Entry{face_key(m, nodes_of(f / loops), static_cast<int>(f % loops)), f});
        }
        std::sort(bucket.begin(), bucket.end(),
                  [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.face < b.face; });
        for (std::size_t i = 0; i < bucket.size();) {
            std::size_t j = i + 1;
            while (j < bucket.size() && bucket[j].key == bucket[i].key) ++j;
            if (bucket[j - 1].face / loops != bucket[i].face / loops)
                for (std::size_t k = i; k < j; ++k)
                    shared[static_cast<std::size_t>(bucket[k].face / loops)] |=
                        static_cast<unsigned char>(1u << (bucket[k].face % loops));
            i = j;
        }
    }
}

}   // namespace

void shared_faces(const Model& m, const int* connect, const std::vector<unsigned char>& drawn,
                  std::vector<unsigned char>& shared)
{
    const Shape& s = m.shape;
    const long long points = static_cast<long long>(m.geometry.points_per_node) * numnp;
    shared.assign(static_cast<std::size_t>(numel), 0);
    if (numel <= 0 || points <= 0 || s.nloop == 0) return;
    if (static_cast<unsigned long long>(numel) * static_cast<unsigned long long>(s.nloop) < (1ULL << 32))
        mark_shared<unsigned>(m, connect, drawn, shared, points);
    else
        mark_shared<unsigned long long>(m, connect, drawn, shared, points);
}

}   // namespace viewer
