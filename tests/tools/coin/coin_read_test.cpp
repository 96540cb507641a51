// "brick.iv" read back by an independent Inventor reader (Coin): the scene
// loads, holds every node as a point and makes twelve triangles per brick.
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoNormal.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/test_files.h"
#include "tests/tools/models.h"
#include "tests/tools/tool_run.h"

using namespace tools_test;

namespace {

// The corners of every triangle Coin makes of the scene, in order.
void triangle(void* data, SoCallbackAction*, const SoPrimitiveVertex* a, const SoPrimitiveVertex* b,
              const SoPrimitiveVertex* c)
{
    auto* corners = static_cast<std::vector<SbVec3f>*>(data);
    // Corners are appended in the order Coin hands them over, so triangle t ends up at corners[3 *
    // t] to corners[3 * t + 2]; the checks of facing rely on that order.
    for (const SoPrimitiveVertex* v : {a, b, c}) corners->push_back(v->getPoint());
}

// The first node of type T below root, or nullptr when the scene has none. The scene keeps
// ownership, so the result must not be used after root is released.
template <class T>
T* find(SoNode* root)
{
    SoSearchAction search;
    search.setType(T::getClassTypeId());
    search.apply(root);
    return search.getPath() ? static_cast<T*>(search.getPath()->getTail()) : nullptr;
}

struct Model {
    const char* what;
    std::string data;
    int bricks, nodes;
};
// Found by GoogleTest through the argument's type, so that a failure shows the short name instead
// of the raw bytes of the struct.
void PrintTo(const Model& c, std::ostream* os)
{
    *os << c.what;
}

class CoinReadsScene : public ::testing::TestWithParam<Model> {
protected:
    // Coin must be initialised before any of its other classes is used; once for the suite is
    // enough.
    static void SetUpTestSuite() { SoDB::init(); }
};

TEST_P(CoinReadsScene, TwelveTrianglesPerBrick)
{
    const Model& m = GetParam();
    ktest::TempDir dir;
    dir.write("model", m.data);
    const ToolRun r = run_tool(IVEXPORT_EXE, dir.path(), "model\n");
    ASSERT_EQ(r.status, 0) << r.out;

    SoInput in;
    ASSERT_TRUE(in.openFile(dir.file("brick.iv").c_str()));
    SoSeparator* root = SoDB::readAll(&in);
    ASSERT_NE(root, nullptr);
    // A scene just read has a reference count of zero, and applying an action to it would take and
    // drop a reference, deleting it. This one keeps it alive until the unref at the end.
    root->ref();

    std::vector<SbVec3f> corners;
    SoCallbackAction action;
    action.addTriangleCallback(SoShape::getClassTypeId(), triangle, &corners);
    action.apply(root);
    ASSERT_EQ(corners.size(), 3u * 12 * m.bricks);

    auto* points = find<SoCoordinate3>(root);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->point.getNum(), m.nodes);
    auto* faces = find<SoIndexedFaceSet>(root);
    ASSERT_NE(faces, nullptr);
    // Three corners and a -1 for each triangle, with no -1 after the last: 47 for one brick.
    EXPECT_EQ(faces->coordIndex.getNum(), 4 * 12 * m.bricks - 1);
    auto* normals = find<SoNormal>(root);
    ASSERT_NE(normals, nullptr);
    ASSERT_EQ(normals->vector.getNum(), 12 * m.bricks);

    // Each triangle faces out of its brick (every point inside a brick lies
    // behind each of its faces), and the normal given for it is its own.
    for (int k = 0; k < m.bricks; ++k) {
        // The mean of a brick's 36 triangle corners. Shared corners count several times, but a
        // mean with positive weights still lies inside a convex brick.
        SbVec3f centre(0, 0, 0);
        for (int i = 0; i < 36; ++i) centre += corners[36 * k + i];
        centre /= 36.0f;
        for (int t = 12 * k; t < 12 * k + 12; ++t) {
            const SbVec3f &p = corners[3 * t], &q = corners[3 * t + 1], &r = corners[3 * t + 2];
            SbVec3f n = (q - p).cross(r - p);
            // For triangle 2 of the unit cube (nodes 4, 5, 6) n is (0, 0, 1) and the offset from
            // the centre has z 0.5, so the product is 0.5; reversed corners would give -0.5.
            EXPECT_GT(n.dot((p + q + r) / 3.0f - centre), 0.0f) << "triangle " << t;
            n.normalize();
            // The tolerance leaves room for normals written with five decimals.
            EXPECT_LT((n - normals->vector[t]).length(), 1e-4f) << "triangle " << t;
        }
    }
    root->unref();
}

INSTANTIATE_TEST_SUITE_P(Models, CoinReadsScene,
                         ::testing::Values(Model{"OneBrick", kCube, 1, 8}, Model{"TwoBricks", kTwoBricks, 2, 12},
                                           Model{"ExampleBlock", ktest::read_file(EXAMPLES_DIR "/block"), 64, 125}),
                         [](const auto& info) { return std::string(info.param.what); });

}   // namespace
