#pragma once

#include <QColor>

class QPalette;

namespace kelvarin::shell {

// WCAG 2.1 contrast: (L1 + 0.05) / (L2 + 0.05) of the relative luminances, lighter over darker;
// 1 for equal colours, 21 for black on white.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// Normal text needs 4.5:1 (level AA).
inline constexpr double kReadableContrast = 4.5;

// `preferred` when it reads on `background` (at least `target`:1); otherwise the same hue made
// darker (on a light background) or lighter (on a dark one) until it does, so red stays red.
QColor readableOn(const QColor& background, const QColor& preferred, double target = kReadableContrast);

// A text colour the design fixes for a background the theme decides (a caption on the window, a
// key's caption on the button colour): kept where it reads; otherwise the theme's own text colour
// for black or grey, and the same hue shifted as readableOn does for a colour that carries meaning.
// A shifted colour is taken to 7:1, as the thin strokes of small text paint fainter than their colour.
QColor captionColour(const QPalette& palette, const QColor& designColour, bool onButton = false);

// The text colour of a grid cell: the cell's own text colour when it reads on the cell's
// background, else readableOn; `background` and `text` are invalid where the grid sets none and
// the palette's base and text apply.
QColor gridCellText(const QPalette& palette, const QColor& background, const QColor& text);

} // namespace kelvarin::shell
