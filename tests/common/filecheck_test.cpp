// Naming and opening of the data file and the post file: typed data-file and
// post-file names, modal names and the mode prompt, missing files, long names.
#include <gtest/gtest.h>

#include <stdio_ext.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/filecheck.h"
#include "common/textfile.h"
#include "common/viewer_state.h"
#include "tests/support/test_files.h"

namespace {

// The brick suffix, deliberately not terminated after its four characters.
const char kSuffix[5] = {'.', 'o', 'b', 'r', '!'};

// Compared byte for byte with what filecheck prints, so the space before each newline counts. In
// the table it stands alone when mode 0 results and is followed by a post_is line when a mode
// above 0 is chosen.
const std::string kModePrompt =
    "This seems to be modal analysis data. \n"
    "What mode would you like to see?(Choose number or \n"
    "choose 0 for static analysis file) \n";

// s right-aligned in a field of 30 (longer texts as they are).
std::string right30(const std::string& s)
{
    // The test on the size is needed because the subtraction is unsigned: a text of 31 characters
    // would wrap to a huge count instead of -1. "plate1" gets 24 spaces, a text of 30 or more gets
    // none.
    return std::string(s.size() < 30 ? 30 - s.size() : 0, ' ') + s;
}
std::string name_line(const std::string& s)
{
    // The space after the newline is part of the expected output, so a no_input message that
    // follows starts one column in.
    return "name " + right30(s) + "\n ";
}
std::string no_input(const std::string& s)
{
    return "There is no input file " + right30(s) + "\n";
}
std::string no_post(const std::string& s)
{
    return "There is no post file " + right30(s) + "\n";
}
std::string post_is(const std::string& s)
{
    return "This is the post file: " + right30(s) + "\n";
}

// Which fixture file a handle reads: each file holds its own name.
std::string which(const std::unique_ptr<TextFile>& f)
{
    // An unopened handle and an opened but empty file give different texts, so a failure tells
    // them apart. The call consumes the line, so a handle can be checked this way only once.
    if (!f) return "(none)";
    std::string line;
    if (!f->read_line(&line)) return "(empty)";
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

// 48 characters, so right30 adds no padding to it. It has to be defined above kCases, whose
// initialisers copy it while the program starts.
const std::string kLong = "a_model_name_of_more_than_twenty_nine_characters";

// Filled by position in kCases, so a field added or moved here shifts the meaning of the rows. The
// fields up to start_mode set up the call; those from name on are what it must leave behind.
struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string typed;
    // Copied to the global of the same name. In the table a typed data name with a value above 0
    // brings the prompt, and a typed modal post name with one has its ending shortened.
    int nmode;
    const char* answers;   // nullptr: no terminal input at all
    int start_mode;
    std::string name;   // data file name given back
    std::string o1, o3;   // file each handle reads, or "(none)"
    // The two flags go with the handles: input_flag is 1 where o1 names a file and 0 where it is
    // "(none)", and post_flag follows o3 likewise.
    int input_flag, post_flag, mode_choice;
    std::string printed;
};

// nmode, mode_choice and the two flags are globals, so they are reset on both sides of a case:
// nothing leaks in from an earlier test or out to a later one.
class FilecheckTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { viewer_state_reset(); }
    void TearDown() override { viewer_state_reset(); }
};

TEST_P(FilecheckTest, NamesOpensAndReports)
{
    const Case& c = GetParam();
    ktest::TempDir dir;
    for (const auto& f : c.files) dir.write(f, f + "\n");
    ktest::ScopedChdir in_dir(dir.path());
    // A null answers field and an empty one both become empty input here, so a prompt meets the
    // end of input at once.
    ktest::ScopedPromptInput answers(c.answers ? c.answers : "");

    nmode = c.nmode;
    mode_choice = c.start_mode;
    // A value no case expects, so a call that leaves the name untouched fails, even where the
    // expected name is empty.
    std::string name = "stale";
    std::unique_ptr<TextFile> o1, o3;
    // The names are relative, so this open has to come after the change of directory. The raw
    // pointer kept next shows later whether the call replaced or released the handle.
    std::unique_ptr<TextFile> o2 = TextFile::open(c.typed);
    TextFile* const typed_handle = o2.get();
    int r = -1;
    const std::string printed = ktest::capture_stdout([&] { r = filecheck(name, c.typed, &o1, &o2, &o3, kSuffix); });

    EXPECT_EQ(r, 1);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(which(o1), c.o1);
    EXPECT_EQ(which(o3), c.o3);
    EXPECT_EQ(o2.get(), typed_handle) << "the typed file's handle is the caller's";
    EXPECT_EQ(input_flag, c.input_flag);
    EXPECT_EQ(post_flag, c.post_flag);
    EXPECT_EQ(mode_choice, c.mode_choice);
    EXPECT_EQ(printed, c.printed);
}

// For "plate1.mod-12.obr" with modes present, the suffix goes first, leaving "plate1.mod-12"; then
// 6, 7 and 8 characters are cut from that, giving "plate1.", "plate1" and "plate". The first that
// opens is the data file, and if none does the last is reported. "ab" is too short to cut and
// stays whole. For a typed data name, answer 3 selects ".mod-3.obr" and announces it; 0, a
// negative number, a word or the end of input gives mode 0 and the plain post file.
const Case kCases[] = {
    // Typed data-file names.
    {"data_file_only",
     {"plate1"},
     "plate1",
     0,
     nullptr,
     0,
     "plate1",
     "plate1",
     "(none)",
     1,
     0,
     0,
     no_post("plate1.obr")},
    {"data_and_post_typed_data",
     {"plate1", "plate1.obr"},
     "plate1",
     0,
     nullptr,
     0,
     "plate1",
     "plate1",
     "plate1.obr",
     1,
     1,
     0,
     ""},
    {"short_name_is_a_data_name", {"abc", "abc.obr"}, "abc", 0, nullptr, 0, "abc", "abc", "abc.obr", 1, 1, 0, ""},
    {"other_viewers_suffix_is_a_data_name",
     {"beam.ote", "beam.ote.obr"},
     "beam.ote",
     0,
     nullptr,
     0,
     "beam.ote",
     "beam.ote",
     "beam.ote.obr",
     1,
     1,
     0,
     ""},
    {"suffix_case_counts",
     {"beam.OBR", "beam.OBR.obr"},
     "beam.OBR",
     0,
     nullptr,
     0,
     "beam.OBR",
     "beam.OBR",
     "beam.OBR.obr",
     1,
     1,
     0,
     ""},
    // Typed post-file names.
    {"post_file_only",
     {"plate1.obr"},
     "plate1.obr",
     0,
     nullptr,
     0,
     "plate1",
     "(none)",
     "plate1.obr",
     0,
     1,
     0,
     name_line("plate1") + no_input("plate1")},
    {"data_and_post_typed_post",
     {"plate1", "plate1.obr"},
     "plate1.obr",
     0,
     nullptr,
     0,
     "plate1",
     "plate1",
     "plate1.obr",
     1,
     1,
     0,
     name_line("plate1")},
    {"typed_post_keeps_mode_and_asks_nothing",
     {"plate1", "plate1.obr"},
     "plate1.obr",
     4,
     "9\n",
     5,
     "plate1",
     "plate1",
     "plate1.obr",
     1,
     1,
     5,
     name_line("plate1")},
    {"modal_post_two_digit_mode",
     {"plate1", "plate1.mod-12.obr"},
     "plate1.mod-12.obr",
     4,
     nullptr,
     0,
     "plate1",
     "plate1",
     "plate1.mod-12.obr",
     1,
     1,
     0,
     name_line("plate1.mod-12")},
    {"modal_post_one_digit_mode",
     {"plate1", "plate1.mod-3.obr"},
     "plate1.mod-3.obr",
     4,
     nullptr,
     0,
     "plate1",
     "plate1",
     "plate1.mod-3.obr",
     1,
     1,
     0,
     name_line("plate1.mod-3")},
    {"modal_post_tries_in_order",
     {"plate1.", "plate1", "plate1.mod-12.obr"},
     "plate1.mod-12.obr",
     4,
     nullptr,
     0,
     "plate1.",
     "plate1.",
     "plate1.mod-12.obr",
     1,
     1,
     0,
     name_line("plate1.mod-12")},
    {"modal_post_three_digit_cut",
     {"plate", "plate1.mod-12.obr"},
     "plate1.mod-12.obr",
     4,
     nullptr,
     0,
     "plate",
     "plate",
     "plate1.mod-12.obr",
     1,
     1,
     0,
     name_line("plate1.mod-12")},
    {"modal_post_none_opens",
     {"plate1.mod-12.obr"},
     "plate1.mod-12.obr",
     4,
     nullptr,
     0,
     "plate",
     "(none)",
     "plate1.mod-12.obr",
     0,
     1,
     0,
     name_line("plate1.mod-12") + no_input("plate")},
    {"no_shortening_without_modes",
     {"plate1", "plate1.mod-3.obr"},
     "plate1.mod-3.obr",
     0,
     nullptr,
     0,
     "plate1.mod-3",
     "(none)",
     "plate1.mod-3.obr",
     0,
     1,
     0,
     name_line("plate1.mod-3") + no_input("plate1.mod-3")},
    {"short_post_name_stops_early",
     {"ab.obr"},
     "ab.obr",
     4,
     nullptr,
     0,
     "ab",
     "(none)",
     "ab.obr",
     0,
     1,
     0,
     name_line("ab") + no_input("ab")},
    {"bare_suffix", {".obr"}, ".obr", 0, nullptr, 0, "", "(none)", ".obr", 0, 1, 0, name_line("") + no_input("")},
    // Modal data and the mode prompt.
    {"mode_answered",
     {"plate1", "plate1.mod-3.obr"},
     "plate1",
     4,
     "3\n",
     0,
     "plate1",
     "plate1",
     "plate1.mod-3.obr",
     1,
     1,
     3,
     kModePrompt + post_is("plate1.mod-3.obr")},
    {"mode_zero_is_static",
     {"plate1", "plate1.obr"},
     "plate1",
     4,
     "0\n",
     0,
     "plate1",
     "plate1",
     "plate1.obr",
     1,
     1,
     0,
     kModePrompt},
    {"mode_post_missing",
     {"plate1"},
     "plate1",
     4,
     "7\n",
     0,
     "plate1",
     "plate1",
     "(none)",
     1,
     0,
     7,
     kModePrompt + post_is("plate1.mod-7.obr") + no_post("plate1.mod-7.obr")},
    {"mode_not_a_number",
     {"plate1", "plate1.obr"},
     "plate1",
     4,
     "three\n",
     0,
     "plate1",
     "plate1",
     "plate1.obr",
     1,
     1,
     0,
     kModePrompt},
    {"mode_negative",
     {"plate1", "plate1.obr"},
     "plate1",
     4,
     "-2\n",
     0,
     "plate1",
     "plate1",
     "plate1.obr",
     1,
     1,
     0,
     kModePrompt},
    {"mode_end_of_input",
     {"plate1", "plate1.obr"},
     "plate1",
     4,
     "",
     0,
     "plate1",
     "plate1",
     "plate1.obr",
     1,
     1,
     0,
     kModePrompt},
    {"mode_of_four_digits",
     {"plate1", "plate1.mod-1234.obr"},
     "plate1",
     4,
     "1234\n",
     0,
     "plate1",
     "plate1",
     "plate1.mod-1234.obr",
     1,
     1,
     1234,
     kModePrompt + post_is("plate1.mod-1234.obr")},
    // Names longer than 29 characters work whole.
    {"long_data_name", {kLong, kLong + ".obr"}, kLong, 0, nullptr, 0, kLong, kLong, kLong + ".obr", 1, 1, 0, ""},
    {"long_post_name",
     {kLong, kLong + ".obr"},
     kLong + ".obr",
     0,
     nullptr,
     0,
     kLong,
     kLong,
     kLong + ".obr",
     1,
     1,
     0,
     name_line(kLong)},
    {"long_modal_name",
     {kLong, kLong + ".mod-7.obr"},
     kLong,
     2,
     "7\n",
     0,
     kLong,
     kLong,
     kLong + ".mod-7.obr",
     1,
     1,
     7,
     kModePrompt + post_is(kLong + ".mod-7.obr")},
    {"long_modal_post_name",
     {kLong, kLong + ".mod-17.obr"},
     kLong + ".mod-17.obr",
     2,
     nullptr,
     0,
     kLong,
     kLong,
     kLong + ".mod-17.obr",
     1,
     1,
     0,
     name_line(kLong + ".mod-17")},
};

// The what field becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FilecheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.what); });

// A prompt stream that notes, at its first read, whether standard output
// still held unwritten text, then answers "2\n".
struct FlushProbe {
    // Marks the first read, so later ones don't overwrite the count, and proves afterwards that
    // the stream was read at all.
    bool read = false;
    std::size_t pending_at_read = 0;
    const char* answer = "2\n";
    std::size_t pos = 0;
};

// Hands out the answer from pos on, at most size bytes a call. With a large buffer the first call
// returns 2 and the next 0, which stdio takes as the end of the file.
ssize_t probe_read(void* cookie, char* buf, size_t size)
{
    auto* p = static_cast<FlushProbe*>(cookie);
    if (!p->read) {
        p->read = true;
        // The count must be taken inside the read: once the capture has ended, the buffer no
        // longer shows what was pending when the answer was asked for.
        p->pending_at_read = __fpending(stdout);
    }
    const std::size_t left = std::strlen(p->answer) - p->pos;
    const std::size_t n = left < size ? left : size;
    std::memcpy(buf, p->answer + p->pos, n);
    p->pos += n;
    return static_cast<ssize_t>(n);
}

TEST(Filecheck, FlushesStdoutBeforeTheModePrompt)
{
    // This test doesn't use the fixture, so it resets the shared state itself, here and at its
    // end.
    viewer_state_reset();
    ktest::TempDir dir;
    dir.write("cube", "cube\n");
    dir.write("cube.mod-2.obr", "cube.mod-2.obr\n");
    ktest::ScopedChdir in_dir(dir.path());

    FlushProbe probe;
    // The braces null the other callbacks; with no close function, fclose has nothing to call on
    // the probe, which lives on the stack.
    cookie_io_functions_t io{};
    io.read = probe_read;
    std::FILE* in = fopencookie(&probe, "r", io);
    ASSERT_NE(in, nullptr);
    ktest::ScopedPromptInput answers(in);

    // Must be above 0, or the data name "cube" would bring no prompt and the probe would never be
    // read.
    nmode = 3;
    std::string name;
    std::unique_ptr<TextFile> o1, o2, o3;
    const std::string printed = ktest::capture_stdout([&] { filecheck(name, "cube", &o1, &o2, &o3, kSuffix); });
    std::fclose(in);

    // Checked first because pending_at_read starts at 0: without a read, the next check would pass
    // without proving anything.
    ASSERT_TRUE(probe.read);
    EXPECT_EQ(probe.pending_at_read, 0u) << "the mode prompt was still in stdout's buffer";
    EXPECT_EQ(mode_choice, 2);
    EXPECT_EQ(which(o3), "cube.mod-2.obr");
    EXPECT_EQ(printed, kModePrompt + post_is("cube.mod-2.obr"));
    viewer_state_reset();
}

}   // namespace
