// libFuzzer target for the thermal brick viewer's read path: the data file,
// the post file and its result sections, the surface connectivity file,
// and br2view.dat read back after a load (the input's layout:
// fuzz_files.h). Inputs whose count line the start-up refuses on purpose
// are skipped, as the brick's target does.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "brick/brick/brbc.h"
#include "brick/brick2/br2model.h"
#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "tests/fuzz/fuzz_files.h"

using namespace thermal;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init(fuzz::Model{"m.obr", "br2view.dat"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input;
    if (!input.write(data, size, thermal_model().counts)) return 0;

    viewer_state_reset();
    fuzz::InWorkDir in_dir;
    {
        fuzz::Answer answer(input.typed);
        viewer::read_model(thermal_model(), false);
    }

    // Key "h": the view file read back, then the colour set step again.
    if (input.has_view) {
        if (!input.write_view()) return 0;
        br2ReGetparameter();
        br2set(bc, connecter, force, brick::force_vec0, Q, Q_color, strain_node, strain_color, stress_node,
               stress_color, T, T_color, U, U_color);
    }
    std::fflush(stdout);
    return 0;
}
