#pragma once

#include "ChartPages.h"
#include "reports/Layout.h"

#include <QDialog>

class QCheckBox;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace kelvarin::reports {

// Paints the document on a printer set to US Letter portrait, from the page's corner.
void printDocument(const LaidOutDocument& document, QPrinter& printer);

// Writes the document as a PDF to path (atomically); a failure is shown in a warning box.
bool exportPdfTo(const LaidOutDocument& document, const QString& path, QWidget* parent);
// Asks for a file name (the report title by default) and exports there; false when cancelled.
bool exportPdfAs(const LaidOutDocument& document, QWidget* parent);

// The modal print preview: zoom, print, export and close; the pages scroll vertically.
class ReportPreview : public QDialog {
    Q_OBJECT

public:
    // `printer` is the one chosen in the printer setup (it keeps its choice after the preview).
    ReportPreview(LaidOutDocument document, QPrinter& printer, QWidget* parent = nullptr);

    // The zoom choices in menu order.
    static QStringList zoomChoices();
    void setZoom(const QString& choice);
    QString zoom() const;

    QToolButton* zoomButton() const { return m_zoom; }
    QToolButton* printButton() const { return m_print; }
    QToolButton* exportButton() const { return m_export; }
    QToolButton* closeButton() const { return m_close; }
    QPrintPreviewWidget* view() const { return m_view; }

    // Writes the PDF to `path`; shows a warning and returns false when it cannot.
    bool exportPdf(const QString& path);

    // Offers "Include chart" (off): when ticked, the page follows the report's pages in the view,
    // on paper and in the PDF.
    void setChartPage(ExtraPage chart);
    QCheckBox* chartBox() const { return m_chartBox; }

private:
    void paint(QPrinter* printer);

    LaidOutDocument m_document;
    QPrinter& m_printer;
    QPrintPreviewWidget* m_view;
    QToolButton* m_zoom;
    QToolButton* m_print;
    QToolButton* m_export;
    QToolButton* m_close;
    ExtraPage m_chart;
    QCheckBox* m_chartBox = nullptr;
    bool includesChart() const;
};

} // namespace kelvarin::reports
