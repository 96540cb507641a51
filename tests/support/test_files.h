// GL-free helpers for tests: a temporary directory with fixture files,
// running code in another working directory, captured standard output and
// answers for the terminal prompts.
#ifndef KORVAT_TESTS_SUPPORT_TEST_FILES_H
#define KORVAT_TESTS_SUPPORT_TEST_FILES_H

#include <cstdio>
#include <functional>
#include <string>

namespace ktest {

// A fresh directory under $TMPDIR (or /tmp), removed with all it holds when
// the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The full path of name inside the directory.
    std::string file(const std::string& name) const;
    // Writes contents (bytes, as given) to name; returns the full path.
    std::string write(const std::string& name, const std::string& contents) const;

private:
    std::string path_;
};

// Makes dir the working directory until the object goes.
class ScopedChdir {
public:
    explicit ScopedChdir(const std::string& dir);
    ~ScopedChdir();
    ScopedChdir(const ScopedChdir&) = delete;
    ScopedChdir& operator=(const ScopedChdir&) = delete;

private:
    std::string old_;
};

// Everything fn writes to standard output (stdout is flushed before and
// after, so buffered text lands where it belongs).
std::string capture_stdout(const std::function<void()>& fn);

// For a death test, which sees the dying process's standard error only:
// standard output goes there from now on.
void stdout_to_stderr();
// text as a regular expression that matches it to the letter.
std::string regex_escaped(const std::string& text);

// Runs fn with no file allowed to grow beyond limit bytes: a write past it
// fails with EFBIG, as on a full disk (the signal it raises is ignored). The
// limit holds for the file that captures standard output too: it must hold
// what fn prints.
void with_file_limit(unsigned long long limit, const std::function<void()>& fn);

// The whole file as bytes; empty when it cannot be read.
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);

// Points prompt_in at a stream that yields answers (or at the stream given)
// until the object goes; then prompt_in is what it was.
class ScopedPromptInput {
public:
    explicit ScopedPromptInput(const std::string& answers);
    explicit ScopedPromptInput(std::FILE* stream);   // not closed here
    ~ScopedPromptInput();
    ScopedPromptInput(const ScopedPromptInput&) = delete;
    ScopedPromptInput& operator=(const ScopedPromptInput&) = delete;

private:
    std::FILE* old_;
    std::FILE* own_ = nullptr;
};

// Everything fn prints, with the prompts answered by answers.
inline std::string answering(const std::string& answers, const std::function<void()>& fn)
{
    ScopedPromptInput in(answers);
    return capture_stdout(fn);
}

// Runs fn in dir with the prompts answered by answers; everything it prints.
inline std::string run_in(const TempDir& dir, const std::string& answers, const std::function<void()>& fn)
{
    ScopedChdir cd(dir.path());
    return answering(answers, fn);
}

}   // namespace ktest

#endif
