#pragma once

class QWidget;

namespace kelvarin::app {

// Escape in a line-item panel of `page` (or the amortization page's extra-payment panel) does what
// its closing button does: the field being left is checked first, as a click would, and the
// button's own handler closes the panel. Pages without such panels are left as they are.
void closePanelsOnEscape(QWidget* page);

} // namespace kelvarin::app
