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
    std::free(p);
}

}   // namespace
