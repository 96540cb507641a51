// Where the engines find a family's values without naming its record
// types. A family lists the arrays its tables read (its results, colour
// bands, division tables, ...) as array slots; a Field names one member of
// the records of one slot. The arrays are carved anew at every load, so the
// slots are resolved to their current starts when a step begins, and a step
// that is handed arrays of its own (brset(bc, connecter, ...)) resolves them
// to those.
#ifndef KORVAT_COMMON_FIELD_H
#define KORVAT_COMMON_FIELD_H

#include <cstddef>

namespace viewer {

// The current start of a slot's array.
using ArrayStart = char* (*)();

// The start of the array that pointer global P points to (P is its address).
template <auto* P>
char* current()
{
    return reinterpret_cast<char*>(*P);
}

// The start of a fixed object or table (A is its address).
template <auto* A>
char* fixed()
{
    return reinterpret_cast<char*>(A);
}

constexpr int kMaxSlots = 24;

// The slots resolved: where each array starts for one step.
struct Arrays {
    char* at[kMaxSlots] = {};
};

// Member `offset` (bytes) of the records of slot `slot`, `stride` bytes apart.
struct Field {
    int slot = -1;
    std::size_t stride = 0;
    std::size_t offset = 0;

    bool valid() const { return slot >= 0; }

    // The field over the arrays of one step, for a loop over its records.
    struct At {
        char* p;
        std::size_t stride;
        double& real(long long i) const { return *reinterpret_cast<double*>(p + i * static_cast<long long>(stride)); }
        int& integer(long long i) const { return *reinterpret_cast<int*>(p + i * static_cast<long long>(stride)); }
    };
    At in(const Arrays& a) const { return At{a.at[slot] + offset, stride}; }
};

}   // namespace viewer

// Member M of the records R of slot S.
#define KORVAT_FIELD(S, R, M) (viewer::Field{(S), sizeof(R), offsetof(R, M)})
// Value d of every group of n values of type V in slot S.
#define KORVAT_STRIDED(S, V, n, d) (viewer::Field{(S), (n) * sizeof(V), (d) * sizeof(V)})

#endif
