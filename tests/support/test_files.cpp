/*
 * Helpers that change process-wide state for a test and put it back: the scoped classes save the
 * old value in the constructor and restore it in the destructor, and with_file_limit does so
 * around its call of fn. Nested scopes must therefore end in reverse order of creation, as locals
 * do. Only stdout_to_stderr is for good, so it belongs in a process about to end. Removing or
 * leaving a directory drops its errors, since a destructor must not throw.
 */
#include "tests/support/test_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/prompt.h"

namespace ktest {

TempDir::TempDir()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/korvat-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable buffer with its
    // own terminator, not the string's constant text.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = buf.data();
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const
{
    return path_ + "/" + name;
}

std::string TempDir::write(const std::string& name, const std::string& contents) const
{
    const std::string full = file(name);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) throw std::runtime_error("cannot write " + full);
    return full;
}

ScopedChdir::ScopedChdir(const std::string& dir)
{
    old_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

ScopedChdir::~ScopedChdir()
{
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
}

std::string capture_stdout(const std::function<void()>& fn)
{
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    fn();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

void with_file_limit(unsigned long long limit, const std::function<void()>& fn)
{
    rlimit old;
    if (getrlimit(RLIMIT_FSIZE, &old) != 0) throw std::runtime_error("getrlimit failed");
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may
    // raise the soft one again after fn.
    small.rlim_cur = static_cast<rlim_t>(limit);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) throw std::runtime_error("setrlimit failed");
    fn();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, old_handler);
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool file_exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

ScopedPromptInput::ScopedPromptInput(const std::string& answers) : old_(prompt_in)
{
    own_ = std::tmpfile();
    if (!own_) throw std::runtime_error("tmpfile failed");
    std::fwrite(answers.data(), 1, answers.size(), own_);
    // Reading starts at the first answer only after the rewind; past the last answer the prompts
    // meet end of file.
    std::rewind(own_);
    prompt_in = own_;
}

ScopedPromptInput::ScopedPromptInput(std::FILE* stream) : old_(prompt_in)
{
    prompt_in = stream;
}

ScopedPromptInput::~ScopedPromptInput()
{
    prompt_in = old_;
    if (own_) std::fclose(own_);
}

void stdout_to_stderr()
{
    // Text still in the buffer goes to the old standard output before the descriptor is switched.
    std::fflush(stdout);
    dup2(2, 1);
}

std::string regex_escaped(const std::string& text)
{
    std::string re;
    for (char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}", c)) re += '\\';
        re += c;
    }
    return re;
}

}   // namespace ktest
