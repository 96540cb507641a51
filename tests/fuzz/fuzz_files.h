// What the read-path fuzz targets share: the input split into the files of
// one model, a private working folder they are written to, the answer to
// the prompt, and the count check that skips inputs the start-up ends on
// purpose.
//
// Input layout: one flags byte, then up to four parts separated by NUL
// bytes: the data file, the post file, the surface file, the view file.
//   flags bit 0: the name typed at the prompt is the post file's ("m" and
//                the post-file suffix), otherwise the data file's ("m");
//   flags bit 1: no data file is written;
//   flags bit 2: no post file is written.
// A part that the input does not reach is not written; the surface file is
// written only when its part holds something, the view file whenever its
// part is present (an empty view file is a case of its own).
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
#include "common/read_sequence.h"
#include "common/textfile.h"

namespace fuzz {

// Counts above this are skipped: huge counts are a question for the
// allocation checks, not the readers.
constexpr int kMaxCount = 2000;

struct Model {
    std::string post_name;   // "m" and the suffix
    std::string view_name;   // the family's view file
};

inline std::string& work_dir()
{
    static std::string dir;
    return dir;
}

inline const Model*& model()
{
    static const Model* m = nullptr;
    return m;
}

inline void remove_files()
{
    for (const std::string& f : {std::string("m"), model()->post_name, std::string("m.con"), model()->view_name})
        unlink((work_dir() + "/" + f).c_str());
}

inline void clean_up()
{
    if (work_dir().empty()) return;
    remove_files();
    rmdir(work_dir().c_str());
}

// A private folder for the model's files; the echo goes to /dev/null.
inline void init(const Model& m)
{
    static const Model kept = m;
    model() = &kept;
    char tmpl[] = "/tmp/korvat-fuzz.XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    work_dir() = tmpl;
    std::atexit(clean_up);
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    echo::buffer_stdout();
}

inline bool write_file(const std::string& name, const std::string& bytes)
{
    std::FILE* f = std::fopen((work_dir() + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The start-up reads a title line and the count line from each file it
// opens, and ends the program on counts it cannot use (or the typed file
// cannot hold). True when these are fine, and the counts at most kMaxCount.
inline bool counts_usable(const std::string& bytes, const viewer::CountLine& line)
{
    if (bytes.empty()) return false;   // nothing to read counts from
    std::FILE* mem = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!mem) return false;
    bool ok = true;
    {
        auto tf = TextFile::wrap(mem, "counts");
        std::vector<int> c;
        int at = 0;
        std::string problem;
        ok = viewer::scan_counts(*tf, line, c, at, problem) &&
             viewer::counts_problem(line, c, static_cast<long long>(bytes.size())).empty();
        const int counts = line.flags_from < 0 ? line.n : line.flags_from;
        for (int i = 0; ok && i < counts; ++i) ok = i == line.mode || c[i] <= kMaxCount;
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

// The working folder for the length of one input.
struct InWorkDir {
    int back = -1;
    InWorkDir()
    {
        back = open(".", O_RDONLY | O_DIRECTORY);
        if (chdir(work_dir().c_str()) != 0) std::abort();
    }
    ~InWorkDir()
    {
        if (back >= 0) {
            if (fchdir(back) != 0) std::abort();
            close(back);
        }
    }
};

// One input's files, written to the working folder. False when the input
// is skipped: the typed file would be missing, or a file's count line is
// one the start-up ends on.
struct Input {
    std::vector<std::string> parts;
    std::string typed;   // the name to answer the prompt with
    bool has_view = false;

    bool write(const std::uint8_t* data, std::size_t size, const viewer::CountLine& line)
    {
        if (size < 1) return false;
        const unsigned flags = data[0];
        parts.assign(1, std::string());
        for (std::size_t i = 1; i < size; ++i) {
            if (data[i] == 0) {
                if (parts.size() == 4) break;
                parts.emplace_back();
            } else {
                parts.back() += static_cast<char>(data[i]);
            }
        }
        const bool typed_post = flags & 1;
        const bool has_data = !(flags & 2);
        const bool has_post = !(flags & 4) && parts.size() >= 2;
        if (typed_post ? !has_post : !has_data) return false;
        if (has_data && !counts_usable(parts[0], line)) return false;
        if (has_post && !counts_usable(parts[1], line)) return false;

        remove_files();
        if (has_data && !write_file("m", parts[0])) return false;
        if (has_post && !write_file(model()->post_name, parts[1])) return false;
        if (parts.size() >= 3 && !parts[2].empty() && !write_file("m.con", parts[2])) return false;
        typed = typed_post ? model()->post_name : "m";
        has_view = parts.size() >= 4;
        return true;
    }
    // The view file, written when the input holds one.
    bool write_view() const { return has_view && write_file(model()->view_name, parts[3]); }
};

}   // namespace fuzz

#endif
