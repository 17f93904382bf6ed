// SPDX-License-Identifier: MIT
#include "ui/widgets/window_placement.h"

#include <QWidget>

#include <algorithm>

namespace vistrane::ui {
namespace {

// A title bar and borders, for a window not yet on screen: the desktop
// tells its frame only once it shows it.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);
constexpr int kGap = 8; // between the main window and one beside it

} // namespace

QMargins frameAround(const QWidget& window) {
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    return margins.isNull() ? kFrameAllowance : margins;
}

QRect placeBeside(const QRect& mainFrame, QSize wanted, QSize minimum, const QMargins& frame, const QRect& available) {
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize client = wanted.boundedTo(available.size() - decoration).expandedTo(minimum);
    // The room on each side of the main window, for the client area.
    const int rightStart = mainFrame.right() + kGap;
    const int leftEnd = mainFrame.left() - kGap;
    const int belowStart = mainFrame.bottom() + kGap;
    const int aboveEnd = mainFrame.top() - kGap;
    const int roomRight = available.right() + 1 - rightStart - decoration.width();
    const int roomLeft = leftEnd + 1 - available.left() - decoration.width();
    const int roomBelow = available.bottom() + 1 - belowStart - decoration.height();
    const int roomAbove = aboveEnd + 1 - available.top() - decoration.height();
    QRect placed;
    // Beside it, right then left, where the main window stays in sight whole
    // (narrower if need be, down to a page that does not scroll sideways);
    // then above or below it at its full height, as a lower window would
    // scroll; only where none has room, over it.
    if (roomRight >= minimum.width()) {
        placed = QRect(QPoint(rightStart, mainFrame.top()),
                       QSize(std::min(client.width(), roomRight), client.height()) + decoration);
    } else if (roomLeft >= minimum.width()) {
        placed =
            QRect(QPoint(0, mainFrame.top()), QSize(std::min(client.width(), roomLeft), client.height()) + decoration);
        placed.moveRight(leftEnd);
    } else if (roomAbove >= client.height()) {
        placed = QRect(QPoint(mainFrame.left(), 0), client + decoration);
        placed.moveBottom(aboveEnd);
    } else if (roomBelow >= client.height()) {
        placed = QRect(QPoint(mainFrame.left(), belowStart), client + decoration);
    } else {
        // Over it, as little as may be: against the screen's edge on the
        // side with more room, so that most of the main window stays in sight.
        placed = QRect(QPoint(available.left(), mainFrame.top()), client + decoration);
        if (roomRight >= roomLeft) placed.moveRight(available.right());
    }
    // Back onto the free area: the right and bottom edges first, so that a
    // frame larger than the area keeps its title bar in reach.
    placed.moveRight(std::min(placed.right(), available.right()));
    placed.moveBottom(std::min(placed.bottom(), available.bottom()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    placed.moveTop(std::max(placed.top(), available.top()));
    return placed;
}

} // namespace vistrane::ui
