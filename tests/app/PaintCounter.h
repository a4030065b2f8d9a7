#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kelvarin::app::test {

// Counts the paint events a widget gets, to see that a change repaints it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace kelvarin::app::test
