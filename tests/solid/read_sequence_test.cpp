// The brick viewer's read sequence on tiny models: which file fills what,
// which values win, the single-file paths, modes and the surface file.
#include <cmath>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "tests/solid/brick_fixture.h"

using namespace brick_test;

namespace {

const double kCube[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

TEST_F(BrickTest, DataFileAloneFillsTheModelAndDrawsItUndeformed)
{
    dir.write("cube", kCubeData);
    const std::string out = load(dir, "cube\n");

    EXPECT_EQ(numel, 1);
    EXPECT_EQ(numnp, 8);
    EXPECT_EQ(input_flag, 1);
    EXPECT_EQ(post_flag, 0);
    EXPECT_EQ(After_flag, 0);
    EXPECT_EQ(Before_flag, 1);
    EXPECT_EQ(coord, coord0);
    EXPECT_NE(out.find("There is no post file                       cube.obr\n"), std::string::npos);

    for (int j = 0; j < 8; ++j) EXPECT_EQ(connecter[j], j);
    EXPECT_EQ(el_matl[0], 0);
    EXPECT_DOUBLE_EQ(matl[0].E, 200000.0);
    EXPECT_DOUBLE_EQ(matl[0].nu, 0.3);
    for (int n = 0; n < 8; ++n)
        for (int d = 0; d < 3; ++d) EXPECT_DOUBLE_EQ(coord0[3 * n + d], kCube[n][d]) << n << " " << d;

    EXPECT_EQ(bc.num_fix->x, 2);
    EXPECT_EQ(bc.num_fix->y, 1);
    EXPECT_EQ(bc.num_fix->z, 4);
    EXPECT_EQ(bc.fix[0].x, 0);
    EXPECT_EQ(bc.fix[1].x, 3);
    EXPECT_EQ(bc.fix[2].x, -10);
    EXPECT_EQ(bc.fix[1].y, -10);
    EXPECT_EQ(bc.fix[4].z, -10);
    EXPECT_EQ(*bc.num_force, 1);
    EXPECT_EQ(bc.force[0], 6);
    EXPECT_EQ(bc.force[1], -10);
    EXPECT_DOUBLE_EQ(force[3 * 6 + 2], -500.0);

    // Without a post file the data file's node stresses are read.
    EXPECT_DOUBLE_EQ(stress_node[5].xx, 1.0);
    EXPECT_DOUBLE_EQ(stress_node[5].yz, 6.0);

    // The load arrow: the load's direction at 3 * AxisLength_max.
    EXPECT_DOUBLE_EQ(force_vec0[0].x, 0.0);
    EXPECT_DOUBLE_EQ(force_vec0[0].z, -3 * AxisLength_max);
}

TEST_F(BrickTest, BothFilesTheDataFileWinsWhereItSpeaks)
{
    dir.write("cube", kCubeData);
    dir.write("cube.obr", kCubePost);
    const std::string out = load(dir, "cube\n");

    EXPECT_EQ(input_flag, 1);
    EXPECT_EQ(post_flag, 1);
    EXPECT_EQ(After_flag, 1);
    EXPECT_EQ(Before_flag, 0);
    EXPECT_NE(coord, coord0);
    // Deformed coordinates from the post file, undeformed from the data file.
    EXPECT_DOUBLE_EQ(coord[3 * 6 + 2], 0.8);
    EXPECT_DOUBLE_EQ(coord0[3 * 6 + 2], 1.0);

    // Materials, lists and loads are the data file's.
    EXPECT_DOUBLE_EQ(matl[0].E, 200000.0);
    EXPECT_EQ(bc.num_fix->x, 2);
    EXPECT_EQ(bc.fix[1].x, 3);
    EXPECT_EQ(bc.num_fix->z, 4);
    EXPECT_EQ(*bc.num_force, 1);
    EXPECT_EQ(bc.force[0], 6);
    EXPECT_DOUBLE_EQ(force[3 * 6], 0.0);
    EXPECT_DOUBLE_EQ(force[3 * 6 + 2], -500.0);
    EXPECT_DOUBLE_EQ(force[3 * 7], 4.0);   // the post file's value stays, but the node is not in the list

    // Displacements: the data file's at its prescribed nodes, the post
    // file's everywhere else.
    EXPECT_DOUBLE_EQ(U[3 * 0], 0.0);
    EXPECT_DOUBLE_EQ(U[3 * 6], 0.25);
    EXPECT_DOUBLE_EQ(U[3 * 6 + 2], -0.2);

    // Results come from the post file only.
    EXPECT_DOUBLE_EQ(stress_node[0].xx, -10.0);
    EXPECT_DOUBLE_EQ(stress_node[6].xx, 30.0);
    EXPECT_DOUBLE_EQ(stress_node[5].xx, 0.0);
    EXPECT_DOUBLE_EQ(stress_node[0].I, 7.0);
    EXPECT_DOUBLE_EQ(stress_node[0].III, 9.0);
    EXPECT_DOUBLE_EQ(strain_node[6].zx, 0.005);
    EXPECT_DOUBLE_EQ(strain_node[6].II, 0.02);

    // Both sets of face normals exist apart.
    EXPECT_EQ(brick::norm0, brick::norm + 1);
    EXPECT_NE(out.find("1 8 1 0\n 1 8 1 0\n "), std::string::npos);
}

int open_files()
{
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++n;
    }
    return n;
}

TEST_F(BrickTest, ReloadReplacesTheModelAndClosesItsFiles)
{
    dir.write("cube", kCubeData);
    dir.write("cube.obr", kCubePost);
    dir.write("empty", "nothing\n0 0 0 0\nm\ne\nn\nx\n-1\ny\n-1\nz\n-1\nl\n-1\n");
    const int before = open_files();
    load(dir, "cube\n");
    EXPECT_EQ(open_files(), before);
    // Another model, smaller, read again into memory taken anew and zeroed.
    input_flag = post_flag = 1;
    load(dir, "empty\n", true);
    EXPECT_EQ(open_files(), before);
    EXPECT_EQ(numel, 0);
    EXPECT_EQ(numnp, 0);
    EXPECT_EQ(post_flag, 0);
    EXPECT_EQ(*bc.num_force, 0);
    EXPECT_EQ(bc.num_fix->x, 0);
    input_flag = post_flag = 1;
    load(dir, "cube\n", true);
    EXPECT_EQ(numel, 1);
    EXPECT_DOUBLE_EQ(stress_node[6].xx, 30.0);
    EXPECT_EQ(open_files(), before);
}

}   // namespace

namespace {

// What the read sequence prints is out of the program's buffer when it
// ends (before the windows open): read from a pipe standing for the
// terminal, with stdout fully buffered as the viewers keep it.
TEST_F(BrickTest, EchoIsOnTheTerminalWhenTheSequenceEnds)
{
    dir.write("cube", kCubeData);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(fds[1], STDOUT_FILENO);
    static char buffer[1 << 16];
    setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    {
        ktest::ScopedChdir cd(dir.path());
        ktest::ScopedPromptInput in("cube\n");
        viewer::read_model(brick::brick_model(), false);
    }
    // Nothing is flushed here: only what the sequence flushed is in the pipe.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    std::string got;
    char chunk[4096];
    for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) got.append(chunk, static_cast<std::size_t>(n));
    dup2(saved, STDOUT_FILENO);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    close(saved);
    close(fds[0]);
    close(fds[1]);
    EXPECT_NE(got.find("There is no surface connectivity file"), std::string::npos) << got;
}

}   // namespace
