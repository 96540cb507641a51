// libFuzzer target of the beam viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "beam/beam_gr/bmmodel.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kBeam = {beam::beam_model, bmReGetparameter, [] { return beam::beam_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kBeam)
