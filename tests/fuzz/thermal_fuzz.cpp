// libFuzzer target of the thermal brick viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "brick/brick2/br2model.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kThermal = {thermal::thermal_model, br2ReGetparameter,
                                     [] { return thermal::thermal_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kThermal)
