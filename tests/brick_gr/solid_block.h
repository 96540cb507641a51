// A block of 2 x 2 x 2 cubes written from the solid families' file grammar,
// each cube one brick, six tetrahedra or two wedges, with its post file.
#ifndef KORVAT_TESTS_BRICK_GR_SOLID_BLOCK_H
#define KORVAT_TESTS_BRICK_GR_SOLID_BLOCK_H

#include <string>
#include <vector>

#include "tests/support/test_files.h"

namespace solid_block {

inline constexpr int kN = 2;   // cubes along each axis

inline int node_id(int i, int j, int k)
{
    return (k * (kN + 1) + j) * (kN + 1) + i;
}

// The elements of the cube whose lowest corner is (i, j, k).
using Split = std::vector<std::vector<int>> (*)(int i, int j, int k);

inline std::vector<std::vector<int>> brick_cube(int i, int j, int k)
{
    return {{node_id(i, j, k), node_id(i + 1, j, k), node_id(i + 1, j + 1, k), node_id(i, j + 1, k),
             node_id(i, j, k + 1), node_id(i + 1, j, k + 1), node_id(i + 1, j + 1, k + 1), node_id(i, j + 1, k + 1)}};
}

// Six tetrahedra along the diagonal from (0,0,0) to (1,1,1), one per order
// of the axes: neighbouring cubes split their common square alike.
inline std::vector<std::vector<int>> tetra_cube(int i, int j, int k)
{
    static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::vector<std::vector<int>> out;
    for (const auto& o : orders) {
        int p[3] = {i, j, k};
        std::vector<int> t = {node_id(p[0], p[1], p[2])};
        for (int a : o) {
            ++p[a];
            t.push_back(node_id(p[0], p[1], p[2]));
        }
        out.push_back(t);
    }
    return out;
}

// Two wedges, the bottom square cut along its diagonal from (0,0) to (1,1).
inline std::vector<std::vector<int>> wedge_cube(int i, int j, int k)
{
    return {{node_id(i, j, k), node_id(i + 1, j, k), node_id(i + 1, j + 1, k), node_id(i, j, k + 1),
             node_id(i + 1, j, k + 1), node_id(i + 1, j + 1, k + 1)},
            {node_id(i, j, k), node_id(i + 1, j + 1, k), node_id(i, j + 1, k), node_id(i, j, k + 1),
             node_id(i + 1, j + 1, k + 1), node_id(i, j + 1, k + 1)}};
}

// One file of the block (post: the post file): a bending displacement and
// a stress that varies with every coordinate, so that neighbouring elements
// differ in colour.
inline std::string block_file(Split split, bool post)
{
    std::vector<std::vector<int>> elements;
    for (int k = 0; k < kN; ++k)
        for (int j = 0; j < kN; ++j)
            for (int i = 0; i < kN; ++i)
                for (auto& e : split(i, j, k)) elements.push_back(e);
    const int nn = (kN + 1) * (kN + 1) * (kN + 1);
    std::string s = "block\n" + std::to_string(elements.size()) + " " + std::to_string(nn) + " 2 0\n";
    s += "materials\n0 1 0.3 1\n1 2 0.3 1\nelements\n";
    for (std::size_t e = 0; e < elements.size(); ++e) {
        s += std::to_string(e);
        for (int n : elements[e]) s += " " + std::to_string(n);
        s += " " + std::to_string(e % 2) + "\n";
    }
    s += "nodes\n";
    for (int k = 0; k <= kN; ++k)
        for (int j = 0; j <= kN; ++j)
            for (int i = 0; i <= kN; ++i) {
                const double dz = post ? -0.04 * i * k : 0.0;
                s += std::to_string(node_id(i, j, k)) + " " + std::to_string(i) + " " + std::to_string(j) + " " +
                     std::to_string(k + dz) + "\n";
            }
    s += "x\n0 0\n-1\ny\n0 0\n-1\nz\n";
    if (post)
        for (int k = 0; k <= kN; ++k)
            for (int i = 0; i <= kN; ++i)
                for (int j = 0; j <= kN; ++j)
                    s += std::to_string(node_id(i, j, k)) + " " + std::to_string(-0.04 * i * k) + "\n";
    else
        s += "0 0\n";
    s += "-1\nloads\n" + std::to_string(nn - 1) + " 0 0 -10\n-1\nstress\n";
    for (int n = 0; n < nn; ++n) s += std::to_string(n) + " " + std::to_string((n * 7) % 11 * 1.5) + " 0 0 0 0 0\n";
    s += "-1\n";
    if (post) s += "principal\n-1\nstrain\n-1\nprincipal strain\n-1\n";
    return s;
}

// Both files of the block: the data file `name`, the post file `name` + suffix.
inline void write_block(const ktest::TempDir& dir, const std::string& name, const std::string& suffix, Split split)
{
    dir.write(name, block_file(split, false));
    dir.write(name + suffix, block_file(split, true));
}

}   // namespace solid_block

#endif
