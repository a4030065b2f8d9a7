#include "ChartViews.h"

#include "calculators/AmortizationSchedules.h"
#include "calculators/RefinancingCalculator.h"
#include "reports/qt/ChartPages.h"
#include "shell/Contrast.h"
#include "workspace/Workspace.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvarin::app {

namespace {

constexpr const char* kGrid = "grdAmortization";

// The inputs of the refinancing page that the chart depends on.
constexpr const char* kRefinancingInputs[] = {
    "edtOldLoan", "edtOldTerm", "edtOldInterestRate", "edtOldPaymentsMade",
    "edtNewLoan", "edtNewTerm", "edtNewInterestRate", "edtRefiClosingCosts"};

// The printed chart's black and greys on white become the palette's text and its blends with the
// background, each kept readable on it; the series keep their colours.
reports::ChartColours screenColours(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const auto blend = [&](double t) {
        return QColor::fromRgbF(static_cast<float>(base.redF() + (text.redF() - base.redF()) * t),
                                static_cast<float>(base.greenF() + (text.greenF() - base.greenF()) * t),
                                static_cast<float>(base.blueF() + (text.blueF() - base.blueF()) * t));
    };
    reports::ChartColours colours;
    colours.text = shell::readableOn(base, text);
    colours.axis = shell::readableOn(base, blend(0.6));
    colours.gridLine = blend(0.15);
    colours.boxFill = palette.color(QPalette::ToolTipBase);
    colours.boxText = shell::readableOn(colours.boxFill, palette.color(QPalette::ToolTipText));
    colours.marker = shell::readableOn(base, colours.marker);
    return colours;
}

} // namespace

ScheduleChartView::ScheduleChartView(workspace::Workspace& ws,
                                     const calculators::AmortizationSchedules& schedules, QWidget* parent)
    : QWidget(parent), m_ws(ws), m_schedules(schedules) {
    setObjectName(QStringLiteral("ScheduleChart"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    m_subscription = m_ws.grid(kGrid).subscribe([this](const workspace::TextGrid&) {
        m_hover = -1;
        update();
    });
}

ScheduleChartView::~ScheduleChartView() = default;

void ScheduleChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    reports::paintScheduleChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_schedules.chart(),
                                m_ws.regional(), 1, m_hover, screenColours(palette()));
}

void ScheduleChartView::mouseMoveEvent(QMouseEvent* event) {
    const int row = reports::scheduleChartRowAt(QRectF(rect()).adjusted(4, 4, -4, -4), m_schedules.chart(),
                                                m_ws.regional(), 1, event->position().x());
    if (row != m_hover) {
        m_hover = row;
        update();
    }
}

void ScheduleChartView::leaveEvent(QEvent*) {
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
}

BreakEvenChartView::BreakEvenChartView(workspace::Workspace& ws,
                                       calculators::RefinancingCalculator& refinancing, QWidget* parent)
    : QWidget(parent), m_ws(ws), m_refinancing(refinancing) {
    setObjectName(QStringLiteral("BreakEvenChart"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    for (const char* name : kRefinancingInputs)
        m_subscriptions.push_back(m_ws.field(name).subscribe([this](const workspace::ValueField&) {
            m_hover = 0;
            update();
        }));
}

BreakEvenChartView::~BreakEvenChartView() = default;

QString BreakEvenChartView::headline() const {
    const auto& breakEven = m_refinancing.breakEven();
    if (breakEven.totalSaved.empty())
        return {};
    return QString::fromStdString(calculators::breakEvenText(breakEven.month));
}

QRectF BreakEvenChartView::chartArea() const {
    const int line = fontMetrics().height() + 2;
    return QRectF(rect()).adjusted(0, line, 0, 0);
}

void BreakEvenChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& breakEven = m_refinancing.breakEven();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QRectF line = QRectF(rect()).adjusted(0, 0, 0, -chartArea().height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, headline());
    painter.setFont(font());
    painter.setPen(
        shell::readableOn(palette().color(QPalette::Base), palette().color(QPalette::PlaceholderText)));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Total saved by month of sale"));
    painter.setPen(palette().color(QPalette::Text));
    reports::paintBreakEvenChart(painter, chartArea(), {breakEven.totalSaved, breakEven.month},
                                 m_ws.regional(), 1, m_hover, screenColours(palette()));
}

void BreakEvenChartView::mouseMoveEvent(QMouseEvent* event) {
    const auto& breakEven = m_refinancing.breakEven();
    const int month = reports::breakEvenMonthAt(chartArea(), {breakEven.totalSaved, breakEven.month},
                                                m_ws.regional(), 1, event->position().x());
    if (month != m_hover) {
        m_hover = month;
        update();
    }
}

void BreakEvenChartView::leaveEvent(QEvent*) {
    if (m_hover != 0) {
        m_hover = 0;
        update();
    }
}

} // namespace kelvarin::app
