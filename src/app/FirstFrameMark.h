#pragma once

// For the start-up benchmark, which also builds a bare window with it (so it is header-only and
// needs Qt Widgets alone): with KELVARIN_FIRST_FRAME_MARK set, "first frame" and a line end go to
// standard output once the window's first update has been painted. Nothing happens otherwise.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace kelvarin::app {

namespace detail {

// Watches the application's events for the first paint of any part of the window; the mark is
// written once that update, the whole frame, has been painted and flushed.
class FirstPaintFilter : public QObject {
public:
    explicit FirstPaintFilter(QWidget& window) : QObject(&window), m_window(&window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                std::fputs("first frame\n", stdout);
                std::fflush(stdout);
                qApp->removeEventFilter(this);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    bool m_seen = false;
};

} // namespace detail

inline void markFirstFrame(QWidget& window) {
    if (qEnvironmentVariableIsSet("KELVARIN_FIRST_FRAME_MARK"))
        qApp->installEventFilter(new detail::FirstPaintFilter(window));
}

} // namespace kelvarin::app
