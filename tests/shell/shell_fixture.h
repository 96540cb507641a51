// A shell patch-test model written from the file grammar (two elements, a
// thickness given, no top nodes), its post file, and a runner for the shell
// viewer's read sequence in a temporary directory.
#ifndef KORVAT_TESTS_SHELL_FIXTURE_H
#define KORVAT_TESTS_SHELL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "shell/shell_gr/shmodel.h"
#include "tests/support/test_files.h"
#include "tests/support/model_load.h"

// The shell's arrays by their own names, as the viewer's code names them.
using namespace shell;

namespace shell_test {

// Two flat elements of thickness 0.1 on the unit squares from x = 0 to 2,
// counter-clockwise seen from +z: fixed along x = 0, a force at node 2, a
// force and a moment at node 5.
inline const char* const kPatchData =
    "shell patch test: two elements, thickness 0.1\n"
    "2 6 1 0 1\n"
    "matl no., E modulus, Poisson Ratio, density, shear fac., thickness\n"
    "0 1000000.0 0.25 1.0 0.8333 0.1\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 4 3 0\n"
    "1 1 2 5 4 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 1.0 0.0 0.0\n"
    "2 2.0 0.0 0.0\n"
    "3 0.0 1.0 0.0\n"
    "4 1.0 1.0 0.0\n"
    "5 2.0 1.0 0.0\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed angle phi x: node angle value\n"
    "-10\n"
    "prescribed angle phi y: node angle value\n"
    "0 0.0\n"
    "-10\n"
    "node with point load and load vector in x, y, z, phi x, phi y\n"
    "2 10.0 0.0 0.0 0.0 0.0\n"
    "5 0.0 0.0 -5.0 0.0 2.0\n"
    "-10\n"
    "node no. with stress and stress vector in xx,yy,xy,zx,yz\n"
    "-10\n";

// Its post file: the plate stretched by 1% along x, displacements and
// rotations as prescribed lists, stresses and strains on both surfaces
// (surface node 6 is the top node above node 0).
inline const char* const kPatchPost =
    "shell patch test: two elements, thickness 0.1\n"
    "2 6 1 0 1\n"
    "matl no., E modulus, Poisson Ratio, density, shear fac., thickness\n"
    "0 1000000.0 0.25 1.0 0.8333 0.1\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 4 3 0\n"
    "1 1 2 5 4 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 1.01 0.0 0.0\n"
    "2 2.02 0.0 0.0\n"
    "3 0.0 1.0 0.0\n"
    "4 1.01 1.0 0.0\n"
    "5 2.02 1.0 0.0\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "1 0.01\n"
    "2 0.02\n"
    "3 0.0\n"
    "4 0.01\n"
    "5 0.02\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "3 -0.002\n"
    "5 0.003\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "2 0.005\n"
    "-10\n"
    "prescribed angle phi x: node angle value\n"
    "4 0.001\n"
    "-10\n"
    "prescribed angle phi y: node angle value\n"
    "2 -0.004\n"
    "5 0.002\n"
    "-10\n"
    "node with point load and load vector in x, y, z, phi x, phi y\n"
    "-10\n"
    "node no. with stress and stress vector in xx,yy,xy,zx,yz\n"
    "0 10.0 -1.0 2.0 0.1 0.2\n"
    "4 40.0 -4.0 2.0 0.3 0.1\n"
    "6 -10.0 1.0 -2.0 0.1 0.2\n"
    "10 -40.0 4.0 -2.0 -0.3 0.1\n"
    "-10\n"
    "node no. with principal stress I, II\n"
    "0 12.0 -3.0\n"
    "10 5.0 -45.0\n"
    "-10\n"
    "node no. with strain and strain vector in xx,yy,xy,zx,yz\n"
    "2 1e-4 2e-4 3e-4 4e-4 5e-4\n"
    "8 -1e-4 -2e-4 -3e-4 -4e-4 -5e-4\n"
    "-10\n"
    "node no. with principal strain I, II\n"
    "11 6e-4 -7e-4\n"
    "-10\n";

// The same text with every line ending in a carriage return and a newline.
inline std::string crlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The same text with `from` replaced by `to` everywhere.
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The model without thickness: its material lines end after the shear factor.
inline std::string without_thickness(const std::string& text)
{
    return replaced(text, "0 1000000.0 0.25 1.0 0.8333 0.1\n", "0 1000000.0 0.25 1.0 0.8333\n");
}

// Runs the read sequence in dir, answering the prompts with answers (the
// typed name first). Returns everything printed.
inline std::string load(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    return ktest::load_model(dir, answers, shell_model(), reload);
}

// A fresh viewer state before each test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_state_reset();
        angle_flag = 0;
    }
    // The patch model with its post file (both = true) or alone; returns the output.
    std::string load_patch(bool both = true, const std::string& data = kPatchData, const std::string& post = kPatchPost)
    {
        dir.write("patch", data);
        if (both) dir.write("patch.osh", post);
        return load(dir, "patch\n");
    }
    ktest::TempDir dir;
};

}   // namespace shell_test

#endif
