#include "common/blocks.h"

#include <sys/mman.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "common/parallel.h"

namespace {

// Blocks from this size have pages of their own: a reload that takes a
// block of about the same size again reuses them, zeroed, instead of giving
// them back and faulting new ones in.
constexpr std::size_t kOwnPages = std::size_t(1) << 20;

std::size_t page_size()
{
    static const std::size_t p = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return p;
}

// The blocks with pages of their own, and their length in bytes.
std::unordered_map<void*, std::size_t>& own_pages()
{
    static std::unordered_map<void*, std::size_t> blocks;
    return blocks;
}
std::mutex own_pages_lock;

[[noreturn]] void cannot(const char* message)
{
    std::printf("%s", message);
    std::fflush(stdout);
    std::exit(1);
}

// Zeroes the first `bytes` of a block with pages of its own: the pages in
// memory are cleared on the cores, the others (never touched, or swapped
// out) are dropped, so they come back zero when touched and the block
// holds no more memory than a new one would.
void zero_pages(char* p, std::size_t bytes)
{
    const std::size_t page = page_size(), pages = (bytes + page - 1) / page;
    std::vector<unsigned char> in(pages, 1);
    if (mincore(p, pages * page, in.data()) != 0) std::fill(in.begin(), in.end(), 1);
    viewer::parallel_for(static_cast<long long>(pages), [&](int, long long b, long long e) {
        long long run = b;
        while (run < e) {
            const bool resident = in[static_cast<std::size_t>(run)] & 1;
            long long end = run;
            while (end < e && (in[static_cast<std::size_t>(end)] & 1) == resident) ++end;
            char* at = p + static_cast<std::size_t>(run) * page;
            const std::size_t len =
                std::min(static_cast<std::size_t>(end - run) * page, bytes - static_cast<std::size_t>(run) * page);
            if (resident || madvise(at, static_cast<std::size_t>(end - run) * page, MADV_DONTNEED) != 0)
                std::memset(at, 0, len);
            run = end;
        }
    });
}

}   // namespace

void* take_block_bytes(void* old, std::size_t count, std::size_t size, const char* message)
{
    std::size_t n = count > 0 ? count : 1;   // an empty block is still a valid pointer
    if (n > SIZE_MAX / size) cannot(message);
    const std::size_t bytes = n * size;
    if (old) {
        std::unique_lock<std::mutex> hold(own_pages_lock);
        const auto it = own_pages().find(old);
        if (it != own_pages().end()) {
            const std::size_t length = it->second;
            // About the same size: the same pages, zeroed; what lies beyond
            // the new size is given back.
            if (bytes <= length && bytes >= length / 2) {
                hold.unlock();
                zero_pages(static_cast<char*>(old), bytes);
                const std::size_t page = page_size(), used = (bytes + page - 1) / page * page;
                if (used < length) madvise(static_cast<char*>(old) + used, length - used, MADV_DONTNEED);
                return old;
            }
            munmap(old, length);
            own_pages().erase(it);
            old = nullptr;
        }
    }
    // The old contents are not wanted: release first, so a reload never holds
    // the old and the new model at once, and take zeroed memory anew.
    std::free(old);
    if (bytes >= kOwnPages) {
        const std::size_t length = (bytes + page_size() - 1) / page_size() * page_size();
        void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) cannot(message);
        std::lock_guard<std::mutex> hold(own_pages_lock);
        own_pages()[p] = length;
        return p;
    }
    void* p = std::calloc(n, size);
    if (!p) cannot(message);
    return p;
}

void release_block(void* p)
{
    if (!p) return;
    {
        std::lock_guard<std::mutex> hold(own_pages_lock);
        const auto it = own_pages().find(p);
        if (it != own_pages().end()) {
            munmap(p, it->second);
            own_pages().erase(it);
            return;
        }
    }
    std::free(p);
}

void give_back_memory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void hand_back_large_memory()
{
#ifdef __GLIBC__
    // A fixed threshold: the C library would otherwise raise it after each
    // large free and keep later pieces below it for itself.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnPages));
#endif
}
