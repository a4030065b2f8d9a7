#include "PrintFeature.h"

#include "MainWindow.h"
#include "PageSet.h"
#include "calculators/CalculatorSet.h"
#include "reports/PrintRoutines.h"
#include "reports/qt/ReportPreview.h"
#include "reports/StandardFonts.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>
#include <optional>

namespace kelvarin::app {

namespace {

struct Printing {
    reports::ReportSet reports;
    reports::StandardFontMeasurer measurer;
    // Made at the first print or printer setup: asking the print system for its printers is slow
    // and start-up needs none of it.
    std::optional<QPrinter> chosen;
    QPrinter& printer() {
        if (!chosen)
            chosen.emplace(QPrinter::HighResolution);
        return *chosen;
    }
};

// The report of the page on screen, filled by its print routine; none on the main menu page.
std::optional<reports::LaidOutDocument> shownReport(Printing& printing, MainWindow& window) {
    if (window.pages().isHidden())
        return std::nullopt;
    return reports::printShownPage(printing.reports, window.workspace(),
                                   reports::pageTextsOf(window.session().calculators()), printing.measurer);
}

} // namespace

void installPrinting(FileHooks& hooks, MainWindow& window) {
    auto printing = std::make_shared<Printing>();
    hooks.print = [printing, &window] {
        auto document = shownReport(*printing, window);
        if (!document)
            return;
        reports::ReportPreview preview(std::move(*document), printing->printer(), &window);
        if (auto chart = reports::chartPageForShownPage(window.workspace(), window.session().calculators()))
            preview.setChartPage(std::move(*chart));
        preview.exec();
    };
    hooks.exportPdf = [printing, &window] {
        if (auto document = shownReport(*printing, window))
            reports::exportPdfAs(*document, &window);
    };
    hooks.printSetup = [printing, &window] {
        QPrintDialog dialog(&printing->printer(), &window);
        dialog.setWindowTitle(QStringLiteral("Print Setup"));
        dialog.exec();
    };
}

} // namespace kelvarin::app
