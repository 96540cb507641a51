// libFuzzer target of the shell viewer's read path (tests/fuzz/read_path_fuzz.h).
#include "shell/shell_gr/shmodel.h"
#include "tests/fuzz/read_path_fuzz.h"

namespace {

const fuzz::FuzzedFamily kShell = {shell::shell_model, shReGetparameter, [] { return shell::shell_model().set(); }};

}   // namespace

KORVAT_FUZZ_TARGET(kShell)
