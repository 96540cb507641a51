// libFuzzer target of the tetra viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "tetra/tetra_gr/temodel.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kTetra = {tetra::tetra_model, teReGetparameter, [] { return tetra::tetra_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kTetra)
