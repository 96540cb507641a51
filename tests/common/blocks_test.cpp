// A memory request that cannot be met ends the program with status 1, and
// its message reaches standard output first (stdout is fully buffered).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/blocks.h"
#include "tests/support/test_files.h"

namespace {

TEST(Blocks, RequestThatCannotBeMetPrintsItsMessage)
{
    ktest::TempDir dir;
    const std::string out = dir.file("stdout");
    EXPECT_EXIT(
        {
            if (!std::freopen(out.c_str(), "w", stdout)) std::_Exit(2);
            std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
            std::printf("before\n");
            take_block_bytes(nullptr, SIZE_MAX / 8, 16, "Failed to allocate memory for nodes\n");
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(ktest::read_file(out), "before\nFailed to allocate memory for nodes\n");

    // A request that can be met gives zeroed memory; none gives a block too.
    int* p = nullptr;
    take_block(&p, 4, "unused");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0] + p[1] + p[2] + p[3], 0);
    take_block(&p, 0, "unused");
    EXPECT_NE(p, nullptr);
    release_block(p);
}

// A large block taken again at about its size (a reload of the same model)
// is the same memory, zeroed; one taken at another size is a new block;
// either way the old contents are gone.
TEST(Blocks, LargeBlockTakenAgainIsZeroed)
{
    const long long n = 3 << 20;   // 12 MB of ints, over many pages
    int* p = nullptr;
    take_block(&p, n, "unused");
    for (long long i = 0; i < n; i += 3 * 997) p[i] = static_cast<int>(i) + 1;   // some pages touched, others not
    int* const first = p;
    take_block(&p, n - 5, "unused");
    EXPECT_EQ(p, first);
    long long nonzero = 0;
    for (long long i = 0; i < n - 5; ++i) nonzero += p[i] != 0;
    EXPECT_EQ(nonzero, 0);
    for (long long i = 0; i < n - 5; i += 1009) p[i] = 7;
    take_block(&p, 2 * n, "unused");   // larger: a new block
    nonzero = 0;
    for (long long i = 0; i < 2 * n; ++i) nonzero += p[i] != 0;
    EXPECT_EQ(nonzero, 0);
    take_block(&p, n / 4, "unused");   // much smaller: a new block too
    nonzero = 0;
    for (long long i = 0; i < n / 4; ++i) nonzero += p[i] != 0;
    EXPECT_EQ(nonzero, 0);
    release_block(p);
}

}   // namespace
