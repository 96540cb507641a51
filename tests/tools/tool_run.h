// Runs a console tool as its user would: in a working directory of its own,
// with its answers piped to standard input.
#ifndef KORVAT_TESTS_TOOLS_TOOL_RUN_H
#define KORVAT_TESTS_TOOLS_TOOL_RUN_H

#include <string>

namespace tools_test {

struct ToolRun {
    int status = -1;   // the exit status; 128 + the signal when killed by one
    std::string out;   // everything written to standard output
};

// Runs the program exe in dir with input on its standard input. With a
// file_limit of 0 or more, no file it writes may grow beyond that many bytes
// (a write past it fails with EFBIG, as on a disk that is full).
ToolRun run_tool(const std::string& exe, const std::string& dir, const std::string& input, long long file_limit = -1);

// The names in dir, sorted.
std::string listing(const std::string& dir);

}   // namespace tools_test

#endif
