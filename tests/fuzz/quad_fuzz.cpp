// libFuzzer target of the quadrilateral viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "quad/quad_gr/qdmodel.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kQuad = {quad::quad_model, qdReGetparameter, [] { return quad::quad_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kQuad)
