// libFuzzer target of the plate viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "plate/plate_gr/plmodel.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kPlate = {plate::plate_model, plReGetparameter, [] { return plate::plate_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kPlate)
