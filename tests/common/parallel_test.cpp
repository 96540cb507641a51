// Work split over the cores covers every item once, in consecutive ranges.
#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "common/parallel.h"

namespace {

// Tries sizes on both sides of kParallelFrom, counts the visits to each item in atomics, then
// chains the recorded ranges from 0 to n.
TEST(ParallelFor, EveryItemOnce)
{
    const long long from = viewer::kParallelFrom;
    for (long long n : {0LL, 1LL, from - 1, from, 3 * from + 1, 41 * from + 13}) {
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(n));
        // Each part writes only the slot of its own number, so the pairs need no atomics. A part
        // that never ran keeps {0, 0} and breaks the chain once next has passed 0.
        std::vector<std::pair<long long, long long>> ranges(static_cast<std::size_t>(viewer::parallel_parts(n)));
        viewer::parallel_for(n, [&](int part, long long begin, long long end) {
            ranges[static_cast<std::size_t>(part)] = {begin, end};
            for (long long i = begin; i < end; ++i) ++seen[static_cast<std::size_t>(i)];
        });
        for (long long i = 0; i < n; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)], 1) << n << ": item " << i;
        // Part p follows part p - 1.
        long long next = 0;
        for (const auto& r : ranges) {
            EXPECT_EQ(r.first, next) << n;
            next = r.second;
        }
        EXPECT_EQ(next, n);
    }
    EXPECT_EQ(viewer::parallel_parts(from - 1), 1);
}

}   // namespace
