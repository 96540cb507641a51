#include "common/blocks.h"

void* take_block_bytes(void* old, std::size_t count, std::size_t size, const char* message)
{
    // The old contents are not wanted: release first, so a reload never holds
    // the old and the new model at once, and take zeroed memory anew.
    std::free(old);
    std::size_t n = count > 0 ? count : 1;   // an empty block is still a valid pointer
    if (n > SIZE_MAX / size) {
        std::printf("%s", message);
        std::fflush(stdout);
        std::exit(1);
    }
    void* p = std::calloc(n, size);
    if (!p) {
        std::printf("%s", message);
        std::fflush(stdout);
        std::exit(1);
    }
    return p;
}
