// libFuzzer target for the brick viewer's read path: the data file, the post
// file and its result sections, the surface connectivity file, and the view
// file read back after a load (the input's layout: fuzz_files.h).
//
// A counts line that the program refuses ends it with status 1 on purpose;
// so do a typed name that cannot be opened and an allocation that fails.
// Those ends are legitimate, so such inputs are skipped here, before the
// read path runs: every file that will be read has its title and counts
// checked by the start-up's own count checks, and counts above kMaxCount are skipped.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brmodel.h"
#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "tests/fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init(fuzz::Model{"m.obr", "brview.dat"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input;
    if (!input.write(data, size, brick::brick_model().counts)) return 0;

    viewer_state_reset();
    fuzz::InWorkDir in_dir;
    {
        fuzz::Answer answer(input.typed);
        viewer::read_model(brick::brick_model(), false);
    }

    // Key "h": the view file read back, then the colour set step again.
    if (input.has_view) {
        if (!input.write_view()) return 0;
        brReGetparameter();
        brset(brick::bc, connecter, force, brick::force_vec0, brick::strain_node, brick::strain_color,
              brick::stress_node, brick::stress_color, U, U_color);
    }
    std::fflush(stdout);
    return 0;
}
