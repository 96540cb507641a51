// A small plane model written from the file grammar, and a runner for the
// quadrilateral viewer's read sequence in a temporary directory.
#ifndef KORVAT_TESTS_QUAD_FIXTURE_H
#define KORVAT_TESTS_QUAD_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "quad/quad_gr/qdmodel.h"
#include "tests/support/test_files.h"
#include "tests/support/model_load.h"

// The quadrilateral's arrays by their own names, as the viewer's code names them.
using namespace quad;

namespace quad_test {

// A plane-stress panel of two elements, 2 by 1, held in x along x = 0
// (nodes 0 and 3) and in y at node 0, loaded at its free edge: (3, -4) at
// node 2, (0, -10) at node 5.
//   3 --- 4 --- 5
//   |  0  |  1  |
//   0 --- 1 --- 2
inline const char* const kPanelData =
    "plane panel\n"
    "2 6 1 0 1\n"
    "matl no., E modulus, Poisson Ratio, density\n"
    "0 200000.0 0.3 7.8e-9\n"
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
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "node with point load and load vector in x,y\n"
    "2 3.0 -4.0\n"
    "5 0.0 -10.0\n"
    "-10\n"
    "node no. with stress and stress vector xx,yy,xy\n"
    "-10\n";

// Its post file: the deformed coordinates, the displacements of every
// node, the loads again, the node stresses, and the tail (principal
// stresses, strains, principal strains), with blank lines between some of
// the tail's sections.
inline const char* const kPanelPost =
    "plane panel\n"
    "2 6 1 0 1\n"
    "matl no., E modulus, Poisson Ratio, density\n"
    "0 200000.0 0.3 7.8e-9\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 4 3 0\n"
    "1 1 2 5 4 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0\n"
    "1 1.001 -0.002\n"
    "2 2.002 -0.006\n"
    "3 0.0 1.0005\n"
    "4 0.999 0.9975\n"
    "5 1.998 0.9935\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n1 0.001\n2 0.002\n3 0.0\n4 -0.001\n5 -0.002\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n1 -0.002\n2 -0.006\n3 0.0005\n4 -0.0025\n5 -0.0065\n"
    "-10\n"
    "node with point load and load vector in x,y\n"
    "2 3.0 -4.0\n"
    "5 0.0 -10.0\n"
    "-10\n"
    "node no. with stress and stress vector xx,yy,xy\n"
    "0 30.0 5.0 -2.0\n"
    "1 20.0 4.0 -1.0\n"
    "2 0.0 0.0 0.0\n"
    "3 -30.0 -5.0 2.0\n"
    "4 -20.0 -4.0 1.0\n"
    "5 0.0 0.0 0.0\n"
    "-10\n"
    "node no. with principal stress I,II\n"
    "0 30.2 4.8\n1 20.1 3.9\n2 0.0 0.0\n3 -4.8 -30.2\n4 -3.9 -20.1\n5 0.0 0.0\n"
    "-10\n"
    "\n"
    "node no. with strain and strain vector xx,yy,xy\n"
    "0 1.5e-4 -4.5e-5 -2.6e-5\n"
    "1 1.0e-4 -3.0e-5 -1.3e-5\n"
    "2 0.0 0.0 0.0\n"
    "3 -1.5e-4 4.5e-5 2.6e-5\n"
    "4 -1.0e-4 3.0e-5 1.3e-5\n"
    "5 0.0 0.0 0.0\n"
    "-10\n"
    "\n\n"
    "node no. with principal strain I,II\n"
    "0 1.51e-4 -4.6e-5\n1 1.01e-4 -3.1e-5\n2 0.0 0.0\n3 4.6e-5 -1.51e-4\n4 3.1e-5 -1.01e-4\n5 0.0 0.0\n"
    "-10\n";

// Runs the read sequence in dir, answering the prompts with answers (the
// typed name first). Returns everything printed.
inline std::string load(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    return ktest::load_model(dir, answers, quad::quad_model(), reload);
}

// A fresh viewer state before each test, and a directory for the files.
class QuadTest : public ::testing::Test {
protected:
    void SetUp() override { viewer_state_reset(); }
    // The panel with its post file (post = true) or alone; the output is kept.
    std::string load_panel(bool data = true, bool post = true)
    {
        if (data) dir.write("panel", kPanelData);
        if (post) dir.write("panel.oqd", kPanelPost);
        return load(dir, data ? "panel\n" : "panel.oqd\n");
    }
    ktest::TempDir dir;
};

}   // namespace quad_test

#endif
