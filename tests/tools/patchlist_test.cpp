// patchlist run as its user runs it, on a patch-test file written from the
// shell grammar; its listing compared with the lines worked out by hand.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/test_files.h"
#include "tests/tools/tool_run.h"

using namespace tools_test;

namespace {

const std::string kExe = PATCHLIST_EXE;

const char* const kPrompt = "What is the name of the file containing the \nshell structural data? \n";

// Four shell elements on a 3 by 3 grid of nodes 0.5 apart, with top nodes,
// the five prescribed lists and the loads after them.
const char* const kPatch =
    "patch test, four elements\n"
    "4 9 2 2\n"
    "matl no., E modulus, Poisson Ratio, density, shear fac.\n"
    "0 1000000.0 0.25 2.5 0.8333\n"
    "1 2000000.0 0.3 3.0 0.8333\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 4 3 0\n"
    "1 1 2 5 4 0\n"
    "2 3 4 7 6 0\n"
    "3 4 5 8 7 1\n"
    "node no., coordinates\n"
    "0 0.0 0.0 5.0\n"
    "1 0.5 0.0 5.0\n"
    "2 1.0 0.0 5.0\n"
    "3 0.0 0.5 5.0\n"
    "4 0.5 0.5 5.0\n"
    "5 1.0 0.5 5.0\n"
    "6 0.0 1.0 5.0\n"
    "7 0.5 1.0 5.0\n"
    "8 1.0 1.0 5.0\n"
    "top node no., coordinates\n"
    "0 0.0 0.0 5.5\n"
    "1 0.5 0.0 5.5\n"
    "2 1.0 0.0 5.5\n"
    "3 0.0 0.5 5.5\n"
    "4 0.5 0.5 5.5\n"
    "5 1.0 0.5 5.5\n"
    "6 0.0 1.0 5.5\n"
    "7 0.5 1.0 5.5\n"
    "8 1.0 1.0 5.5\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "0 0.0\n"
    "2 0.0\n"
    "6 0.0\n"
    "-10\n"
    "prescribed angle phi x: node angle value\n"
    "-10\n"
    "prescribed angle phi y: node angle value\n"
    "-10\n"
    "node with point load z and moments phi x, phi y\n"
    "8 0.0 0.0 -1.0 0.0 0.0\n"
    "-10\n";

// z = ((-2.1 - 2x) + 3y) / 4 on the plane, and 0.1 more for a top node.
const char* const kListing =
    "      numel numnp nmat    This is the patch test \n "
    "       4    9    2    2\n "
    " matl no., E mod., Poiss. Ratio, shear fac. \n"
    "  0  1000000.0000    0.2500    2.5000\n "
    "  1  2000000.0000    0.3000    3.0000\n "
    "el no., connectivity, matl no. \n"
    "   0    0    1    4    3    0\n"
    "   1    1    2    5    4    0\n"
    "   2    3    4    7    6    0\n"
    "   3    4    5    8    7    1\n"
    "node no., coordinates \n"
    "0    0.0000    0.0000   -0.5250\n"
    "1    0.5000    0.0000   -0.7750\n"
    "2    1.0000    0.0000   -1.0250\n"
    "3    0.0000    0.5000   -0.1500\n"
    "4    0.5000    0.5000   -0.4000\n"
    "5    1.0000    0.5000   -0.6500\n"
    "6    0.0000    1.0000    0.2250\n"
    "7    0.5000    1.0000   -0.0250\n"
    "8    1.0000    1.0000   -0.2750\n"
    "The corresponding top nodes are:\n"
    "0    0.0000    0.0000   -0.4250\n"
    "1    0.5000    0.0000   -0.6750\n"
    "2    1.0000    0.0000   -0.9250\n"
    "3    0.0000    0.5000   -0.0500\n"
    "4    0.5000    0.5000   -0.3000\n"
    "5    1.0000    0.5000   -0.5500\n"
    "6    0.0000    1.0000    0.3250\n"
    "7    0.5000    1.0000    0.0750\n"
    "8    1.0000    1.0000   -0.1750\n";

// The patch file up to and including line n.
std::string patch_lines(int n)
{
    const std::string s = kPatch;
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = s.find('\n', at) + 1;
    return s.substr(0, at);
}

ToolRun run(const ktest::TempDir& dir, const std::string& file, const std::string& data)
{
    dir.write(file, data);
    return run_tool(kExe, dir.path(), file + "\n");
}

TEST(PatchList, Listing)
{
    ktest::TempDir dir;
    const ToolRun r = run(dir, "patch", kPatch);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(kPrompt) + kListing);
    // It writes no file.
    EXPECT_EQ(listing(dir.path()), "patch ");
}

// The tool stops after the top nodes: a file may end there, and a long name
// is taken whole.
TEST(PatchList, EndsAfterTopNodes)
{
    ktest::TempDir dir;
    const ToolRun r = run(dir, std::string(90, 'p'), patch_lines(30));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(kPrompt) + kListing);
}

// The sample in examples/ lists all its nodes.
TEST(PatchList, Example)
{
    ktest::TempDir dir;
    const ToolRun r = run(dir, "patch", ktest::read_file(EXAMPLES_DIR "/patch"));
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("The corresponding top nodes are:\n0    0.0000    0.0000   -0.4250\n"), std::string::npos)
        << r.out;
    const std::string last = "7    0.0800    0.0800   -0.4050\n";
    ASSERT_GE(r.out.size(), last.size());
    EXPECT_EQ(r.out.substr(r.out.size() - last.size()), last);
}

TEST(PatchList, MissingFile)
{
    ktest::TempDir dir;
    // A name with a NUL byte names no file, not the file "patch" before it.
    dir.write("patch", ktest::read_file(EXAMPLES_DIR "/patch"));
    for (const std::string& input : {std::string("missing\n"), std::string(), std::string("patch\0zz\n", 9)}) {
        const ToolRun r = run_tool(kExe, dir.path(), input);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, std::string(kPrompt) + "error on open\n");
    }
}

// A file that ends early or holds what is no number: the listing so far,
// then one line naming the file and the line, and status 1.
struct ShortFile {
    const char* what;
    std::string data;
    std::string listed;   // the listing up to the message, after the prompt
    const char* message;
};
void PrintTo(const ShortFile& c, std::ostream* os)
{
    *os << c.what;
}

class PatchListShort : public ::testing::TestWithParam<ShortFile> {};

TEST_P(PatchListShort, Reported)
{
    const ShortFile& c = GetParam();
    ktest::TempDir dir;
    const ToolRun r = run(dir, "patch", c.data);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, std::string(kPrompt) + c.listed + c.message + "\n");
}

std::string patch_with(const std::string& from, const std::string& to)
{
    std::string s = kPatch;
    s.replace(s.find(from), from.size(), to);
    return s;
}

// The listing up to and including the line that begins with `line`.
std::string listed_to(const std::string& line)
{
    const std::string s = kListing;
    return s.substr(0, s.find('\n', s.find(line)) + 1);
}

const std::string kHead = "      numel numnp nmat    This is the patch test \n ";

INSTANTIATE_TEST_SUITE_P(
    Cases, PatchListShort,
    ::testing::Values(ShortFile{"Empty", "", kHead + "\n", "patch: line 1: end of file where a line belongs (title)"},
                      ShortFile{"NoMaterials", patch_lines(2), kHead + "       4    9    2    2\n \n",
                                "patch: line 2: end of file where the material header belongs"},
                      ShortFile{"NegativeCount", patch_with("4 9 2 2", "4 -9 2 2"), kHead + "\n",
                                "patch: line 2: the number of nodes is negative"},
                      ShortFile{"InsideANode", patch_lines(14) + "3 0.0", listed_to("2    1.0000") + "3 \n",
                                "patch: line 15: end of file where a number belongs (y coordinate)"},
                      ShortFile{"NoTopNodes", patch_lines(20), listed_to("8    1.0000    1.0000   -0.2750"),
                                "patch: line 20: end of file where the top node header belongs"},
                      ShortFile{"WordForANumber", patch_with("5 1.0 0.5 5.0", "5 1.0 half 5.0"),
                                listed_to("4    0.5000") + "5 \n",
                                "patch: line 17: 'half' where a number belongs (y coordinate)"}),
    [](const auto& info) { return std::string(info.param.what); });

}   // namespace
