// What the libFuzzer targets of the read paths share: the input split into
// files, a private working folder those files are written to, the count
// lines checked as the start-up checks them, and the prompt's answer.
//
// Input layout: one flags byte, then up to `parts` parts separated by NUL
// bytes (each target says which file each part is). A counts line that the
// program refuses ends it with status 1 on purpose; so do a typed name that
// cannot be opened and an allocation that fails. Those ends are legitimate,
// so a target skips such inputs before the read path runs: every file that
// will be read has its title and counts checked with the same scanner, and
// counts above kMaxCount are skipped (huge counts are a question for the
// allocation checks, not the readers).
#ifndef KORVAT_TESTS_FUZZ_FUZZ_SUPPORT_H
#define KORVAT_TESTS_FUZZ_FUZZ_SUPPORT_H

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

namespace kfuzz {

constexpr int kMaxCount = 2000;

inline std::string work_dir;
inline std::vector<const char*> files;

// The parts of an input after its flags byte: at most n.
inline std::vector<std::string> split(const std::uint8_t* data, std::size_t size, std::size_t n)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            if (parts.size() == n) break;
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    return parts;
}

inline void remove_files()
{
    for (const char* f : files) unlink((work_dir + "/" + f).c_str());
}

// The private folder, holding at most the files named; the echo goes to
// /dev/null (it is not what is tested here).
inline void init(std::vector<const char*> names)
{
    char tmpl[] = "/tmp/korvat-fuzz.XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    work_dir = tmpl;
    files = std::move(names);
    std::atexit([] {
        remove_files();
        rmdir(work_dir.c_str());
    });
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    echo::buffer_stdout();
}

inline bool write_file(const char* name, const std::string& bytes)
{
    std::FILE* f = std::fopen((work_dir + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The start-up reads a title line and four counts from each file it opens,
// and ends the program on counts it cannot use (read_counts, check_counts).
// True when these are fine for the count line c.
inline bool counts_usable(const std::string& bytes, const viewer::CountLine& c)
{
    if (bytes.empty()) return false;   // nothing to read counts from
    std::FILE* mem = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!mem) return false;
    bool ok = true;
    {
        auto tf = TextFile::wrap(mem, "counts");
        tf->read_line();
        long long n[4];
        for (int i = 0; i < 4 && ok; ++i) {
            int v = 0;
            ok = tf->read_int(v);
            n[i] = v;
        }
        std::string rest;
        if (ok && tf->read_line(&rest)) ok = rest.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
        if (ok) {
            for (int i = 0; i < 3; ++i) ok = ok && n[i] >= 0 && n[i] <= kMaxCount;
            ok = ok && !(n[1] == 0 && n[0] > 0);
            const long long least = 2 * (n[0] * c.element_numbers + n[1] * c.node_numbers + n[2] * c.material_numbers);
            ok = ok && least <= static_cast<long long>(bytes.size());
        }
    }
    std::fclose(mem);
    return ok;
}

// The data file (part 0, "m") and the post file (part 1, post_name) as the
// flags byte says (bit 0: the post file's name is typed; bit 1: no data
// file; bit 2: no post file), written when the typed file exists and every
// file that will be opened has counts the start-up takes. The name to type,
// or "" when the input is skipped.
inline std::string write_model_files(unsigned flags, const std::vector<std::string>& parts, const char* post_name,
                                     const viewer::CountLine& c)
{
    const bool typed_post = flags & 1;
    const bool has_data = !(flags & 2);
    const bool has_post = !(flags & 4) && parts.size() >= 2;
    if (typed_post ? !has_post : !has_data) return "";
    if (has_data && !counts_usable(parts[0], c)) return "";
    if (has_post && !counts_usable(parts[1], c)) return "";
    remove_files();
    if (has_data && !write_file("m", parts[0])) return "";
    if (has_post && !write_file(post_name, parts[1])) return "";
    return typed_post ? post_name : "m";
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

// The private folder is the working directory for the length of one input.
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

}   // namespace kfuzz

#endif
