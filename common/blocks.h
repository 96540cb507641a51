// The few large zero-filled blocks a viewer keeps its model in.
#ifndef KORVAT_COMMON_BLOCKS_H
#define KORVAT_COMMON_BLOCKS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Raw form: a zero-filled block of count records of size bytes, replacing
// (and releasing) old. A request for no records gives an empty block. When
// the memory cannot be had, message is printed and the program ends with
// status 1. A large block taken again at about its size (a reload of a
// model of the same counts) keeps its memory, zeroed.
void* take_block_bytes(void* old, std::size_t count, std::size_t size, const char* message);
// Gives a block back.
void release_block(void* p);
// Freed memory the C library still holds goes back to the system.
void give_back_memory();
// From now on every large piece of memory comes from the system and goes
// back to it when freed, whatever sizes came and went before: a program
// holds what its present model and frames need, not what it once showed.
void hand_back_large_memory();

// Takes a block at start-up (*p is empty) or takes it again, resized and
// zeroed, at a reload.
template <class T>
void take_block(T** p, long long count, const char* message)
{
    std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    *p = static_cast<T*>(take_block_bytes(*p, n, sizeof(T), message));
}

#endif
