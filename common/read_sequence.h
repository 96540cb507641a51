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

// Reads the title line and the count line of f into counts. False, with
// the line and what is wrong, for a count that cannot be read, a negative
// count (the mode count excepted: it is taken as its magnitude by `take`),
// or more numbers on the line than the count line has.
bool take_count_line(TextFile& f, const CountLine& c, std::vector<int>& counts, int& line, std::string& why);
// False, with what is wrong, when counts cannot be held: sizes beyond the
// range of int, elements without nodes, or more records than a file of
// `file_bytes` bytes can hold (a negative size is not looked at).
bool counts_fit(const CountLine& c, const std::vector<int>& counts, long long file_bytes, std::string& why);

// The same, ending the program with one line naming the file and status 1
// where they say false.
std::vector<int> read_counts(TextFile& f, const CountLine& c);
void check_counts(const TextFile& f, const CountLine& c, const std::vector<int>& counts, long long file_bytes);

// Runs the sequence; returns 1. Ends the program (status 1) when the typed
// name cannot be opened or its count line cannot be used.
int read_model(const Model& m, bool reload);

}   // namespace viewer

#endif
