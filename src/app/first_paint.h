// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace vistrane::bench {

// Ends the program right after `window` has painted for the first time, so
// that a benchmark can time the start-up from process start to first paint.
inline void quitAfterFirstPaint(QWidget& window) {
    class Filter : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !done_) {
                done_ = true;
                // After this paint the frame is flushed; then the loop ends.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
            return false;
        }

    private:
        bool done_ = false;
    };
    window.installEventFilter(new Filter(&window));
}

} // namespace vistrane::bench
