// kelvarin-calc: the loan mathematics from the command line.
// Exit status: 0 done, 1 unexpected failure, 2 usage error, 3 calculation error,
// 4 prepayment aimed at a payment the schedule does not have, 5 a document not read or written.

#include "CommandLine.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        return kelvarin::cli::RunCommandLine(args);
    } catch (const std::exception& error) {
        std::cerr << "kelvarin-calc: unexpected failure: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "kelvarin-calc: unexpected failure\n";
    }
    return 1;
}
