// The thermal reader on the data and post files: what it stores where, how
// the data file is read over the post file, its echo, and files that break
// the grammar (reported, and no memory error).
#include "brick/brick/brbc.h"
#include "tests/thermal/thermal_fixture.h"

using namespace thermal_test;

namespace {

// The echo of the cube's data file read alone, section by section as the
// grammar's echo table gives it.
const std::string kCubeEcho =
    "number of elements:1 nodes:8 materials:1 film surfaces: 1 Tdof:8\n"
    "\n"
    "material (  0) matl no., ther cond x, y, z, ther expan x, y, z, film coeff, E mod x, y, z and Poi.Rat. xy, "
    "xz, yz\n"
    " 4.500e+01 4.500e+01 4.500e+01   1.200e-05 1.200e-05 1.200e-05   2.500e+01   2.000e+05 2.000e+05 2.000e+05  "
    "3.000e-01 3.000e-01 3.000e-01\n"
    "\n"
    "connectivity for element (   0)    0    1    2    3    4    5    6    7  with matl   0\n"
    "\n"
    "convection connectivity for surface (   0)    4    5    6    7  with matl   0\n"
    "\n"
    "coordinate (0) coordinates 0.000000e+00 0.000000e+00 0.000000e+00 \n"
    "coordinate (1) coordinates 1.000000e+00 0.000000e+00 0.000000e+00 \n"
    "coordinate (2) coordinates 1.000000e+00 1.000000e+00 0.000000e+00 \n"
    "coordinate (3) coordinates 0.000000e+00 1.000000e+00 0.000000e+00 \n"
    "coordinate (4) coordinates 0.000000e+00 0.000000e+00 1.000000e+00 \n"
    "coordinate (5) coordinates 1.000000e+00 0.000000e+00 1.000000e+00 \n"
    "coordinate (6) coordinates 1.000000e+00 1.000000e+00 1.000000e+00 \n"
    "coordinate (7) coordinates 0.000000e+00 1.000000e+00 1.000000e+00 \n"
    "\n"
    "node (   0) has an x prescribed displacement of:   0.000000e+00\n"
    "node (   3) has an x prescribed displacement of:   0.000000e+00\n"
    "node ( -10) has an x prescribed displacement of: \n\n"
    "node (   0) has an y prescribed displacement of:   0.000000e+00\n"
    "node (   1) has an y prescribed displacement of:   0.000000e+00\n"
    "node ( -10) has an y prescribed displacement of: \n\n"
    "node (   0) has an z prescribed displacement of:   0.000000e+00\n"
    "node (   1) has an z prescribed displacement of:   0.000000e+00\n"
    "node (   2) has an z prescribed displacement of:   0.000000e+00\n"
    "node (   3) has an z prescribed displacement of:   0.000000e+00\n"
    "node ( -10) has an z prescribed displacement of: \n\n"
    "node (   0) has a prescribed temperature of:   1.000000e+02\n"
    "node (   1) has a prescribed temperature of:   1.000000e+02\n"
    "node (   2) has a prescribed temperature of:   1.000000e+02\n"
    "node (   3) has a prescribed temperature of:   1.000000e+02\n"
    "node ( -10) has a prescribed temperature of: \n\n"
    "node (   4) has a bulk temperature of:   2.000000e+01\n"
    "node (   5) has a bulk temperature of:   2.000000e+01\n"
    "node (   6) has a bulk temperature of:   2.000000e+01\n"
    "node (   7) has a bulk temperature of:   2.000000e+01\n"
    "node ( -10) has a bulk temperature of: \n\n"
    "force vector for node: (   6)  0.000000e+00   0.000000e+00  -1.000000e+01 \n"
    "force vector for node: ( -10)\n\n"
    "heat Q for node: ( -10)\n\n"
    "heat generation for node: ( -10)\n\n"
    "heat generation for element: ( -10)\n\n"
    "stress for node: ( -10)\n\n"
    "\n\n";

TEST_F(ThermalTest, DataFileAloneIsEchoedAsGiven)
{
    dir.write("cube", kCubeData);
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.rfind("What is the name of the input file containing the \nbrick 2 structural data? \n", 0), 0u);
    const std::size_t from = out.find("number of elements:");
    const std::size_t to = out.find("There is no surface connectivity file");
    ASSERT_NE(from, std::string::npos) << out;
    ASSERT_NE(to, std::string::npos) << out;
    EXPECT_EQ(out.substr(from, to - from), kCubeEcho);
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
}

TEST_F(ThermalTest, DataFileAloneFillsTheArrays)
{
    dir.write("cube", kCubeData);
    load(dir, "cube\n");
    EXPECT_EQ(numel_film, 1);
    EXPECT_EQ(linear_analysis, 1);
    EXPECT_EQ(thermal_analysis, 1);
    EXPECT_EQ(Tdof, 8);
    EXPECT_EQ(nmode, 0);
    EXPECT_EQ(coord, coord0);   // no post file
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);
    const MATL& m = matl[0];
    EXPECT_DOUBLE_EQ(m.thrml_cond[2], 45.0);
    EXPECT_DOUBLE_EQ(m.thrml_expn[0], 1.2e-5);
    EXPECT_DOUBLE_EQ(m.film, 25.0);
    EXPECT_DOUBLE_EQ(m.E[1], 200000.0);
    EXPECT_DOUBLE_EQ(m.nu[0], 0.3);
    EXPECT_DOUBLE_EQ(m.nu[3], 0.3);
    EXPECT_DOUBLE_EQ(m.nu[4], 0.3);
    EXPECT_EQ(m.nu[1], 0.0);
    EXPECT_EQ(m.nu[2], 0.0);
    EXPECT_EQ(m.nu[5], 0.0);
    const int film[4] = {4, 5, 6, 7};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(connecter_film[j], film[j]);
    EXPECT_EQ(el_matl_film[0], 0);
    EXPECT_EQ(*bc.num_T, 4);
    EXPECT_EQ(bc.T[3], 3);
    EXPECT_EQ(bc.T[4], -10);   // the terminator after the last entry
    EXPECT_DOUBLE_EQ(T[2], 100.0);
    EXPECT_EQ(T[4], 0.0);
    EXPECT_EQ(*bc.num_TB, 4);
    EXPECT_DOUBLE_EQ(TB[7], 20.0);
    EXPECT_EQ(*bc.num_Q, 0);
    EXPECT_EQ(bc.Q[0], -10);
    EXPECT_EQ(*bc.num_heat_node, 0);
    EXPECT_EQ(*bc.num_heat_el, 0);
    EXPECT_EQ(bc.num_fix->x, 2);
    EXPECT_EQ(bc.num_fix->z, 4);
    EXPECT_EQ(*bc.num_force, 1);
    EXPECT_DOUBLE_EQ(force[3 * 6 + 2], -10.0);
    // The brick's symbols draw from brick::bc: the same four lists.
    EXPECT_EQ(brick::bc.fix, bc.fix);
    EXPECT_EQ(brick::bc.num_fix, bc.num_fix);
    EXPECT_EQ(brick::bc.force, bc.force);
    EXPECT_EQ(brick::bc.num_force, bc.num_force);
}

TEST_F(ThermalTest, DataFileIsReadOverThePostFile)
{
    load_cube();
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
    EXPECT_NE(coord, coord0);
    EXPECT_DOUBLE_EQ(coord[3 * 6 + 2], 1.002);   // deformed, from the post file
    EXPECT_DOUBLE_EQ(coord0[3 * 6 + 2], 1.0);   // undeformed, from the data file
    // The lists are the data file's; values it does not name stay the post file's.
    EXPECT_EQ(bc.num_fix->x, 2);
    EXPECT_EQ(*bc.num_T, 4);
    EXPECT_EQ(*bc.num_Q, 0);
    EXPECT_DOUBLE_EQ(T[4], 60.0);
    EXPECT_DOUBLE_EQ(T[0], 100.0);
    EXPECT_DOUBLE_EQ(Q[0], 250.0);
    EXPECT_DOUBLE_EQ(Q[7], -250.0);
    EXPECT_DOUBLE_EQ(U[3 * 6 + 2], 0.002);
    EXPECT_DOUBLE_EQ(U[3 * 6], 0.001);
    // The post file's node stresses and result sections stay.
    EXPECT_DOUBLE_EQ(stress_node[4].xx, 8.0);
    EXPECT_DOUBLE_EQ(stress_node[0].III, -24.0);
    EXPECT_DOUBLE_EQ(strain_node[4].zz, 0.002);
    EXPECT_DOUBLE_EQ(strain_node[4].I, 0.002);
    // Both files: two sets of normals.
    EXPECT_EQ(norm0, norm + numel);
}

TEST_F(ThermalTest, DataFileStressesColourWithoutAPostFile)
{
    dir.write("cube", replaced(kCubeData, "yz\n-10", "yz\n5 1.0 2.0 3.0 4.0 5.0 6.0\n-10"));
    const std::string out = load(dir, "cube\n");
    EXPECT_NE(out.find("\n\nstress for node: (   5)  1.00000e+00  2.00000e+00  3.00000e+00  4.00000e+00  5.00000e+00 "
                       " 6.00000e+00\nstress for node: ( -10)\n\n\n\n"),
              std::string::npos)
        << out;
    EXPECT_DOUBLE_EQ(stress_node[5].yz, 6.0);
    EXPECT_EQ(stress_color[0].pt[5].yz, 7);
    EXPECT_EQ(stress_color[0].pt[4].yz, 0);
}

TEST_F(ThermalTest, DataFileStressesAreNotReadOverThePostFiles)
{
    dir.write("cube", replaced(kCubeData, "yz\n-10", "yz\n5 1.0 2.0 3.0 4.0 5.0 6.0\n-10"));
    dir.write("cube.obr", kCubePost);
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(stress_node[5].xx, 8.0);
    EXPECT_DOUBLE_EQ(stress_node[5].yz, 0.0);
    // The data pass echoes the section's header end and nothing of its list.
    const std::string data_pass = out.substr(out.rfind("number of elements:"));
    EXPECT_NE(data_pass.find("heat generation for element: ( -10)\n\n\n\n\n\n"), std::string::npos) << data_pass;
    EXPECT_EQ(data_pass.find("stress for node:"), std::string::npos) << data_pass;
}

TEST_F(ThermalTest, PostFileAloneWhenItsNameIsTyped)
{
    dir.write("cube.obr", kCubePost);
    const std::string out = load(dir, "cube.obr\n");
    EXPECT_NE(out.find("name                           cube\n There is no input file                           cube\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(input_flag, 0);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
    EXPECT_EQ(norm0, norm);   // one file: one set of normals
    // The undeformed points are the deformed ones less the displacements.
    for (int i = 0; i < sdof; ++i) EXPECT_NEAR(coord0[i], coord[i] - U[i], 1e-15) << i;
    EXPECT_NEAR(coord0[3 * 6 + 2], 1.0, 1e-12);
    // Everything else is the post file's, its node stresses and tail too.
    EXPECT_DOUBLE_EQ(T[4], 60.0);
    EXPECT_EQ(*bc.num_T, 8);
    EXPECT_DOUBLE_EQ(stress_node[4].xx, 8.0);
    EXPECT_DOUBLE_EQ(strain_node[4].I, 0.002);
}

TEST_F(ThermalTest, RecordsLandAtTheirNumbersWhateverTheLayout)
{
    // Two materials given out of order, the second split over lines; heat
    // values for nodes and for the element.
    std::string data = replaced(kCubeData, "1 8 1 1 1 1", "1 8 2 1 0 1");
    data = replaced(data, "0 45.0 45.0 45.0", "1\n 1 2 3\n 4 5 6\n 7\n 8 9 10\n 11 12 13\n0 45.0 45.0 45.0");
    // The element's and the surface's materials on the next line.
    data = replaced(data, "0 0 1 2 3 4 5 6 7 0\n", "0 0 1 2 3 4 5 6 7\n1\n");
    data = replaced(data, "0 4 5 6 7 0\n", "0\t4 5\n6 7\n1\n");
    data = replaced(data, "node with heat Q\n-10", "node with heat Q\n5 3.5\n2 -1.5\n-10");
    data = replaced(data, "node with heat generation\n-10", "node with heat generation\n7 9.0\n-10");
    data = replaced(data, "element with heat generation\n-10", "element with heat generation\n0 2.25\n-10");
    dir.write("cube", data);
    const std::string out = load(dir, "cube\n");
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(matl[1].thrml_cond[1], 2.0);
    EXPECT_DOUBLE_EQ(matl[1].film, 7.0);
    EXPECT_DOUBLE_EQ(matl[1].nu[4], 13.0);
    EXPECT_DOUBLE_EQ(matl[0].E[0], 200000.0);
    EXPECT_EQ(connecter[7], 7);
    EXPECT_EQ(el_matl[0], 1);
    EXPECT_EQ(connecter_film[3], 7);
    EXPECT_EQ(el_matl_film[0], 1);
    EXPECT_EQ(*bc.num_Q, 2);
    EXPECT_EQ(bc.Q[0], 5);
    EXPECT_DOUBLE_EQ(Q[5], 3.5);
    EXPECT_DOUBLE_EQ(Q[2], -1.5);
    EXPECT_EQ(bc.heat_node[0], 7);
    EXPECT_DOUBLE_EQ(heat_node[7], 9.0);
    EXPECT_EQ(*bc.num_heat_el, 1);
    EXPECT_DOUBLE_EQ(heat_el[0], 2.25);
    EXPECT_NE(out.find("heat Q for node: (   5)  3.500000e+00 \nheat Q for node: (   2) -1.500000e+00 \n"
                       "heat Q for node: ( -10)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("heat generation for element: (   0)  2.250000e+00 \nheat generation for element: ( -10)"),
              std::string::npos);
}

// A column of two bricks (nodes 0 to 11, z 0 to 2) with a prescribed
// temperature on the nodes of `hot` and no loads.
std::string column_data(int hot)
{
    std::string s =
        "column of two bricks\n2 12 1 0 1 1\nmaterials\n"
        "0 45.0 45.0 45.0 1.2e-05 1.2e-05 1.2e-05 25.0 200000.0 200000.0 200000.0 0.3 0.3 0.3\n"
        "elements\n0 0 1 2 3 4 5 6 7 0\n1 4 5 6 7 8 9 10 11 0\nconvection surfaces\nnodes\n";
    const char* const square[4] = {" 0 0 ", " 1 0 ", " 1 1 ", " 0 1 "};
    for (int n = 0; n < 12; ++n) s += std::to_string(n) + square[n % 4] + std::to_string(n / 4) + "\n";
    s += "x\n0 0.0\n-10\ny\n0 0.0\n-10\nz\n0 0.0\n-10\nprescribed temperature\n";
    for (int n = 0; n < hot; ++n) s += std::to_string(n) + " 50.0\n";
    s += "-10\nbulk temperature\n-10\nloads\n-10\nheat Q\n-10\nnode heat\n-10\nelement heat\n-10\n";
    return s;
}

TEST_F(ThermalTest, AReloadTakesEveryArrayAgainAtItsNewSize)
{
    dir.write("column", column_data(12));
    dir.write("column2", column_data(4));
    dir.write("cube", kCubeData);
    load(dir, "column\n");
    EXPECT_DOUBLE_EQ(T[11], 50.0);
    EXPECT_EQ(*bc.num_force, 0);   // no loads: no arrows

    // A smaller model: nothing of the column shows through.
    input_flag = post_flag = 1;
    const std::string out = load(dir, "cube\n", true);
    EXPECT_NE(out.find("brick 2 structural data? \n"), std::string::npos);
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(numel, 1);
    EXPECT_EQ(numnp, 8);
    EXPECT_EQ(T[4], 0.0);
    EXPECT_EQ(*bc.num_T, 4);
    EXPECT_EQ(*bc.num_force, 1);
    // The view file is the new model's, as a first load writes it.
    ktest::TempDir fresh;
    fresh.write("cube", kCubeData);
    const std::string view = ktest::read_file(dir.file("br2view.dat"));
    load(fresh, "cube\n");
    EXPECT_EQ(view, ktest::read_file(fresh.file("br2view.dat")));

    // A larger one again: the blocks grow, zeroed beyond what the file gives.
    input_flag = post_flag = 1;
    load(dir, "column2\n", true);
    EXPECT_EQ(numnp, 12);
    EXPECT_DOUBLE_EQ(T[3], 50.0);
    for (int n = 4; n < 12; ++n) EXPECT_EQ(T[n], 0.0) << n;
    for (int n = 0; n < 12; ++n) EXPECT_EQ(T_color[n], n < 4 ? 7 : 0) << n;
    EXPECT_EQ(*bc.num_force, 0);
}

TEST_F(ThermalTest, TheCarvingFollowsTheBlockLayout)
{
    load_cube();
    const int n = numnp, e = numel, f = numel_film;
    // Doubles: coord, coord0, force, heat_el, heat_node, Q, T, TB, U.
    EXPECT_EQ(coord, mem_double);
    EXPECT_EQ(heat_el, mem_double + 2 * sdof + dof);
    EXPECT_EQ(T, mem_double + 2 * sdof + dof + e + 2 * Tdof);
    EXPECT_EQ(U, mem_double + 2 * sdof + dof + e + 4 * Tdof);
    // Ints: the lists of numnp + 1 (numel + 1) slots, the six counts, the bands.
    EXPECT_EQ(bc.force, mem_int + 10 * e + 5 * f - e);
    EXPECT_EQ(bc.TB, bc.force + 5 * (n + 1) - n + e);
    EXPECT_EQ(bc.num_force, bc.TB + n + 1);
    EXPECT_EQ(bc.num_TB, bc.num_force + 5);
    EXPECT_EQ(Q_color + Tdof, mem_int + 10 * e + 5 * f + 5 * n + dof + 2 * Tdof + 12);
    EXPECT_EQ(el_matl_color, el_matl);
    EXPECT_EQ(matl_crtl, matl);
}

}   // namespace
