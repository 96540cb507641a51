// ivexport run as its user runs it: the file name piped in, "brick.iv" and
// "norms" checked byte for byte against the text worked out by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/test_files.h"
#include "tests/tools/models.h"
#include "tests/tools/tool_run.h"

using namespace tools_test;

namespace {

const std::string kExe = IVEXPORT_EXE;

const char* const kPrompt = "What is the name of the file containing the \nbrick structural data? \n";

// The scene of the given point lines ("x y z" as "%14.8f"), index text and
// normal lines ("x y z" as "%9.5f").
std::string scene(const std::vector<std::string>& points, const std::string& indices,
                  const std::vector<std::string>& normals)
{
    std::string s =
        "#Inventor V2.0 ascii\n"
        "\n"
        "Separator {\n"
        "    NormalBinding {\n"
        "    }\n"
        "      RotationXYZ {\n"
        "        axis    X\n"
        "        angle   0\n"
        "    }\n"
        "    Separator {\n"
        "        Label {\n"
        "            label       \"lpremol1\"\n"
        "        }\n"
        "        Material {\n"
        "            ambientColor        0.25 0.25 0.25\n"
        "            diffuseColor        0.666667 1 1\n"
        "        }\n"
        "        Separator {\n"
        "            Coordinate3 {\n"
        "                point   [\n";
    for (std::size_t i = 0; i + 1 < points.size(); ++i) s += "\t\t   " + points[i] + ",\n";
    s += "   " + points.back() + " ]\n";
    s += "            }\n"
         "            ShapeHints {\n"
         "                vertexOrdering  COUNTERCLOCKWISE\n"
         "                faceType        UNKNOWN_FACE_TYPE\n"
         "}\n"
         "            IndexedFaceSet {\n"
         "                coordIndex      [\n";
    s += indices;
    s += "            Normal {\n"
         "                vector  [";
    for (std::size_t i = 0; i < normals.size(); ++i)
        s += "                " + normals[i] + (i + 1 < normals.size() ? ",  \n" : "  \n");
    s += "            ]\n"
         "            }\n"
         "            NormalBinding {\n"
         "                value   PER_FACE\n"
         "            }\n"
         "        }\n"
         "    }\n"
         "}\n";
    return s;
}

// "norms": the normal lines as the scratch file holds them.
std::string norms(const std::vector<std::string>& normals)
{
    std::string s;
    for (const auto& n : normals) s += n + " \n";
    return s;
}

// The outward normals of the twelve triangles of a brick whose faces lie on
// the coordinate planes (corners 0-3 at the bottom, counterclockwise from
// above), with the signs of their zero components: (P0 - P1) x (P0 - P2)
// in doubles, where x - x is +0.
const std::vector<std::string> kBoxNormals = {
    " -0.00000   0.00000  -1.00000", "  0.00000  -0.00000  -1.00000", "  0.00000   0.00000   1.00000",
    "  0.00000   0.00000   1.00000", "  0.00000  -1.00000  -0.00000", " -0.00000  -1.00000   0.00000",
    "  1.00000   0.00000   0.00000", "  1.00000   0.00000   0.00000", "  0.00000   1.00000   0.00000",
    " -0.00000   1.00000   0.00000", " -1.00000   0.00000   0.00000", " -1.00000   0.00000   0.00000",
};

const std::vector<std::string> kCubePoints = {
    "    0.00000000     0.00000000     0.00000000", "    1.00000000     0.00000000     0.00000000",
    "    1.00000000     1.00000000     0.00000000", "    0.00000000     1.00000000     0.00000000",
    "    0.00000000     0.00000000     1.00000000", "    1.00000000     0.00000000     1.00000000",
    "    1.00000000     1.00000000     1.00000000", "    0.00000000     1.00000000     1.00000000",
};

const char* const kCubeIndices =
    "\t\t0, 2, 1, -1, 0, 3, 2, \n"
    "\t\t-1, 4, 5, 6, -1, 4, 6, 7, \n"
    "\t\t-1, 0, 5, 4, -1, 0, 1, 5, \n"
    " \t\t-1, 1, 6, 5, -1, 1, 2, 6, \n"
    " \t\t-1, 2, 7, 6, -1, 2, 3, 7, \n"
    " \t\t-1, 3, 4, 7, -1, 3, 0, 4 ] \n"
    "            }\n";

std::string cube_scene()
{
    return scene(kCubePoints, kCubeIndices, kBoxNormals);
}

class IvExport : public ::testing::Test {
protected:
    ToolRun run(const std::string& file, const std::string& data)
    {
        dir.write(file, data);
        return run_tool(kExe, dir.path(), file + "\n");
    }
    std::string scene_file() const { return ktest::read_file(dir.file("brick.iv")); }
    ktest::TempDir dir;
};

TEST_F(IvExport, OneBrick)
{
    const ToolRun r = run("cube", kCube);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(scene_file(), cube_scene());
    EXPECT_EQ(ktest::read_file(dir.file("norms")), norms(kBoxNormals));
    EXPECT_EQ(listing(dir.path()), "brick.iv cube norms ");

    // The prompt, the reader's echo, then the blank lines and the time.
    EXPECT_EQ(r.out.rfind(std::string(kPrompt) + "number of elements:1 nodes:8 materials:1 modes:0 dof:24\n", 0), 0u)
        << r.out;
    EXPECT_NE(r.out.find("force vector for node: ( -10)\n\n\n\n\n\n \n\n\n elapsed CPU = "), std::string::npos)
        << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\n elapsed CPU = [0-9]+\\.[0-9]{6}\n\n$"))) << r.out;
    EXPECT_EQ(r.out.find("zero length vector"), std::string::npos);
    EXPECT_EQ(r.out.find("Problems"), std::string::npos);
}

TEST_F(IvExport, TwoBricks)
{
    const ToolRun r = run("two", kTwoBricks);
    EXPECT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> points = {
        "   -1.00000000     0.00000000     0.12500000", "    1.50000000     0.00000000     0.12500000",
        "    4.00000000     0.00000000     0.12500000", "   -1.00000000    12.75000000     0.12500000",
        "    1.50000000    12.75000000     0.12500000", "    4.00000000    12.75000000     0.12500000",
        "   -1.00000000     0.00000000     1.12500000", "    1.50000000     0.00000000     1.12500000",
        "    4.00000000     0.00000000     1.12500000", "   -1.00000000    12.75000000     1.12500000",
        "    1.50000000    12.75000000     1.12500000", "    4.00000000    12.75000000     1.12500000",
    };
    // Element 0 is 0 1 4 3 6 7 10 9, element 1 is 1 2 5 4 7 8 11 10.
    const char* const indices =
        "\t\t0, 4, 1, -1, 0, 3, 4, \n"
        "\t\t-1, 6, 7, 10, -1, 6, 10, 9, \n"
        "\t\t-1, 0, 7, 6, -1, 0, 1, 7, \n"
        " \t\t-1, 1, 10, 7, -1, 1, 4, 10, \n"
        " \t\t-1, 4, 9, 10, -1, 4, 3, 9, \n"
        " \t\t-1, 3, 6, 9, -1, 3, 0, 6,  \n"
        "\t\t-1, 1, 5, 2, -1, 1, 4, 5, \n"
        "\t\t-1, 7, 8, 11, -1, 7, 11, 10, \n"
        "\t\t-1, 1, 8, 7, -1, 1, 2, 8, \n"
        " \t\t-1, 2, 11, 8, -1, 2, 5, 11, \n"
        " \t\t-1, 5, 10, 11, -1, 5, 4, 10, \n"
        " \t\t-1, 4, 7, 10, -1, 4, 1, 7 ] \n"
        "            }\n";
    std::vector<std::string> normals = kBoxNormals;
    normals.insert(normals.end(), kBoxNormals.begin(), kBoxNormals.end());
    EXPECT_EQ(scene_file(), scene(points, indices, normals));
    EXPECT_EQ(ktest::read_file(dir.file("norms")), norms(normals));
    // The node stresses are not read.
    EXPECT_EQ(r.out.find("stress for node"), std::string::npos) << r.out;
}

// One node, one brick with all eight corners on it: the point list is its
// last row alone, and every triangle has a zero normal.
TEST_F(IvExport, DegenerateBrickOnOneNode)
{
    const ToolRun r = run("point",
                          "one node\n1 1 1 0\nmaterials\n0 1.0 0.3 1.0\nelements\n0 0 0 0 0 0 0 0 0 0\n"
                          "nodes\n0 2.5 -3.25 7.0\nx\n-1\ny\n-1\nz\n-1\nloads\n-1\n");
    EXPECT_EQ(r.status, 0) << r.out;
    const char* const indices =
        "\t\t0, 0, 0, -1, 0, 0, 0, \n"
        "\t\t-1, 0, 0, 0, -1, 0, 0, 0, \n"
        "\t\t-1, 0, 0, 0, -1, 0, 0, 0, \n"
        " \t\t-1, 0, 0, 0, -1, 0, 0, 0, \n"
        " \t\t-1, 0, 0, 0, -1, 0, 0, 0, \n"
        " \t\t-1, 0, 0, 0, -1, 0, 0, 0 ] \n"
        "            }\n";
    const std::vector<std::string> zero(12, "  0.00000   0.00000   0.00000");
    EXPECT_EQ(scene_file(), scene({"    2.50000000    -3.25000000     7.00000000"}, indices, zero));
    std::size_t lines = 0;
    for (auto at = r.out.find("\nzero length vector\n"); at != std::string::npos;
         at = r.out.find("\nzero length vector\n", at + 1))
        ++lines;
    EXPECT_EQ(lines, 12u) << r.out;
}

// Models of finite but huge coordinates, where the plain cross product of
// two edges overflows: the normals stay finite, those of the unit cube for
// the cube at any size, and a face of zero area stays the zero length
// vector case. No message names the scratch file.
struct HugeModel {
    const char* what;
    double lo, hi;   // the cube's corners run from lo to hi in x, y and z
    bool flat;   // every corner on the line x = y, z = 0: zero area faces
};
void PrintTo(const HugeModel& c, std::ostream* os)
{
    *os << c.what;
}

class IvExportHugeModel : public IvExport, public ::testing::WithParamInterface<HugeModel> {};

TEST_P(IvExportHugeModel, FiniteNormals)
{
    const HugeModel& c = GetParam();
    std::string data = "huge\n1 8 1 0\nmaterials\n0 1.0 0.3 1.0\nelements\n0 0 1 2 3 4 5 6 7 0\nnodes\n";
    std::vector<std::string> points;
    const int corner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int n = 0; n < 8; ++n) {
        double p[3];
        for (int d = 0; d < 3; ++d) p[d] = corner[n][d] ? c.hi : c.lo;
        if (c.flat) {
            p[0] = p[1] = c.lo + (c.hi - c.lo) / 8 * n;
            p[2] = 0;
        }
        char line[1024];
        std::snprintf(line, sizeof line, "%d %.17g %.17g %.17g\n", n, p[0], p[1], p[2]);
        data += line;
        std::snprintf(line, sizeof line, "%14.8f %14.8f %14.8f", p[0], p[1], p[2]);
        points.push_back(line);
    }
    data += "x\n-1\ny\n-1\nz\n-1\nloads\n-1\n";

    const ToolRun r = run("huge", data);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("norms"), std::string::npos) << r.out;
    std::size_t zero_lines = 0;
    for (auto at = r.out.find("\nzero length vector\n"); at != std::string::npos;
         at = r.out.find("\nzero length vector\n", at + 1))
        ++zero_lines;
    const std::string written = ktest::read_file(dir.file("norms"));
    if (c.flat) {
        EXPECT_EQ(zero_lines, 12u) << r.out;
        EXPECT_TRUE(std::regex_match(written, std::regex("(( +-?0\\.00000){3} \n){12}"))) << written;
    } else {
        EXPECT_EQ(zero_lines, 0u) << r.out;
        EXPECT_EQ(written, norms(kBoxNormals));
        EXPECT_EQ(scene_file(), scene(points, kCubeIndices, kBoxNormals));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IvExportHugeModel,
                         ::testing::Values(HugeModel{"EdgesProductOverflows", 0, 1e308, false},
                                           HugeModel{"EdgesOverflow", -1e308, 1e308, false},
                                           HugeModel{"SquaredLengthOverflows", 0, 1e100, false},
                                           HugeModel{"ZeroAreaFaces", 0, 1e300, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// A name longer than any fixed buffer would hold.
TEST_F(IvExport, LongFileName)
{
    const std::string name(120, 'c');
    const ToolRun r = run(name, kCube);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(scene_file(), cube_scene());
}

// Earlier files are replaced whole; a symbolic link named "brick.iv" is
// replaced, and the file it points to is left alone.
TEST_F(IvExport, ReplacesEarlierFilesAndLinks)
{
    dir.write("target", "not a scene\n");
    ASSERT_EQ(symlink("target", dir.file("brick.iv").c_str()), 0);
    dir.write("norms",
              "1 2 3\n4 5 6\n7 8 9\n10 11 12\n13 14 15\n16 17 18\n19 20 21\n22 23 24\n25 26 27\n"
              "28 29 30\n31 32 33\n34 35 36\n37 38 39\n40 41 42\n");
    const ToolRun r = run("cube", kCube);
    EXPECT_EQ(r.status, 0) << r.out;
    struct stat st;
    ASSERT_EQ(lstat(dir.file("brick.iv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(scene_file(), cube_scene());
    EXPECT_EQ(ktest::read_file(dir.file("target")), "not a scene\n");
    EXPECT_EQ(ktest::read_file(dir.file("norms")), norms(kBoxNormals));
    EXPECT_EQ(listing(dir.path()), "brick.iv cube norms target ");
}

// A file that cannot be written: the tool says which and why, exits with 1,
// and leaves an earlier scene as it was and no temporary file behind.
struct WriteFailure {
    const char* what;
    const char* directory;   // the name made a folder, or nullptr
    long long file_limit;   // the largest file the tool may write, -1: none
    const char* example;   // the model: this one of examples/, nullptr: the cube
    const char* message;
    const char* listing;   // what the folder holds afterwards
};
void PrintTo(const WriteFailure& c, std::ostream* os)
{
    *os << c.what;
}

class IvExportWriteFailure : public IvExport, public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(IvExportWriteFailure, Reported)
{
    const WriteFailure& c = GetParam();
    if (c.directory) {
        ASSERT_EQ(mkdir(dir.file(c.directory).c_str(), 0755), 0);
    }
    const bool old_scene = !c.directory || std::string(c.directory) != "brick.iv";
    if (old_scene) dir.write("brick.iv", "old scene\n");
    dir.write("cube", c.example ? ktest::read_file(std::string(EXAMPLES_DIR "/") + c.example) : kCube);
    const ToolRun r = run_tool(kExe, dir.path(), "cube\n", c.file_limit);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(std::string(" \n\n") + c.message + "\n Problems with writer \n\n elapsed CPU = "),
              std::string::npos)
        << r.out;
    if (old_scene) {
        EXPECT_EQ(scene_file(), "old scene\n");
    }
    EXPECT_EQ(listing(dir.path()), c.listing);
}

// A scene that cannot be written is found out before anything is written.
// A write that does not all reach the disk (the file limit stands for a full
// disk: the scratch file fits, the scene does not), be it the last one or
// one of many before it, names the system's reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, IvExportWriteFailure,
    ::testing::Values(WriteFailure{"scene", "brick.iv", -1, nullptr,
                                   "brick.iv: cannot replace the file: Is a directory", "brick.iv cube "},
                      WriteFailure{"scratch", "norms", -1, nullptr, "norms: cannot replace the file: Is a directory",
                                   "brick.iv cube norms "},
                      WriteFailure{"full_at_the_end", nullptr, 1024, nullptr,
                                   "brick.iv: cannot write the file: File too large", "brick.iv cube norms "},
                      WriteFailure{"full_while_writing", nullptr, 30000, "block",
                                   "brick.iv: cannot write the file: File too large", "brick.iv cube norms "}),
    [](const auto& info) { return std::string(info.param.what); });

// Data files that cannot be read: one line naming the file and the line,
// status 1, and no scene (an earlier one stays).
struct BadData {
    const char* what;
    std::string data;
    const char* message;
    bool reader;   // found by the reader, which then has its " Problems with " line
};
void PrintTo(const BadData& c, std::ostream* os)
{
    *os << c.what;
}

std::string cube_with(const std::string& from, const std::string& to)
{
    std::string s = kCube;
    s.replace(s.find(from), from.size(), to);
    return s;
}

class IvExportBadData : public IvExport, public ::testing::WithParamInterface<BadData> {};

TEST_P(IvExportBadData, NoScene)
{
    const BadData& c = GetParam();
    dir.write("brick.iv", "old scene\n");
    const ToolRun r = run("cube", c.data);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(std::string("\n") + c.message + "\n"), std::string::npos) << r.out;
    if (c.reader) {
        EXPECT_NE(r.out.find(" Problems with reader \n \n\nbrick.iv is not written\n\n elapsed CPU = "),
                  std::string::npos)
            << r.out;
    } else {
        // Found in the counts: nothing more is read or printed.
        EXPECT_EQ(r.out, std::string(kPrompt) + c.message + "\n");
    }
    EXPECT_EQ(scene_file(), "old scene\n");
    EXPECT_EQ(listing(dir.path()), "brick.iv cube ");
}

std::string cube_lines(int n)
{
    std::string s = kCube;
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = s.find('\n', at) + 1;
    return s.substr(0, at);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IvExportBadData,
    ::testing::Values(BadData{"Empty", "", "cube: line 1: end of file where a line belongs (title)", false},
                      BadData{"NegativeCount", cube_with("1 8 1 0", "-1 8 1 0"),
                              "cube: line 2: the number of elements is negative", false},
                      BadData{"NoElements", cube_with("1 8 1 0", "0 8 1 0"),
                              "cube: line 2: the model has no elements; brick.iv is not written", false},
                      BadData{"NoNodes", cube_with("1 8 1 0", "1 0 1 0"),
                              "cube: line 2: the model has no nodes; brick.iv is not written", false},
                      BadData{"CountsTooLarge", cube_with("1 8 1 0", "1 8 1000000 0"),
                              "cube: line 2: the counts are more than the file can hold", false},
                      // Counts whose sizes overflow an int: checked before any arithmetic on them.
                      BadData{"NodesTimesThreeOverflow", cube_with("1 8 1 0", "1 2000000000 1 0"),
                              "cube: line 2: the counts are more than the file can hold", false},
                      BadData{"NodesAtIntMax", cube_with("1 8 1 0", "1 2147483647 1 0"),
                              "cube: line 2: the counts are more than the file can hold", false},
                      BadData{"EveryCountHuge", cube_with("1 8 1 0", "1000000000 1000000000 1000000000 1000000000"),
                              "cube: line 2: the counts are more than the file can hold", false},
                      BadData{"WordInCounts", cube_with("1 8 1 0", "1 eight 1 0"),
                              "cube: line 2: 'eight' where a whole number belongs (number of nodes)", false},
                      BadData{"EndsInNodes", cube_lines(11),
                              "cube: line 11: end of file where a number belongs (node number)", true},
                      BadData{"NodeOutOfRange", cube_with("0 0 1 2 3 4 5 6 7 0", "0 0 1 2 3 4 5 6 8 0"),
                              "cube: line 6: node number 8 is out of the range 0 to 7", true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(IvExportOpen, MissingFileOrFolder)
{
    ktest::TempDir dir;
    ASSERT_EQ(mkdir(dir.file("folder").c_str(), 0755), 0);
    for (const char* input : {"missing\n", "folder\n", ""}) {
        const ToolRun r = run_tool(kExe, dir.path(), input);
        EXPECT_EQ(r.status, 1) << input;
        EXPECT_EQ(r.out, std::string(kPrompt) + "error on open\n") << input;
    }
    EXPECT_EQ(listing(dir.path()), "folder ");

    // A name with a NUL byte names no file, not the file "cube" before it.
    dir.write("cube", kCube);
    const ToolRun r = run_tool(kExe, dir.path(), std::string("cube\0zz\n", 8));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out, std::string(kPrompt) + "error on open\n");
    EXPECT_EQ(listing(dir.path()), "cube folder ");
}

}   // namespace
