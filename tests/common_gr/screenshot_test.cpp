// Screenshots: "Screen.tga" checked byte for byte against a known picture
// and read back by ImageMagick; "Screen.ppm"; sizes beyond the window.
#include <sys/stat.h>
#include <unistd.h>

#include <GL/freeglut.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common_gr/common_gr.h"
#include "tests/support/gl_harness.h"
#include "tests/support/test_files.h"

namespace {

using ktest::RGB;

const RGB kBlue{0, 0, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kYellow{255, 255, 0};
const RGB kWhite{255, 255, 255}, kMagenta{255, 0, 255}, kCyan{0, 255, 255};

// The test picture of a 322 x 319 window, as a function of the pixel
// (x from the left, y from the bottom).
RGB expected(int x, int y)
{
    if (x == 0 && y == 0) return kWhite;
    if (x == 319 && y == 315) return kMagenta;
    if (x == 5 && y == 300) return kCyan;
    if (x >= 320) return kGreen;   // outside the shot: the columns cut off
    if (y >= 316) return kYellow;   // and the rows cut off
    if (x < 160 && y < 158) return kRed;
    return kBlue;
}

void fill(int x, int y, int w, int h, const RGB& c)
{
    glScissor(x, y, w, h);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void draw_picture()
{
    glEnable(GL_SCISSOR_TEST);
    fill(0, 0, 322, 319, kBlue);
    fill(0, 0, 160, 158, kRed);
    fill(320, 0, 2, 319, kGreen);
    fill(0, 316, 320, 3, kYellow);
    fill(0, 0, 1, 1, kWhite);
    fill(319, 315, 1, 1, kMagenta);
    fill(5, 300, 1, 1, kCyan);
    glDisable(GL_SCISSOR_TEST);
}

std::string run(const std::string& cmd)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
    return out;
}

bool have_imagemagick()
{
    struct stat st;
    return stat("/usr/bin/convert", &st) == 0 && stat("/usr/bin/identify", &st) == 0;
}

// A binary PPM (P6, maxval 255) decoded: width, height, pixels top row first.
struct Image {
    int w = 0, h = 0;
    std::vector<RGB> px;
};

Image decode_ppm(const std::string& data)
{
    Image img;
    std::size_t pos = 0;
    auto token = [&]() {
        for (;;) {
            while (pos < data.size() && std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;
            if (pos < data.size() && data[pos] == '#') {
                while (pos < data.size() && data[pos] != '\n') ++pos;
                continue;
            }
            break;
        }
        std::string t;
        while (pos < data.size() && !std::isspace(static_cast<unsigned char>(data[pos]))) t += data[pos++];
        return t;
    };
    if (token() != "P6") return img;
    img.w = std::stoi(token());
    img.h = std::stoi(token());
    if (token() != "255") return {};
    ++pos;   // the one white-space byte before the pixels
    const std::size_t n = static_cast<std::size_t>(img.w) * img.h;
    if (data.size() < pos + 3 * n) return {};
    for (std::size_t i = 0; i < n; ++i)
        img.px.push_back(RGB{static_cast<unsigned char>(data[pos + 3 * i]),
                             static_cast<unsigned char>(data[pos + 3 * i + 1]),
                             static_cast<unsigned char>(data[pos + 3 * i + 2])});
    return img;
}

class ScreenShotTest : public ktest::GlTest {
protected:
    void SetUp() override
    {
        ktest::GlTest::SetUp();
        if (HasFatalFailure()) return;
        dir_ = std::make_unique<ktest::TempDir>();
        cwd_ = std::make_unique<ktest::ScopedChdir>(dir_->path());
        win_ = std::make_unique<ktest::GlWindow>(ktest::window_options("KORVAT", 322, 319));
        ASSERT_TRUE(win_->ready());
        ASSERT_EQ(glutGet(GLUT_WINDOW_WIDTH), 322);
        ASSERT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 319);
        win_->set_display(draw_picture);
        win_->display();   // drawn into the back buffer, not swapped
    }
    void TearDown() override
    {
        win_.reset();
        cwd_.reset();
        dir_.reset();
    }

    std::unique_ptr<ktest::TempDir> dir_;
    std::unique_ptr<ktest::ScopedChdir> cwd_;
    std::unique_ptr<ktest::GlWindow> win_;
};

void expect_tga_of_picture(const std::string& tga, int W, int H)
{
    ASSERT_EQ(tga.size(), 18u + 3u * W * H);
    const unsigned char header[18] = {0,
                                      0,
                                      2,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      static_cast<unsigned char>(W & 255),
                                      static_cast<unsigned char>(W >> 8),
                                      static_cast<unsigned char>(H & 255),
                                      static_cast<unsigned char>(H >> 8),
                                      24,
                                      0};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(static_cast<unsigned char>(tga[i]), header[i]) << "header byte " << i;
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t at = 18 + 3 * (static_cast<std::size_t>(y) * W + x);
            const RGB got{static_cast<unsigned char>(tga[at + 2]), static_cast<unsigned char>(tga[at + 1]),
                          static_cast<unsigned char>(tga[at])};
            if (got != expected(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got << ", want " << expected(x, y);
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ScreenShotTest, WritesTheLowerLeftCornerAsTga)
{
    ScreenShot(322, 319);
    const std::string tga = ktest::read_file("Screen.tga");
    EXPECT_EQ(tga.size(), 303378u);
    ASSERT_GE(tga.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(tga[12]), 64);
    EXPECT_EQ(static_cast<unsigned char>(tga[13]), 1);
    EXPECT_EQ(static_cast<unsigned char>(tga[14]), 60);
    EXPECT_EQ(static_cast<unsigned char>(tga[15]), 1);
    // Bottom row first, blue-green-red: the first pixel is the white corner,
    // the next the red block.
    EXPECT_EQ(tga.substr(18, 6), std::string("\xff\xff\xff\x00\x00\xff", 6));
    expect_tga_of_picture(tga, 320, 316);
}

TEST_F(ScreenShotTest, ImageMagickReadsTheFile)
{
    if (!have_imagemagick()) GTEST_SKIP() << "ImageMagick is not installed";
    ScreenShot(322, 319);
    // ImageMagick keeps the rows as stored and notes the origin bit as the
    // image's orientation; -auto-orient turns it upright.
    EXPECT_EQ(run("/usr/bin/identify -format '%m %w %h %[orientation]' Screen.tga 2>&1"), "TGA 320 316 BottomLeft");
    const Image img = decode_ppm(run("/usr/bin/convert Screen.tga -auto-orient ppm:- 2>/dev/null"));
    ASSERT_EQ(img.w, 320);
    ASSERT_EQ(img.h, 316);
    int wrong = 0;
    for (int row = 0; row < img.h; ++row)
        for (int x = 0; x < img.w; ++x) {
            const int y = img.h - 1 - row;   // PPM rows run top first
            const RGB got = img.px[static_cast<std::size_t>(row) * img.w + x];
            if (got != expected(x, y) && ++wrong <= 5) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got;
        }
    EXPECT_EQ(wrong, 0);
}

struct SizeCase {
    const char* what;
    int width, height;
    int W, H;
};

TEST_F(ScreenShotTest, SizeIsRoundedAndKeptWithinTheWindow)
{
    const std::vector<SizeCase> cases = {
        {"multiples of four", 320, 320, 320, 316},
        {"rounded down", 7, 5, 4, 4},
        {"beyond the window", 5000, 4000, 320, 316},
        {"width beyond, height small", 100000, 9, 320, 8},
        {"zero", 0, 0, 0, 0},
        {"negative", -8, 12, 0, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        win_->make_current();
        ScreenShot(c.width, c.height);
        const std::string tga = ktest::read_file("Screen.tga");
        expect_tga_of_picture(tga, c.W, c.H);   // also: each shot replaced the last
    }
}

// A screenshot that cannot be written prints one line naming the file, the
// step that failed and the system's reason; an earlier picture stays whole,
// and the next shot, once the way is clear, is written.
struct ShotFailure {
    const char* what;
    void (*block)();   // makes the shot fail, in the working directory
    void (*clear)();   // makes the next one work
    const char* message;
    bool root_may_write;   // the superuser writes there all the same: no case under root
};

const ShotFailure kShotFailures[] = {
    {"a folder of that name",
     [] {
         std::rename("Screen.tga", "Screen.tga.old");
         mkdir("Screen.tga", 0755);
     },
     [] {
         rmdir("Screen.tga");
         std::rename("Screen.tga.old", "Screen.tga");
     },
     "Screen.tga: cannot replace the file: Is a directory\n", false},
    {"a read-only folder", [] { chmod(".", 0555); }, [] { chmod(".", 0755); },
     "Screen.tga: cannot open the file: Permission denied\n", true},
    {"the working folder removed",
     [] {
         mkdir("gone", 0755);
         if (chdir("gone") == 0) rmdir("../gone");
     },
     [] {
         if (chdir("..") != 0) ADD_FAILURE() << "cannot go back";
     },
     "Screen.tga: cannot open the file: No such file or directory\n", false},
};

TEST_F(ScreenShotTest, FileThatCannotBeWrittenIsNamedWithTheReason)
{
    for (const ShotFailure& c : kShotFailures) {
        SCOPED_TRACE(c.what);
        win_->make_current();
        ScreenShot(8, 8);
        const std::string earlier = ktest::read_file("Screen.tga");
        ASSERT_EQ(earlier.size(), 18u + 3 * 8 * 8);
        c.block();
        win_->make_current();
        const std::string printed = ktest::capture_stdout([] { ScreenShot(322, 319); });
        c.clear();
        if (c.root_may_write && geteuid() == 0 && printed.empty()) continue;
        EXPECT_EQ(printed, c.message);
        EXPECT_EQ(ktest::read_file("Screen.tga"), earlier);
        // The viewer goes on: the next shot is written.
        win_->make_current();
        ScreenShot(322, 319);
        expect_tga_of_picture(ktest::read_file("Screen.tga"), 320, 316);
    }
    // Only the picture is left, no temporary beside it.
    EXPECT_EQ(run("ls -A ."), "Screen.tga\n");
}

// A full disk (no file may hold more than 100000 bytes): the picture is
// written in one piece, and its reason is named all the same.
TEST_F(ScreenShotTest, FullDiskIsNamedWithTheReason)
{
    ScreenShot(8, 8);
    const std::string earlier = ktest::read_file("Screen.tga");
    std::string printed;
    ktest::with_file_limit(100000, [&] { printed = ktest::capture_stdout([] { ScreenShot(322, 319); }); });
    EXPECT_EQ(printed, "Screen.tga: cannot write the file: File too large\n");
    EXPECT_EQ(ktest::read_file("Screen.tga"), earlier);
    EXPECT_EQ(run("ls -A ."), "Screen.tga\n");
    // The unused PPM writer says the same of its file.
    ASSERT_EQ(mkdir("Screen.ppm", 0755), 0);
    EXPECT_EQ(ktest::capture_stdout([] { ScreenShot_ppm(322, 319); }),
              "Screen.ppm: cannot replace the file: Is a directory\n");
}

TEST_F(ScreenShotTest, LinkUnderTheNameIsReplacedNotFollowed)
{
    ktest::TempDir elsewhere;
    const std::string target = elsewhere.write("precious", "keep me\n");
    for (const char* name : {"Screen.tga", "Screen.ppm"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(symlink(target.c_str(), name), 0);
        win_->make_current();
        if (std::string(name) == "Screen.tga")
            ScreenShot(322, 319);
        else
            ScreenShot_ppm(322, 319);
        struct stat st;
        ASSERT_EQ(lstat(name, &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(ktest::read_file(name).substr(0, 2),
                  std::string(name) == "Screen.tga" ? std::string("\0\0", 2) : "P6");
        EXPECT_EQ(ktest::read_file(target), "keep me\n");
    }
    expect_tga_of_picture(ktest::read_file("Screen.tga"), 320, 316);
    // Each shot left its file and nothing else.
    EXPECT_EQ(run("ls -A ."), "Screen.ppm\nScreen.tga\n");
}

TEST_F(ScreenShotTest, PpmHoldsTheWholeWindowTopRowFirst)
{
    ScreenShot_ppm(322, 319);
    const std::string ppm = ktest::read_file("Screen.ppm");
    const std::string head = "P6\n# KORVAT screenshot\n322 319\n255\n";
    ASSERT_EQ(ppm.size(), head.size() + 3u * 322 * 319);
    EXPECT_EQ(ppm.substr(0, head.size()), head);
    const Image img = decode_ppm(ppm);
    ASSERT_EQ(img.w, 322);
    ASSERT_EQ(img.h, 319);
    int wrong = 0;
    for (int row = 0; row < img.h; ++row)
        for (int x = 0; x < img.w; ++x) {
            const int y = img.h - 1 - row;
            if (img.px[static_cast<std::size_t>(row) * img.w + x] != expected(x, y)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    if (have_imagemagick()) {
        EXPECT_EQ(run("/usr/bin/identify -format '%m %w %h' Screen.ppm 2>&1"), "PPM 322 319");
    }

    // Beyond the window: the window's size.
    ScreenShot_ppm(1000, 1000);
    EXPECT_EQ(ktest::read_file("Screen.ppm").substr(0, head.size()), head);
}

}   // namespace
