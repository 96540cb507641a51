// Small truss models written from the file grammar, and a runner for the
// truss viewer's read sequence in a temporary directory.
#ifndef KORVAT_TESTS_TRUSS_FIXTURE_H
#define KORVAT_TESTS_TRUSS_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "tests/support/test_files.h"
#include "tests/support/model_load.h"
#include "truss/truss_gr/truss_gr.h"

// The truss's arrays by their own names, as the viewer's code names them.
using namespace truss;

namespace truss_test {

// Three bars in a triangle in the x-y plane: node 0 pinned, node 1 on a
// roller in x, a load down at the apex, node 2.
inline const char* const kTriangleData =
    "three bars in a triangle\n"
    "3 3 1 0\n"
    "matl no., E modulus, density, area\n"
    "0 200000.0 7.8e-9 10.0\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 0\n"
    "1 1 2 0\n"
    "2 2 0 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 4.0 0.0 0.0\n"
    "2 2.0 3.0 0.0\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n"
    "1 0.0\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "0 0.0\n"
    "1 0.0\n"
    "2 0.0\n"
    "-10\n"
    "node with point load and load vector in x,y,z\n"
    "2 0.0 -1000.0 0.0\n"
    "-10\n"
    "element no. and stress\n"
    "1 -7.5\n"
    "-10\n";

// Its post file: deformed coordinates, every displacement, the load again,
// the element stresses and, in its tail, the element strains. Bars 1 and 2
// carry the same stress and strain.
inline const char* const kTrianglePost =
    "three bars in a triangle\n"
    "3 3 1 0\n"
    "matl no., E modulus, density, area\n"
    "0 200000.0 7.8e-9 10.0\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 0\n"
    "1 1 2 0\n"
    "2 2 0 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 4.002 0.0 0.0\n"
    "2 2.001 2.996 0.0\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "1 0.002\n"
    "2 0.001\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n"
    "1 0.0\n"
    "2 -0.004\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "0 0.0\n"
    "1 0.0\n"
    "2 0.0\n"
    "-10\n"
    "node with point load and load vector in x,y,z\n"
    "2 0.0 -1000.0 0.0\n"
    "-10\n"
    "element no. and stress\n"
    "0 25.0\n"
    "1 -41.5\n"
    "2 -41.5\n"
    "-10\n"
    "element no. and strain\n"
    "0 1.25e-4\n"
    "1 -2.075e-4\n"
    "2 -2.075e-4\n"
    "-10\n";

// Runs the read sequence in dir, answering the prompts with answers (the
// typed name first). Returns everything printed.
inline std::string load(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    return ktest::load_model(dir, answers, truss::truss_model(), reload);
}

// A fresh viewer state and colours before each test.
class TrussTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_state_reset();
        color_gr_reset();
    }
    // The triangle, with its post file (both) or alone, read as the viewer
    // reads it; the output is returned.
    std::string load_triangle(bool both = true)
    {
        dir.write("tri", kTriangleData);
        if (both) dir.write("tri.ots", kTrianglePost);
        return load(dir, "tri\n");
    }
    ktest::TempDir dir;
};

}   // namespace truss_test

#endif
