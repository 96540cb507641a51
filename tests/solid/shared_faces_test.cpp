// The faces two drawn elements share, found once for the drawing to leave
// out: the same corner points in any order, among drawn elements only.
#include <vector>

#include "brick/brick_gr/brmodel.h"
#include "common/shared_faces.h"
#include "tests/solid/brick_fixture.h"
#include "tetra/tetra_gr/temodel.h"

namespace {

class SharedFaces : public brick_test::BrickTest {};

// Bricks in a row along x: brick i has nodes 4i .. 4i + 7 (its x = i face
// first, counter-clockwise, then its x = i + 1 face).
std::vector<int> row_of_bricks(int n)
{
    std::vector<int> c;
    for (int i = 0; i < n; ++i) {
        const int a = 4 * i, b = 4 * (i + 1);
        // c0 c1 c2 c3 at the bottom (z = 0), c4 .. c7 above them.
        for (int v : {a, b, b + 1, a + 1, a + 3, b + 3, b + 2, a + 2}) c.push_back(v);
    }
    return c;
}

TEST_F(SharedFaces, TableOfCases)
{
    struct Case {
        const char* what;
        int elements;
        std::vector<unsigned char> drawn;
        std::vector<unsigned char> shared;
    };
    // Brick loops: 0 bottom, 1 front (y = 0), 2 x + 1 side, 3 back, 4 x side, 5 top.
    const unsigned char kRight = 1u << 2, kLeft = 1u << 4;
    const Case cases[] = {
        {"one brick", 1, {1}, {0}},
        {"two bricks share one face", 2, {1, 1}, {kRight, kLeft}},
        {"three in a row: the middle one two faces", 3, {1, 1, 1}, {kRight, kRight | kLeft, kLeft}},
        {"a brick not drawn shares nothing", 3, {1, 0, 1}, {0, 0, 0}},
        {"the cut end is drawn", 3, {1, 1, 0}, {kRight, kLeft, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> connect = row_of_bricks(c.elements);
        numel = c.elements;
        numnp = 4 * (c.elements + 1);
        std::vector<unsigned char> shared;
        viewer::shared_faces(brick::brick_model(), connect.data(), c.drawn, shared);
        EXPECT_EQ(shared, c.shared);
    }
}

TEST_F(SharedFaces, CornersInAnyOrderAndNonConformingNeighbours)
{
    std::vector<int> connect = row_of_bricks(2);
    // The second brick turned a quarter about x: its left face has the same
    // four points, in another order.
    const std::vector<int> turned = {4, 8, 11, 7, 5, 9, 10, 6};
    std::copy(turned.begin(), turned.end(), connect.begin() + 8);
    numel = 2;
    numnp = 12;
    std::vector<unsigned char> shared;
    viewer::shared_faces(brick::brick_model(), connect.data(), {1, 1}, shared);
    EXPECT_EQ(shared[0], 1u << 2);
    EXPECT_NE(shared[1], 0u);

    // A neighbour that touches with only three of the four points shares nothing.
    connect = row_of_bricks(2);
    connect[8 + 4] = 12;   // the second brick's c4 (node 7) moved away
    numnp = 13;
    viewer::shared_faces(brick::brick_model(), connect.data(), {1, 1}, shared);
    EXPECT_EQ(shared, (std::vector<unsigned char>{0, 0}));
}

TEST_F(SharedFaces, FlatBrickIsNoNeighbourOfItself)
{
    // A brick of zero height: its bottom and top have the same four points,
    // but that is one element, so neither face is left out; its neighbour
    // on the top face shares that face with it.
    std::vector<int> connect = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7};
    numel = 1;
    numnp = 8;
    std::vector<unsigned char> shared;
    viewer::shared_faces(brick::brick_model(), connect.data(), {1}, shared);
    EXPECT_EQ(shared, (std::vector<unsigned char>{0}));
    numel = 2;
    viewer::shared_faces(brick::brick_model(), connect.data(), {1, 1}, shared);
    EXPECT_EQ(shared[0], (1u << 0) | (1u << 5));
    EXPECT_EQ(shared[1], 1u << 0);
}

TEST_F(SharedFaces, TrianglesFindTheirFaces)
{
    int face[12];
    viewer::triangle_faces(brick::brick_model().shape, face);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(face[k], k / 2) << k;
    viewer::triangle_faces(tetra::tetra_model().shape, face);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(face[k], k) << k;
}

}   // namespace
