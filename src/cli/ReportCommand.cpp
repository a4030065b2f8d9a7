// kelvarin-calc report: drives a page as `page` does, then writes the page's report as a PDF, with
// no window and no display.

#include "Commands.h"
#include "PageRun.h"
#include "calculators/Documents.h"
#include "reports/PdfDocument.h"
#include "reports/PrintRoutines.h"
#include "reports/StandardFonts.h"

namespace kelvarin::cli {

void RunReport(std::string_view name, Args args, std::ostream&) {
    const PageRequest request = parsePageRequest(name, args, true);
    runPageRequest(request, [&](calculators::Session& session) {
        reports::ReportSet set;
        const reports::StandardFontMeasurer measurer;
        const auto document = reports::printShownPage(set, session.workspace(),
                                                      reports::pageTextsOf(session.calculators()), measurer);
        if (!document)
            throw UsageError(std::string(request.page) + " has no report");
        if (const workspace::WriteResult written = reports::writePdf(*document, request.pdfFile); !written)
            throw calculators::DocumentFailure(written.message);
    });
}

} // namespace kelvarin::cli
