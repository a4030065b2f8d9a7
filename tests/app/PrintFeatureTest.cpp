#include "support/GuiTest.h"
#include "RecordingUi.h"
#include "app/Features.h"
#include "app/MainWindow.h"
#include "calculators/CalculatorSet.h"
#include "reports/qt/ReportPreview.h"
#include "workspace/ValueSets.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace kelvarin;

namespace {

struct Fixture {
    app::test::RecordingUi ui;
    std::unique_ptr<app::MainWindow> window =
        std::make_unique<app::MainWindow>(workspace::RegionalSettings::unitedStates());
    workspace::Workspace& ws = window->workspace();

    Fixture() {
        window->uiPort().setMessageFunction(app::test::recordInto(ui));
        app::installFeatures(*window);
    }

    // Runs Print; returns the caption and page count of the preview it opened ("" when none).
    std::pair<QString, int> print() {
        QString caption;
        int pages = 0;
        QTimer::singleShot(0, [&] {
            if (auto* preview = qobject_cast<reports::ReportPreview*>(QApplication::activeModalWidget())) {
                caption = preview->windowTitle();
                pages = preview->view()->pageCount();
                preview->closeButton()->click();
            }
        });
        window->hooks().file.print();
        return {caption, pages};
    }
};

} // namespace

class PrintFeatureTest : public QObject {
    Q_OBJECT

private slots:
    void printAndSetupAreInstalled() {
        Fixture f;
        QVERIFY(f.window->hooks().file.print);
        QVERIFY(f.window->hooks().file.printSetup);
    }

    void pageWithAReportOpensThePreview() {
        Fixture f;
        f.window->show();
        workspace::writeValueSet(f.ws, "pgMortgageQualifier", 1);
        f.ws.showPage("pgMortgageQualifier");
        const auto [caption, pages] = f.print();
        QCOMPARE(caption, QStringLiteral("Print preview"));
        QCOMPARE(pages, 1);
    }

    // "Include chart" is offered on the charted pages only, off, and adds one page when ticked.
    void theChartPageIsAddedOnRequest_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("offered");
        QTest::newRow("amortization") << "pgAmortizationSchedules" << true;
        QTest::newRow("refinancing") << "pgRefinancingCalculator" << true;
        QTest::newRow("mortgage qualifier") << "pgMortgageQualifier" << false;
    }
    void theChartPageIsAddedOnRequest() {
        QFETCH(QString, page);
        QFETCH(bool, offered);
        Fixture f;
        f.window->show();
        f.ws.showPage(page.toStdString());
        f.window->session().calculators().ResetThisCalculator(1);
        bool sawBox = false, wasOff = false;
        int pages = 0, withChart = 0;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<reports::ReportPreview*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            pages = preview->view()->pageCount();
            if (QCheckBox* box = preview->chartBox()) {
                sawBox = box->isVisible();
                wasOff = !box->isChecked();
                box->setChecked(true);
                withChart = preview->view()->pageCount();
            }
            preview->closeButton()->click();
        });
        f.window->hooks().file.print();
        QVERIFY(pages > 0);
        QCOMPARE(sawBox, offered);
        if (offered) {
            QVERIFY(wasOff);
            QCOMPARE(withChart, pages + 1);
        }
    }

    void pagesWithoutAReportPrintNothing_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("main menu") << "pgMenu";
        QTest::newRow("quick calculators") << "pgQuickCalculators";
    }
    void pagesWithoutAReportPrintNothing() {
        QFETCH(QString, page);
        Fixture f;
        f.window->show();
        f.ws.showPage(page.toStdString());
        QCOMPARE(f.print().first, QString());
    }
};

KELVARIN_GUI_TEST(PrintFeatureTest)
#include "PrintFeatureTest.moc"
