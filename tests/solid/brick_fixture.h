// Tiny brick models written from the file grammar, and a runner for the
// brick viewer's read sequence in a temporary directory.
#ifndef KORVAT_TESTS_BRICK_FIXTURE_H
#define KORVAT_TESTS_BRICK_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brmodel.h"
#include "common/viewer_state.h"
#include "common/read_sequence.h"
#include "tests/support/test_files.h"
#include "tests/support/model_load.h"

// The brick's arrays by their own names, as the viewer's code names them.
using namespace brick;

namespace brick_test {

// A unit cube: one brick, eight nodes, fixed at the bottom, one load on top.
inline const char* const kCubeData =
    "one brick\n"
    "1 8 1 0\n"
    "matl no., E modulus, Poisson Ratio, density\n"
    "0 200000.0 0.3 7.8e-9\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 2 3 4 5 6 7 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 1.0 0.0 0.0\n"
    "2 1.0 1.0 0.0\n"
    "3 0.0 1.0 0.0\n"
    "4 0.0 0.0 1.0\n"
    "5 1.0 0.0 1.0\n"
    "6 1.0 1.0 1.0\n"
    "7 0.0 1.0 1.0\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "0 0.0\n"
    "1 0.0\n"
    "2 0.0\n"
    "3 0.0\n"
    "-10\n"
    "node with point load and load vector in x,y,z\n"
    "6 0.0 0.0 -500.0\n"
    "-10\n"
    "node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n"
    "5 1.0 2.0 3.0 4.0 5.0 6.0\n"
    "-10\n";

// Its post file: deformed coordinates, other prescribed lists and loads
// (the data file's must win), displacements and all the result sections.
inline const char* const kCubePost =
    "one brick\n"
    "1 8 1 0\n"
    "matl no., E modulus, Poisson Ratio, density\n"
    "0 100.0 0.25 1.0\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 2 3 4 5 6 7 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 1.0 0.0 0.0\n"
    "2 1.0 1.0 0.0\n"
    "3 0.0 1.0 0.0\n"
    "4 0.0 0.0 0.9\n"
    "5 1.0 0.0 0.9\n"
    "6 1.0 1.0 0.8\n"
    "7 0.0 1.0 0.9\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.5\n"
    "6 0.25\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "4 -0.1\n"
    "5 -0.1\n"
    "6 -0.2\n"
    "7 -0.1\n"
    "-10\n"
    "node with point load and load vector in x,y,z\n"
    "6 1.0 2.0 3.0\n"
    "7 4.0 5.0 6.0\n"
    "-10\n"
    "node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n"
    "0 -10.0 1.0 2.0 3.0 4.0 5.0\n"
    "6 30.0 1.5 2.5 3.5 4.5 5.5\n"
    "-10\n"
    "node no. with principal stress I,II,III\n"
    "0 7.0 8.0 9.0\n"
    "-10\n"
    "node no. with strain and strain vector xx,yy,zz,xy,zx,yz\n"
    "6 0.001 0.002 0.003 0.004 0.005 0.006\n"
    "-10\n"
    "node no. with principal strain I,II,III\n"
    "6 0.01 0.02 0.03\n"
    "-10\n";

// Runs the read sequence in dir, answering the prompts with answers (the
// typed name first). Returns everything printed.
inline std::string load(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    return ktest::load_model(dir, answers, brick::brick_model(), reload);
}

// A fresh viewer state before each test.
class BrickTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_state_reset(); }
    ktest::TempDir dir;
};

}   // namespace brick_test

#endif
