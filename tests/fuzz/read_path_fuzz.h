// The libFuzzer harness of a viewer's read path: the data file, the post
// file and its result sections, the surface connectivity file, and the view
// file read back after a load. Each family's target (tests/fuzz/*_fuzz.cpp)
// describes its files and steps in a FuzzedFamily and hands every input here.
//
// Input layout: one flags byte, then up to four parts separated by NUL
// bytes: the data file, the post file, the surface file, the view file.
//   flags bit 0: the name typed at the prompt is the post file's ("m" and the
//                suffix), otherwise the data file's ("m");
//   flags bit 1: no data file is written;
//   flags bit 2: no post file is written.
// A part that the input does not reach is not written; the surface file is
// written only when its part holds something, the view file whenever its
// part is present (an empty view file is a case of its own). The files go
// to a private temporary folder, which is the working directory while one
// input runs (the parameter step writes the view file there).
//
// Count lines that the program refuses end it with status 1 on purpose;
// so do a typed name that cannot be opened and an allocation that fails.
// Those ends are legitimate, so such inputs are skipped here, before the
// read path runs: every file that will be read has its count line checked
// by the read sequence's own rules, and counts above kMaxCount are skipped
// (huge counts are a question for the allocation checks, not the readers).
#ifndef KORVAT_TESTS_FUZZ_READ_PATH_FUZZ_H
#define KORVAT_TESTS_FUZZ_READ_PATH_FUZZ_H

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
#include "common/viewer_state.h"

namespace fuzz {

struct FuzzedFamily {
    const viewer::Model& (*model)();
    void (*reget_parameter)();   // key "h": the view file read back ...
    int (*set)();   // ... and the colour set step again
};

constexpr int kMaxCount = 2000;

inline std::string& work_dir()
{
    static std::string dir;
    return dir;
}

inline std::vector<std::string> file_names(const viewer::Model& m)
{
    return {"m", std::string("m") + std::string(m.suffix, 4), "m.con", m.view_file};
}

inline void remove_files(const viewer::Model& m)
{
    for (const std::string& f : file_names(m)) unlink((work_dir() + "/" + f).c_str());
}

inline bool write_file(const std::string& name, const std::string& bytes)
{
    std::FILE* f = std::fopen((work_dir() + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// True when the read sequence takes the count line of these bytes.
inline bool counts_usable(const viewer::CountLine& c, const std::string& bytes)
{
    if (bytes.empty()) return false;   // nothing to read counts from
    std::FILE* mem = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!mem) return false;
    bool ok = false;
    {
        auto tf = TextFile::wrap(mem, "counts");
        std::vector<int> counts;
        int line = 0;
        std::string why;
        ok = viewer::scan_counts(*tf, c, counts, line, why) &&
             viewer::counts_problem(c, counts, static_cast<long long>(bytes.size())).empty();
        for (int i = 0; ok && i < 3; ++i) ok = counts[i] <= kMaxCount;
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

// Working directory for the length of one input.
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

inline const viewer::Model* cleaned_model = nullptr;

inline void clean_up()
{
    if (work_dir().empty()) return;
    if (cleaned_model) remove_files(*cleaned_model);
    rmdir(work_dir().c_str());
}

inline void initialize(const FuzzedFamily& family)
{
    char tmpl[] = "/tmp/korvat-fuzz.XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    work_dir() = tmpl;
    cleaned_model = &family.model();
    std::atexit(clean_up);
    // The echo is not what is tested here.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    echo::buffer_stdout();
}

inline int run_one(const FuzzedFamily& family, const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const viewer::Model& m = family.model();
    const std::vector<std::string> names = file_names(m);
    const unsigned flags = data[0];
    std::vector<std::string> parts(1);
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

    // The typed file must exist, and every file that will be opened must
    // have counts the start-up takes.
    if (typed_post ? !has_post : !has_data) return 0;
    if (has_data && !counts_usable(m.counts, parts[0])) return 0;
    if (has_post && !counts_usable(m.counts, parts[1])) return 0;

    remove_files(m);
    if (has_data && !write_file(names[0], parts[0])) return 0;
    if (has_post && !write_file(names[1], parts[1])) return 0;
    if (parts.size() >= 3 && !parts[2].empty() && !write_file(names[2], parts[2])) return 0;

    viewer_state_reset();
    InWorkDir in_dir;
    {
        Answer answer(typed_post ? names[1] : names[0]);
        viewer::read_model(m, false);
    }
    if (parts.size() >= 4) {
        if (!write_file(names[3], parts[3])) return 0;
        family.reget_parameter();
        family.set();
    }
    std::fflush(stdout);
    return 0;
}

}   // namespace fuzz

// The libFuzzer entry points of one family's target.
#define KORVAT_FUZZ_TARGET(FAMILY)                                                    \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                \
    {                                                                                 \
        fuzz::initialize(FAMILY);                                                     \
        return 0;                                                                     \
    }                                                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) \
    {                                                                                 \
        return fuzz::run_one(FAMILY, data, size);                                     \
    }

#endif
