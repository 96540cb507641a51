// Files that are not what they should be: every case ends with one clear
// line naming the file and the line, the step's " Problems with " line, no
// memory error, and arrays that stay safe to draw.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/solid/brick_fixture.h"

using namespace brick_test;

namespace {

// Only the first match changes, so a pattern must hold enough text to pick its spot: "3 0.0\n-10"
// takes in the closing number to reach the last entry of a list. A pattern that is absent is
// recorded as a failure and the text comes back unedited.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // The expectation above does not stop the function, and std::string::replace throws when its
    // position is npos, hence the second test.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One row of the table below. The message is given without line breaks, since the test adds them,
// while the problem line carries its own blanks and newline.
struct BadFile {
    const char* what;
    std::string data;   // the data file "cube"
    const char* message;   // the line the reader prints
    const char* problem;   // the caller's line
};

class BadDataFile : public BrickTest, public ::testing::WithParamInterface<BadFile> {};

// Each case loads a spoilt data file in this process, so the reader must return rather than exit.
// The globals it filled are then checked, whatever it had stored before it stopped.
TEST_P(BadDataFile, ReportedAndSafe)
{
    const BadFile& c = GetParam();
    dir.write("cube", c.data);
    const std::string out = load(dir, "cube\n");
    // A newline on both sides makes the message match as a whole line; extra words before or after
    // it would fail the case.
    EXPECT_NE(out.find(std::string("\n") + c.message + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(c.problem), std::string::npos) << out;

    // What was stored is in range, and the lists are closed within their slots.
    for (int i = 0; i < 8 * numel; ++i) EXPECT_TRUE(connecter[i] >= 0 && connecter[i] < numnp);
    // The passes take the x, y and z lists in turn; each has its own count k but shares the slots
    // of bc.fix. As k may equal numnp and slot k holds the closing mark, a full list takes numnp +
    // 1 slots: for 8 nodes, entries 0 to 7 and the mark in 8.
    for (int d = 0; d < 3; ++d) {
        const int k = d == 0 ? bc.num_fix->x : d == 1 ? bc.num_fix->y : bc.num_fix->z;
        EXPECT_TRUE(k >= 0 && k <= numnp);
        for (int i = 0; i < k; ++i) {
            const int n = d == 0 ? bc.fix[i].x : d == 1 ? bc.fix[i].y : bc.fix[i].z;
            EXPECT_TRUE(n >= 0 && n < numnp);
        }
        // A negative node closes the list. With k = 0 the loop above does nothing and slot 0
        // itself must be the mark.
        EXPECT_LT(d == 0 ? bc.fix[k].x : d == 1 ? bc.fix[k].y : bc.fix[k].z, 0);
    }
    // The load list keeps the same rule as the prescribed lists: a count within 0 to numnp, nodes
    // in range, then a negative entry right after the last one.
    EXPECT_TRUE(*bc.num_force >= 0 && *bc.num_force <= numnp);
    for (int i = 0; i < *bc.num_force; ++i) EXPECT_TRUE(bc.force[i] >= 0 && bc.force[i] < numnp);
    EXPECT_LT(bc.force[*bc.num_force], 0);
}

// Held as a std::string so that the cases can search and cut it. It must stand before the table,
// whose edits all start from this good model.
const std::string kData = kCubeData;
const char* const kBrreader = " Problems with brreader \n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataFile,
    ::testing::Values(
        BadFile{"node of an element out of range", replaced(kData, "0 0 1 2 3 4 5 6 7 0", "0 0 1 2 3 4 5 6 9 0"),
                "cube: line 6: node number 9 is out of the range 0 to 7", kBrreader},
        BadFile{"element number out of range", replaced(kData, "0 0 1 2 3 4 5 6 7 0", "1 0 1 2 3 4 5 6 7 0"),
                "cube: line 6: element number 1 is out of the range 0 to 0", kBrreader},
        BadFile{"material number out of range", replaced(kData, "0 200000.0", "3 200000.0"),
                "cube: line 4: material number 3 is out of the range 0 to 0", kBrreader},
        BadFile{"node number out of range", replaced(kData, "7 0.0 1.0 1.0", "-7 0.0 1.0 1.0"),
                "cube: line 15: node number -7 is out of the range 0 to 7", kBrreader},
        BadFile{"prescribed node out of range", replaced(kData, "3 0.0\n-10", "30 0.0\n-10"),
                "cube: line 18: node of the prescribed x list 30 is out of the range 0 to 7", kBrreader},
        BadFile{"list longer than the node count",
                replaced(kData, "0 0.0\n3 0.0\n-10", "0 0\n1 0\n2 0\n3 0\n4 0\n5 0\n6 0\n7 0\n0 0\n-10"),
                "cube: line 25: the prescribed x list holds more than 8 nodes", kBrreader},
        BadFile{"loaded node out of range", replaced(kData, "6 0.0 0.0 -500.0", "8 0.0 0.0 -500.0"),
                "cube: line 30: loaded node 8 is out of the range 0 to 7", kBrreader},
        BadFile{"word where a number belongs", replaced(kData, "2 1.0 1.0 0.0", "2 1.0 one 0.0"),
                "cube: line 10: 'one' where a number belongs (y coordinate)", kBrreader},
        BadFile{"end of file inside the node section", kData.substr(0, kData.find("4 0.0 0.0 1.0")),
                "cube: line 11: end of file where a number belongs (node number)", kBrreader},
        BadFile{"load list without its closing number", kData.substr(0, kData.find("-10\nnode no. with stress")),
                "cube: line 30: end of file where a number belongs (loaded node)", kBrreader},
        BadFile{"end of file before a header", kData.substr(0, kData.find("node with point load")),
                "cube: line 28: end of file where the load header belongs", kBrreader},
        BadFile{"stress list node out of range", replaced(kData, "5 1.0 2.0 3.0", "12 1.0 2.0 3.0"),
                "cube: line 33: node of the stress list 12 is out of the range 0 to 7", kBrreader},
        // Numbers that are not finite, in every section.
        BadFile{"material value too large for a double", replaced(kData, "0 200000.0", "0 1e400"),
                "cube: line 4: '1e400' is not a finite number (Young's modulus)", kBrreader},
        BadFile{"infinite coordinate", replaced(kData, "2 1.0 1.0 0.0", "2 1.0 inf 0.0"),
                "cube: line 10: 'inf' is not a finite number (y coordinate)", kBrreader},
        BadFile{"prescribed displacement not a number", replaced(kData, "3 0.0\n-10", "3 nan\n-10"),
                "cube: line 18: 'nan' is not a finite number (prescribed displacement)", kBrreader},
        BadFile{"load too large for a double", replaced(kData, "6 0.0 0.0 -500.0", "6 0.0 0.0 -1e999"),
                "cube: line 30: '-1e999' is not a finite number (load)", kBrreader},
        BadFile{"infinite stress", replaced(kData, "5 1.0 2.0 3.0", "5 1.0 -inf 3.0"),
                "cube: line 33: '-inf' is not a finite number (value of the stress list)", kBrreader},
        // An element's material must be one of the materials.
        BadFile{"element material out of range", replaced(kData, "0 0 1 2 3 4 5 6 7 0", "0 0 1 2 3 4 5 6 7 3"),
                "cube: line 6: material number 3 is out of the range 0 to 0", kBrreader},
        BadFile{"number too big for an int", replaced(kData, "6 0.0 0.0 -500.0", "99999999999 0.0 0.0 -500.0"),
                "cube: line 30: '99999999999' is out of the range of a whole number (loaded node)", kBrreader}));

TEST_F(BrickTest, DataFileMayEndAfterItsLoads)
{
    // The cut falls just before the stress header, so the -10 that closes the load list is kept;
    // without that number the load list itself would be reported as unfinished.
    const std::string data = kData.substr(0, kData.find("node no. with stress"));
    dir.write("cube", data);
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(*bc.num_force, 1);
    // Its echo is that of an empty node-stress section: the section's two
    // blank lines, then the reader's four.
    EXPECT_NE(out.find("force vector for node: ( -10)\n\n\n\n\n\nThere is no surface"), std::string::npos) << out;
}

TEST_F(BrickTest, CarriageReturnsAreLineEnds)
{
    std::string crlf;
    for (char c : kData) {
        // The carriage return goes in ahead of the newline, so every line of the copy ends in CR
        // LF.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    dir.write("cube", crlf);
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    // Values from the prescribed lists, the nodes and the stress list show that reading stayed in
    // step through the whole file. Index 3 * 7 + 2 is the z coordinate of node 7.
    EXPECT_EQ(bc.num_fix->z, 4);
    EXPECT_DOUBLE_EQ(coord0[3 * 7 + 2], 1.0);
    EXPECT_DOUBLE_EQ(stress_node[5].yz, 6.0);
}

TEST_F(BrickTest, TailCutShortIsReported)
{
    dir.write("cube", kData);
    const std::string post = kCubePost;
    // The post file ends where the principal strain header should start, so the strains before it
    // are complete and the data file is untouched.
    dir.write("cube.obr", post.substr(0, post.find("node no. with principal strain")));
    const std::string out = load(dir, "cube\n");
    EXPECT_NE(out.find("cube.obr: line 41: end of file where the principal strain header belongs\n"
                       " Problems with brreader_gr \n"),
              std::string::npos)
        << out;
    EXPECT_DOUBLE_EQ(strain_node[6].xx, 0.001);   // what came before stays
}

TEST_F(BrickTest, PostFileWithOtherCountsIsWarnedAbout)
{
    dir.write("cube", kData);
    // Only the count line differs; the records still describe one element and eight nodes, so
    // reading by the data file's counts stays in step.
    dir.write("cube.obr", replaced(kCubePost, "1 8 1 0", "2 9 1 0"));
    const std::string out = load(dir, "cube\n");
    EXPECT_NE(out.find("Warning: the counts of cube.obr (2 9 1 0) differ from those of cube (1 8 1 0); the model "
                       "is read with the counts of cube\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(numel, 1);
    EXPECT_EQ(numnp, 8);
}

// For a death test: the read sequence with its standard output sent to
// standard error, where the test can see it.
void load_to_stderr(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    ktest::stdout_to_stderr();
    // The answers are bare file names, so the working directory has to be the test's before the
    // read starts, and the answers must be in place before the first prompt.
    ktest::ScopedChdir cd(dir.path());
    ktest::ScopedPromptInput in(answers);
    viewer::read_model(brick::brick_model(), reload);
}

using ktest::regex_escaped;

struct FatalCounts {
    const char* counts;
    const char* message;
};

class BadCounts : public BrickTest, public ::testing::WithParamInterface<FatalCounts> {};

// EXPECT_EXIT runs the load in a child process and looks at its exit code and standard error. The
// file is written beforehand by the parent, and nothing the child stored can be checked
// afterwards. The message is escaped because the expected text is taken as a regular expression.
TEST_P(BadCounts, EndTheProgram)
{
    dir.write("cube", replaced(kData, "1 8 1 0", GetParam().counts));
    EXPECT_EXIT(load_to_stderr(dir, "cube\n"), ::testing::ExitedWithCode(1), regex_escaped(GetParam().message));
}

// The large counts meet two different checks. 2000000000 still fits a 32-bit int, but eight nodes
// for each element make 16000000000, which does not. 60000000 elements give 480000000 entries,
// which fit, so that case reaches the comparison with the size of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCounts,
    ::testing::Values(
        FatalCounts{"-1 8 1 0", "cube: line 2: the number of elements is negative"},
        FatalCounts{"1 -8 1 0", "cube: line 2: the number of nodes is negative"},
        FatalCounts{"1 eight 1 0", "cube: line 2: 'eight' where a whole number belongs"},
        FatalCounts{"2000000000 8 1 0", "cube: line 2: the counts are too large for this viewer"},
        FatalCounts{"1 0 1 0", "cube: line 2: the model has elements but no nodes"},
        // Counts the file cannot hold are refused before any memory is taken.
        FatalCounts{"60000000 8 1 0", "cube: line 2: the counts ask for more records than the file can hold"},
        FatalCounts{"1000000 8 1 0", "cube: line 2: the counts ask for more records than the file can hold"},
        FatalCounts{"1 8 900000 0", "cube: line 2: the counts ask for more records than the file can hold"},
        // A fifth number is the count line's fault, not the material header's.
        FatalCounts{"1 8 1 0 7", "cube: line 2: the count line has more numbers than its 4"}));

// Only regular files are read: a FIFO named as the data file is not found
// (and does not block), one named as the post file is no post file.
TEST_F(BrickTest, FifoIsNotAFile)
{
    // Opening a FIFO for reading normally waits for a writer, and this test has none, so a reader
    // that simply opened the name would hang here.
    ASSERT_EQ(mkfifo(dir.file("cube").c_str(), 0600), 0);
    EXPECT_EXIT(load_to_stderr(dir, "cube\n"), ::testing::ExitedWithCode(1),
                regex_escaped("Can't find file                           cube\n"));
    // The FIFO has to go before a regular file can be written under the same name for the second
    // half, where the post file is the FIFO.
    ASSERT_EQ(unlink(dir.file("cube").c_str()), 0);
    dir.write("cube", kData);
    ASSERT_EQ(mkfifo(dir.file("cube.obr").c_str(), 0600), 0);
    const std::string out = load(dir, "cube\n");
    EXPECT_NE(out.find("There is no post file                       cube.obr\n"), std::string::npos) << out;
    // A post file that is not regular counts as absent: the flag stays 0 and the load carries on
    // without a problem line.
    EXPECT_EQ(post_flag, 0);
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
}

// The view file is replaced, not written through a link planted under its name.
TEST_F(BrickTest, ViewFileReplacesALinkUnderItsName)
{
    dir.write("cube", kData);
    dir.write("target", "keep me\n");
    // The relative target is resolved from the directory of the link, so it means the file written
    // just above.
    ASSERT_EQ(symlink("target", dir.file("brview.dat").c_str()), 0);
    load(dir, "cube\n");
    struct stat st;
    // lstat describes the name itself, where stat would follow a link and report a regular file
    // even if the link were still there.
    ASSERT_EQ(lstat(dir.file("brview.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ktest::read_file(dir.file("target")), "keep me\n");
    EXPECT_NE(ktest::read_file(dir.file("brview.dat")).find("displacement Ux"), std::string::npos);
}

TEST_F(BrickTest, MissingFileEndsTheProgram)
{
    EXPECT_EXIT(load_to_stderr(dir, "nosuch\n"), ::testing::ExitedWithCode(1),
                regex_escaped("Can't find file                         nosuch\n"));
}

// A typed name that holds a NUL byte names no file, though a file is named
// by the bytes before it: at the start and at the reload prompt. The name
// is printed with the byte shown as \0.
TEST_F(BrickTest, NameWithANulByteNamesNoFile)
{
    // A file named m must exist, or a reader that cut the name at the NUL byte would fail as well
    // and the test would prove nothing.
    dir.write("m", kData);
    // The length is needed because the constructor would otherwise stop at the NUL byte and give
    // just "m". The five bytes are m, NUL, z, z and the newline.
    const std::string typed("m\0zz\n", 5);
    const std::string message = "Can't find file " + std::string(25, ' ') + "m\\0zz\n";
    EXPECT_EXIT(load_to_stderr(dir, typed), ::testing::ExitedWithCode(1), regex_escaped(message));
    // This load succeeds in the parent, so the child of the next check starts with a model already
    // in memory, as a reload does.
    load(dir, "m\n");
    EXPECT_EQ(numnp, 8);
    EXPECT_EXIT(load_to_stderr(dir, typed, true), ::testing::ExitedWithCode(1), regex_escaped(message));
}

TEST_F(BrickTest, SurfaceFileLargerThanTheModelIsRefused)
{
    dir.write("cube", kData);
    // Both elements are well formed and name existing nodes, so the count of 2 against the model's
    // 1 is the only ground for refusal.
    dir.write("cube.con", "surface\n2\nelements\n0 0 1 2 3 4 5 6 7 0\n1 0 1 2 3 4 5 6 7 0\n");
    const std::string out = load(dir, "cube\n");
    EXPECT_NE(out.find("cube.con: line 2: 2 surface elements, where the model has 1; the file is not used\n"
                       " Problems with brConnectSurfreader \n"),
              std::string::npos)
        << out;
    EXPECT_EQ(numel, 1);
}

TEST_F(BrickTest, SurfaceFileReplacesTheElements)
{
    dir.write("cube", kData);
    // The nodes are listed in reverse, so connecter[0] tells the sources apart: 7 from this file,
    // 0 from the data file.
    dir.write("cube.con", "surface\n1\nelements\n0 7 6 5 4 3 2 1 0 0\n");
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_NE(
        out.find("\n1\n\nconnectivity for element (   0)    7    6    5    4    3    2    1    0  with matl   0\n"),
        std::string::npos)
        << out;
    EXPECT_EQ(numel, 1);
    EXPECT_EQ(connecter[0], 7);
}

TEST_F(BrickTest, SurfaceFileWithNoElementsLeavesNothingToDraw)
{
    dir.write("cube", kData);
    // Zero is an accepted count, unlike one above the model's. It replaces numel while the nodes
    // stay loaded, so later code has to cope with nodes that no element uses.
    dir.write("cube.con", "surface\n0\nelements\n");
    load(dir, "cube\n");
    EXPECT_EQ(numel, 0);
    EXPECT_EQ(numnp, 8);
}

}   // namespace
