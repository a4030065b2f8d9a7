// The 360-payment monthly schedule's report: layout, PDF bytes, and the whole headless command
// from process start to the finished file.
#include "reports/PdfDocument.h"
#include "reports/PrintRoutines.h"
#include "reports/StandardFonts.h"
#include "workspace/Workspace.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace kelvarin;

namespace {

struct Schedule {
    Schedule() {
        workspace::TextGrid& grid = ws.grid("grdAmortization");
        grid.resize(361, 8);
        for (int r = 1; r < 361; ++r)
            for (int c = 0; c < 8; ++c)
                grid.setCell(c, r, c == 0 ? std::to_string(r) : c == 1 ? "Jan 2027" : "$123,456.78");
        ws.field("edtMortAmt").writeFloat(100000);
        ws.field("edtIRate").writeFloat(8.75);
        ws.field("edtNumPmts").writeWhole(360);
        ws.field("edtAmortPayment").writeFloat(786.7);
        reports::fillReport(reports::ReportId::AmortMonthly, set[reports::ReportId::AmortMonthly], ws, {});
    }
    reports::LaidOutDocument build() const {
        return reports::buildReport(reports::ReportId::AmortMonthly, set[reports::ReportId::AmortMonthly], ws,
                                    measurer);
    }
    workspace::Workspace ws;
    reports::ReportSet set;
    reports::StandardFontMeasurer measurer;
};

std::filesystem::path scratch(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("kelvarin-bench-") + name);
}

void BM_LayoutMonthly(benchmark::State& state) {
    Schedule s;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.build());
}
BENCHMARK(BM_LayoutMonthly)->Unit(benchmark::kMillisecond);

void BM_LayoutAndPdfMonthly(benchmark::State& state) {
    Schedule s;
    const auto path = scratch("monthly.pdf");
    for (auto _ : state) {
        if (!reports::writePdf(s.build(), path))
            state.SkipWithError("cannot write the PDF");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LayoutAndPdfMonthly)->Unit(benchmark::kMillisecond);

// kelvarin-calc report on the amortization page with its sample values: start, session, the
// 360-row schedule, the report and the PDF on disk, as a script would run it.
void BM_ProcessToPdfMonthly(benchmark::State& state) {
    const auto path = scratch("process.pdf");
    std::vector<std::string> args{KELVARIN_CALC_PATH, "report", "pgAmortizationSchedules", "--pdf", path.string(),
                                  "click:mnuResetSamples"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start kelvarin-calc");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("kelvarin-calc report failed");
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ProcessToPdfMonthly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
