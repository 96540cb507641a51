#include "common/shared_faces.h"

#include <utility>
#include <array>
#include <cstdint>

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

// The face's corner points, sorted (a triangle's fourth is -1).
Key face_key(const Model& m, const int* nodes, int loop)
{
    const Shape& s = m.shape;
    Key k = {-1, -1, -1, -1};
    const int len = s.loop_len[loop] < 4 ? s.loop_len[loop] : 4;
    for (int c = 0; c < len; ++c) k[c] = m.point(nodes, s.loop[loop][c]);
    // Insertion sort of the (at most four) points.
    for (int i = 1; i < len; ++i)
        for (int j = i; j > 0 && k[j - 1] > k[j]; --j) std::swap(k[j - 1], k[j]);
    return k;
}

std::uint64_t hash_of(const Key& k)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    for (int v : k) h = (h ^ static_cast<std::uint32_t>(v)) * 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 31);
}

}   // namespace

void shared_faces(const Model& m, const int* connect, const std::vector<unsigned char>& drawn,
                  std::vector<unsigned char>& shared)
{
    const Shape& s = m.shape;
    const int stride = m.geometry.nodes_per_element;
    shared.assign(static_cast<std::size_t>(numel), 0);
    long long faces = 0;
    for (int e = 0; e < numel; ++e)
        if (drawn[static_cast<std::size_t>(e)]) faces += s.nloop;
    if (faces == 0) return;

    // Open addressing on the face's number (element * 8 + loop); a slot
    // holds -1 while empty. The table is at least twice the faces.
    std::size_t size = 1024;
    while (size < static_cast<std::size_t>(2 * faces)) size <<= 1;
    std::vector<long long> slot(size, -1);
    const std::size_t mask = size - 1;
    for (int e = 0; e < numel; ++e) {
        if (!drawn[static_cast<std::size_t>(e)]) continue;
        const int* nodes = connect + static_cast<long long>(stride) * e;
        for (int l = 0; l < s.nloop; ++l) {
            const Key k = face_key(m, nodes, l);
            std::size_t h = hash_of(k) & mask;
            bool matched = false;
            while (slot[h] >= 0) {
                const long long other = slot[h];
                const int oe = static_cast<int>(other / 8), ol = static_cast<int>(other % 8);
                if (face_key(m, connect + static_cast<long long>(stride) * oe, ol) == k) {
                    // A face met before: both are shared (a third match too).
                    shared[static_cast<std::size_t>(oe)] |= static_cast<unsigned char>(1u << ol);
                    matched = true;
                }
                h = (h + 1) & mask;
            }
            if (matched) shared[static_cast<std::size_t>(e)] |= static_cast<unsigned char>(1u << l);
            slot[h] = static_cast<long long>(e) * 8 + l;
        }
    }
}

}   // namespace viewer
