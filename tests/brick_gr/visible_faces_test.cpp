// The solid families draw, from their arrays, only the faces that are not
// shared by two drawn elements: a block of 2 x 2 x 2 cubes, made of bricks,
// of tetrahedra (six a cube) or of wedges (two a cube), shows its 24 outer
// squares as 48 triangles, and the picture is that of every face.
#include <memory>

#include "brick/brick_gr/brick_gr.h"
#include "brick/brick_gr/brmodel.h"
#include "common/read_sequence.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "tests/solid/brick_fixture.h"
#include "tests/support/gl_draw_compare.h"
#include "tetra/tetra_gr/temodel.h"
#include "tetra/tetra_gr/tetra_gr.h"
#include "wedge/wedge_gr/wedge_gr.h"
#include "wedge/wedge_gr/wemodel.h"

namespace {

constexpr int kN = 2;   // cubes along each axis

int node_id(int i, int j, int k)
{
    return (k * (kN + 1) + j) * (kN + 1) + i;
}

// The elements of the cube whose lowest corner is (i, j, k).
using Split = std::vector<std::vector<int>> (*)(int i, int j, int k);

std::vector<std::vector<int>> brick_cube(int i, int j, int k)
{
    return {{node_id(i, j, k), node_id(i + 1, j, k), node_id(i + 1, j + 1, k), node_id(i, j + 1, k),
             node_id(i, j, k + 1), node_id(i + 1, j, k + 1), node_id(i + 1, j + 1, k + 1), node_id(i, j + 1, k + 1)}};
}

// Six tetrahedra along the diagonal from (0,0,0) to (1,1,1), one per order
// of the axes: neighbouring cubes split their common square alike.
std::vector<std::vector<int>> tetra_cube(int i, int j, int k)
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
std::vector<std::vector<int>> wedge_cube(int i, int j, int k)
{
    return {{node_id(i, j, k), node_id(i + 1, j, k), node_id(i + 1, j + 1, k), node_id(i, j, k + 1),
             node_id(i + 1, j, k + 1), node_id(i + 1, j + 1, k + 1)},
            {node_id(i, j, k), node_id(i + 1, j + 1, k), node_id(i, j + 1, k), node_id(i, j, k + 1),
             node_id(i + 1, j + 1, k + 1), node_id(i, j + 1, k + 1)}};
}

// Both files of the block: a bending displacement and a stress that varies
// with every coordinate, so that neighbouring elements differ in colour.
void write_block(const ktest::TempDir& dir, const std::string& name, const std::string& suffix, Split split)
{
    std::vector<std::vector<int>> elements;
    for (int k = 0; k < kN; ++k)
        for (int j = 0; j < kN; ++j)
            for (int i = 0; i < kN; ++i)
                for (auto& e : split(i, j, k)) elements.push_back(e);
    const int nn = (kN + 1) * (kN + 1) * (kN + 1);
    for (bool post : {false, true}) {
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
        dir.write(post ? name + suffix : name, s);
    }
}

struct SolidCase {
    const char* name;
    const viewer::Model& (*model)();
    void (*display)();
    const char* suffix;
    Split split;
    int triangles;   // of every element
};

const SolidCase kSolids[] = {
    {"brick", brick::brick_model, brMeshDisplay, ".obr", brick_cube, 8 * 12},
    {"tetrahedron", tetra::tetra_model, teMeshDisplay, ".ote", tetra_cube, 48 * 4},
    {"wedge", wedge::wedge_model, weMeshDisplay, ".owe", wedge_cube, 16 * 8},
};

class VisibleFaces : public ktest::GlTest, public ::testing::WithParamInterface<SolidCase> {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        if (HasFatalFailure()) return;
        win = std::make_unique<ktest::GlWindow>(ktest::mesh_window_options());
        const SolidCase& c = GetParam();
        write_block(dir, "block", c.suffix, c.split);
        {
            ktest::ScopedChdir cd(dir.path());
            ktest::ScopedPromptInput in("block\n");
            const std::string out = ktest::capture_stdout([&] { viewer::read_model(c.model(), false); });
            ASSERT_EQ(out.find("Problems"), std::string::npos) << out;
        }
        win->make_current();
        xAngle = -35;
        yAngle = 25;
        zAngle = 10;
        color_choice = 10;
    }
    void TearDown() override { viewer::exact_drawing = false; }

    ktest::TempDir dir;
    std::unique_ptr<ktest::GlWindow> win;
};

TEST_P(VisibleFaces, OuterTrianglesOnly)
{
    const SolidCase& c = GetParam();
    EXPECT_EQ(ktest::mesh_triangles(c.display, true), c.triangles);
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 48);
    // Both meshes: each its own outside.
    Before_flag = 1;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 96);
    // A cross-section that hides the cubes of x > 1 leaves a block of 1 x 2 x 2:
    // its cut face shows (two squares of the four, and their wedges' or
    // tetrahedra's triangles).
    Before_flag = 0;
    CrossSection_flag = 1;
    cross_sec_left_right = 1.02 / coord_rescale;
    cross_sec_up_down = cross_sec_in_out = 1e9;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 2 * 16);
    // Wire-frame: no faces, and every outline shows.
    CrossSection_flag = 0;
    Solid_flag = 0;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), 0);
    // Translucent faces blend in drawing order: every face is drawn.
    Solid_flag = 1;
    Transparent_flag = 1;
    EXPECT_EQ(ktest::mesh_triangles(c.display, false), c.triangles);
}

TEST_P(VisibleFaces, SamePictureAsEveryFace)
{
    const std::vector<ktest::DrawMode> modes = {
        {"stress", [] {}},
        {"lit", [] { Render_flag = 1; }},
        {"both meshes, lit", [] { Before_flag = 1; }},
        {"both meshes, unlit", [] { Render_flag = 0; }},
        {"cross-section",
         [] {
             Before_flag = 0;
             CrossSection_flag = 1;
             cross_sec_left_right = 1.02 / coord_rescale;
         }},
        {"cross-section, lit", [] { Render_flag = 1; }},
        {"faces only",
         [] {
             CrossSection_flag = 0;
             Outline_flag = 0;
         }},
    };
    ktest::expect_pictures_of_every_face(GetParam().display, modes);
}

INSTANTIATE_TEST_SUITE_P(Solid, VisibleFaces, ::testing::ValuesIn(kSolids),
                         [](const ::testing::TestParamInfo<SolidCase>& i) { return std::string(i.param.name); });

}   // namespace
