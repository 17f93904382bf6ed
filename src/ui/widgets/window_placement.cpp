// SPDX-License-Identifier: MIT
#include "ui/widgets/window_placement.h"

#include <QWidget>

#include <algorithm>

namespace vistrane::ui {
namespace {

// A title bar and borders, for a window not yet on screen: the desktop
// tells its frame only once it shows it.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);
constexpr int kGap = 8;     // between the main window and one beside it
constexpr int kOffset = 32; // down and to the right, over the main window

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
    // Beside it, right then left, where the main window stays in sight whole;
    // then above or below it; only where none has room, over it.
    if (roomRight >= minimum.width()) {
        placed = QRect(QPoint(rightStart, mainFrame.top()),
                       QSize(std::min(client.width(), roomRight), client.height()) + decoration);
    } else if (roomLeft >= minimum.width()) {
        placed =
            QRect(QPoint(0, mainFrame.top()), QSize(std::min(client.width(), roomLeft), client.height()) + decoration);
        placed.moveRight(leftEnd);
    } else if (roomAbove >= minimum.height()) {
        placed = QRect(QPoint(mainFrame.left(), 0),
                       QSize(client.width(), std::min(client.height(), roomAbove)) + decoration);
        placed.moveBottom(aboveEnd);
    } else if (roomBelow >= minimum.height()) {
        placed = QRect(QPoint(mainFrame.left(), belowStart),
                       QSize(client.width(), std::min(client.height(), roomBelow)) + decoration);
    } else {
        placed = QRect(mainFrame.topLeft() + QPoint(kOffset, kOffset), client + decoration);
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
