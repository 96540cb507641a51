// A small plate model written from the file grammar, and a runner for the
// plate viewer's read sequence in a temporary directory.
#ifndef KORVAT_TESTS_PLATE_FIXTURE_H
#define KORVAT_TESTS_PLATE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "plate/plate_gr/plmodel.h"
#include "tests/support/test_files.h"
#include "tests/support/model_load.h"

// The plate's arrays by their own names, as the viewer's code names them.
using namespace plate;

namespace plate_test {

// A strip of two elements, 2 by 1, clamped along x = 0 (nodes 0 and 3),
// loaded at its free edge: a force at node 2, a force and a moment at node 5.
//   3 --- 4 --- 5
//   |  0  |  1  |
//   0 --- 1 --- 2
inline const char* const kStripData =
    "plate strip\n"
    "2 6 1 0\n"
    "matl no., E modulus, Poisson Ratio, density, thickness, shear factor\n"
    "0 200000.0 0.3 7.8e-9 0.1 0.8333333\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 4 3 0\n"
    "1 1 2 5 4 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0\n"
    "1 1.0 0.0\n"
    "2 2.0 0.0\n"
    "3 0.0 1.0\n"
    "4 1.0 1.0\n"
    "5 2.0 1.0\n"
    "prescribed deflection z: node  disp value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed angle phi x: node  angle value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed angle phi y: node  angle value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "node with point load z and moments phi x, phi y\n"
    "2 -10.0 0.0 0.0\n"
    "5 -10.0 3.0 4.0\n"
    "-10\n"
    "node no. with moments xx,yy,xy and shear stresses zx,yz\n"
    "-10\n";

// Its post file: the deflections and rotations of every node, the loads
// again, the node moments and shear stresses, and the tail (principal
// moments, curvatures and shear strains, principal curvatures).
inline const char* const kStripPost =
    "plate strip\n"
    "2 6 1 0\n"
    "matl no., E modulus, Poisson Ratio, density, thickness, shear factor\n"
    "0 200000.0 0.3 7.8e-9 0.1 0.8333333\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 4 3 0\n"
    "1 1 2 5 4 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0\n"
    "1 1.0 0.0\n"
    "2 2.0 0.0\n"
    "3 0.0 1.0\n"
    "4 1.0 1.0\n"
    "5 2.0 1.0\n"
    "prescribed deflection z: node  disp value\n"
    "0 0.0\n1 -0.05\n2 -0.2\n3 0.0\n4 -0.06\n5 -0.22\n"
    "-10\n"
    "prescribed angle phi x: node  angle value\n"
    "0 0.0\n1 0.0\n2 0.0\n3 0.0\n4 0.01\n5 0.02\n"
    "-10\n"
    "prescribed angle phi y: node  angle value\n"
    "0 0.0\n1 0.1\n2 0.2\n3 0.0\n4 0.1\n5 0.2\n"
    "-10\n"
    "node with point load z and moments phi x, phi y\n"
    "2 -10.0 0.0 0.0\n"
    "5 -10.0 3.0 4.0\n"
    "-10\n"
    "node no. with moments xx,yy,xy and shear stresses zx,yz\n"
    "0 -20.0 -6.0 1.0 5.0 0.5\n"
    "1 -10.0 -3.0 1.0 4.0 0.4\n"
    "2 0.0 0.0 0.0 2.0 0.2\n"
    "3 -20.0 -6.0 -1.0 5.0 -0.5\n"
    "4 -10.0 -3.0 -1.0 4.0 -0.4\n"
    "5 0.0 0.0 0.0 2.0 -0.2\n"
    "-10\n"
    "node no. with principal moments I,II\n"
    "0 1.0 -21.0\n1 1.0 -11.0\n2 0.0 0.0\n3 1.0 -21.0\n4 1.0 -11.0\n5 0.0 0.0\n"
    "-10\n"
    "node no. with curvatures xx,yy,xy and shear strains zx,yz\n"
    "0 -0.002 -0.0006 0.0001 0.0005 0.00005\n"
    "1 -0.001 -0.0003 0.0001 0.0004 0.00004\n"
    "2 0.0 0.0 0.0 0.0002 0.00002\n"
    "3 -0.002 -0.0006 -0.0001 0.0005 -0.00005\n"
    "4 -0.001 -0.0003 -0.0001 0.0004 -0.00004\n"
    "5 0.0 0.0 0.0 0.0002 -0.00002\n"
    "-10\n"
    "node no. with principal curvatures I,II\n"
    "0 0.0001 -0.0021\n1 0.0001 -0.0011\n2 0.0 0.0\n3 0.0001 -0.0021\n4 0.0001 -0.0011\n5 0.0 0.0\n"
    "-10\n";

// Runs the read sequence in dir, answering the prompts with answers (the
// typed name first). Returns everything printed.
inline std::string load(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    return ktest::load_model(dir, answers, plate::plate_model(), reload);
}

// A fresh viewer state before each test, and a directory for the files.
class PlateTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_state_reset(); }
    // The strip with its post file (post = true) or alone; the output is kept.
    std::string load_strip(bool data = true, bool post = true)
    {
        if (data) dir.write("strip", kStripData);
        if (post) dir.write("strip.opl", kStripPost);
        return load(dir, data ? "strip\n" : "strip.opl\n");
    }
    ktest::TempDir dir;
};

}   // namespace plate_test

#endif
