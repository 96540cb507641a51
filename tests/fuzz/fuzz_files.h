// What the fuzz targets of the read paths share: a private working folder
// for the files of one input, the input split into its files, the check
// that a file's counts are ones the start-up takes (counts it refuses end
// the program on purpose), and the prompt's answer from memory.
//
// Input layout of every target: one flags byte, then parts separated by
// NUL bytes (which files they are is the target's own).
#ifndef KORVAT_TESTS_FUZZ_FUZZ_FILES_H
#define KORVAT_TESTS_FUZZ_FUZZ_FILES_H

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/echo.h"
#include "common/family.h"
#include "common/prompt.h"
#include "common/textfile.h"

namespace fuzz {

// Counts above this are skipped: huge counts are a question for the
// allocation checks, not the readers.
constexpr int kMaxCount = 2000;

inline std::string work_dir;
inline std::vector<std::string> file_names;

inline void remove_files()
{
    for (const std::string& f : file_names) unlink((work_dir + "/" + f).c_str());
}

inline void clean_up()
{
    if (work_dir.empty()) return;
    remove_files();
    rmdir(work_dir.c_str());
}

// Makes the private folder, removed at exit with the files named, and
// sends standard output (the echo is not what is tested) to /dev/null.
inline void start(const std::vector<std::string>& files)
{
    char tmpl[] = "/tmp/korvat-fuzz.XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    work_dir = tmpl;
    file_names = files;
    std::atexit(clean_up);
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    echo::buffer_stdout();
}

inline bool write_file(const std::string& name, const std::string& bytes)
{
    std::FILE* f = std::fopen((work_dir + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The parts after the flags byte, at most `most` of them.
inline std::vector<std::string> parts(const std::uint8_t* data, std::size_t size, std::size_t most)
{
    std::vector<std::string> out(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            if (out.size() == most) break;
            out.emplace_back();
        } else {
            out.back() += static_cast<char>(data[i]);
        }
    }
    return out;
}

// The start-up reads a title line and the count line of each file it
// opens, and ends the program on counts it cannot use (read_counts and
// check_counts): a count that is missing or negative, more numbers on the
// line, elements without nodes, or more records than the file can hold.
// True when the counts of `bytes` are fine, and no larger than kMaxCount.
inline bool counts_usable(const std::string& bytes, const viewer::CountLine& line)
{
    if (bytes.empty()) return false;   // nothing to read counts from
    std::FILE* mem = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!mem) return false;
    bool ok = true;
    {
        auto tf = TextFile::wrap(mem, "counts");
        tf->read_line();
        std::vector<int> c(static_cast<std::size_t>(line.n));
        for (int i = 0; i < line.n && ok; ++i) ok = tf->read_int(c[i]);
        std::string rest;
        ok = ok && (!tf->read_line(&rest) || rest.find_first_not_of(" \t\r\n\v\f") == std::string::npos);
        for (int i = 0; i < line.n && ok; ++i) ok = i == line.mode || (c[i] >= 0 && c[i] <= kMaxCount);
        if (ok) {
            const long long e = c[0], n = c[1], m = c[2];
            const long long least = 2 * (e * line.element_numbers + n * line.node_numbers + m * line.material_numbers);
            ok = !(n == 0 && e > 0) && least <= static_cast<long long>(bytes.size());
        }
    }
    std::fclose(mem);
    return ok;
}

// The prompt's answer, from memory.
struct Answer {
    std::string text;
    std::FILE* f = nullptr;
    explicit Answer(const std::string& word) : text(word + "\n")
    {
        f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        prompt_in = f ? f : stdin;
    }
    ~Answer()
    {
        prompt_in = stdin;
        if (f) std::fclose(f);
    }
};

// The private folder as the working directory for the length of one input
// (the parameter step writes its view file there).
struct InWorkDir {
    int back = -1;
    InWorkDir()
    {
        back = open(".", O_RDONLY | O_DIRECTORY);
        if (chdir(work_dir.c_str()) != 0) std::abort();
    }
    ~InWorkDir()
    {
        if (back >= 0) {
            if (fchdir(back) != 0) std::abort();
            close(back);
        }
    }
};

}   // namespace fuzz

#endif
