// The three solid families on one grammar: each reads its own element
// records, writes its own view file and keeps its bands where it draws
// them from. One table, a row per family.
#include "brick/brick_gr/brmodel.h"
#include "tests/solid/brick_fixture.h"
#include "tests/support/view_file_checks.h"
#include "tetra/tetra_gr/temodel.h"
#include "wedge/wedge_gr/wemodel.h"

namespace {

struct FamilyCase {
    const char* name;
    const viewer::Model& (*model)();
    std::string data;   // two elements sharing nodes, with node stresses
    std::vector<int> connect;   // what connecter holds after reading
    const char* element_echo;   // the echo of element 1
    const char* view_file;
    const char* prompt2;
    void (*reget)();   // key h: the view file read back
};

std::string model(int corners, const std::string& elements, int nodes, const std::string& coords)
{
    std::string s = "two elements\n2 " + std::to_string(nodes) + " 2 0\nmaterials\n0 1.0 0.3 1.0\n1\n 2.0 0.3 1.0\n";
    s += "elements\n" + elements + "nodes\n" + coords;
    s += "x\n0 0.0\n-1\ny\n-1\nz\n-1\nloads\n" + std::to_string(nodes - 1) + " 0 0 -1\n-1\n";
    s += "stress\n1 10 0 0 0 0 0\n" + std::to_string(corners) + " 20 0 0 0 0 0\n-1\n";
    return s;
}

const FamilyCase kFamilies[] = {
    {"brick",
     brick::brick_model,
     model(8, "0 0 1 2 3 4 5 6 7 0\n1 1 8 9 2 5 10 11 6 1\n", 12,
           "0 0 0 0\n1 1 0 0\n2 1 1 0\n3 0 1 0\n4 0 0 1\n5 1 0 1\n6 1 1 1\n7 0 1 1\n8 2 0 0\n9 2 1 0\n10 2 0 1\n11 2 1 "
           "1\n"),
     {0, 1, 2, 3, 4, 5, 6, 7, 1, 8, 9, 2, 5, 10, 11, 6},
     "connectivity for element (   1)    1    8    9    2    5   10   11    6  with matl   1\n",
     "brview.dat",
     "brick structural data? \n",
     brReGetparameter},
    {"tetrahedron",
     tetra::tetra_model,
     model(4, "0 0 1 2 3 0\n1 1 2 3 4 1\n", 5, "0 0 0 0\n1 1 0 0\n2 0 1 0\n3 0 0 1\n4 1 1 1\n"),
     {0, 1, 2, 3, 1, 2, 3, 4},
     "connectivity for element (   1)    1    2    3    4  with matl   1\n",
     "teview.dat",
     "tetrahedral structural data? \n",
     teReGetparameter},
    {"wedge",
     wedge::wedge_model,
     model(6, "0 0 1 2 3 4 5 0\n1 1 6 2 4 7 5 1\n", 8,
           "0 0 0 0\n1 1 0 0\n2 0 1 0\n3 0 0 1\n4 1 0 1\n5 0 1 1\n6 1 1 0\n7 1 1 1\n"),
     {0, 1, 2, 3, 4, 5, 1, 6, 2, 4, 7, 5},
     "connectivity for element (   1)    1    6    2    4    7    5  with matl   1\n",
     "weview.dat",
     "wedge structural data? \n",
     weReGetparameter},
};

class Families : public brick_test::BrickTest, public ::testing::WithParamInterface<FamilyCase> {
protected:
    std::string run()
    {
        ktest::ScopedChdir cd(dir.path());
        ktest::ScopedPromptInput in("model\n");
        return ktest::capture_stdout([] { viewer::read_model(GetParam().model(), false); });
    }
};

TEST_P(Families, ReadTheirOwnElements)
{
    const FamilyCase& c = GetParam();
    dir.write("model", c.data);
    const std::string out = run();
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(out.rfind(std::string("What is the name of the input file containing the \n") + c.prompt2, 0), 0u);
    ASSERT_EQ(numel, 2);
    for (std::size_t i = 0; i < c.connect.size(); ++i) EXPECT_EQ(connecter[i], c.connect[i]) << i;
    EXPECT_EQ(el_matl[1], 1);
    // A material number with its values on the next line reads the same.
    EXPECT_DOUBLE_EQ(matl[1].E, 2.0);
    EXPECT_NE(out.find(c.element_echo), std::string::npos) << out;
    EXPECT_TRUE(ktest::file_exists(dir.file(c.view_file)));
    EXPECT_EQ(ktest::read_file(dir.file(c.view_file)).rfind("                            node\n", 0), 0u);
    // The load list names the last node: every slot of bc.force is used up to it.
    EXPECT_EQ(*bc.num_force, 1);
    EXPECT_EQ(bc.force[0], numnp - 1);
}

TEST_P(Families, SurfaceFileReplacesTheElements)
{
    const FamilyCase& c = GetParam();
    dir.write("model", c.data);
    // The second element alone, as the surface file's element 0.
    std::string rec = "0";
    const int corners = static_cast<int>(c.connect.size() / 2);
    for (int j = 0; j < corners; ++j) rec += " " + std::to_string(c.connect[corners + j]);
    dir.write("model.con", "surface\n1\nelements\n" + rec + " 1\n");
    const std::string out = run();
    EXPECT_EQ(out.find("Problems"), std::string::npos) << out;
    EXPECT_EQ(numel, 1);
    for (int j = 0; j < corners; ++j) EXPECT_EQ(connecter[j], c.connect[corners + j]);
}

// A row the re-read refuses, or does not reach, is echoed with the numbers
// and bounds it keeps.
TEST_P(Families, RefusedRowsEchoTheValuesInForce)
{
    const FamilyCase& c = GetParam();
    dir.write("model", c.data);
    run();
    ktest::check_refused_rows_echo(c.model(), dir, c.reget);
}

INSTANTIATE_TEST_SUITE_P(Solid, Families, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyCase>& i) { return std::string(i.param.name); });

using SolidBands = brick_test::BrickTest;

TEST_F(SolidBands, TetrahedronBandsArePerNode)
{
    dir.write("model", kFamilies[1].data);
    ktest::ScopedChdir cd(dir.path());
    ktest::ScopedPromptInput in("model\n");
    ktest::capture_stdout([] { viewer::read_model(tetra::tetra_model(), false); });
    // Node 1 holds stress xx 10, node 4 holds 20: bounds 0 .. 20.
    EXPECT_EQ(tetra::stress_color[4].xx, 7);
    EXPECT_EQ(tetra::stress_color[1].xx, 3);
    EXPECT_EQ(tetra::stress_color[0].xx, 0);
    // Every node has bands, also one that no drawn element holds.
    numel = 0;
    teset(bc, connecter, force, force_vec0, strain_node, tetra::strain_color, stress_node, tetra::stress_color, U,
          U_color);
    EXPECT_EQ(tetra::stress_color[4].xx, 7);
}

TEST_F(SolidBands, WedgeBandsArePerCorner)
{
    dir.write("model", kFamilies[2].data);
    ktest::ScopedChdir cd(dir.path());
    ktest::ScopedPromptInput in("model\n");
    ktest::capture_stdout([] { viewer::read_model(wedge::wedge_model(), false); });
    // Node 1 (stress xx 10) is corner 1 of element 0 and corner 0 of element 1.
    EXPECT_EQ(wedge::stress_color[0].pt[1].xx, wedge::stress_color[1].pt[0].xx);
    EXPECT_EQ(wedge::stress_color[1].pt[0].xx, 3);
    // Node 6 (20) is corner 1 of element 1.
    EXPECT_EQ(wedge::stress_color[1].pt[1].xx, 7);
    // The normals block holds eight per element.
    EXPECT_EQ(wedge::norm0, wedge::norm);   // one file only
}

}   // namespace
