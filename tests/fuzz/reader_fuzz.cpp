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
// checked with the same scanner, and counts above fuzz::kMaxCount are skipped
// (huge counts are a question for the allocation checks, not the readers).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brmodel.h"
#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "tests/fuzz/fuzz_files.h"

using namespace brick;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::start({"m", "m.obr", "m.con", "brview.dat"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const unsigned flags = data[0];
    const std::vector<std::string> parts = fuzz::parts(data, size, 4);
    const bool typed_post = flags & 1;
    const bool has_data = !(flags & 2);
    const bool has_post = !(flags & 4) && parts.size() >= 2;

    // The typed file must exist, and every file that will be opened must
    // have counts the start-up takes.
    if (typed_post ? !has_post : !has_data) return 0;
    if (has_data && !fuzz::counts_usable(parts[0], brick::brick_model().counts)) return 0;
    if (has_post && !fuzz::counts_usable(parts[1], brick::brick_model().counts)) return 0;

    fuzz::remove_files();
    if (has_data && !fuzz::write_file("m", parts[0])) return 0;
    if (has_post && !fuzz::write_file("m.obr", parts[1])) return 0;
    if (parts.size() >= 3 && !parts[2].empty() && !fuzz::write_file("m.con", parts[2])) return 0;

    viewer_state_reset();
    fuzz::InWorkDir in_dir;
    {
        fuzz::Answer answer(typed_post ? "m.obr" : "m");
        viewer::read_model(brick::brick_model(), false);
    }

    // Key "h": the view file read back, then the colour set step again.
    if (parts.size() >= 4) {
        if (!fuzz::write_file("brview.dat", parts[3])) return 0;
        brReGetparameter();
        brset(bc, connecter, force, force_vec0, strain_node, brick::strain_color, stress_node, brick::stress_color, U,
              U_color);
    }
    std::fflush(stdout);
    return 0;
}
