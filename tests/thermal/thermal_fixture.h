// Tiny thermal brick models written from the file grammar, and a runner
// for the thermal viewer's read sequence in a temporary directory.
#ifndef KORVAT_TESTS_THERMAL_FIXTURE_H
#define KORVAT_TESTS_THERMAL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "brick/brick/brbc.h"
#include "brick/brick2/br2model.h"
#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "tests/support/test_files.h"
#include "tests/support/model_load.h"

// The thermal arrays by their own names, as the viewer's code names them.
using namespace thermal;

namespace thermal_test {

// A unit cube: one brick, its base (nodes 0 to 3) held at 100 degrees, a
// film on its top face (nodes 4 to 7, bulk temperature 20), fixed at the
// base, one load on top.
inline const char* const kCubeData =
    "unit cube with a hot base and a film on top\n"
    "1 8 1 1 1 1\n"
    "matl no., thermal cond x,y,z, thermal expan x,y,z, film coeff, E x,y,z, Poisson xy,xz,yz\n"
    "0 45.0 45.0 45.0 1.2e-05 1.2e-05 1.2e-05 25.0 200000.0 200000.0 200000.0 0.3 0.3 0.3\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 2 3 4 5 6 7 0\n"
    "convection surface no., connectivity, matl no.\n"
    "0 4 5 6 7 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 1.0 0.0 0.0\n"
    "2 1.0 1.0 0.0\n"
    "3 0.0 1.0 0.0\n"
    "4 0.0 0.0 1.0\n"
    "5 1.0 0.0 1.0\n"
    "6 1.0 1.0 1.0\n"
    "7 0.0 1.0 1.0\n"
    "prescribed displacement x: node, value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed displacement y: node, value\n"
    "0 0.0\n"
    "1 0.0\n"
    "-10\n"
    "prescribed displacement z: node, value\n"
    "0 0.0\n"
    "1 0.0\n"
    "2 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed temperature: node, temperature\n"
    "0 100.0\n"
    "1 100.0\n"
    "2 100.0\n"
    "3 100.0\n"
    "-10\n"
    "bulk temperature: node, temperature\n"
    "4 20.0\n"
    "5 20.0\n"
    "6 20.0\n"
    "7 20.0\n"
    "-10\n"
    "node with point load and load vector in x, y, z\n"
    "6 0.0 0.0 -10.0\n"
    "-10\n"
    "node with heat Q\n"
    "-10\n"
    "node with heat generation\n"
    "-10\n"
    "element with heat generation\n"
    "-10\n"
    "node no. with stress and stress vector xx, yy, zz, xy, zx, yz\n"
    "-10\n";

// Its post file: the cube grown by 0.001 in x and y and 0.002 in z, every
// node in the displacement lists, the top at 60 degrees, heat Q 250 in at
// the base and out at the top, node stresses and the result sections.
inline const char* const kCubePost =
    "unit cube with a hot base and a film on top\n"
    "1 8 1 1 1 1\n"
    "matl no., thermal cond x,y,z, thermal expan x,y,z, film coeff, E x,y,z, Poisson xy,xz,yz\n"
    "0 45.0 45.0 45.0 1.2e-05 1.2e-05 1.2e-05 25.0 200000.0 200000.0 200000.0 0.3 0.3 0.3\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 2 3 4 5 6 7 0\n"
    "convection surface no., connectivity, matl no.\n"
    "0 4 5 6 7 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 1.001 0.0 0.0\n"
    "2 1.001 1.001 0.0\n"
    "3 0.0 1.001 0.0\n"
    "4 0.0 0.0 1.002\n"
    "5 1.001 0.0 1.002\n"
    "6 1.001 1.001 1.002\n"
    "7 0.0 1.001 1.002\n"
    "prescribed displacement x: node, value\n"
    "0 0.0\n"
    "1 0.001\n"
    "2 0.001\n"
    "3 0.0\n"
    "4 0.0\n"
    "5 0.001\n"
    "6 0.001\n"
    "7 0.0\n"
    "-10\n"
    "prescribed displacement y: node, value\n"
    "0 0.0\n"
    "1 0.0\n"
    "2 0.001\n"
    "3 0.001\n"
    "4 0.0\n"
    "5 0.0\n"
    "6 0.001\n"
    "7 0.001\n"
    "-10\n"
    "prescribed displacement z: node, value\n"
    "0 0.0\n"
    "1 0.0\n"
    "2 0.0\n"
    "3 0.0\n"
    "4 0.002\n"
    "5 0.002\n"
    "6 0.002\n"
    "7 0.002\n"
    "-10\n"
    "prescribed temperature: node, temperature\n"
    "0 100.0\n"
    "1 100.0\n"
    "2 100.0\n"
    "3 100.0\n"
    "4 60.0\n"
    "5 60.0\n"
    "6 60.0\n"
    "7 60.0\n"
    "-10\n"
    "bulk temperature: node, temperature\n"
    "4 20.0\n"
    "5 20.0\n"
    "6 20.0\n"
    "7 20.0\n"
    "-10\n"
    "node with point load and load vector in x, y, z\n"
    "6 0.0 0.0 -10.0\n"
    "-10\n"
    "node with heat Q\n"
    "0 250.0\n"
    "1 250.0\n"
    "2 250.0\n"
    "3 250.0\n"
    "4 -250.0\n"
    "5 -250.0\n"
    "6 -250.0\n"
    "7 -250.0\n"
    "-10\n"
    "node with heat generation\n"
    "-10\n"
    "element with heat generation\n"
    "-10\n"
    "node no. with stress and stress vector xx, yy, zz, xy, zx, yz\n"
    "0 -24.0 -24.0 0.0 0.0 0.0 0.0\n"
    "1 -24.0 -24.0 0.0 0.0 0.0 0.0\n"
    "2 -24.0 -24.0 0.0 0.0 0.0 0.0\n"
    "3 -24.0 -24.0 0.0 0.0 0.0 0.0\n"
    "4 8.0 8.0 0.0 0.0 0.0 0.0\n"
    "5 8.0 8.0 0.0 0.0 0.0 0.0\n"
    "6 8.0 8.0 0.0 0.0 0.0 0.0\n"
    "7 8.0 8.0 0.0 0.0 0.0 0.0\n"
    "-10\n"
    "node no. with principal stress I, II, III\n"
    "0 0.0 -24.0 -24.0\n"
    "4 8.0 8.0 0.0\n"
    "-10\n"
    "node no. with strain and strain vector xx, yy, zz, xy, zx, yz\n"
    "0 0.001 0.001 0.0 0.0 0.0 0.0\n"
    "4 0.001 0.001 0.002 0.0 0.0 0.0\n"
    "-10\n"
    "node no. with principal strain I, II, III\n"
    "0 0.001 0.001 0.0\n"
    "4 0.002 0.001 0.001\n"
    "-10\n";

// text with its first `from` replaced by `to`.
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The cube a hundred times larger, and its post file with its
// displacements a hundred times larger: coord_rescale 100.
inline std::string large_cube_data()
{
    std::string data = kCubeData;
    const std::size_t from = data.find("node no., coordinates"), to = data.find("prescribed displacement x");
    std::string coords = data.substr(from, to - from);
    for (std::size_t at = 0; (at = coords.find(" 1.0", at)) != std::string::npos; at += 6)
        coords.replace(at, 4, " 100.0");
    data.replace(from, to - from, coords);
    return data;
}
inline std::string large_cube_post()
{
    std::string post = kCubePost;
    const char* const from[4] = {"1.001", "1.002", "0.001", "0.002"};
    const char* const to[4] = {"100.1", "100.2", "0.1", "0.2"};
    for (int i = 0; i < 4; ++i)
        for (std::size_t at = 0; (at = post.find(from[i], at)) != std::string::npos;) post.replace(at, 5, to[i]);
    return post;
}

// Runs the read sequence in dir, answering the prompts with answers (the
// typed name first). Returns everything printed.
inline std::string load(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    return ktest::load_model(dir, answers, thermal_model(), reload);
}

// A fresh viewer state before each test.
class ThermalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_state_reset();
        disp_flag = thermal_flag = 0;
    }
    // The cube with its post file (both = true) or alone; the output is dropped.
    void load_cube(bool both = true)
    {
        dir.write("cube", kCubeData);
        if (both) dir.write("cube.obr", kCubePost);
        load(dir, "cube\n");
    }
    // Both files of the cube a hundred times larger; the output is dropped.
    void load_large_cube()
    {
        dir.write("cube", large_cube_data());
        dir.write("cube.obr", large_cube_post());
        load(dir, "cube\n");
    }
    ktest::TempDir dir;
};

}   // namespace thermal_test

#endif
