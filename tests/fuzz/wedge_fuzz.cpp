// libFuzzer target of the wedge viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "wedge/wedge_gr/wemodel.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kWedge = {wedge::wedge_model, weReGetparameter, [] { return wedge::wedge_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kWedge)
