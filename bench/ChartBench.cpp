// The charts' speed goals: the break-even series of a 360-month new loan well under 1 ms, and the
// amortization chart of a 360-row schedule painted within one frame (16 ms) once its data is ready.
#include "workspace/SilentUi.h"
#include "app/widgets/ChartViews.h"
#include "calculators/AmortizationSchedules.h"
#include "calculators/HandlerTable.h"
#include "calculators/RefinancingBreakEven.h"
#include "calculators/RefinancingCalculator.h"
#include "reports/qt/ChartPages.h"
#include "workspace/FieldEntry.h"
#include "workspace/HeldValues.h"
#include "workspace/NumberText.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace kelvarin;

namespace {

void type(workspace::Workspace& ws, std::string_view field, std::string_view text) {
    workspace::ValueField& f = ws.field(field);
    f.setTypedText(workspace::fromUtf8(text));
    workspace::leaveField(f);
}

void BM_BreakEvenSeries360(benchmark::State& state) {
    const calculators::RefinancingInputs inputs{150000, 360, 7.5, 84, 152500, 360, 6.125, 4350.75};
    for (auto _ : state)
        benchmark::DoNotOptimize(calculators::totalSavedBySaleMonth(inputs));
}
BENCHMARK(BM_BreakEvenSeries360)->Unit(benchmark::kMicrosecond);

// The amortization page with a 360-payment schedule, prepayments in its first year.
struct SchedulePage {
    SchedulePage() {
        page.registerHandlers(handlers);
        type(ws, "edtMortAmt", "100000");
        type(ws, "edtIRate", "8.75");
        type(ws, "edtNumPmts", "360");
        type(ws, "edtYear", "2000");
        handlers.click("btnCalculate");
        handlers.click("btnAddExtra");
        type(ws, "edtExtraAmount", "100");
        type(ws, "edtFromPmt", "1");
        type(ws, "edtToPmt", "12");
        handlers.click("btnRecalcExtra");
        handlers.click("btnCancel");
    }
    workspace::Workspace ws;
    workspace::SilentUi ui;
    workspace::HeldValues held;
    calculators::HandlerTable handlers;
    calculators::AmortizationSchedules page{{ws, ui, held}};
};

// The chart data of one refresh: the grid's rows read back and the schedule without prepayments.
void BM_ScheduleChartData360(benchmark::State& state) {
    SchedulePage s;
    if (s.page.chart().rows.size() < 300 || s.page.chart().withoutPrepayments.size() != 360)
        state.SkipWithError("not the 360-payment schedule with prepayments");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            calculators::scheduleChart(s.ws.grid("grdAmortization"), s.page.schedule(), s.ws.regional()));
}
BENCHMARK(BM_ScheduleChartData360)->Unit(benchmark::kMicrosecond);

// What "View Chart" costs on screen: the chart widget painted at the page's grid size.
void BM_ShowScheduleChart360(benchmark::State& state) {
    SchedulePage s;
    app::ScheduleChartView view(s.ws, s.page);
    view.resize(571, 222);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        s.handlers.click("btnChart");
        view.render(&image);
        s.handlers.click("btnChart");
    }
}
BENCHMARK(BM_ShowScheduleChart360)->Unit(benchmark::kMillisecond);

void BM_PaintBreakEvenChart360(benchmark::State& state) {
    const calculators::RefinancingInputs inputs{150000, 360, 7.5, 84, 152500, 360, 6.125, 4350.75};
    const std::vector<double> totals = calculators::totalSavedBySaleMonth(inputs);
    const reports::BreakEvenSeries series{totals, calculators::breakEvenMonth(totals)};
    const auto regional = workspace::RegionalSettings::unitedStates();
    QImage image(571, 77, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        reports::paintBreakEvenChart(painter, QRectF(0, 16, 571, 61), series, regional, 1, 120);
    }
}
BENCHMARK(BM_PaintBreakEvenChart360)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
