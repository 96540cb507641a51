// libFuzzer target for the shell viewer's read path: the data file, the post
// file and its tail, the top surfaces, the lever arm, and the view file read
// back after a load.
//
// Input layout: one flags byte, then up to three parts separated by NUL
// bytes: the data file, the post file, the view file.
//   flags bit 0: the name typed at the prompt is the post file's ("m.osh"),
//                otherwise the data file's ("m");
//   flags bit 1: no data file is written;
//   flags bit 2: no post file is written.
// A part that the input does not reach is not written; the view file is
// written whenever its part is present. The files go to a private temporary
// folder, the working directory while one input runs. Inputs whose count
// lines the start-up refuses (it ends the program on purpose) are skipped.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "shell/shell_gr/shmodel.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::start({"m", "m.osh", "shview.dat"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Input in(data, size, 3);
    if (!in.usable(shell::shell_model().counts) || !in.write("m", "m.osh")) return 0;
    const std::vector<std::string>& parts = in.part;

    viewer_state_reset();
    fuzz::InWorkDir in_dir;
    {
        fuzz::Answer answer(in.typed_post ? "m.osh" : "m");
        viewer::read_model(shell::shell_model(), false);
    }
    // Key "." and the symbol end points, on what was read.
    shell::arrow_tails(false);
    amplify_factor = 2.0;
    shell::deformed_points();
    shnormal_vectors(connecter, coord, shell::norm);

    // Key "h": the view file read back, then the colour set step again.
    if (parts.size() >= 3) {
        if (!fuzz::write_file("shview.dat", parts[2])) return 0;
        shReGetparameter();
        shset(shell::bc, connecter, force, shell::force_vec0, shell::strain_node, shell::strain_color,
              shell::stress_node, shell::stress_color, U, U_color);
    }
    std::fflush(stdout);
    return 0;
}
