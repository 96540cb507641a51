// Reading a family's model as a viewer reads it, for the tests.
#ifndef KORVAT_TESTS_SUPPORT_MODEL_LOAD_H
#define KORVAT_TESTS_SUPPORT_MODEL_LOAD_H

#include <string>

#include "common/family.h"
#include "common/read_sequence.h"
#include "tests/support/test_files.h"

namespace ktest {

// Runs the read sequence of `model` in dir, answering the prompts with
// answers (the typed name first). Returns everything printed.
inline std::string load_model(const TempDir& dir, const std::string& answers, const viewer::Model& model,
                              bool reload = false)
{
    return run_in(dir, answers, [&] { viewer::read_model(model, reload); });
}

}   // namespace ktest

#endif
