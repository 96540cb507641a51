// The read sequence of every viewer: from the prompt for the data file to
// the colour indices, the same at start-up and at a reload. The family
// supplies its texts, its count line and its steps (its Model).
#ifndef KORVAT_COMMON_READ_SEQUENCE_H
#define KORVAT_COMMON_READ_SEQUENCE_H

#include <string>
#include <vector>

#include "common/family.h"
#include "common/textfile.h"

namespace viewer {

// Reads the title line and the count line of f. A count that cannot be
// read, a negative count (the mode count and the flags excepted: the mode
// count is taken as its magnitude by `take`), or more numbers on the line
// than the count line has, end the program with one line naming the file
// and status 1.
std::vector<int> read_counts(TextFile& f, const CountLine& c);
// The same without ending the program: false, with the line and what is
// wrong, where read_counts ends it.
bool scan_counts(TextFile& f, const CountLine& c, std::vector<int>& counts, int& line, std::string& problem);

// Ends the program (status 1, one line) when counts cannot be held: sizes
// beyond the range of int, elements without nodes, or more records than a
// file of `file_bytes` bytes can hold.
void check_counts(const TextFile& f, const CountLine& c, const std::vector<int>& counts, long long file_bytes);
// What check_counts ends the program with, or "" when the counts can be held.
std::string counts_problem(const CountLine& c, const std::vector<int>& counts, long long file_bytes);

// Runs the sequence; returns 1. Ends the program (status 1) when the typed
// name cannot be opened or its count line cannot be used.
int read_model(const Model& m, bool reload);

}   // namespace viewer

#endif
