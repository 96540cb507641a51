// Work on the elements or points of a large model split over the
// processor's cores. Each part gets a range of its own; what the parts
// write must not overlap, and nothing they do may print.
#ifndef KORVAT_COMMON_PARALLEL_H
#define KORVAT_COMMON_PARALLEL_H

#include <algorithm>
#include <atomic>
#include <memory>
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

// Calls work(part, begin, end) for consecutive ranges covering [0, n) on
// worker threads, and done(part, begin, end) on this thread for each part
// in order, as soon as that part's work is finished: this thread goes on
// with the first parts' results while the later ones are still worked on.
template <class Work, class Done>
void parallel_in_order(long long n, Work&& work, Done&& done)
{
    const int parts = parallel_parts(n);
    if (parts <= 1) {
        work(0, 0LL, n);
        done(0, 0LL, n);
        return;
    }
    std::unique_ptr<std::atomic<bool>[]> ready(new std::atomic<bool>[static_cast<std::size_t>(parts)]);
    for (int k = 0; k < parts; ++k) ready[k].store(false);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(parts));
    for (int t = 0; t < parts; ++t)
        threads.emplace_back([&] {
            for (int k; (k = next.fetch_add(1)) < parts;) {
                work(k, n * k / parts, n * (k + 1) / parts);
                ready[k].store(true, std::memory_order_release);
            }
        });
    for (int k = 0; k < parts; ++k) {
        while (!ready[k].load(std::memory_order_acquire)) std::this_thread::yield();
        done(k, n * k / parts, n * (k + 1) / parts);
    }
    for (std::thread& t : threads) t.join();
}

}   // namespace viewer

#endif
