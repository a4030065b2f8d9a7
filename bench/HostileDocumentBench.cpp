#include "calculators/Session.h"
#include "support/HostileDocuments.h"
#include "workspace/DocumentFile.h"
#include "workspace/SilentUi.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace kelvarin;
namespace fs = std::filesystem;

// The hostile documents of the tests, made once in a temporary folder that goes at exit.
struct HostileFiles {
    fs::path folder = fs::temp_directory_path() / ("kelvarin-hostile-bench-" + std::to_string(std::random_device{}()));
    std::vector<testing::HostileDocument> files;
    HostileFiles() {
        fs::create_directories(folder);
        workspace::SilentUi ui;
        calculators::Session session(workspace::RegionalSettings::unitedStates(), ui);
        session.start(workspace::DefaultsFile(folder / "ZELK.INI"), {2026, 12});
        session.calculators().ResetAllToSamples();
        files = testing::makeHostileDocuments(folder, workspace::writeDocument(session.workspace(), session.held()));
    }
    ~HostileFiles() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    static HostileFiles& get() {
        static HostileFiles files;
        return files;
    }
};

// File Open of one hostile document in a running program (goal: under 1 s each): the read, the
// checks and, for a file that opens, the recalculation. Argument: the file's index; its label
// names it.
void HostileDocumentOpen(benchmark::State& state) {
    const testing::HostileDocument& file = HostileFiles::get().files.at(static_cast<std::size_t>(state.range(0)));
    workspace::SilentUi ui;
    calculators::Session session(workspace::RegionalSettings::unitedStates(), ui);
    session.start(workspace::DefaultsFile(HostileFiles::get().folder / "ZELK.INI"), {2026, 12});
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(session.documents().openDocument(file.path.string()));
        } catch (const calculators::DocumentFailure&) {
        }
    }
    state.SetLabel(file.name);
}
BENCHMARK(HostileDocumentOpen)->DenseRange(0, 17)->Unit(benchmark::kMillisecond);

} // namespace
