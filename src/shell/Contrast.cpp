#include "Contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace kelvarin::shell {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, double target) {
    if (contrastRatio(background, preferred) >= target)
        return preferred;
    // Mix towards black or white, whichever the background leaves more room for (one of the two is
    // at least 4.58:1 on any colour); past the target's reach the pure end is the best there is.
    const bool lighten = contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
    const QColor end = lighten ? QColor(Qt::white) : QColor(Qt::black);
    const QColor from = preferred.toRgb();
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor mixed =
            QColor::fromRgbF(static_cast<float>(from.redF() + (end.redF() - from.redF()) * t),
                             static_cast<float>(from.greenF() + (end.greenF() - from.greenF()) * t),
                             static_cast<float>(from.blueF() + (end.blueF() - from.blueF()) * t));
        if (contrastRatio(background, mixed) >= target)
            return mixed;
    }
    return end;
}

QColor captionColour(const QPalette& palette, const QColor& designColour, bool onButton) {
    const QColor background = palette.color(onButton ? QPalette::Button : QPalette::Window);
    if (contrastRatio(background, designColour) >= kReadableContrast)
        return designColour;
    constexpr double kShifted = 7;
    if (designColour.toHsv().hsvSaturation() == 0)
        return readableOn(background, palette.color(onButton ? QPalette::ButtonText : QPalette::WindowText),
                          kShifted);
    return readableOn(background, designColour, kShifted);
}

QColor gridCellText(const QPalette& palette, const QColor& background, const QColor& text) {
    const QColor behind = background.isValid() ? background : palette.color(QPalette::Base);
    if (text.isValid())
        return contrastRatio(behind, text) >= kReadableContrast ? text : readableOn(behind, text, 7);
    // The theme's text on a colour the grid fixes (the loan spread's yellow cross): black or white,
    // whichever reads better, rather than a grey that only just passes.
    const QColor themed = palette.color(QPalette::Text);
    if (contrastRatio(behind, themed) >= kReadableContrast)
        return themed;
    return contrastRatio(behind, Qt::black) >= contrastRatio(behind, Qt::white) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

} // namespace kelvarin::shell
