// libFuzzer target for the brick viewer's read path: the data file, the post
// file and its result sections, the surface connectivity file, and the view
// file read back after a load.
//
// Input layout: one flags byte, then up to four parts separated by NUL
// bytes: the data file, the post file, the surface file, the view file.
//   flags bit 0: the name typed at the prompt is the post file's ("m.obr"),
//                otherwise the data file's ("m");
//   flags bit 1: no data file is written;
//   flags bit 2: no post file is written.
// A part that the input does not reach is not written; the surface file is
// written only when its part holds something, the view file whenever its
// part is present (an empty view file is a case of its own). The files go
// to a private temporary folder, which is the working directory while one
// input runs (the parameter step writes brview.dat there).
//
// A counts line that the program refuses ends it with status 1 on purpose;
// so do a typed name that cannot be opened and an allocation that fails.
// Those ends are legitimate, so such inputs are skipped here, before the
// read path runs: every file that will be read has its title and counts
// checked with the same scanner, and counts above kMaxCount are skipped
// (huge counts are a question for the allocation checks, not the readers).
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brmodel.h"
#include "common/read_sequence.h"
#include "common/echo.h"
#include "common/prompt.h"
#include "common/textfile.h"
#include "common/viewer_state.h"

namespace {

constexpr int kMaxCount = 2000;

std::string work_dir;
const char* const kFiles[] = {"m", "m.obr", "m.con", "brview.dat"};

void remove_files()
{
    for (const char* f : kFiles) unlink((work_dir + "/" + f).c_str());
}

void clean_up()
{
    if (work_dir.empty()) return;
    remove_files();
    rmdir(work_dir.c_str());
}

bool write_file(const char* name, const std::string& bytes)
{
    std::FILE* f = std::fopen((work_dir + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The start-up reads a title line and four counts from each file it opens,
// and ends the program on counts it cannot use. True when these are fine.
bool counts_usable(const std::string& bytes)
{
    if (bytes.empty()) return false;   // nothing to read counts from
    std::FILE* mem = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (!mem) return false;
    bool ok = true;
    {
        auto tf = TextFile::wrap(mem, "counts");
        tf->read_line();
        int c[4];
        for (int i = 0; i < 4 && ok; ++i) ok = tf->read_int(c[i]);
        if (ok) {
            for (int i = 0; i < 3; ++i) ok = ok && c[i] >= 0 && c[i] <= kMaxCount;
            ok = ok && !(c[1] == 0 && c[0] > 0);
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

// Working directory for the length of one input.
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

}   // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char tmpl[] = "/tmp/korvat-fuzz.XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    work_dir = tmpl;
    std::atexit(clean_up);
    // The echo is not what is tested here.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    echo::buffer_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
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
    if (has_data && !counts_usable(parts[0])) return 0;
    if (has_post && !counts_usable(parts[1])) return 0;

    remove_files();
    if (has_data && !write_file("m", parts[0])) return 0;
    if (has_post && !write_file("m.obr", parts[1])) return 0;
    if (parts.size() >= 3 && !parts[2].empty() && !write_file("m.con", parts[2])) return 0;

    viewer_state_reset();
    InWorkDir in_dir;
    {
        Answer answer(typed_post ? "m.obr" : "m");
        viewer::read_model(brick::brick_model(), false);
    }

    // Key "h": the view file read back, then the colour set step again.
    if (parts.size() >= 4) {
        if (!write_file("brview.dat", parts[3])) return 0;
        brReGetparameter();
        brset(bc, connecter, force, force_vec0, strain_node, brick::strain_color, stress_node, brick::stress_color, U,
              U_color);
    }
    std::fflush(stdout);
    return 0;
}
