// kelvarin-calc's argument handling, page steps included, in-process. Arguments are the input's
// NUL-separated parts; the run happens in a private folder and no argument may name another.
#include "FuzzInput.h"
#include "cli/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace kelvarin;

namespace {

constexpr double kLargestFuzzedSchedule = 20000;

struct Sandbox {
    Sandbox() {
        const auto folder = std::filesystem::temp_directory_path() / ("kelvarin-fuzz-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        ::setenv("HOME", folder.c_str(), 1);
        std::cout.rdbuf(sink.rdbuf());
        std::cerr.rdbuf(sink.rdbuf());
    }
    std::stringstream sink;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sandbox sandbox;
    fuzz::Input input(data, size);
    std::vector<std::string> parts;
    while (!input.empty() && parts.size() < 40) {
        std::string part(input.part());
        if (part.find('/') != std::string::npos || part == "..")
            return 0; // files stay in the private folder
        parts.push_back(std::move(part));
    }
    // A schedule of up to a million payments is allowed and takes a second or two; under the
    // sanitizers and coverage counters it takes longer than the fuzzer waits. Such inputs show
    // nothing the small schedules do not, so they are left out.
    if (parts.size() > 3 && parts[0] == "schedule") {
        const char* n = parts[3].c_str();
        char* end = nullptr;
        const double payments = std::strtod(n, &end);
        if (end != n && std::fabs(payments) > kLargestFuzzedSchedule)
            return 0;
    }
    const std::vector<std::string_view> args(parts.begin(), parts.end());
    try {
        (void)cli::RunCommandLine(args);
    } catch (const std::logic_error&) {
        std::abort(); // a programming fault: an index out of range, a name that is not there
    } catch (const std::exception&) {
        // main() reports the rest (a file system failure, say) as an unexpected failure.
    }
    sandbox.sink.str({});
    return 0;
}
