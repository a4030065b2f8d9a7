#pragma once

#include "reports/Layout.h"

#include <QFont>

class QPainter;

namespace kelvarin::reports {

// The Qt font of a report font. Fontconfig maps Arial to its metric twin, Liberation Sans.
QFont qtFont(const Font& font);

// Paints one laid-out page; `dotsPerInch` is the device's resolution and the page's top-left
// corner is the painter's origin.
void paintPage(QPainter& painter, const LaidOutPage& page, double dotsPerInch);

} // namespace kelvarin::reports
