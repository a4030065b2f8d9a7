#pragma once

#include <string_view>
#include <vector>

namespace kelvarin::cli {

// Runs one kelvarin-calc command line (without the program name): the result goes to standard
// output, messages to standard error; gives the exit status. Throws only what no command expects.
int RunCommandLine(const std::vector<std::string_view>& args);

} // namespace kelvarin::cli
