#pragma once

#include "Layout.h"

#include <string>
#include <string_view>

namespace kelvarin::reports {

// The reports' font is Arial. PDFs name it by its metric twin among the fonts every PDF reader
// has, Helvetica (Bold, BoldOblique), so nothing is embedded; the widths below are the advances
// of Liberation Sans, Arial's metric-compatible free stand-in, in 1/2048 em.
constexpr double kFontUnitsPerEm = 2048;
constexpr double kFontAscent = 1854;  // baseline below a line box's top
constexpr double kFontDescent = 434;  // a line is ascent + descent high

// Advance of one Windows-1252 byte (32..255) in 1/2048 em; 0 for a byte with no character.
int standardAdvance(FontStyle style, unsigned char code);

// UTF-8 to Windows-1252, the PDF's WinAnsiEncoding; a character it lacks becomes '?', a control
// character (a tab, say) a blank.
std::string toWinAnsi(std::string_view utf8);

// Measures with the tables above: the same widths on screen, on paper and in the PDF, and no
// font machinery needed, so a headless run lays out exactly as the window does.
class StandardFontMeasurer : public TextMeasurer {
public:
    double width(std::string_view utf8, const Font& font) const override;
    double lineHeight(const Font& font) const override;
};

// Distance from a line box's top to its baseline, in report units.
double baselineOffset(const Font& font);

} // namespace kelvarin::reports
