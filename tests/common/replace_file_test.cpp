// Files replaced whole: a new file, an old one, a symbolic link under the
// name (replaced, its target untouched), a write abandoned or killed half
// way (the old file stays and, abandoned, no temporary is left), a folder
// under the name, the permissions a new file gets, and writes that fail:
// the step and the system's reason named, the old file whole.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/replace_file.h"
#include "tests/support/test_files.h"

namespace {

std::vector<std::string> names_in(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* d = opendir(folder.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

bool write_whole(const std::string& path, const std::string& text)
{
    ReplacingFile f(path);
    if (!f) return false;
    std::fputs(text.c_str(), f.get());
    return f.commit();
}

TEST(ReplacingFile, NewAndOldFilesAreWrittenWhole)
{
    ktest::TempDir dir;
    const std::string path = dir.file("view.dat");
    ASSERT_TRUE(write_whole(path, "first\n"));
    EXPECT_EQ(ktest::read_file(path), "first\n");
    ASSERT_TRUE(write_whole(path, "second, longer\n"));
    EXPECT_EQ(ktest::read_file(path), "second, longer\n");
    ASSERT_TRUE(write_whole(path, ""));
    EXPECT_EQ(ktest::read_file(path), "");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"view.dat"});

    // A name without a folder is written in the working directory.
    ktest::ScopedChdir cd(dir.path());
    ASSERT_TRUE(write_whole("here", "x"));
    EXPECT_EQ(ktest::read_file(dir.file("here")), "x");
}

TEST(ReplacingFile, LinkUnderTheNameIsReplacedNotFollowed)
{
    ktest::TempDir dir, elsewhere;
    const std::string target = elsewhere.write("precious", "keep me\n");
    const std::string path = dir.file("Screen.tga");
    ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
    ASSERT_TRUE(write_whole(path, "picture"));
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ktest::read_file(path), "picture");
    EXPECT_EQ(ktest::read_file(target), "keep me\n");

    // A dangling link does not make a file where it points.
    const std::string nowhere = elsewhere.file("made_by_link");
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(symlink(nowhere.c_str(), path.c_str()), 0);
    ASSERT_TRUE(write_whole(path, "again"));
    EXPECT_EQ(ktest::read_file(path), "again");
    EXPECT_FALSE(ktest::file_exists(nowhere));
}

TEST(ReplacingFile, WriteNotCommittedLeavesTheOldFile)
{
    ktest::TempDir dir;
    const std::string path = dir.write("view.dat", "old\n");
    {
        ReplacingFile f(path);
        ASSERT_TRUE(f);
        std::fputs("half of the new", f.get());
        std::fflush(f.get());
        EXPECT_EQ(ktest::read_file(path), "old\n");
        f.abandon();
        EXPECT_FALSE(f);
        EXPECT_FALSE(f.commit());
    }
    {
        ReplacingFile f(path);
        ASSERT_TRUE(f);
        std::fputs("half of the new", f.get());
    }   // gone without commit
    EXPECT_EQ(ktest::read_file(path), "old\n");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"view.dat"});
}

TEST(ReplacingFile, KilledWhileWritingLeavesTheOldFile)
{
    ktest::TempDir dir;
    const std::string path = dir.write("view.dat", "old\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingFile f(path);
        if (f) {
            std::fputs("half of the new", f.get());
            std::fflush(f.get());
        }
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ktest::read_file(path), "old\n");
    // The child's temporary is there (nothing could remove it), beside the name.
    const std::vector<std::string> names = names_in(dir.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind(".view.dat.", 0), 0u) << names[0];
    EXPECT_EQ(ktest::read_file(dir.file(names[0])), "half of the new");
}

TEST(ReplacingFile, FolderUnderTheNameIsLeftAlone)
{
    ktest::TempDir dir;
    const std::string path = dir.file("Screen.tga");
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    {
        ReplacingFile f(path);
        EXPECT_FALSE(f);
        EXPECT_EQ(f.get(), nullptr);
        EXPECT_FALSE(f.commit());
    }
    // A folder that appears under the name while writing: the rename fails,
    // the temporary goes.
    const std::string late = dir.file("late");
    {
        ReplacingFile f(late);
        ASSERT_TRUE(f);
        std::fputs("text", f.get());
        ASSERT_EQ(mkdir(late.c_str(), 0755), 0);
        dir.write("late/inside", "x");
        EXPECT_FALSE(f.commit());
        EXPECT_EQ(f.failed_step(), ReplacingFile::Step::Replace);
        EXPECT_EQ(f.error(), EISDIR);
    }
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"Screen.tga", "late"}));
    EXPECT_EQ(ktest::read_file(late + "/inside"), "x");

    // A folder that does not exist: no file.
    ReplacingFile none(dir.file("missing/name"));
    EXPECT_FALSE(none);
}

TEST(ReplacingFile, NewFileHasThePermissionsFopenGives)
{
    ktest::TempDir dir;
    for (mode_t mask : {022, 077, 002}) {
        SCOPED_TRACE(mask);
        const mode_t old = umask(mask);
        const std::string path = dir.file("f" + std::to_string(mask));
        const bool ok = write_whole(path, "x");
        umask(old);
        ASSERT_TRUE(ok);
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
    }
}

// Writes text to path as the viewers and tools do; what it printed, with
// the step and the reason of the failure, or "written".
std::string write_reported(const std::string& path, const std::string& text, bool in_pieces)
{
    return ktest::capture_stdout([&] {
        ReplacingFile f(path);
        if (f) {
            if (in_pieces)
                for (std::size_t at = 0; at < text.size(); at += 100) std::fputs(text.substr(at, 100).c_str(), f.get());
            else
                std::fwrite(text.data(), 1, text.size(), f.get());
        }
        if (f && f.commit()) {
            std::printf("written");
            return;
        }
        f.report_failure();
    });
}

// Runs fn in a child process with a mount namespace of its own, in which a
// tmpfs of 64 KiB (read-only when asked) lies over folder, filled up unless
// read-only; what fn returns, or "" when no namespace can be had (no right
// to mount here).
std::string on_tmpfs(const std::string& folder, bool read_only, const std::function<std::string()>& fn)
{
    int out[2];
    if (pipe(out) != 0) return "";
    const pid_t child = fork();
    if (child < 0) return "";
    if (child == 0) {
        close(out[0]);
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(77);
        // The earlier file, then as much as the disk holds.
        ReplacingFile old(folder + "/view.dat");
        std::fputs("old\n", old.get());
        if (!old.commit()) _exit(78);
        if (std::FILE* fill = std::fopen((folder + "/fill").c_str(), "w")) {
            const std::string block(4096, 'x');
            while (std::fwrite(block.data(), 1, block.size(), fill) == block.size() && std::fflush(fill) == 0) {}
            std::fclose(fill);
        }
        if (read_only && mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(79);
        const std::string result = fn();
        if (write(out[1], result.data(), result.size()) < 0) _exit(80);
        _exit(0);
    }
    close(out[1]);
    std::string result;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) result.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "";
}

struct WriteFailure {
    const char* what;
    // Writes in the folder, as the case arranges it; what was printed.
    std::function<std::string(const ktest::TempDir& dir)> write;
    const char* message;   // NAME: the line printed
};
void PrintTo(const WriteFailure& c, std::ostream* os)
{
    *os << c.what;
}

const std::string kPicture(300000, 'p');   // more than any stream buffer

// Writes text to view.dat, in one piece or in pieces, on a disk that holds
// limit bytes a file.
std::function<std::string(const ktest::TempDir&)> on_full_disk(unsigned long long limit, const std::string& text,
                                                               bool in_pieces)
{
    return [=](const ktest::TempDir& dir) {
        std::string printed;
        ktest::with_file_limit(limit, [&] { printed = write_reported(dir.file("view.dat"), text, in_pieces); });
        return printed;
    };
}

const WriteFailure kWriteFailures[] = {
    {"a folder under the name",
     [](const ktest::TempDir& dir) {
         mkdir(dir.file("view.dat.d").c_str(), 0755);
         return write_reported(dir.file("view.dat.d"), "new\n", false);
     },
     "view.dat.d: cannot replace the file: Is a directory"},
    {"a folder that is not there",
     [](const ktest::TempDir& dir) { return write_reported(dir.file("gone/view.dat"), "new\n", false); },
     "gone/view.dat: cannot open the file: No such file or directory"},
    {"the disk full at one large write", on_full_disk(1000, kPicture, false),
     "view.dat: cannot write the file: File too large"},
    {"the disk full after many small writes", on_full_disk(10000, kPicture, true),
     "view.dat: cannot write the file: File too large"},
    {"the disk full at the last write", on_full_disk(200, std::string(1000, 'v'), true),
     "view.dat: cannot write the file: File too large"},
};

class ReplacingFileFailure : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(ReplacingFileFailure, NamesTheStepAndTheReason)
{
    const WriteFailure& c = GetParam();
    ktest::TempDir dir;
    dir.write("view.dat", "old\n");
    const std::string printed = c.write(dir);
    EXPECT_EQ(printed, dir.path() + "/" + c.message + "\n");
    // The earlier file stays whole, and no temporary is left.
    EXPECT_EQ(ktest::read_file(dir.file("view.dat")), "old\n");
    for (const std::string& n : names_in(dir.path())) EXPECT_EQ(n.find(".view.dat."), std::string::npos) << n;
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacingFileFailure, ::testing::ValuesIn(kWriteFailures),
                         [](const ::testing::TestParamInfo<WriteFailure>& i) {
                             std::string n = i.param.what;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// A real full disk and a read-only one (a tmpfs in a mount namespace of the
// test's own; skipped where the test may not mount).
TEST(ReplacingFile, FullAndReadOnlyDisks)
{
    ktest::TempDir dir;
    const std::string folder = dir.file("disk");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    struct Case {
        bool read_only;
        std::string message;
    };
    for (const Case& c : {Case{false, "cannot write the file: No space left on device"},
                          Case{true, "cannot open the file: Read-only file system"}}) {
        SCOPED_TRACE(c.message);
        const std::string got = on_tmpfs(folder, c.read_only, [&] {
            const std::string printed = write_reported(folder + "/view.dat", kPicture, false);
            return printed + "|" + ktest::read_file(folder + "/view.dat");
        });
        if (got.empty()) GTEST_SKIP() << "no mount namespace can be had here";
        EXPECT_EQ(got, folder + "/view.dat: " + c.message + "\n|old\n");
    }
}

}   // namespace
