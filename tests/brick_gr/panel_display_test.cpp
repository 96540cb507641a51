// The control panel drawn in a real window at its nominal size, smaller and
// larger: the eight legend boxes, the highlighted texts, the placement of
// the text rows and of the box lines.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "brick/brick_gr/brick_gr.h"
#include "common_gr/panel.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "tests/support/gl_harness.h"

namespace {

struct Size {
    int w, h;
    double ratio2;
};
// Nominal, smaller (both ways), at a scale with fractions, and larger.
const Size kSizes[] = {{350, 700, 1.0}, {175, 350, 0.5}, {280, 560, 0.8}, {500, 900, 1.0}};

std::string name(const Size& s)
{
    return std::to_string(s.w) + " x " + std::to_string(s.h);
}

class PanelDisplayTest : public ktest::GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        viewer::control_texts_init(brick::brick_viewer());
        ControlDimInit();
    }
    std::unique_ptr<ktest::GlWindow> open(const Size& s)
    {
        ktest::WindowOptions o = ktest::control_window_options();
        o.width = s.w;
        o.height = s.h;
        o.display = brControlDisplay;
        o.reshape = ControlReshape;
        auto win = std::make_unique<ktest::GlWindow>(o);
        EXPECT_TRUE(win->ready());
        EXPECT_DOUBLE_EQ(ratio2, s.ratio2);
        return win;
    }
};

// Baseline of text row i, pixels from the bottom edge.
int baseline(const Size& s, int i)
{
    return s.h - (static_cast<int>(s.ratio2 * 15 * i) + 20);
}

bool is_yellow(const ktest::FbVertex& v)
{
    return v.r == 1.0f && v.g == 1.0f && v.b == 0.0f;
}

bool is_white(const ktest::FbVertex& v)
{
    return v.r == 1.0f && v.g == 1.0f && v.b == 1.0f;
}

// The line vertices of one display of the panel.
std::vector<ktest::FbVertex> text_vertices()
{
    std::vector<ktest::FbVertex> out;
    for (const auto& p : ktest::lines(ktest::feedback([] { brControlDisplay(); })))
        out.insert(out.end(), p.v.begin(), p.v.end());
    return out;
}

TEST_F(PanelDisplayTest, LegendBoxesInTheBandColours)
{
    for (const Size& s : kSizes) {
        SCOPED_TRACE(name(s));
        viewer_state_reset();
        auto win = open(s);
        win->display();
        const int side = static_cast<int>(30 * s.ratio2);
        const int x0 = static_cast<int>(290 * s.ratio2);
        const int y0 = static_cast<int>(20 * s.ratio2 - 2) + static_cast<int>(s.h - 700 * s.ratio2);
        EXPECT_EQ(boxMove_x, x0);
        EXPECT_EQ(boxMove_y, y0);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE("box " + std::to_string(k));
            const ktest::RGB got = ktest::front_pixel(x0 + side / 2, y0 + side * k + side / 2);
            EXPECT_NEAR(got.r, MeshColor[k][0] * 255, 1);
            EXPECT_NEAR(got.g, MeshColor[k][1] * 255, 1);
            EXPECT_NEAR(got.b, MeshColor[k][2] * 255, 1);
            // Box k ends where box k + 1 begins.
            EXPECT_EQ(ktest::front_pixel(x0 + 1, y0 + side * k + 1), got);
            EXPECT_EQ(ktest::front_pixel(x0 + side - 2, y0 + side * (k + 1) - 2), got);
        }
        // Black around them: the panel never sets a clear colour.
        const ktest::RGB black{0, 0, 0};
        EXPECT_EQ(ktest::front_pixel(x0 - 2, y0 + side / 2), black);
        EXPECT_EQ(ktest::front_pixel(x0 + side + 2, y0 + side / 2), black);
        EXPECT_EQ(ktest::front_pixel(x0 + side / 2, y0 + 8 * side + 2), black);
        if (y0 >= 2) {
            EXPECT_EQ(ktest::front_pixel(x0 + side / 2, y0 - 2), black);
        }
    }
}

TEST_F(PanelDisplayTest, BoxesStackFromTheLowestBand)
{
    for (const Size& s : kSizes) {
        SCOPED_TRACE(name(s));
        viewer_state_reset();
        auto win = open(s);
        const auto polys = ktest::only(ktest::feedback([] { brControlDisplay(); }), ktest::PrimType::Polygon);
        ASSERT_FALSE(polys.empty());
        const double side = 30 * s.ratio2;
        const double x0 = static_cast<int>(290 * s.ratio2);
        const double y0 = static_cast<int>(20 * s.ratio2 - 2) + static_cast<int>(s.h - 700 * s.ratio2);
        // Every polygon (one rectangle, or its triangles) lies within the box of its colour.
        std::vector<int> seen(8, 0);
        for (const auto& p : polys) {
            int k = -1;
            for (int c = 0; c < 8; ++c)
                if (std::abs(p.v[0].r - MeshColor[c][0]) < 1e-6 && std::abs(p.v[0].g - MeshColor[c][1]) < 1e-6 &&
                    std::abs(p.v[0].b - MeshColor[c][2]) < 1e-6)
                    k = c;
            ASSERT_GE(k, 0) << "a polygon in no band colour";
            ++seen[k];
            for (const auto& v : p.v) {
                EXPECT_NEAR(v.x, std::abs(v.x - x0) < 0.01 ? x0 : x0 + side, 0.01);
                const double bottom = y0 + side * k, top = bottom + side;
                EXPECT_NEAR(v.y, std::abs(v.y - bottom) < 0.01 ? bottom : top, 0.01) << "box " << k;
            }
        }
        for (int k = 0; k < 8; ++k) EXPECT_GT(seen[k], 0) << "box " << k;
    }
}

TEST_F(PanelDisplayTest, HighlightedCellsAreYellow)
{
    struct Case {
        const char* what;
        int row;
        int code;   // color_choice for the refresh; 0 for an option row
        bool left, right;   // which cell is yellow
    };
    const Case cases[] = {
        {"Solid", 2, 0, true, false},       {"stress XX", 29, 10, true, false}, {"strain XX", 29, 1, false, true},
        {"stress YZ", 34, 15, true, false}, {"strain II", 38, 8, false, true},  {"disp Y", 43, 20, true, false},
    };
    auto win = open(kSizes[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::memset(Color_flag, 0, sizeof Color_flag);
        if (c.code == 0) {
            Color_flag[c.row] = 1;
        } else {
            color_choice = c.code;
            brControlMouse(1, 0, 0, 0);   // the refresh of a middle-button event
        }
        win->display();
        // The row's glyphs: from its baseline up to the cap height, 10 pixels per character.
        const int base = baseline(kSizes[0], c.row);
        const int left_end = static_cast<int>(std::strlen(ControlText[2 * c.row]) * 104.76 * 0.1);
        // Up to x = 165: the box lines begin at 170.
        const int width = 165;
        const auto pixels = ktest::read_region(0, base, width, 11, GL_FRONT);
        int yellow_left = 0, white_left = 0, yellow_right = 0, white_right = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < width; ++x) {
                const ktest::RGB p = pixels[static_cast<std::size_t>(y) * width + x];
                const bool yellow = p == ktest::RGB{255, 255, 0};
                const bool white = p == ktest::RGB{255, 255, 255};
                // Every right cell starts with blanks: a margin keeps the left cell's
                // last stroke out of it.
                if (x < left_end) {
                    yellow_left += yellow;
                    white_left += white;
                } else if (x >= left_end + 3) {
                    yellow_right += yellow;
                    white_right += white;
                }
            }
        EXPECT_GT(c.left ? yellow_left : white_left, 0);
        EXPECT_EQ(c.left ? white_left : yellow_left, 0);
        if (c.right) {
            EXPECT_GT(yellow_right, 0);
            EXPECT_EQ(white_right, 0);
        } else {
            EXPECT_EQ(yellow_right, 0);
        }
    }
}

TEST_F(PanelDisplayTest, TextRowsStandAtTheirBaselines)
{
    // One highlighted row at a time: its yellow strokes lie on its baseline,
    // at the left edge, scaled by ratio2.
    const int rows[] = {2, 3, 8, 23, 25, 29, 34, 37, 39, 42, 44};
    for (const Size& s : kSizes) {
        SCOPED_TRACE(name(s));
        viewer_state_reset();
        viewer::control_texts_init(brick::brick_viewer());
        auto win = open(s);
        stress_flag = 1;
        for (int r : rows) {
            SCOPED_TRACE("row " + std::to_string(r));
            std::memset(Color_flag, 0, sizeof Color_flag);
            Color_flag[r] = 1;
            std::vector<ktest::FbVertex> yellow;
            for (const auto& v : text_vertices())
                if (is_yellow(v)) yellow.push_back(v);
            ASSERT_FALSE(yellow.empty());
            const double base = baseline(s, r);
            const double cap = 119.05 * 0.1 * s.ratio2;
            for (const auto& v : yellow) {
                EXPECT_GE(v.y, base - 0.5);   // the highlighted words have no descenders
                EXPECT_LE(v.y, base + cap + 0.5);
                EXPECT_GE(v.x, 0.0f);
                EXPECT_LE(v.x, std::strlen(ControlText[2 * r]) * 104.76 * 0.1 * s.ratio2 + 0.5);
            }
            const auto lowest =
                std::min_element(yellow.begin(), yellow.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
            EXPECT_NEAR(lowest->y, base, 1.0 * s.ratio2 + 0.5);
        }
    }
}

TEST_F(PanelDisplayTest, PickRowsOfferNextAndLastWhileHighlighted)
{
    auto win = open(kSizes[0]);
    for (int row = 3; row <= 5; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        std::memset(Color_flag, 0, sizeof Color_flag);
        Color_flag[row] = 1;
        std::vector<ktest::FbVertex> yellow;
        for (const auto& v : text_vertices())
            if (is_yellow(v)) yellow.push_back(v);
        EXPECT_STREQ(ControlText[2 * row], "Next   Last  ");
        // "Next" from the first character, "Last" up to the eleventh.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : yellow) lo = std::min(lo, v.x), hi = std::max(hi, v.x);
        EXPECT_LT(lo, 10.5f);
        EXPECT_GT(hi, 100.0f);
        EXPECT_LT(hi, 11 * 10.476f);

        Color_flag[row] = 0;
        win->display();
        EXPECT_STREQ(ControlText[2 * row], " On          ");
        // The right cell keeps its place either way.
        EXPECT_STREQ(ControlText[2 * row + 1], row == 3 ? "Node ID" : row == 4 ? "Element ID" : "Material ID");
    }
}

TEST_F(PanelDisplayTest, TitleAndBoxLinesBesideTheBoxes)
{
    for (const Size& s : kSizes) {
        SCOPED_TRACE(name(s));
        viewer_state_reset();
        viewer::control_texts_init(brick::brick_viewer());
        auto win = open(s);
        const int x = static_cast<int>(170 * s.ratio2);
        const int boxes = static_cast<int>(290 * s.ratio2);
        auto beside = [&] {
            std::vector<ktest::FbVertex> out;
            for (const auto& v : text_vertices())
                if (v.x >= x - 0.5 && v.x < boxes && v.y < baseline(s, 26) - 4 * s.ratio2) out.push_back(v);
            return out;
        };
        // Before the first event there is nothing beside the boxes.
        EXPECT_TRUE(beside().empty());

        for (int k = 0; k < 9; ++k) Ux_div[k] = k - 4;
        coord_rescale = 1;
        color_choice = 19;
        brControlMouse(1, 0, 0, 0);
        const auto lines = beside();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(boxTextMove_x, x);
        for (const auto& v : lines) EXPECT_TRUE(is_white(v));
        // The title on row 27's baseline, box line j 10 pixels above row 29 + j's:
        // digits and capitals stand on the baseline.
        auto has_text_at = [&](double base) {
            return std::any_of(lines.begin(), lines.end(), [&](const auto& v) { return std::abs(v.y - base) < 0.6; });
        };
        EXPECT_TRUE(has_text_at(baseline(s, 27)));
        for (int j = 0; j < 18; j += 2) EXPECT_TRUE(has_text_at(baseline(s, 29 + j) + 10)) << "line " << j;
        const float lowest =
            std::min_element(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.y < b.y; })->y;
        EXPECT_NEAR(lowest, baseline(s, 45) + 10, 1.0);
    }
}

}   // namespace
