// A small beam model written from the file grammar, and a runner for the
// beam viewer's read sequence in a temporary directory.
#ifndef KORVAT_TESTS_BEAM_FIXTURE_H
#define KORVAT_TESTS_BEAM_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "beam/beam_gr/beam_gr.h"
#include "common/read_sequence.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "tests/support/test_files.h"
#include "tests/support/model_load.h"

// The beam's arrays by their own names, as the viewer's code names them.
using namespace beam;

namespace beam_test {

// A cantilever along x of two elements, 0 to 5 and 5 to 10, clamped at
// node 0, a force down at its tip (node 2) and a distributed load on
// element 1, down in its local z. Both files begin with its materials and
// elements and carry its loads.
inline const std::string kCantileverHead =
    "beam cantilever\n"
    "2 3 1 0\n"
    "matl no., E modulus, Poisson Ratio, density, Area, Iy, Iz, Area Sy, Area Sz\n"
    "0 200000.0 0.3 7.8e-9 100.0 833.3 833.3 80.0 80.0\n"
    "el no., connectivity, matl no, element type\n"
    "0 0 1 0 2\n"
    "1 1 2 0 2\n";
inline const std::string kCantileverLoads =
    "node with point load x, y, z and 3 moments phi x, phi y, phi z\n"
    "2 0.0 0.0 -100.0 0.0 0.0 0.0\n"
    "-10\n"
    "element with distributed load in local beam y and z coordinates\n"
    "1 0.0 -2.0\n"
    "-10\n"
    "element no. and gauss pt. no. with local stress xx,xy,zx and moment xx,yy,zz\n";
inline const std::string kCantileverAxes = "element no., local z axis\n0 0.0 0.0 1.0\n1 0.0 0.0 1.0\n-10\n";

inline const std::string kCantileverData = kCantileverHead +
                                           "node no., coordinates\n"
                                           "0 0.0 0.0 0.0\n"
                                           "1 5.0 0.0 0.0\n"
                                           "2 10.0 0.0 0.0\n" +
                                           kCantileverAxes +
                                           "prescribed displacement x: node  disp value\n0 0.0\n-10\n"
                                           "prescribed displacement y: node  disp value\n0 0.0\n-10\n"
                                           "prescribed displacement z: node  disp value\n0 0.0\n-10\n"
                                           "prescribed angle phi x: node angle value\n0 0.0\n-10\n"
                                           "prescribed angle phi y: node angle value\n0 0.0\n-10\n"
                                           "prescribed angle phi z: node angle value\n0 0.0\n-10\n" +
                                           kCantileverLoads + "-10\n";

// Its post file: the tip 0.4 down, every node's six values, the stresses
// and moments with three stresses a line, the strains and curvatures with
// one strain a line.
inline const std::string kCantileverPost = kCantileverHead +
                                           "node no., coordinates\n"
                                           "0 0.0 0.0 0.0\n"
                                           "1 5.0 0.0 -0.1\n"
                                           "2 10.0 0.0 -0.4\n" +
                                           kCantileverAxes +
                                           "prescribed displacement x: node  disp value\n0 0.0\n1 0.0\n2 0.0\n-10\n"
                                           "prescribed displacement y: node  disp value\n0 0.0\n1 0.0\n2 0.0\n-10\n"
                                           "prescribed displacement z: node  disp value\n0 0.0\n1 -0.1\n2 -0.4\n-10\n"
                                           "prescribed angle phi x: node angle value\n0 0.0\n1 0.0\n2 0.0\n-10\n"
                                           "prescribed angle phi y: node angle value\n0 0.0\n1 0.03\n2 0.04\n-10\n"
                                           "prescribed angle phi z: node angle value\n0 0.0\n1 0.0\n2 0.0\n-10\n" +
                                           kCantileverLoads +
                                           "0 0 60.0 1.0 -2.0 0.5 -1000.0 10.0\n"
                                           "0 1 30.0 1.0 -2.0 0.5 -500.0 10.0\n"
                                           "1 0 30.0 1.0 -2.0 0.5 -500.0 10.0\n"
                                           "1 1 0.0 1.0 -2.0 0.5 0.0 10.0\n"
                                           "-10\n"
                                           "element no. and gauss pt. no. with local strain xx and curvature xx,yy,zz\n"
                                           "0 0 3.0e-4 0.0 -6.0e-4 0.0\n"
                                           "0 1 1.5e-4 0.0 -3.0e-4 0.0\n"
                                           "1 0 1.5e-4 0.0 -3.0e-4 0.0\n"
                                           "1 1 0.0 0.0 0.0 0.0\n"
                                           "-10\n";

// text with every line end a carriage return and a line feed.
inline std::string crlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// text with `from` replaced by `to` (once; it must be there).
inline std::string edited(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Runs the read sequence in dir, answering the prompts with answers (the
// typed name first). Returns everything printed.
inline std::string load(const ktest::TempDir& dir, const std::string& answers, bool reload = false)
{
    return ktest::load_model(dir, answers, beam_model(), reload);
}

// A fresh viewer state before each test (the beam's own flags too), and a
// directory for the files.
class BeamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewer_state_reset();
        color_gr_reset();
        Dist_Load_flag = 0;
        stress_xyzx_flag = 0;
    }
    // The cantilever with its post file (post = true) or alone; the output is kept.
    std::string load_cantilever(bool data = true, bool post = true)
    {
        if (data) dir.write("cant", kCantileverData);
        if (post) dir.write("cant.obm", kCantileverPost);
        return load(dir, data ? "cant\n" : "cant.obm\n");
    }
    ktest::TempDir dir;
};

}   // namespace beam_test

#endif
