// Thermal files that are not what they should be: each case ends with one
// line naming the file and the line, the step's " Problems with " line, no
// memory error, and lists that stay closed within their slots; count lines
// the viewer cannot use end it with one line and status 1.
#include "tests/thermal/thermal_fixture.h"

using namespace thermal_test;

namespace {

// Each case damages one spot of the cube's data file, or cuts it off. The message is the whole
// line without its line ends, which the test adds.
struct BadFile {
    const char* what;
    std::string data;   // the data file "cube"
    const char* message;   // the line the reader prints
};

class BadDataFile : public ThermalTest, public ::testing::WithParamInterface<BadFile> {};

// Every list holds at most `limit` entries below `limit`, and its terminator.
void expect_closed(const int* list, int count, int limit)
{
    // ASSERT leaves this function at once, because a count out of range would make the reads below
    // run past the list. The caller goes on to the next list. A count equal to limit is allowed:
    // the terminator then sits in slot limit, so a list needs limit + 1 slots.
    ASSERT_TRUE(count >= 0 && count <= limit) << count;
    for (int i = 0; i < count; ++i) EXPECT_TRUE(list[i] >= 0 && list[i] < limit) << list[i];
    EXPECT_LT(list[count], 0);
}

TEST_P(BadDataFile, ReportedAndSafe)
{
    const BadFile& c = GetParam();
    dir.write("cube", c.data);
    const std::string out = load(dir, "cube\n");
    // The newline in front makes the message start a line of its own, and the step's line must
    // follow it directly, so a second message between them fails the test.
    EXPECT_NE(out.find(std::string("\n") + c.message + "\n Problems with br2reader \n"), std::string::npos) << out;

    // Even after a failed read the node numbers must be usable as indices: eight for each element,
    // four for each film surface.
    for (int i = 0; i < 8 * numel; ++i) EXPECT_TRUE(connecter[i] >= 0 && connecter[i] < numnp);
    for (int i = 0; i < 4 * numel_film; ++i) EXPECT_TRUE(connecter_film[i] >= 0 && connecter_film[i] < numnp);
    // The three directions share the records of bc.fix, but each has its own count and its own
    // terminator. With two nodes fixed in x and one in y, fix[2].x and fix[1].y are the negative
    // ends.
    for (int d = 0; d < 3; ++d) {
        const int k = d == 0 ? bc.num_fix->x : d == 1 ? bc.num_fix->y : bc.num_fix->z;
        ASSERT_TRUE(k >= 0 && k <= numnp);
        for (int i = 0; i < k; ++i) {
            const int n = d == 0 ? bc.fix[i].x : d == 1 ? bc.fix[i].y : bc.fix[i].z;
            EXPECT_TRUE(n >= 0 && n < numnp);
        }
        EXPECT_LT(d == 0 ? bc.fix[k].x : d == 1 ? bc.fix[k].y : bc.fix[k].z, 0);
    }
    expect_closed(bc.force, *bc.num_force, numnp);
    expect_closed(bc.T, *bc.num_T, numnp);
    expect_closed(bc.TB, *bc.num_TB, numnp);
    expect_closed(bc.Q, *bc.num_Q, numnp);
    expect_closed(bc.heat_node, *bc.num_heat_node, numnp);
    // This list names elements, so its limit is numel, where the lists above are limited by numnp.
    expect_closed(bc.heat_el, *bc.num_heat_el, numel);
}

const std::string kData = kCubeData;

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataFile,
    ::testing::Values(
        BadFile{"convection surface node out of range", replaced(kData, "0 4 5 6 7 0", "0 4 5 6 8 0"),
                "cube: line 8: node number 8 is out of the range 0 to 7"},
        BadFile{"convection surface number out of range", replaced(kData, "0 4 5 6 7 0", "1 4 5 6 7 0"),
                "cube: line 8: surface number 1 is out of the range 0 to 0"},
        BadFile{"convection surface material out of range", replaced(kData, "0 4 5 6 7 0", "0 4 5 6 7 1"),
                "cube: line 8: material number 1 is out of the range 0 to 0"},
        BadFile{"word among the material constants", replaced(kData, "25.0 200000.0", "film 200000.0"),
                "cube: line 4: 'film' where a number belongs (film coefficient)"},
        BadFile{"prescribed temperature list without its end", replaced(kData, "3 100.0\n-10\nbulk", "3 100.0\nbulk"),
                "cube: line 37: 'bulk' where a whole number belongs (node of the prescribed temperature list)"},
        BadFile{"prescribed temperature not a number", replaced(kData, "2 100.0", "2 hot"),
                "cube: line 35: 'hot' where a number belongs (prescribed temperature)"},
        BadFile{"bulk temperature node out of range", replaced(kData, "7 20.0", "70 20.0"),
                "cube: line 42: node of the bulk temperature list 70 is out of the range 0 to 7"},
        BadFile{"temperature list longer than the node count",
                replaced(kData, "3 100.0\n-10", "3 100.0\n4 1\n5 1\n6 1\n7 1\n0 1\n-10"),
                "cube: line 41: the prescribed temperature list holds more than 8 nodes"},
        BadFile{"heat Q node out of range", replaced(kData, "node with heat Q\n-10", "node with heat Q\n9 1.0\n-10"),
                "cube: line 48: node of the heat Q list 9 is out of the range 0 to 7"},
        BadFile{"element heat generation out of range",
                replaced(kData, "element with heat generation\n-10", "element with heat generation\n1 1.0\n-10"),
                "cube: line 52: element of the heat generation list 1 is out of the range 0 to 0"},
        BadFile{"element heat generation list without its end",
                kData.substr(0, kData.find("-10\nnode no. with stress")),
                "cube: line 51: end of file where a number belongs (element of the heat generation list)"},
        BadFile{"element heat generation list longer than the element count",
                replaced(kData, "element with heat generation\n-10", "element with heat generation\n0 1.0\n0 2.0\n-10"),
                "cube: line 53: the element heat generation list holds more than 1 elements"},
        BadFile{"temperature that is not finite", replaced(kData, "2 100.0", "2 inf"),
                "cube: line 35: 'inf' is not a finite number (prescribed temperature)"},
        BadFile{"load list without its end", kData.substr(0, kData.find("-10\nnode with heat Q")),
                "cube: line 45: end of file where a number belongs (loaded node)"}));

TEST_F(ThermalTest, DataFileMayEndAfterItsLoadList)
{
    // Cut before each of the sections after the loads: those it does not
    // reach are empty, and the node stresses of a data file alone too.
    std::string data = replaced(kData, "node with heat Q\n-10", "node with heat Q\n5 3.5\n-10");
    data = replaced(data, "node with heat generation\n-10", "node with heat generation\n7 9.0\n-10");
    data = replaced(data, "element with heat generation\n-10", "element with heat generation\n0 2.25\n-10");
    // In file order: cut c removes its header and all after it, so the sections before it stay.
    // With c = 2 the heat Q and node heat lists have their one entry and the element list is
    // empty. Each list was given an entry above so that a count of 0 can only mean its section was
    // not reached.
    const char* const cuts[4] = {"node with heat Q", "node with heat generation", "element with heat generation",
                                 "node no. with stress"};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(cuts[c]);
        // Without the reset, values of the round before could pass for ones read in this round.
        viewer_state_reset();
        dir.write("cube", data.substr(0, data.find(cuts[c])));
        const std::string out = load(dir, "cube\n");
        EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
        EXPECT_EQ(*bc.num_TB, 4);
        EXPECT_EQ(*bc.num_force, 1);
        EXPECT_EQ(*bc.num_Q, c > 0 ? 1 : 0);
        EXPECT_EQ(*bc.num_heat_node, c > 1 ? 1 : 0);
        EXPECT_EQ(*bc.num_heat_el, c > 2 ? 1 : 0);
        // An empty list needs its terminator too, then in slot 0.
        EXPECT_LT(bc.Q[*bc.num_Q], 0);
        EXPECT_LT(bc.heat_node[*bc.num_heat_node], 0);
        EXPECT_LT(bc.heat_el[*bc.num_heat_el], 0);
        EXPECT_DOUBLE_EQ(heat_el[0], c > 2 ? 2.25 : 0.0);
    }
}

TEST_F(ThermalTest, PostFileTailCutShortIsReported)
{
    dir.write("cube", kData);
    const std::string post = kCubePost;
    dir.write("cube.obr", post.substr(0, post.find("node no. with principal strain")));
    const std::string out = load(dir, "cube\n");
    // The search starts at the colon, leaving out the file name and line number that come before
    // it.
    EXPECT_NE(out.find(": end of file where the principal strain header belongs\n Problems with brreader_gr \n"),
              std::string::npos)
        << out;
    EXPECT_DOUBLE_EQ(strain_node[4].zz, 0.002);   // what came before stays
}

TEST_F(ThermalTest, SurfaceFileReplacesTheElements)
{
    dir.write("cube", kData);
    // The element line gives its number 0, then the nodes from 7 down to 0, then a last 0. So
    // connecter[0] must be 7, the first node, and not the element number.
    dir.write("cube.con", "surface\n1\nelements\n0 7 6 5 4 3 2 1 0 0\n");
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(numel, 1);
    EXPECT_EQ(connecter[0], 7);
}

TEST_F(ThermalTest, OtherCountsInThePostFileAreWarnedAbout)
{
    dir.write("cube", kData);
    // Only the fifth number differs. The post file's counts are echoed, then both sets are quoted
    // in the warning, and loading goes on.
    dir.write("cube.obr", replaced(kCubePost, "1 8 1 1 1 1", "1 8 1 1 0 1"));
    const std::string out = load(dir, "cube\n");
    EXPECT_NE(out.find("\n 1 8 1 1 0 1\n Warning: the counts of cube.obr (1 8 1 1 0 1) differ from those of cube "
                       "(1 8 1 1 1 1); the model is read with the counts of cube\n"),
              std::string::npos)
        << out;
}

TEST_F(ThermalTest, AnalysisFlagsMayBeNegative)
{
    // The last two of the six counts are flags and not sizes, so a negative value is kept as it
    // stands. A negative fourth number, the film surfaces, ends the program in BadCounts below.
    dir.write("cube", replaced(kData, "1 8 1 1 1 1", "1 8 1 1 -1 -2"));
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(linear_analysis, -1);
    EXPECT_EQ(thermal_analysis, -2);
}

// For a death test: the read sequence with its standard output sent to
// standard error, where the test can see it.
void load_to_stderr(const ktest::TempDir& dir, const std::string& answers)
{
    // EXPECT_EXIT runs this in a child process, so the redirection does not touch the test's own
    // output. The usual load helper would not do here: it captures what is printed, and the text
    // would be lost when the child exits.
    ktest::stdout_to_stderr();
    ktest::ScopedChdir cd(dir.path());
    ktest::ScopedPromptInput in(answers);
    viewer::read_model(thermal_model(), false);
}

using ktest::regex_escaped;

struct FatalCounts {
    const char* counts;
    const char* message;
};

class BadCounts : public ThermalTest, public ::testing::WithParamInterface<FatalCounts> {};

TEST_P(BadCounts, EndTheProgram)
{
    dir.write("cube", replaced(kData, "1 8 1 1 1 1", GetParam().counts));
    // The death test takes its expected text as a regular expression and searches for it anywhere
    // in standard error, hence the escaping.
    EXPECT_EXIT(load_to_stderr(dir, "cube\n"), ::testing::ExitedWithCode(1), regex_escaped(GetParam().message));
}

// Five and seven numbers lie either side of the six required. The two large counts meet different
// checks: 500000000 is refused for its size alone, while 20000 is a size the viewer accepts but
// more than this short file can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCounts,
    ::testing::Values(FatalCounts{"1 8 1 1 1", "cube: line 2: the count line has 5 numbers where 6 belong"},
                      FatalCounts{"1 8 1 1 1 1 1", "cube: line 2: the count line has more numbers than its 6"},
                      FatalCounts{"1 8 1 -1 1 1", "cube: line 2: the number of film surfaces is negative"},
                      FatalCounts{"1 8 1 500000000 1 1", "cube: line 2: the counts are too large for this viewer"},
                      FatalCounts{"1 8 1 20000 1 1",
                                  "cube: line 2: the counts ask for more records than the file can hold"}));

TEST_F(ThermalTest, MissingFileEndsTheProgram)
{
    // No file is written first, so the typed name leads nowhere. The match runs through the
    // newline, so nothing may follow the name on its line.
    EXPECT_EXIT(load_to_stderr(dir, "nosuch\n"), ::testing::ExitedWithCode(1),
                regex_escaped("Can't find file                         nosuch\n"));
}

}   // namespace
