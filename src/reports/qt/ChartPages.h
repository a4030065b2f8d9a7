#pragma once

#include "calculators/ScheduleChart.h"
#include "reports/Layout.h"
#include "workspace/RegionalSettings.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace kelvarin::calculators {
class CalculatorSet;
}
namespace kelvarin::workspace {
class Workspace;
}

namespace kelvarin::reports {

// The two charts, drawn with QPainter on screen and on paper alike. `px` is the device pixels of one
// screen pixel: 1 on screen, dots per inch / 96 on paper. Amounts on the axes and in the hover box
// are in the user's currency format.

// The colours of the charts' axes, texts and hover box; the defaults are the printed page's, black
// and greys on white, and a chart on screen takes them from the window's palette.
struct ChartColours {
    QColor text{Qt::black};
    QColor axis{110, 110, 110}; // axis lines and the amounts and months along them
    QColor gridLine{222, 222, 222};
    QColor boxFill{255, 255, 240, 235};
    QColor boxText{Qt::black};
    QColor marker{200, 30, 30}; // the break-even month
};

// The break-even chart's data: the total saved for a sale after each month of the new term.
struct BreakEvenSeries {
    std::vector<double> totalSaved;
    int month = 0; // the first month above 0; 0 for never
};

// Balance, total principal and total interest by payment; the schedule without prepayments dashed
// beside them. `hoverRow` (an index into chart.rows, or -1) gets a marker and a box of its figures.
void paintScheduleChart(QPainter& painter, const QRectF& area, const calculators::ScheduleChart& chart,
                        const workspace::RegionalSettings& regional, double px, int hoverRow = -1,
                        const ChartColours& colours = {});
// The row under x in a chart painted into `area`, -1 outside the plot.
int scheduleChartRowAt(const QRectF& area, const calculators::ScheduleChart& chart,
                       const workspace::RegionalSettings& regional, double px, double x);

// The total saved by month of sale with the zero line and the break-even month marked; the line of
// text that names the month is the caller's (breakEvenText).
void paintBreakEvenChart(QPainter& painter, const QRectF& area, const BreakEvenSeries& series,
                         const workspace::RegionalSettings& regional, double px, int hoverMonth = 0,
                         const ChartColours& colours = {});
// The month (1-based) under x in a chart painted into `area`, 0 outside the plot.
int breakEvenMonthAt(const QRectF& area, const BreakEvenSeries& series,
                     const workspace::RegionalSettings& regional, double px, double x);

// A page appended after a report: paints one US Letter portrait page whose corner is the painter's
// origin, at the device's dots per inch.
using ExtraPage = std::function<void(QPainter& painter, double dotsPerInch)>;

// The chart page of the shown page's report: the amortization chart on the amortization page, the
// break-even chart on the refinancing page; nullopt for other pages or when there is nothing to chart.
// The data is copied: the page stays valid however the workspace changes afterwards.
std::optional<ExtraPage> chartPageForShownPage(const workspace::Workspace& ws,
                                               calculators::CalculatorSet& calculators);

// The report's pages followed by the extra page under the report's page footer, on a device whose
// painter is active.
void paintDocumentWithPage(QPainter& painter, QPagedPaintDevice& device, double dotsPerInch,
                           const LaidOutDocument& document, const ExtraPage& extra);
// The same written as a PDF, as writePdf does (through a temporary file that replaces `path` only
// when complete).
bool writePdfWithPage(const LaidOutDocument& document, const ExtraPage& extra, const QString& path,
                      QString* error = nullptr);

} // namespace kelvarin::reports
