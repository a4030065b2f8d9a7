#pragma once

// What waits for the window's first frame: work the user need not wait for (the window icon's
// pictures), and the mark of the start-up benchmark. Header-only and needing Qt Widgets alone, so
// that the benchmark's bare window uses the very same mark.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>

namespace kelvarin::app {

namespace detail {

// Watches the application's events for the first paint of any part of the window; `then` runs
// once that update, the whole frame, has been painted and flushed.
class FirstPaintFilter : public QObject {
public:
    FirstPaintFilter(QWidget& window, std::function<void()> then)
        : QObject(&window), m_window(&window), m_then(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                qApp->removeEventFilter(this);
                m_then();
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_then;
    bool m_seen = false;
};

} // namespace detail

// Runs `then` once, after the window's first frame has been painted.
inline void afterFirstFrame(QWidget& window, std::function<void()> then) {
    qApp->installEventFilter(new detail::FirstPaintFilter(window, std::move(then)));
}

// With KELVARIN_FIRST_FRAME_MARK set, writes "first frame" and a line end to standard output once
// the window's first frame has been painted, for the start-up benchmark. Nothing happens otherwise.
inline void markFirstFrame(QWidget& window) {
    if (qEnvironmentVariableIsSet("KELVARIN_FIRST_FRAME_MARK"))
        afterFirstFrame(window, [] {
            std::fputs("first frame\n", stdout);
            std::fflush(stdout);
        });
}

} // namespace kelvarin::app
