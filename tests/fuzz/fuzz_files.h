// What every read-path fuzz target needs: a private working folder for the
// files of one input, the input split into its files, the prompt's answer
// from memory, and the check that a file's count line is one the start-up
// takes (a count line it refuses ends the program on purpose, which is no
// finding).
#ifndef KORVAT_TESTS_FUZZ_FILES_H
#define KORVAT_TESTS_FUZZ_FILES_H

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

// Counts above this are a question for the allocation checks, not the readers.
constexpr int kMaxCount = 2000;

inline std::string work_dir;
inline std::vector<std::string> work_files;

inline void remove_files()
{
    for (const std::string& f : work_files) unlink((work_dir + "/" + f).c_str());
}

// Makes the working folder, which holds at most the files named, and
// removes it at exit.
inline void make_work_dir(const std::vector<std::string>& files)
{
    char tmpl[] = "/tmp/korvat-fuzz.XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    work_dir = tmpl;
    work_files = files;
    std::atexit([] {
        remove_files();
        rmdir(work_dir.c_str());
    });
}

inline bool write_file(const std::string& name, const std::string& bytes)
{
    std::FILE* f = std::fopen((work_dir + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The parts of an input after its flags byte, separated by NUL bytes: at
// most `most` of them.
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

// True when the start-up takes the title and count line of a file of these
// bytes: every count readable, none negative (the mode count and the flags
// excepted), at most kMaxCount, nodes when there are elements, nothing more
// on the line, and no more records than the file can hold.
inline bool counts_usable(const std::string& bytes, const viewer::CountLine& c)
{
    if (bytes.empty()) return false;
    std::FILE* mem = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!mem) return false;
    bool ok = true;
    {
        auto tf = TextFile::wrap(mem, "counts");
        tf->read_line();
        std::vector<int> v(static_cast<std::size_t>(c.n));
        for (int i = 0; i < c.n && ok; ++i) {
            const bool count = i != c.mode && (c.first_flag < 0 || i < c.first_flag);
            ok = tf->read_int(v[i]) && (!count || (v[i] >= 0 && v[i] <= kMaxCount));
        }
        std::string rest;
        if (ok) tf->read_line(&rest);
        ok = ok && rest.find_first_not_of(" \t\r\n\v\f") == std::string::npos && !(v[1] == 0 && v[0] > 0);
        if (ok) {
            const long long least = 2LL * (static_cast<long long>(v[0]) * c.element_numbers +
                                           static_cast<long long>(v[1]) * c.node_numbers +
                                           static_cast<long long>(v[2]) * c.material_numbers);
            ok = least <= static_cast<long long>(bytes.size());
        }
    }
    std::fclose(mem);
    return ok;
}

// One input: its flags byte and its parts. Flags bit 0: the name typed at
// the prompt is the post file's; bit 1: no data file is written; bit 2: no
// post file is written. The first part is the data file, the second the
// post file.
struct Input {
    std::vector<std::string> part;
    bool typed_post = false, has_data = false, has_post = false;

    Input(const std::uint8_t* data, std::size_t size, std::size_t most)
    {
        if (size < 1) return;
        part = parts(data, size, most);
        typed_post = data[0] & 1;
        has_data = !(data[0] & 2);
        has_post = !(data[0] & 4) && part.size() >= 2;
    }
    // The typed file exists, and every file that will be opened has counts
    // the start-up takes.
    bool usable(const viewer::CountLine& c) const
    {
        if (part.empty() || (typed_post ? !has_post : !has_data)) return false;
        if (has_data && !counts_usable(part[0], c)) return false;
        return !has_post || counts_usable(part[1], c);
    }
    // The last input's files removed, this one's data and post files written.
    bool write(const std::string& data_name, const std::string& post_name) const
    {
        remove_files();
        if (has_data && !write_file(data_name, part[0])) return false;
        return !has_post || write_file(post_name, part[1]);
    }
};

// The target's start: its working folder, and the echo (not what is
// tested) into /dev/null.
inline void start(const std::vector<std::string>& files)
{
    make_work_dir(files);
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    echo::buffer_stdout();
}

// The prompt's answer, from memory, while the object lives.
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

// The working folder is the working directory while the object lives.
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
