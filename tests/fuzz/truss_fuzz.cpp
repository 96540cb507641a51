// libFuzzer target for the truss viewer's read path: the data file, the post
// file and its element strains, and the view file read back after a load.
//
// Input layout (tests/fuzz/fuzz_support.h): one flags byte, then up to three
// parts separated by NUL bytes: the data file, the post file, the view file.
//   flags bit 0: the name typed at the prompt is the post file's ("m.ots"),
//                otherwise the data file's ("m");
//   flags bit 1: no data file is written;
//   flags bit 2: no post file is written.
// The view file is written whenever its part is present, and read back as
// key "h" does, with the colour set step after it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "tests/fuzz/fuzz_support.h"
#include "truss/truss_gr/tsmodel.h"

using namespace truss;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kfuzz::init({"m", "m.ots", "tsview.dat"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return 0;
    const std::vector<std::string> parts = kfuzz::split(data, size, 3);
    const std::string typed = kfuzz::write_model_files(data[0], parts, "m.ots", truss_model().counts);
    if (typed.empty()) return 0;

    viewer_state_reset();
    kfuzz::InWorkDir in_dir;
    {
        kfuzz::Answer answer(typed);
        viewer::read_model(truss_model(), false);
    }
    // The arrow tails the start-up sets from the offsets of the set step.
    if (input_flag) truss_model().arrow_tails(true);
    if (post_flag) truss_model().arrow_tails(false);

    if (parts.size() >= 3) {
        if (!kfuzz::write_file("tsview.dat", parts[2])) return 0;
        tsReGetparameter();
        tsset(bc, force, force_vec0, strain, strain_color, stress, stress_color, U, U_color);
    }
    std::fflush(stdout);
    return 0;
}
