// Work on the elements or points of a large model split over the
// processor's cores. Each part gets a range of its own; what the parts
// write must not overlap, and nothing they do may print.
#ifndef KORVAT_COMMON_PARALLEL_H
#define KORVAT_COMMON_PARALLEL_H

#include <algorithm>
#include <thread>
#include <vector>

namespace viewer {

// Below this many items one thread does it all: starting threads costs more.
constexpr long long kParallelFrom = 50000;

// The number of parts a range of n items is split into.
inline int parallel_parts(long long n)
{
    if (n < kParallelFrom) return 1;
    const unsigned cores = std::thread::hardware_concurrency();
    const long long parts = std::min<long long>(cores == 0 ? 1 : cores, 16);
    return static_cast<int>(std::max<long long>(1, std::min(parts, n / (kParallelFrom / 4))));
}

// Calls work(part, begin, end) for consecutive ranges covering [0, n), one
// per part, on as many threads, and returns when all are done.
template <class Work>
void parallel_for(long long n, Work&& work)
{
    const int parts = parallel_parts(n);
    if (parts <= 1) {
        work(0, 0LL, n);
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(parts - 1));
    for (int p = 1; p < parts; ++p)
        threads.emplace_back([&work, p, parts, n] { work(p, n * p / parts, n * (p + 1) / parts); });
    work(0, 0LL, n / parts);
    for (std::thread& t : threads) t.join();
}

}   // namespace viewer

#endif
