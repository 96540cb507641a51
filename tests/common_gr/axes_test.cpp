// The axes display list (run in feedback mode and drawn), the axis labels
// and the cross-section plane outlines.
#include <GL/freeglut.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "tests/support/gl_harness.h"

namespace {

using P3 = std::array<double, 3>;
using Colour = std::array<float, 4>;

const Colour kWhite = {1, 1, 1, 1};
const Colour kGrey = {0.75f, 0.75f, 0.75f, 1};
const Colour kBlack = {0, 0, 0, 1};

// Feedback gives window coordinates: x and y are in pixels, but depth runs from 0 to 1 by default,
// hence the much tighter tolerance on z.
void expect_at(const ktest::FbVertex& v, const P3& object, double tol = 1e-3)
{
    const auto w = ktest::project(object[0], object[1], object[2]);
    EXPECT_NEAR(v.x, w[0], tol);
    EXPECT_NEAR(v.y, w[1], tol);
    EXPECT_NEAR(v.z, w[2], 1e-5);
}

void expect_colour(const ktest::FbVertex& v, const Colour& c)
{
    EXPECT_FLOAT_EQ(v.r, c[0]);
    EXPECT_FLOAT_EQ(v.g, c[1]);
    EXPECT_FLOAT_EQ(v.b, c[2]);
    EXPECT_FLOAT_EQ(v.a, c[3]);
}

// The ends are in drawing order: the tests match a with a line's first vertex and b with its
// second.
struct Segment {
    P3 a, b;
    Colour colour;
};

class AxesTest : public ktest::GlTest {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        // A fatal failure in the base class returns only from the base SetUp, so it has to be
        // checked before a window is built.
        if (HasFatalFailure()) return;
        win_ = std::make_unique<ktest::GlWindow>(ktest::mesh_window_options());
        ASSERT_TRUE(win_->ready());
        win_->make_current();
        // A general view: the three axes fall apart on the screen.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Feedback records primitives after clipping, so the volume must hold what a test
        // compares. The longest model reaches x = 14.375 with its letter, inside the 20 allowed
        // here.
        glOrtho(-20, 20, -20, 20, -50, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Each call multiplies on the right, so points turn about y first and then about x.
        // Without the turns the z axis would shrink to a single point on the screen.
        glRotatef(30, 1, 0, 0);
        glRotatef(-20, 0, 1, 0);
        // With lighting off, the recorded colours are those set by glColor.
        glDisable(GL_LIGHTING);
    }
    void TearDown() override
    {
        // A display list belongs to its GL context, so it must be deleted while the window still
        // exists.
        if (list_) glDeleteLists(list_, 1);
        win_.reset();
    }
    // The name is kept in list_ for TearDown to delete. A test that builds a second list must
    // delete the first itself, since the name is overwritten here.
    GLuint make_list()
    {
        list_ = glGenLists(1);
        agvMakeAxesList(list_);
        return list_;
    }

    std::unique_ptr<ktest::GlWindow> win_;
    // Zero means no list; glGenLists returns it only on failure.
    GLuint list_ = 0;
};

// The lengths are set apart from the ends and need not agree with them: y runs from -1.5 to 4 but
// has length 5, and z has 0.5 for a span of 4. The ticks follow the length and start at IAxisMin,
// the lines follow the ends.
void set_model_axes()
{
    AxisMax_x = 12.5;
    AxisMin_x = -2.5;
    IAxisMin_x = -2;
    AxisLength_x = 15;
    AxisMax_y = 4;
    AxisMin_y = -1.5;
    IAxisMin_y = -1;
    AxisLength_y = 5;
    AxisMax_z = 2;
    AxisMin_z = -2;
    IAxisMin_z = -2;
    AxisLength_z = 0.5;   // shorter than a step: no tick point
    AxisPoint_step = 1;
    AxisLength_max = 0.75;
}

TEST_F(AxesTest, ListHoldsAxesTicksAndLetters)
{
    set_model_axes();
    // Building the list draws nothing.
    EXPECT_TRUE(ktest::feedback([this] { make_list(); }).empty());
    const auto prims = ktest::feedback([this] { glCallList(list_); });

    // L is AxisLength_max, which sizes the letters and sets them 1.5 L beyond the axis ends. For x
    // the letter starts at 12.5 + 1.125 = 13.625 and ends at 14.375.
    const double L = 0.75;
    const double xr = 12.5 + 1.5 * L, xq = xr + L;
    const double yr = 4 + 1.5 * L;
    const double zr = 2 + 1.5 * L, zq = zr + L;
    const std::vector<Segment> axes = {
        {{12.5, 0, 0}, {-2.5, 0, 0}, kWhite},
        {{0, 4, 0}, {0, -1.5, 0}, kGrey},
        {{0, 0, 2}, {0, 0, -2}, kBlack},
    };
    // The strokes are in drawing order. X and Z lie in the plane y = 0 and Y in the plane z = 0;
    // the Y is a stem with two arms, the Z three strokes joined end to end.
    const std::vector<Segment> letters = {
        {{xq, 0, 0}, {xr, 0, L}, kWhite},
        {{xr, 0, 0}, {xq, 0, L}, kWhite},
        {{0, yr, 0}, {0, yr + 0.5 * L, 0}, kGrey},
        {{0, yr + 0.5 * L, 0}, {0.5 * L, yr + L, 0}, kGrey},
        {{0, yr + 0.5 * L, 0}, {-0.5 * L, yr + L, 0}, kGrey},
        {{0, 0, zr}, {L, 0, zr}, kBlack},
        {{L, 0, zr}, {0, 0, zq}, kBlack},
        {{0, 0, zq}, {L, 0, zq}, kBlack},
    };
    // x has 15 ticks from -2 to 12 and y has 5 from -1 to 3. z has none, because 0.5 / 1 truncates
    // to 0.
    std::vector<P3> ticks;
    for (int k = 0; k < 15; ++k) ticks.push_back({-2.0 + k, 0, 0});
    for (int k = 0; k < 5; ++k) ticks.push_back({0, -1.0 + k, 0});

    // 3 axes, 20 ticks and 8 strokes make 31 primitives. The check is fatal because the loops
    // below index prims by these counts.
    ASSERT_EQ(prims.size(), axes.size() + ticks.size() + letters.size());
    std::size_t i = 0;
    for (const auto& s : axes) {
        SCOPED_TRACE("axis line " + std::to_string(i));
        const auto& p = prims[i++];
        // Feedback marks a line segment that resets the stipple pattern with a token of its own,
        // so either kind counts as a line.
        ASSERT_TRUE(p.type == ktest::PrimType::Line || p.type == ktest::PrimType::LineReset);
        expect_at(p.v[0], s.a);
        expect_at(p.v[1], s.b);
        expect_colour(p.v[0], s.colour);
        expect_colour(p.v[1], s.colour);
    }
    for (const auto& t : ticks) {
        SCOPED_TRACE("tick " + std::to_string(i));
        const auto& p = prims[i++];
        ASSERT_EQ(p.type, ktest::PrimType::Point);
        expect_at(p.v[0], t);
        expect_colour(p.v[0], kBlack);
    }
    for (const auto& s : letters) {
        SCOPED_TRACE("letter stroke " + std::to_string(i));
        const auto& p = prims[i++];
        ASSERT_TRUE(p.type == ktest::PrimType::Line || p.type == ktest::PrimType::LineReset);
        expect_at(p.v[0], s.a);
        expect_at(p.v[1], s.b);
        expect_colour(p.v[0], s.colour);
    }
}

TEST_F(AxesTest, ListLeavesLineWidthAndPointSizeButRestoresTheMaterial)
{
    set_model_axes();
    // 5 and 7 differ from the 2 and 4 that the list sets, so it can be seen when the change
    // happens: on calling the list, not on compiling it.
    glLineWidth(5);
    glPointSize(7);
    make_list();
    // Compiling changed nothing.
    GLfloat w = 0, s = 0;
    glGetFloatv(GL_LINE_WIDTH, &w);
    EXPECT_EQ(w, 5);

    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // With lighting on, glColor no longer decides the colour unless colour material is enabled, so
    // what is recorded here comes from the material.
    const auto prims = ktest::feedback([this] { glCallList(list_); });
    ASSERT_FALSE(prims.empty());
    // Lit, everything shows the dark red material.
    for (const auto& p : prims)
        for (const auto& v : p.v) {
            EXPECT_GT(v.r, 0.1f);
            EXPECT_EQ(v.g, 0.0f);
            EXPECT_EQ(v.b, 0.0f);
        }
    glCallList(list_);
    glGetFloatv(GL_LINE_WIDTH, &w);
    glGetFloatv(GL_POINT_SIZE, &s);
    // Width and point size stay changed after the call, so code that draws after the axes has to
    // set its own.
    EXPECT_EQ(w, 2);
    EXPECT_EQ(s, 4);
    GLfloat ambient[4], diffuse[4];
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    // 0.2 and 0.8 are OpenGL's initial ambient and diffuse values. Red equal to green shows that
    // the red material does not outlast the list.
    EXPECT_FLOAT_EQ(ambient[0], 0.2f);
    EXPECT_FLOAT_EQ(ambient[1], 0.2f);
    EXPECT_FLOAT_EQ(diffuse[0], 0.8f);
    EXPECT_FLOAT_EQ(diffuse[1], 0.8f);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

struct TickCase {
    const char* what;
    double length, step;
    std::size_t ticks;
};

TEST_F(AxesTest, TickCountIsLengthOverStepTruncated)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 2.9 / 0.5 = 5.8 is cut to 5 ticks. A zero step makes the quotient infinite and a NaN length
    // makes it NaN; both must give no tick.
    const std::vector<TickCase> cases = {
        {"whole steps", 15, 1, 15}, {"a part step is dropped", 2.9, 0.5, 5}, {"shorter than a step", 0.5, 1, 0},
        {"zero length", 0, 1, 0},   {"negative length", -3, 1, 0},           {"zero step", 4, 0, 0},
        {"no number", nan, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The expected count covers x alone, so y and z must start each case without a length that
        // would add ticks.
        viewer_state_reset();
        AxisMax_x = 5;
        AxisMin_x = -5;
        IAxisMin_x = -4;
        AxisLength_x = c.length;
        AxisPoint_step = c.step;
        AxisLength_max = 0.5;
        // make_list overwrites list_, so the list of the previous case is deleted first.
        if (list_) glDeleteLists(list_, 1);
        make_list();
        const auto points = ktest::only(ktest::feedback([this] { glCallList(list_); }), ktest::PrimType::Point);
        EXPECT_EQ(points.size(), c.ticks);
        // The ticks start at -4, so five of them at 0.5 end at -2. The guard also keeps the
        // unsigned c.ticks - 1 from wrapping round at zero.
        if (c.ticks > 1) {
            const auto& last = points.back().v[0];
            expect_at(last, {-4 + c.step * (c.ticks - 1), 0, 0});
        }
    }
}

TEST_F(AxesTest, HugeTickCountIsBounded)
{
    // The quotient 1e300 / 1e-300 overflows to infinity, which no integer count can hold. Only an
    // upper bound is checked, so drawing no ticks would pass as well.
    AxisLength_x = 1e300;
    AxisPoint_step = 1e-300;
    make_list();
    const auto points = ktest::only(ktest::feedback([this] { glCallList(list_); }), ktest::PrimType::Point);
    EXPECT_LE(points.size(), 100000u);
}

TEST_F(AxesTest, ListDrawsIntoTheWindow)
{
    win_->make_current();
    MeshInit();
    ktest::pixel_projection();
    // One unit is one pixel here and the origin moves to (50, 100), so the model point (x, y, 0)
    // appears at pixel (50 + x, 100 + y).
    glTranslatef(50, 100, 0);
    AxisMax_x = 200;
    AxisMin_x = -40;
    IAxisMin_x = -40;
    AxisLength_x = 240;
    AxisMax_y = 150;
    AxisMin_y = -60;
    AxisPoint_step = 100;
    AxisLength_max = 12;
    make_list();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCallList(list_);
    // This is x = 150. The ticks fall at -40, 60 and 160, so the pixel shows the bare axis.
    EXPECT_EQ(ktest::back_pixel(200, 100), (ktest::RGB{255, 255, 255}));   // x axis
    EXPECT_EQ(ktest::back_pixel(50, 200), (ktest::RGB{191, 191, 191}));   // y axis
    EXPECT_EQ(ktest::back_pixel(110, 100), (ktest::RGB{0, 0, 0}));   // tick at 60
    // The letters, beyond the axis ends (the X and the Z are seen edge-on).
    EXPECT_EQ(ktest::back_pixel(275, 100), (ktest::RGB{255, 255, 255}));   // X
    // The stem runs from y = 150 + 18 = 168 to 174, pixels 268 to 274.
    EXPECT_EQ(ktest::back_pixel(50, 271), (ktest::RGB{191, 191, 191}));   // Y stem
    // The Z spans x = 0 to 12, on top of the white x axis in this view, so its black has to win
    // over the axis.
    EXPECT_EQ(ktest::back_pixel(56, 100), (ktest::RGB{0, 0, 0}));   // Z
    EXPECT_NEAR(ktest::back_pixel(260, 100).r, 128, 1);   // between axis and X
    const ktest::RGB bg = ktest::back_pixel(200, 200);
    EXPECT_NEAR(bg.r, 128, 1);
}

// ---- Labels ----

struct Label {
    P3 at;   // where the label starts (after the view's turn and shift)
    std::string text;
};

// What the labels should draw: each text in the monospace stroke font,
// from its point, at scale f, in white; written without the library.
void draw_reference(const std::vector<Label>& labels, double f, const std::function<void(std::size_t)>& turn = nullptr)
{
    glLineWidth(1);
    glColor4f(1, 1, 1, 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting from the identity drops the fixture's turn, so a label's point must already
        // include the view. It is also needed for each label because glutStrokeCharacter moves the
        // matrix on by the width of the character.
        glLoadIdentity();
        glTranslatef(static_cast<float>(labels[i].at[0]), static_cast<float>(labels[i].at[1]),
                     static_cast<float>(labels[i].at[2]));
        // The turn sits between the shift and the scale, so the text rotates about its starting
        // point.
        if (turn) turn(i);
        glScalef(static_cast<float>(f), static_cast<float>(f), 1);
        for (char ch : labels[i].text) glutStrokeCharacter(GLUT_STROKE_MONO_ROMAN, ch);
    }
}

void expect_same_drawing(const std::vector<ktest::FbPrimitive>& got, const std::vector<ktest::FbPrimitive>& want)
{
    // Without this, two empty recordings would count as the same drawing.
    ASSERT_FALSE(want.empty());
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].type, want[i].type) << "primitive " << i;
        ASSERT_EQ(got[i].v.size(), want[i].v.size());
        for (std::size_t k = 0; k < got[i].v.size(); ++k) {
            EXPECT_NEAR(got[i].v[k].x, want[i].v[k].x, 1e-3) << "primitive " << i;
            EXPECT_NEAR(got[i].v[k].y, want[i].v[k].y, 1e-3) << "primitive " << i;
            EXPECT_NEAR(got[i].v[k].z, want[i].v[k].z, 1e-5) << "primitive " << i;
            expect_colour(got[i].v[k], kWhite);
        }
    }
}

TEST_F(AxesTest, LabelsAtEveryTickAndOneMore)
{
    IAxisMin_x = -2;
    AxisLength_x = 15;
    IAxisMin_y = 3;
    // 0.4 / 1 truncates to no steps, and the one extra label remains, at 3.
    AxisLength_y = 0.4;   // shorter than a step: one label
    IAxisMin_z = -1;
    AxisLength_z = 0;   // no length: one label
    AxisPoint_step = 1;
    AxisLength_max = 0.75;
    coord_rescale = 10;
    glLineWidth(4);

    // Each text is the tick position times coord_rescale, with three decimals, a blank in place of
    // a plus sign and a blank at the end: -2 * 10 gives "-2.000e+01 " and 13 * 10 gives "
    // 1.300e+02 ".
    const std::vector<std::string> x_texts = {"-2.000e+01 ", "-1.000e+01 ", " 0.000e+00 ", " 1.000e+01 ",
                                              " 2.000e+01 ", " 3.000e+01 ", " 4.000e+01 ", " 5.000e+01 ",
                                              " 6.000e+01 ", " 7.000e+01 ", " 8.000e+01 ", " 9.000e+01 ",
                                              " 1.000e+02 ", " 1.100e+02 ", " 1.200e+02 ", " 1.300e+02 "};
    std::vector<Label> labels;
    for (int k = 0; k < 16; ++k) labels.push_back({{-2.0 + k, 0, 0}, x_texts[k]});
    labels.push_back({{0, 3, 0}, " 3.000e+01 "});
    labels.push_back({{0, 0, -1}, "-1.000e+01 "});

    const auto got = ktest::feedback([] { AxesNumbers(); });
    GLfloat w = 0;
    // The width has to be read before draw_reference runs, because that sets it to 1 as well.
    glGetFloatv(GL_LINE_WIDTH, &w);
    EXPECT_EQ(w, 1);
    // The text scale is 0.004 times AxisLength_max: 0.75 gives 0.003 here, and the tests below get
    // 0.008 for 2 and 0.004 for 1.
    const auto want = ktest::feedback([&] { draw_reference(labels, 0.003); });
    expect_same_drawing(got, want);
}

TEST_F(AxesTest, LabelsFollowTheViewButFaceTheViewer)
{
    // Turned 90 degrees about y, the point (v, 0, 0) shows at (0, 0, -v);
    // then the view's shift applies.
    xAngle = 0;
    yAngle = 90;
    zAngle = 0;
    left_right = 1;
    up_down = 2;
    in_out = -3;
    IAxisMin_x = 0;
    AxisLength_x = 2;
    IAxisMin_y = 1;
    AxisLength_y = 1;
    IAxisMin_z = 4;
    AxisLength_z = 0;
    AxisPoint_step = 1;
    AxisLength_max = 2;
    coord_rescale = 1;
    // The shift (1, 2, -3) is added after the turn. The x label at 2 goes to (0, 0, -2) and ends
    // at (1, 2, -5); the z label at 4 goes to (4, 0, 0) and ends at (5, 2, -3).
    const std::vector<Label> labels = {
        {{1, 2, -3}, " 0.000e+00 "}, {{1, 2, -4}, " 1.000e+00 "}, {{1, 2, -5}, " 2.000e+00 "},
        {{1, 3, -3}, " 1.000e+00 "}, {{1, 4, -3}, " 2.000e+00 "}, {{5, 2, -3}, " 4.000e+00 "},
    };
    const auto got = ktest::feedback([] { AxesNumbers(); });
    const auto want = ktest::feedback([&] { draw_reference(labels, 0.008); });
    expect_same_drawing(got, want);
}

TEST_F(AxesTest, TurnedLabelsTurnWithTheModel)
{
    xAngle = 30;
    IAxisMin_x = 1;
    AxisLength_x = 1;
    IAxisMin_y = 2;
    AxisLength_y = 0;
    IAxisMin_z = 0;
    AxisLength_z = 0;
    AxisPoint_step = 1;
    AxisLength_max = 1;
    coord_rescale = 1;
    // A turn of 30 degrees about x takes the y label's point (0, 2, 0) to (0, 2c, 2s), about (0,
    // 1.732, 1), and leaves points on the x axis where they are.
    const double c = std::cos(30 * 3.141592653589793 / 180), s = std::sin(30 * 3.141592653589793 / 180);
    const std::vector<Label> labels = {
        {{1, 0, 0}, " 1.000e+00 "},
        {{2, 0, 0}, " 2.000e+00 "},
        {{0, 2 * c, 2 * s}, " 2.000e+00 "},
        {{0, 0, 0}, " 0.000e+00 "},
    };
    // i is the index in labels: 0 and 1 are on x, 2 on y and 3 on z. All get the model's turn, and
    // the y label gets nothing more.
    const auto turn = [](std::size_t i) {
        glRotatef(30, 1, 0, 0);
        glRotatef(0, 0, 1, 0);
        glRotatef(0, 0, 0, 1);
        // The later call acts on the text first. Together the two turns make an x label run along
        // the model's +z, with its top towards +x.
        if (i < 2) {
            glRotatef(-90, 0, 1, 0);
            glRotatef(-90, 1, 0, 0);
        } else if (i == 3) {
            // These make the z label run along -x, with its top towards +z.
            glRotatef(90, 1, 0, 0);
            glRotatef(180, 0, 1, 0);
        }
    };
    const auto got = ktest::feedback([] { AxesNumbers2(); });
    const auto want = ktest::feedback([&] { draw_reference(labels, 0.004, turn); });
    expect_same_drawing(got, want);
}

// ---- Cross-section planes ----

TEST_F(AxesTest, CrossSectionOutlines)
{
    AxisMin_x = -1;
    AxisMax_x = 2;
    AxisMin_y = -3;
    AxisMax_y = 4;
    AxisMin_z = -0.5;
    AxisMax_z = 1;
    cross_sec_left_right = 0.5;
    cross_sec_up_down = 1.5;
    cross_sec_in_out = -0.25;
    // A width other than 1, so that the check below shows the drawing sets it.
    glLineWidth(3);

    const auto prims = ktest::feedback([] { CrossSetionPlaneDraw(); });
    GLfloat w = 0;
    glGetFloatv(GL_LINE_WIDTH, &w);
    EXPECT_EQ(w, 1);

    // The sides at the maximum are drawn at 0.95 of it (0.95 * 2, 0.95 * 4 and 0.95 * 1), while
    // those at the minimum use it in full.
    const double mx = 1.9, my = 3.8, mz = 0.95;
    const std::vector<std::array<P3, 4>> loops = {
        {{{0.5, -3, -0.5}, {0.5, my, -0.5}, {0.5, my, mz}, {0.5, -3, mz}}},
        {{{-1, 1.5, -0.5}, {-1, 1.5, mz}, {mx, 1.5, mz}, {mx, 1.5, -0.5}}},
        {{{-1, -3, -0.25}, {mx, -3, -0.25}, {mx, my, -0.25}, {-1, my, -0.25}}},
    };
    const auto segs = ktest::lines(prims);
    // Three loops of four edges make 12, and equal counts for all primitives and for the lines
    // show that nothing else is drawn.
    ASSERT_EQ(prims.size(), 12u);
    ASSERT_EQ(segs.size(), 12u);
    for (std::size_t l = 0; l < 3; ++l) {
        // Each loop closes on its first corner.
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE("loop " + std::to_string(l) + " edge " + std::to_string(k));
            // Loops follow one another in the recording, so edge 1 of loop 2 is segment 9.
            const auto& s = segs[4 * l + k];
            expect_at(s.v[0], loops[l][k]);
            expect_at(s.v[1], loops[l][(k + 1) % 4]);
            expect_colour(s.v[0], kWhite);
            expect_colour(s.v[1], kWhite);
        }
    }
}

}   // namespace
