// libFuzzer target for the plate viewer's read path: the data file, the
// post file and its further result sections, the view file read back after
// a load, and one amplification step on what was read.
//
// Input layout (tests/fuzz/fuzz_files.h): one flags byte, then up to three
// parts separated by NUL bytes: the data file, the post file, the view file.
//   flags bit 0: the name typed at the prompt is the post file's ("m.opl"),
//                otherwise the data file's ("m");
//   flags bit 1: no data file is written;
//   flags bit 2: no post file is written.
// A part that the input does not reach is not written; the view file is
// written whenever its part is present. Inputs whose counts the start-up
// refuses (it ends the program on purpose) are skipped before the read
// path runs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "plate/plate_gr/plmodel.h"
#include "tests/fuzz/fuzz_files.h"

using namespace plate;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::start({"m", "m.opl", "plview.dat"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const unsigned flags = data[0];
    const std::vector<std::string> parts = fuzz::parts(data, size, 3);
    const bool typed_post = flags & 1;
    const bool has_data = !(flags & 2);
    const bool has_post = !(flags & 4) && parts.size() >= 2;

    if (typed_post ? !has_post : !has_data) return 0;
    if (has_data && !fuzz::counts_usable(parts[0], plate_model().counts)) return 0;
    if (has_post && !fuzz::counts_usable(parts[1], plate_model().counts)) return 0;

    fuzz::remove_files();
    if (has_data && !fuzz::write_file("m", parts[0])) return 0;
    if (has_post && !fuzz::write_file("m.opl", parts[1])) return 0;

    viewer_state_reset();
    fuzz::InWorkDir in_dir;
    {
        fuzz::Answer answer(typed_post ? "m.opl" : "m");
        viewer::read_model(plate_model(), false);
    }
    // The symbol ends of both plates, as the start-up sets them.
    symbol_ends(true);
    symbol_ends(false);

    // Key "h": the view file read back, then the colour set step again.
    if (parts.size() >= 3) {
        if (!fuzz::write_file("plview.dat", parts[2])) return 0;
        plReGetparameter();
        plset(bc, connecter, curve_node, curve_color, force, force_vec0, moment_node, moment_color, strain_node,
              strain_color, stress_node, stress_color, U, U_color);
    }
    // Key ".": the deformed plate, its normals and symbol ends again.
    if (post_flag) {
        amplify_factor += amplify_step0;
        deform();
        plnormal_vectors(connecter, coord, norm, zcoord);
        symbol_ends(false);
    }
    std::fflush(stdout);
    return 0;
}
