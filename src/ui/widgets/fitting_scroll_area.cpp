// SPDX-License-Identifier: MIT
#include "ui/widgets/fitting_scroll_area.h"

#include <QEvent>
#include <QScrollBar>

namespace vistrane::ui {

FittingScrollArea::FittingScrollArea(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The page is sized here rather than by QScrollArea's own resizing,
    // which sizes a page with wrapping text to its preferred height and so
    // scrolls where the page could simply be squeezed.
    setWidgetResizable(false);
    setWidget(page);
    page->installEventFilter(this);
}

QSize FittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(frame, frame);
}

QSize FittingScrollArea::wholePage() const {
    const int frame = 2 * frameWidth();
    return widget()->minimumSizeHint() + QSize(frame, frame);
}

// Small enough for any screen, large enough to show a few controls with
// both scroll bars.
QSize FittingScrollArea::minimumSizeHint() const {
    const int bar = verticalScrollBar()->sizeHint().width();
    return {bar * 16, bar * 10};
}

void FittingScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitPage();
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // New texts (another language) change what the page wants: the window
    // hears of it, and the page is fitted anew.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        fitPage();
    }
    return QScrollArea::eventFilter(watched, event);
}

// The page fills the area, never smaller than it can be; where it cannot
// fit, a scroll bar takes its thickness from the other direction's room.
void FittingScrollArea::fitPage() {
    QSize room = maximumViewportSize();
    const QSize least = widget()->minimumSizeHint();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    bool down = least.height() > room.height();
    const bool across = least.width() > room.width() - (down ? barWidth : 0);
    if (across && !down) down = least.height() > room.height() - barHeight;
    if (down) room.rwidth() -= barWidth;
    if (across) room.rheight() -= barHeight;
    widget()->resize(room.expandedTo(least));
}

} // namespace vistrane::ui
