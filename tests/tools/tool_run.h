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

// Runs the program exe in dir with input on its standard input.
ToolRun run_tool(const std::string& exe, const std::string& dir, const std::string& input);

// The names in dir, sorted.
std::string listing(const std::string& dir);

}   // namespace tools_test

#endif
