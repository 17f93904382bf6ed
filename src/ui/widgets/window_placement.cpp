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
    QSize client = wanted.boundedTo(available.size() - decoration).expandedTo(minimum);
    const QPoint beside = mainFrame.topRight() + QPoint(kGap, 0);
    const int roomBeside = available.right() + 1 - beside.x() - decoration.width();
    QRect placed;
    if (roomBeside >= minimum.width()) {
        client.setWidth(std::min(client.width(), roomBeside));
        placed = QRect(beside, client + decoration);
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
