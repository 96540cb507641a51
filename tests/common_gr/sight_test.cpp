// What a frame leaves out as unseen must draw nothing: every triangle the
// test says covers no pixel centre, and every segment it says the depth
// buffer hides, passes no sample when GL draws it (an occlusion query
// counts them). Random small triangles and segments, in a flat view of the
// window's pixels and in a turned perspective view.
#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>
#include <GL/glext.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/sight.h"
#include "common_gr/view_window.h"
#include "tests/support/gl_harness.h"

namespace {

constexpr int kSize = 96;   // the window's side
constexpr int kSegments = 1500;

class Sight : public ktest::GlTest {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        if (HasFatalFailure()) return;
        win = std::make_unique<ktest::GlWindow>(ktest::window_options("sight", kSize, kSize));
        win->make_current();
        glViewport(0, 0, kSize, kSize);
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glGenQueries(1, &query);
    }
    void TearDown() override
    {
        if (query) glDeleteQueries(1, &query);
    }

    // The samples that pass while draw() runs.
    GLuint samples(const std::function<void()>& draw) const
    {
        glBeginQuery(GL_SAMPLES_PASSED, query);
        draw();
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint n = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &n);
        return n;
    }

    std::unique_ptr<ktest::GlWindow> win;
    GLuint query = 0;
};

// The primitives kept, gathered from the pieces drawn; vertex v stands at
// point v.
std::vector<unsigned> identity(std::size_t n)
{
    std::vector<unsigned> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<unsigned>(i);
    return v;
}

std::vector<unsigned> kept_triangles(const std::vector<float>& window, const std::vector<unsigned>& idx)
{
    std::vector<unsigned> out, scratch;
    const std::vector<unsigned> points = identity(window.size() / 4);
    const std::size_t n = viewer::triangles_in_sight(window, points.data(), idx, scratch,
                                                     [&](const unsigned* i, std::size_t k, unsigned lo, unsigned hi) {
                                                         for (std::size_t j = 0; j < k; ++j)
                                                             EXPECT_TRUE(i[j] >= lo && i[j] <= hi);
                                                         out.insert(out.end(), i, i + k);
                                                     });
    EXPECT_EQ(n * 3, out.size());
    return out;
}

std::vector<unsigned> kept_segments(const std::vector<float>& window, const viewer::DepthMap& depth, float width,
                                    const std::vector<unsigned>& idx)
{
    std::vector<unsigned> out, scratch;
    const std::vector<unsigned> points = identity(window.size() / 4);
    const std::size_t n = viewer::segments_in_sight(window, points.data(), depth, width, idx, scratch,
                                                    [&](const unsigned* i, std::size_t k, unsigned lo, unsigned hi) {
                                                        for (std::size_t j = 0; j < k; ++j)
                                                            EXPECT_TRUE(i[j] >= lo && i[j] <= hi);
                                                        out.insert(out.end(), i, i + k);
                                                    });
    EXPECT_EQ(n * 2, out.size());
    return out;
}

// A flat view: x, y in pixels, z from -1 (near) to 1 (far) in the model.
void flat_view()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kSize, 0, kSize, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// A perspective view, turned, of the box [0, size]^2 x [-1, 1].
void turned_view()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-40, 40, -40, 40, 80, 140);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0, 0, -110);
    glRotated(-30, 1, 0, 0);
    glRotated(20, 0, 0, 1);
    glTranslated(-kSize / 2.0, -kSize / 2.0, 0);
}

struct View {
    const char* name;
    void (*set)();
};
const View kViews[] = {{"flat", flat_view}, {"turned", turned_view}};

TEST_F(Sight, TrianglesLeftOutCoverNoPixelCentre)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-4.0f, kSize + 4.0f), step(-1.0f, 1.0f), z(-0.9f, 0.9f);
    std::uniform_int_distribution<int> scale(0, 3);
    for (const View& view : kViews) {
        view.set();
        glDisable(GL_DEPTH_TEST);
        const viewer::WindowView v = viewer::current_view();
        int left_out = 0, tried = 0;
        for (int t = 0; t < 3000; ++t) {
            // From a hundredth of a pixel to a few pixels; some slivers.
            const float s = std::pow(10.0f, static_cast<float>(scale(rng)) - 2.0f) * 1.5f;
            const float x = at(rng), y = at(rng);
            std::vector<float> pos = {
                x,     y, z(rng), x + s * step(rng), y + s * step(rng), z(rng), x + s * step(rng), y + s * step(rng),
                z(rng)};
            if (t % 5 == 0) {   // a sliver along the first edge
                pos[6] = (pos[0] + pos[3]) / 2 + 1e-3f;
                pos[7] = (pos[1] + pos[4]) / 2;
            }
            std::vector<float> window;
            viewer::to_window(v, pos.data(), 3, window);
            const std::vector<unsigned> shown = kept_triangles(window, {0, 1, 2});
            ++tried;
            if (!shown.empty()) continue;
            ++left_out;
            const GLuint n = samples([&] {
                glBegin(GL_TRIANGLES);
                for (int k = 0; k < 3; ++k) glVertex3fv(&pos[3 * k]);
                glEnd();
            });
            EXPECT_EQ(n, 0u) << view.name << ": triangle " << t << " left out, yet it covers " << n << " pixels";
        }
        // The tiny ones mostly fall between the centres.
        EXPECT_GT(left_out, tried / 5) << view.name;
    }
}

TEST_F(Sight, SegmentsLeftOutAreHiddenEverywhere)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> at(0.0f, static_cast<float>(kSize)), step(-6.0f, 6.0f), unit(0.0f, 1.0f);
    for (const View& view : kViews) {
        for (const float width : {1.0f, 2.0f, 3.0f}) {
            view.set();
            glClearDepth(1.0);
            glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
            // Faces at several depths over most of the window, holes between.
            std::vector<float> faces;
            glBegin(GL_TRIANGLES);
            for (int q = 0; q < 40; ++q) {
                const float x = at(rng) - 10, y = at(rng) - 10, zz = -0.6f + 1.2f * unit(rng);
                const float w = 20 + 40 * unit(rng), h = 20 + 40 * unit(rng);
                const float c[6][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y}, {x + w, y + h}, {x, y + h}};
                for (const auto& p : c) glVertex3f(p[0], p[1], zz + 0.2f * (p[0] - x) / w);
            }
            glEnd();
            const viewer::WindowView v = viewer::current_view();
            viewer::DepthMap depth;
            viewer::read_depth(v, depth);
            glDepthMask(GL_FALSE);   // the segments are only tested
            glLineWidth(width);
            int left_out = 0;
            for (int s = 0; s < kSegments; ++s) {
                const float x = at(rng), y = at(rng);
                const float za = -0.9f + 1.8f * unit(rng);
                const float zb = s % 3 == 0 ? za : -0.9f + 1.8f * unit(rng);
                const float len = s % 4 == 0 ? 0.2f : 1.0f;
                std::vector<float> pos = {x, y, za, x + len * step(rng), y + len * step(rng), zb};
                std::vector<float> window;
                viewer::to_window(v, pos.data(), 2, window);
                const std::vector<unsigned> shown = kept_segments(window, depth, width, {0, 1});
                if (!shown.empty()) continue;
                ++left_out;
                const GLuint n = samples([&] {
                    glBegin(GL_LINES);
                    glVertex3fv(&pos[0]);
                    glVertex3fv(&pos[3]);
                    glEnd();
                });
                EXPECT_EQ(n, 0u) << view.name << ", width " << width << ": segment " << s
                                 << " left out, yet it passes the depth test at " << n << " pixels";
            }
            EXPECT_GT(left_out, 50) << view.name << ", width " << width;
            glDepthMask(GL_TRUE);
        }
    }
}

// A vertex behind the eye keeps its primitives: the test cannot say where
// GL clips them.
TEST_F(Sight, BehindTheEyeKept)
{
    turned_view();
    const viewer::WindowView v = viewer::current_view();
    // The eye stands at z = 110 above the middle, turned; far above it is behind.
    const std::vector<float> pos = {48, 48, 500, 48.01f, 48, 500, 48, 48.01f, 500};
    std::vector<float> window;
    viewer::to_window(v, pos.data(), 3, window);
    EXPECT_EQ(window[3], 0.0f);
    EXPECT_EQ(kept_triangles(window, {0, 1, 2}).size(), 3u);
    viewer::DepthMap depth;
    std::fill(depth.pixels(kSize, kSize), depth.pixels(kSize, kSize) + kSize * kSize, 0.0f);
    depth.set();
    EXPECT_EQ(kept_segments(window, depth, 2.0f, {0, 1}).size(), 2u);
}

// The order of what is kept stays the order drawn.
TEST(SightOrder, KeptInOrder)
{
    viewer::WindowView v;
    for (int i = 0; i < 16; ++i) v.m[i] = (i % 5 == 0) ? 1.0 : 0.0;
    v.width = v.height = 100;
    // 60000 triangles, alternately big and tiny, split over the cores.
    std::vector<float> pos;
    std::vector<unsigned> idx, expected;
    for (unsigned t = 0; t < 60000; ++t) {
        const float x = -0.9f + 1.8f * static_cast<float>(t % 97) / 97, y = -0.5f;
        const float s = t % 2 ? 0.5f : 0.0001f;
        const unsigned first = static_cast<unsigned>(pos.size() / 3);
        pos.insert(pos.end(), {x, y, 0, x + s, y, 0, x, y + s, 0});
        idx.insert(idx.end(), {first, first + 1, first + 2});
        if (t % 2) expected.insert(expected.end(), {first, first + 1, first + 2});
    }
    std::vector<float> window;
    viewer::to_window(v, pos.data(), pos.size() / 3, window);
    EXPECT_EQ(kept_triangles(window, idx), expected);
}

}   // namespace
