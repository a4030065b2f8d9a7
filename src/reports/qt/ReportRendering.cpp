#include "ReportRendering.h"

#include "reports/StandardFonts.h"

#include <QPainter>

namespace kelvarin::reports {

namespace {

// Device dots per report unit.
double dotsPerUnit(double dotsPerInch) {
    return dotsPerInch * kMillimetresPerUnit / 25.4;
}

QColor colourOf(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

} // namespace

QFont qtFont(const Font& font) {
    QFont f(QString::fromStdString(font.family));
    f.setPointSizeF(font.points);
    f.setBold(font.style != FontStyle::Plain);
    f.setItalic(font.style == FontStyle::BoldItalic);
    // Widths must scale linearly with the resolution, so that measuring and painting agree; without
    // kerning a text is as wide as the sum of its characters' advances.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

void paintPage(QPainter& painter, const LaidOutPage& page, double dotsPerInch) {
    const double s = dotsPerUnit(dotsPerInch);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const PlacedFrame& f : page.frames) {
        if (f.colour == kWhite)
            continue; // invisible on paper; a schedule has thousands of them
        painter.setPen(QPen(colourOf(f.colour), 0.5 * s));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(f.left * s, f.top * s, f.width * s, f.height * s));
    }
    painter.setPen(QPen(Qt::black, 0.6 * s));
    for (const PlacedRule& r : page.rules)
        painter.drawLine(QPointF(r.left * s, r.top * s), QPointF((r.left + r.width) * s, r.top * s));
    painter.setPen(Qt::black);
    const Font* current = nullptr;
    for (const PlacedText& t : page.texts) {
        if (!current || !(*current == t.font)) {
            painter.setFont(qtFont(t.font));
            current = &t.font;
        }
        painter.drawText(QPointF(t.x * s, (t.y + baselineOffset(t.font)) * s), QString::fromStdString(t.text));
    }
    painter.restore();
}

} // namespace kelvarin::reports
