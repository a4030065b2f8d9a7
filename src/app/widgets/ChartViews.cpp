#include "ChartViews.h"

#include "calculators/AmortizationSchedules.h"
#include "calculators/RefinancingCalculator.h"
#include "reports/qt/ChartPages.h"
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

} // namespace

ScheduleChartView::ScheduleChartView(workspace::Workspace& ws,
                                     const calculators::AmortizationSchedules& schedules, QWidget* parent)
    : QWidget(parent), m_ws(ws), m_schedules(schedules) {
    setObjectName(QStringLiteral("ScheduleChart"));
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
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
                                m_ws.regional(), 1, m_hover);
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
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Total saved by month of sale"));
    painter.setPen(palette().color(QPalette::WindowText));
    reports::paintBreakEvenChart(painter, chartArea(), {breakEven.totalSaved, breakEven.month},
                                 m_ws.regional(), 1, m_hover);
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
