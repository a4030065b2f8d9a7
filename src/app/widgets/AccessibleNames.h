#pragma once

class QWidget;

namespace kelvarin::app {

// Gives every focusable control under `root` the name a screen reader speaks: a value field its
// spoken label, a drop-down, radio group or grid its spoken name, a picture button its hint. A
// label that stands beside one field becomes that field's buddy, so its access key moves the focus
// there. Run once, after the widgets are built; names already given are kept.
void nameForAssistiveTechnology(QWidget* root);

} // namespace kelvarin::app
