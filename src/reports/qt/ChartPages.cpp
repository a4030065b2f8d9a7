#include "ChartPages.h"

#include "ReportRendering.h"
#include "calculators/AmortizationSchedules.h"
#include "calculators/CalculatorSet.h"
#include "calculators/RefinancingBreakEven.h"
#include "calculators/ScheduleGrids.h"
#include "workspace/AtomicFile.h"
#include "workspace/CurrencyText.h"
#include "workspace/Workspace.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QBuffer>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace kelvarin::reports {

using calculators::ScheduleChart;
using calculators::ScheduleChartRow;
using workspace::RegionalSettings;

namespace {

const QColor kBalance(31, 95, 191);
const QColor kPrincipal(46, 139, 58);
const QColor kInterest(210, 105, 30);
const QColor kSaved(31, 95, 191);
const QColor kBreakEven(200, 30, 30);
const QColor kAxis(110, 110, 110);

QFont chartFont(double px, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(11 * px))));
    font.setBold(bold);
    return font;
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Whole currency units in the user's format: "$150,000", "-$2,000" with United States settings.
QString wholeAmount(const workspace::CurrencyFormat& format, double value) {
    if (!(std::fabs(value) < 1e15)) // beyond any loan: no whole-unit digits to group
        return QString::number(value, 'g', 3);
    const long long whole = std::llround(std::fabs(value));
    return qs(format.text(value < 0 && whole != 0, std::to_string(whole), {}));
}

// Axis steps of 1, 2, 2.5 or 5 times a power of ten, about `count` of them over the span.
double niceStep(double span, int count) {
    if (!(span > 0))
        return 1;
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= factor * power)
            return factor * power;
    return 10 * power;
}

// The value axis: from a multiple of the step at or below `low` to one at or above `high`.
struct ValueAxis {
    double low = 0, high = 1, step = 1;
    std::vector<double> ticks;
    std::vector<QString> labels;
    double labelWidth = 0;
};

ValueAxis valueAxis(double low, double high, int count, const RegionalSettings& regional, const QFont& font) {
    ValueAxis axis;
    if (!(high > low))
        high = low + 1;
    axis.step = niceStep(high - low, count);
    axis.low = std::floor(low / axis.step) * axis.step;
    axis.high = std::ceil(high / axis.step) * axis.step;
    const workspace::CurrencyFormat format(regional, workspace::CurrencyBlank::Plain);
    const QFontMetricsF metrics(font);
    // At most a few dozen ticks, even where the step is lost in the magnitude of the values.
    for (double v = axis.low; v <= axis.high + axis.step / 2 && axis.ticks.size() < 40; v += axis.step) {
        const double tick = std::fabs(v) < axis.step / 2 ? 0 : v;
        axis.ticks.push_back(tick);
        axis.labels.push_back(wholeAmount(format, tick));
        axis.labelWidth = std::max(axis.labelWidth, metrics.horizontalAdvance(axis.labels.back()));
    }
    return axis;
}

// Where a chart draws: the plot inside `area`, leaving room for the value labels on the left and
// the month labels below; `top` is kept free for a legend.
QRectF plotRect(const QRectF& area, const ValueAxis& axis, const QFont& font, double px, double top) {
    const QFontMetricsF metrics(font);
    const double left = axis.labelWidth + 6 * px;
    const double bottom = metrics.height() + 4 * px;
    return QRectF(area.left() + left, area.top() + top, area.width() - left - 8 * px,
                  area.height() - top - bottom);
}

double xOf(const QRectF& plot, int index, int count) {
    return count <= 1 ? plot.center().x() : plot.left() + plot.width() * index / (count - 1);
}

double yOf(const QRectF& plot, const ValueAxis& axis, double value) {
    return plot.bottom() - plot.height() * (value - axis.low) / (axis.high - axis.low);
}

int indexAt(const QRectF& plot, int count, double x) {
    if (count < 1 || !(plot.width() > 0) || x < plot.left() - 4 || x > plot.right() + 4)
        return -1;
    if (count == 1)
        return 0;
    const double at = (x - plot.left()) / plot.width() * (count - 1);
    return std::clamp(static_cast<int>(std::lround(at)), 0, count - 1);
}

void paintValueGrid(QPainter& painter, const QRectF& plot, const ValueAxis& axis, double px,
                    const ChartColours& colours) {
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        const double y = yOf(plot, axis, axis.ticks[i]);
        painter.setPen(QPen(axis.ticks[i] == 0 ? colours.axis : colours.gridLine, px));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(colours.axis);
        const QRectF label(plot.left() - axis.labelWidth - 5 * px, y - metrics.height() / 2, axis.labelWidth,
                           metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, axis.labels[i]);
    }
}

// Month labels under the plot, at most as many as fit side by side.
void paintTimeAxis(QPainter& painter, const QRectF& plot, int count, const std::vector<int>& ticks,
                   const std::function<QString(int)>& label, double px, const ChartColours& colours) {
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(colours.axis, px));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    double lastRight = -1e9;
    for (const int index : ticks) {
        const double x = xOf(plot, index, count);
        const QString text = label(index);
        const double width = metrics.horizontalAdvance(text);
        const double left = std::clamp(x - width / 2, plot.left() - 20 * px, plot.right() - width);
        if (left < lastRight + 8 * px)
            continue;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3 * px));
        painter.drawText(QPointF(left, plot.bottom() + 3 * px + metrics.ascent()), text);
        lastRight = left + width;
    }
}

// A box of text lines beside the point, kept inside the area.
void paintHoverBox(QPainter& painter, const QRectF& area, QPointF at, const QStringList& lines, double px,
                   const ChartColours& colours) {
    const QFontMetricsF metrics(painter.font());
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const QSizeF size(width + 10 * px, static_cast<double>(lines.size()) * metrics.height() + 6 * px);
    QPointF corner(at.x() + 10 * px, at.y() - size.height() / 2);
    if (corner.x() + size.width() > area.right())
        corner.setX(at.x() - 10 * px - size.width());
    corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    const QRectF box(corner, size);
    painter.setPen(QPen(colours.axis, px));
    painter.setBrush(colours.boxFill);
    painter.drawRect(box);
    painter.setPen(colours.boxText);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(
            QPointF(box.left() + 5 * px, box.top() + 3 * px + i * metrics.height() + metrics.ascent()),
            lines[i]);
    painter.setBrush(Qt::NoBrush);
}

// ---- Amortization chart ----

struct ScheduleFrame {
    ValueAxis axis;
    QRectF plot;
    int count = 0; // payments on the time axis: the longer of the two series
};

ScheduleFrame scheduleFrame(const QRectF& area, const ScheduleChart& chart, const RegionalSettings& regional,
                            double px) {
    const QFont font = chartFont(px);
    ScheduleFrame frame;
    frame.axis = valueAxis(0, std::max(chart.largestAmount(), 1.0), 4, regional, font);
    const double legend = QFontMetricsF(font).height() * 1.5 + 6 * px;
    frame.plot = plotRect(area, frame.axis, font, px, legend);
    frame.count = static_cast<int>(std::max(chart.rows.size(), chart.withoutPrepayments.size()));
    return frame;
}

// Ticks at the first payment of a year (every `step` years) or, for short schedules, every few months.
std::vector<int> scheduleTicks(const std::vector<ScheduleChartRow>& rows, const QRectF& plot,
                               const QFont& font) {
    std::vector<int> ticks;
    const int n = static_cast<int>(rows.size());
    if (n == 0)
        return ticks;
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Mmm 0000")) * 1.3;
    const int fit = std::max(1, static_cast<int>(plot.width() / labelWidth));
    if (n <= 24) {
        const int step = n / fit + 1;
        for (int i = 0; i < n; i += step)
            ticks.push_back(i);
        return ticks;
    }
    const double yearWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("0000")) * 2.2;
    const int years = std::max(1, n / 12);
    int step = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 50, 100, 1000})
        if ((step = candidate) * plot.width() / yearWidth >= years)
            break;
    int januaries = 0;
    for (int i = 0; i < n; ++i)
        if (rows[static_cast<std::size_t>(i)].month == 1 && januaries++ % step == 0)
            ticks.push_back(i);
    if (ticks.empty()) // a year that never changes (year 0 and before): every 12 payments
        for (int i = 0; i < n; i += 12 * step)
            ticks.push_back(i);
    return ticks;
}

void paintSeries(QPainter& painter, const QRectF& plot, const ValueAxis& axis, int count,
                 const std::vector<ScheduleChartRow>& rows, double ScheduleChartRow::*member,
                 const QColor& colour, Qt::PenStyle style, double width) {
    if (rows.empty())
        return;
    QPainterPath path;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QPointF point(xOf(plot, static_cast<int>(i), count), yOf(plot, axis, rows[i].*member));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    QPen pen(colour, width);
    pen.setStyle(style);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawPath(path);
}

void paintLegend(QPainter& painter, const QRectF& area, bool withoutPrepayments, double px,
                 const ChartColours& colours) {
    const QFontMetricsF metrics(painter.font());
    double x = area.left() + 4 * px;
    const double y = area.top() + 2 * px + metrics.height() / 2;
    const auto item = [&](const QColor& colour, Qt::PenStyle style, const QString& text) {
        QPen pen(colour, 2 * px);
        pen.setStyle(style);
        painter.setPen(pen);
        painter.drawLine(QPointF(x, y), QPointF(x + 20 * px, y));
        painter.setPen(colours.text);
        painter.drawText(QPointF(x + 24 * px, y - metrics.height() / 2 + metrics.ascent()), text);
        x += 24 * px + metrics.horizontalAdvance(text) + 14 * px;
    };
    item(kBalance, Qt::SolidLine, QStringLiteral("Balance"));
    item(kPrincipal, Qt::SolidLine, QStringLiteral("Total principal"));
    item(kInterest, Qt::SolidLine, QStringLiteral("Total interest"));
    if (withoutPrepayments)
        item(colours.axis, Qt::DashLine, QStringLiteral("Without prepayments"));
}

// ---- Break-even chart ----

struct BreakEvenFrame {
    ValueAxis axis;
    QRectF plot;
    int count = 0;
};

BreakEvenFrame breakEvenFrame(const QRectF& area, const BreakEvenSeries& series,
                              const RegionalSettings& regional, double px) {
    const QFont font = chartFont(px);
    BreakEvenFrame frame;
    double low = 0, high = 0;
    for (const double v : series.totalSaved) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // Few ticks: the chart is small on screen.
    frame.axis = valueAxis(low, high, area.height() < 120 * px ? 2 : 5, regional, font);
    frame.plot = plotRect(area, frame.axis, font, px, QFontMetricsF(font).height() / 2);
    frame.count = static_cast<int>(series.totalSaved.size());
    return frame;
}

std::vector<int> monthTicks(int count, const QRectF& plot, const QFont& font) {
    std::vector<int> ticks;
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("000")) * 2.5;
    const int fit = std::max(1, static_cast<int>(plot.width() / labelWidth));
    int step = 1;
    for (const int candidate : {1, 3, 6, 12, 24, 36, 60, 120, 240, 600, 1200, 6000, 12000, 60000, 120000})
        if ((step = candidate) * fit >= count)
            break;
    for (int month = step; month <= count; month += step)
        ticks.push_back(month - 1);
    return ticks;
}

// ---- Pages ----

constexpr double kMeasuringDpi = 1200;

// A chart page in report units: the title as the reports print it, a line of text under it, then
// the chart across the page's upper half.
void paintChartPage(QPainter& painter, double dotsPerInch, const QString& title, const QString& subtitle,
                    const QString& caption,
                    const std::function<void(QPainter&, const QRectF&, double)>& chart) {
    const double unit = dotsPerInch * kMillimetresPerUnit / 25.4; // device dots per report unit
    const double px = dotsPerInch / 96;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::black);
    painter.setFont(qtFont(Font{"Arial", 16, FontStyle::Bold}));
    const QFontMetricsF titleMetrics(painter.font());
    painter.drawText(QPointF(40 * unit, 60 * unit + titleMetrics.ascent()), title);
    painter.setFont(qtFont(Font{"Arial", 11, FontStyle::BoldItalic}));
    const QFontMetricsF subtitleMetrics(painter.font());
    painter.drawText(QPointF(40 * unit, 91 * unit + subtitleMetrics.ascent()), subtitle);
    painter.setPen(QPen(Qt::black, 0.6 * unit));
    painter.drawLine(QPointF(32 * unit, 133 * unit), QPointF(744 * unit, 133 * unit));
    const QRectF area(32 * unit, 150 * unit, 712 * unit, 520 * unit);
    chart(painter, area, px);
    painter.setFont(qtFont(Font{"Arial", 8, FontStyle::Plain}));
    painter.setPen(kAxis);
    painter.drawText(QRectF(area.left(), area.bottom() + 4 * unit, area.width(), 20 * unit),
                     Qt::AlignRight | Qt::AlignTop, caption);
    painter.restore();
}

QString scheduleSubtitle(const workspace::Workspace& ws) {
    const auto shown = [&ws](const char* field) {
        QString text = QString::fromStdString(ws.field(field).textUtf8()).trimmed();
        return text;
    };
    return QStringLiteral("Loan %1 at %2 over %3 payments of %4")
        .arg(shown("edtMortAmt"), shown("edtIRate"), shown("edtNumPmts"), shown("edtAmortPayment"));
}

} // namespace

void paintScheduleChart(QPainter& painter, const QRectF& area, const ScheduleChart& chart,
                        const RegionalSettings& regional, double px, int hoverRow,
                        const ChartColours& colours) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(chartFont(px));
    if (chart.empty()) {
        painter.setPen(colours.axis);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("No schedule to chart."));
        painter.restore();
        return;
    }
    const ScheduleFrame frame = scheduleFrame(area, chart, regional, px);
    const bool plain = !chart.withoutPrepayments.empty();
    paintLegend(painter, area, plain, px, colours);
    paintValueGrid(painter, frame.plot, frame.axis, px, colours);
    const std::vector<ScheduleChartRow>& longer =
        plain && chart.withoutPrepayments.size() > chart.rows.size() ? chart.withoutPrepayments : chart.rows;
    paintTimeAxis(
        painter, frame.plot, frame.count, scheduleTicks(longer, frame.plot, painter.font()),
        [&longer](int i) {
            const ScheduleChartRow& row = longer[static_cast<std::size_t>(i)];
            return longer.size() <= 24
                       ? QStringLiteral("%1 %2")
                             .arg(QString::fromUtf8(calculators::monthName(row.month).data(), 3))
                             .arg(row.year)
                       : QString::number(row.year);
        },
        px, colours);

    painter.setClipRect(frame.plot.adjusted(-2 * px, -2 * px, 2 * px, 2 * px));
    const struct {
        double ScheduleChartRow::*member;
        QColor colour;
    } lines[] = {{&ScheduleChartRow::balance, kBalance},
                 {&ScheduleChartRow::totalPrincipal, kPrincipal},
                 {&ScheduleChartRow::totalInterest, kInterest}};
    for (const auto& line : lines)
        paintSeries(painter, frame.plot, frame.axis, frame.count, chart.withoutPrepayments, line.member,
                    line.colour.lighter(115), Qt::DashLine, 1.5 * px);
    for (const auto& line : lines)
        paintSeries(painter, frame.plot, frame.axis, frame.count, chart.rows, line.member, line.colour,
                    Qt::SolidLine, 2 * px);
    painter.setClipping(false);

    if (hoverRow >= 0 && hoverRow < static_cast<int>(chart.rows.size())) {
        const ScheduleChartRow& row = chart.rows[static_cast<std::size_t>(hoverRow)];
        const double x = xOf(frame.plot, hoverRow, frame.count);
        painter.setPen(QPen(colours.axis, px, Qt::DotLine));
        painter.drawLine(QPointF(x, frame.plot.top()), QPointF(x, frame.plot.bottom()));
        painter.setPen(Qt::NoPen);
        for (const auto& line : lines) {
            painter.setBrush(line.colour);
            painter.drawEllipse(QPointF(x, yOf(frame.plot, frame.axis, row.*line.member)), 3 * px, 3 * px);
        }
        painter.setBrush(Qt::NoBrush);
        const workspace::CurrencyFormat format(regional, workspace::CurrencyBlank::Plain);
        const auto money = [&format](double v) { return qs(format.text(v, 15)); };
        QStringList text;
        text << QStringLiteral("Payment %1, %2 %3")
                    .arg(row.number)
                    .arg(QString::fromUtf8(calculators::monthName(row.month).data(), 3))
                    .arg(row.year);
        text << QStringLiteral("Principal %1, interest %2").arg(money(row.principal), money(row.interest));
        if (row.prepayment != 0)
            text << QStringLiteral("Prepayment %1").arg(money(row.prepayment));
        text << QStringLiteral("Total principal %1").arg(money(row.totalPrincipal));
        text << QStringLiteral("Total interest %1").arg(money(row.totalInterest));
        text << QStringLiteral("Balance %1").arg(money(row.balance));
        if (plain && hoverRow < static_cast<int>(chart.withoutPrepayments.size()))
            text << QStringLiteral("Without prepayments: balance %1")
                        .arg(money(chart.withoutPrepayments[static_cast<std::size_t>(hoverRow)].balance));
        paintHoverBox(painter, area, QPointF(x, frame.plot.center().y()), text, px, colours);
    }
    painter.restore();
}

int scheduleChartRowAt(const QRectF& area, const ScheduleChart& chart, const RegionalSettings& regional,
                       double px, double x) {
    if (chart.empty())
        return -1;
    const ScheduleFrame frame = scheduleFrame(area, chart, regional, px);
    const int index = indexAt(frame.plot, frame.count, x);
    return index < static_cast<int>(chart.rows.size()) ? index : static_cast<int>(chart.rows.size()) - 1;
}

void paintBreakEvenChart(QPainter& painter, const QRectF& area, const BreakEvenSeries& series,
                         const RegionalSettings& regional, double px, int hoverMonth,
                         const ChartColours& colours) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(chartFont(px));
    if (series.totalSaved.empty()) {
        painter.setPen(colours.axis);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("No months to chart."));
        painter.restore();
        return;
    }
    const BreakEvenFrame frame = breakEvenFrame(area, series, regional, px);
    paintValueGrid(painter, frame.plot, frame.axis, px, colours);
    paintTimeAxis(
        painter, frame.plot, frame.count, monthTicks(frame.count, frame.plot, painter.font()),
        [](int i) { return QString::number(i + 1); }, px, colours);

    const auto point = [&](int month) {
        return QPointF(xOf(frame.plot, month - 1, frame.count),
                       yOf(frame.plot, frame.axis, series.totalSaved[static_cast<std::size_t>(month - 1)]));
    };
    QPainterPath path;
    path.moveTo(point(1));
    for (int month = 2; month <= frame.count; ++month)
        path.lineTo(point(month));
    painter.setPen(QPen(kSaved, 2 * px));
    painter.drawPath(path);

    if (series.month > 0) {
        const QPointF at = point(series.month);
        painter.setPen(QPen(kBreakEven, 1.2 * px, Qt::DashLine));
        painter.drawLine(QPointF(at.x(), frame.plot.top()), QPointF(at.x(), frame.plot.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBreakEven);
        painter.drawEllipse(at, 4 * px, 4 * px);
        painter.setBrush(Qt::NoBrush);
        QFont bold = chartFont(px, true);
        painter.setFont(bold);
        const QString label = QStringLiteral("Month %1").arg(series.month);
        const QFontMetricsF metrics(bold);
        const double width = metrics.horizontalAdvance(label);
        const double left =
            at.x() + 5 * px + width > frame.plot.right() ? at.x() - 5 * px - width : at.x() + 5 * px;
        painter.setPen(colours.marker);
        painter.drawText(QPointF(left, frame.plot.top() + metrics.ascent()), label);
        painter.setFont(chartFont(px));
    }

    if (hoverMonth >= 1 && hoverMonth <= frame.count) {
        const QPointF at = point(hoverMonth);
        painter.setPen(QPen(colours.axis, px, Qt::DotLine));
        painter.drawLine(QPointF(at.x(), frame.plot.top()), QPointF(at.x(), frame.plot.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSaved);
        painter.drawEllipse(at, 3 * px, 3 * px);
        painter.setBrush(Qt::NoBrush);
        const workspace::CurrencyFormat format(regional, workspace::CurrencyBlank::Plain);
        const QString text =
            QStringLiteral("Sale after %1 %2: total saved %3")
                .arg(hoverMonth)
                .arg(hoverMonth == 1 ? QStringLiteral("month") : QStringLiteral("months"))
                .arg(qs(format.text(series.totalSaved[static_cast<std::size_t>(hoverMonth - 1)], 15)));
        paintHoverBox(painter, area, QPointF(at.x(), frame.plot.center().y()), {text}, px, colours);
    }
    painter.restore();
}

int breakEvenMonthAt(const QRectF& area, const BreakEvenSeries& series, const RegionalSettings& regional,
                     double px, double x) {
    if (series.totalSaved.empty())
        return 0;
    const BreakEvenFrame frame = breakEvenFrame(area, series, regional, px);
    return indexAt(frame.plot, frame.count, x) + 1;
}

std::optional<ExtraPage> chartPageForShownPage(const workspace::Workspace& ws,
                                               calculators::CalculatorSet& calculators) {
    const RegionalSettings regional = ws.regional();
    if (ws.shownPage() == "pgAmortizationSchedules") {
        const ScheduleChart& chart = calculators.amortizationSchedules().chart();
        if (chart.empty())
            return std::nullopt;
        const QString subtitle = scheduleSubtitle(ws);
        return [chart, regional, subtitle](QPainter& painter, double dotsPerInch) {
            paintChartPage(painter, dotsPerInch, QStringLiteral("Loan Amortization Chart"), subtitle,
                           QStringLiteral("Balance and running totals by payment date"),
                           [&](QPainter& p, const QRectF& area, double px) {
                               paintScheduleChart(p, area, chart, regional, px);
                           });
        };
    }
    if (ws.shownPage() == "pgRefinancingCalculator") {
        const auto& breakEven = calculators.refinancing().breakEven();
        if (breakEven.totalSaved.empty())
            return std::nullopt;
        const BreakEvenSeries series{breakEven.totalSaved, breakEven.month};
        return [series, regional](QPainter& painter, double dotsPerInch) {
            paintChartPage(painter, dotsPerInch, QStringLiteral("Refinancing Break-Even"),
                           qs(calculators::breakEvenText(series.month)),
                           QStringLiteral("Total saved by month of sale"),
                           [&](QPainter& p, const QRectF& area, double px) {
                               paintBreakEvenChart(p, area, series, regional, px);
                           });
        };
    }
    return std::nullopt;
}

void paintDocumentWithPage(QPainter& painter, QPagedPaintDevice& device, double dotsPerInch,
                           const LaidOutDocument& document, const ExtraPage& extra) {
    for (const LaidOutPage& page : document.pages) {
        paintPage(painter, page, dotsPerInch);
        device.newPage();
    }
    paintPage(painter, document.footer, dotsPerInch);
    extra(painter, dotsPerInch);
}

bool writePdfWithPage(const LaidOutDocument& document, const ExtraPage& extra, const QString& path,
                      QString* error) {
    // Painted in memory, then written by the same writer as every other file of ours: it refuses a
    // target that is not a regular file and keeps the old file's owner and mode.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&bytes);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(static_cast<int>(kMeasuringDpi));
        writer.setTitle(QString::fromStdString(document.title));
        writer.setCreator(QStringLiteral("Kelvarin"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QStringLiteral("Could not save %1: cannot paint the PDF").arg(path);
            return false;
        }
        paintDocumentWithPage(painter, writer, kMeasuringDpi, document, extra);
        painter.end();
    }
    const QByteArray& pdf = bytes.data();
    const workspace::WriteResult written = workspace::writeFileAtomically(
        QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!written && error)
        *error = QString::fromStdString(written.message);
    return static_cast<bool>(written);
}

} // namespace kelvarin::reports
