#pragma once

#include "workspace/Observers.h"
#include "workspace/RegionalSettings.h"

#include <QWidget>
#include <vector>

namespace kelvarin::calculators {
class AmortizationSchedules;
class RefinancingCalculator;
} // namespace kelvarin::calculators
namespace kelvarin::workspace {
class Workspace;
}

namespace kelvarin::app {

// The amortization chart of the page's monthly grid, repainted whenever the grid changes; the
// mouse over it shows the figures of the payment beneath.
class ScheduleChartView : public QWidget {
    Q_OBJECT
public:
    ScheduleChartView(workspace::Workspace& ws, const calculators::AmortizationSchedules& schedules,
                      QWidget* parent = nullptr);
    ~ScheduleChartView() override;

    // The index of the chart row under the mouse, -1 for none.
    int hoverRow() const { return m_hover; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    workspace::Workspace& m_ws;
    const calculators::AmortizationSchedules& m_schedules;
    workspace::Subscription m_subscription;
    int m_hover = -1;
};

// The refinancing page's total saved for every month of sale, under a line that names the
// break-even month; follows the page's inputs as they change.
class BreakEvenChartView : public QWidget {
    Q_OBJECT
public:
    BreakEvenChartView(workspace::Workspace& ws, calculators::RefinancingCalculator& refinancing,
                       QWidget* parent = nullptr);
    ~BreakEvenChartView() override;

    // The line of text above the chart.
    QString headline() const;
    int hoverMonth() const { return m_hover; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF chartArea() const;

    workspace::Workspace& m_ws;
    calculators::RefinancingCalculator& m_refinancing;
    std::vector<workspace::Subscription> m_subscriptions;
    int m_hover = 0;
};

} // namespace kelvarin::app
