// The chart pages after a report: which pages have one, and the PDF with it, read back with
// pdfinfo and pdftotext. With KELVARIN_REPORT_PDF_DIR set, the PDFs are kept there for looking at.

#include "reports/qt/ChartPages.h"

#include "calculators/Session.h"
#include "workspace/SilentUi.h"
#include "reports/PrintRoutines.h"
#include "workspace/DefaultsFile.h"
#include "workspace/Pages.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

using namespace kelvarin;

namespace {

// A started session on one page, entered as the window enters it, with its sample values or zeros.
struct Entered {
    workspace::SilentUi ui;
    calculators::Session session{workspace::RegionalSettings::unitedStates(), ui};

    Entered(const char* page, bool samples) {
        session.start(workspace::DefaultsFile(std::filesystem::path()), calculators::LocalDate{2026, 1});
        session.navigator().gotoChosenCalculator(workspace::findPage(page)->calculatorsMenu);
        if (samples)
            session.calculators().ResetThisCalculator(1);
    }
    std::optional<reports::ExtraPage> chart() {
        return reports::chartPageForShownPage(session.workspace(), session.calculators());
    }
    reports::LaidOutDocument report() {
        const reports::FixedWidthMeasurer measurer; // the report pages only need counting here
        reports::ReportSet set;
        return *reports::printShownPage(set, session.workspace(), {"$500", "1/2%", "$75"}, measurer);
    }
};

QString run(const char* tool, const QStringList& arguments) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QString::fromLatin1(tool)), arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ChartPagesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyChartedPagesWithDataHaveAPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("samples");
        QTest::addColumn<bool>("chart");
        QTest::newRow("amortization samples") << "pgAmortizationSchedules" << true << true;
        QTest::newRow("amortization without a schedule") << "pgAmortizationSchedules" << false << false;
        QTest::newRow("refinancing samples") << "pgRefinancingCalculator" << true << true;
        QTest::newRow("refinancing without a new term") << "pgRefinancingCalculator" << false << false;
        QTest::newRow("mortgage qualifier") << "pgMortgageQualifier" << true << false;
    }

    void onlyChartedPagesWithDataHaveAPage() {
        QFETCH(QString, page);
        QFETCH(bool, samples);
        QFETCH(bool, chart);
        Entered entered(page.toLatin1().constData(), samples);
        QCOMPARE(entered.chart().has_value(), chart);
    }

    // The chart follows the report's pages in the PDF, with the break-even month named, under the
    // report's page footer.
    void thePdfEndsWithTheChartPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("amortization") << "pgAmortizationSchedules"
                                      << QStringList{"Loan Amortization Chart", "Total interest", "$100,000",
                                                     "Kelvarin, 2.1.00", "NO WARRANTY"};
        QTest::newRow("refinancing") << "pgRefinancingCalculator"
                                     << QStringList{"Refinancing Break-Even",
                                                    "The new loan pays for itself after 1 month.", "Month 1",
                                                    "Kelvarin, 2.1.00", "NO WARRANTY"};
    }

    void thePdfEndsWithTheChartPage() {
        QFETCH(QString, page);
        QFETCH(QStringList, texts);
        if (QStandardPaths::findExecutable("pdfinfo").isEmpty() ||
            QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("poppler-utils is not installed");
        Entered entered(page.toLatin1().constData(), true);
        const reports::LaidOutDocument report = entered.report();
        const auto chart = entered.chart();
        QVERIFY(chart);
        QTemporaryDir folder;
        const QByteArray keep = qgetenv("KELVARIN_REPORT_PDF_DIR");
        const QString path =
            (keep.isEmpty() ? folder.path() : QString::fromLocal8Bit(keep)) + "/" + page + "-chart.pdf";
        QString error;
        QVERIFY2(reports::writePdfWithPage(report, *chart, path, &error), qPrintable(error));

        const int pages = static_cast<int>(report.pages.size()) + 1;
        const QString info = run("pdfinfo", {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
                 qPrintable(info));
        const QString last =
            run("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages), path, "-"});
        for (const QString& text : texts)
            QVERIFY2(last.contains(text), qPrintable(text + " not in: " + last));
    }

    // Hovering names the payment under the mouse; the chart's pixels change with the hover.
    void hoverFindsTheRowUnderTheMouse() {
        Entered entered("pgAmortizationSchedules", true);
        const calculators::ScheduleChart& chart =
            entered.session.calculators().amortizationSchedules().chart();
        QVERIFY(chart.rows.size() > 100);
        const QRectF area(0, 0, 571, 222);
        const auto& regional = entered.session.workspace().regional();
        QCOMPARE(reports::scheduleChartRowAt(area, chart, regional, 1, -50), -1);
        QCOMPARE(reports::scheduleChartRowAt(area, chart, regional, 1, 566),
                 static_cast<int>(chart.rows.size()) - 1);
        const int middle = reports::scheduleChartRowAt(area, chart, regional, 1, 300);
        QVERIFY(middle > 0 && middle < static_cast<int>(chart.rows.size()) - 1);

        const auto paint = [&](int hover) {
            QImage image(571, 222, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            reports::paintScheduleChart(painter, area, chart, regional, 1, hover);
            return image;
        };
        QVERIFY(paint(-1) != paint(middle));
    }
};

QTEST_MAIN(ChartPagesTest)
#include "ChartPagesTest.moc"
