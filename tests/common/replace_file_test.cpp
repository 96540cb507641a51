// Files replaced whole: a new file, an old one, a symbolic link under the
// name (replaced, its target untouched), a write abandoned or killed half
// way (the old file stays and, abandoned, no temporary is left), a folder
// under the name, and the permissions a new file gets.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

}   // namespace
