// libFuzzer target of the brick viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "brick/brick_gr/brmodel.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kBrick = {brick::brick_model, brReGetparameter, [] { return brick::brick_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kBrick)
