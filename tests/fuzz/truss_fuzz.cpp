// libFuzzer target of the truss viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "tests/fuzz/read_path_fuzz.h"
#include "truss/truss_gr/tsmodel.h"

namespace {

const fuzz::FuzzedFamily kTruss = {truss::truss_model, tsReGetparameter, [] { return truss::truss_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kTruss)
