// SPDX-License-Identifier: MIT
// A second window opens beside the main window where the screen has room,
// right then left, else above or below it, else over it as little as may be, and always whole on the screen's free
// area: never larger than it, on a low screen such as 1366 x 768 with a panel.
#include "ui/widgets/window_placement.h"

#include <QtTest>

using namespace vistrane;

class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placed_data();
    void placed();
};

void WindowPlacementTest::placed_data() {
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected"); // the frame, 8 px borders and a 40 px title bar
    const QRect wide(0, 0, 1920, 1040);
    const QRect low(0, 38, 1366, 730); // 1366 x 768 under a panel at the top
    QTest::newRow("beside, where there is room")
        << QRect(100, 100, 550, 480) << QSize(790, 778) << QSize(670, 670) << wide << QRect(657, 100, 806, 826);
    QTest::newRow("over the main window at the roomier left edge, moved up to stay whole")
        << QRect(416, 163, 550, 480) << QSize(790, 778) << QSize(670, 670) << low << QRect(0, 38, 806, 730);
    QTest::newRow("beside, pulled up off the bottom edge")
        << QRect(0, 300, 550, 480) << QSize(700, 600) << QSize(670, 500) << low << QRect(557, 120, 716, 648);
    QTest::newRow("beside, narrowed to the room there")
        << QRect(0, 38, 550, 480) << QSize(934, 778) << QSize(780, 200) << low << QRect(557, 38, 809, 730);
    QTest::newRow("over the main window where even the narrowest is too wide beside it")
        << QRect(0, 38, 550, 480) << QSize(934, 778) << QSize(800, 200) << low << QRect(416, 38, 950, 730);
    // Worked by hand: 8 px borders and a 40 px title bar make 16 x 48 of frame;
    // 7 free pixels between the two frames.
    QTest::newRow("right before left where both have room")
        << QRect(850, 100, 200, 300) << QSize(790, 778) << QSize(670, 670) << wide << QRect(1057, 100, 806, 826);
    QTest::newRow("left, where the main window fills the right of a wide screen")
        << QRect(1370, 100, 550, 480) << QSize(790, 778) << QSize(670, 670) << wide << QRect(557, 100, 806, 826);
    QTest::newRow("left, narrowed to the room there and moved up to stay whole")
        << QRect(700, 100, 550, 480) << QSize(790, 778) << QSize(670, 670) << low << QRect(0, 38, 693, 730);
    QTest::newRow("above a main window as wide as the screen")
        << QRect(0, 700, 1920, 340) << QSize(790, 600) << QSize(670, 400) << wide << QRect(0, 45, 806, 648);
    QTest::newRow("below a main window as wide as the screen")
        << QRect(0, 0, 1920, 300) << QSize(790, 600) << QSize(670, 400) << wide << QRect(0, 307, 806, 648);
    QTest::newRow("over it where above it would only fit squeezed: right edge, as rooms tie")
        << QRect(0, 560, 1920, 480) << QSize(790, 778) << QSize(670, 400) << wide << QRect(1114, 214, 806, 826);
    QTest::newRow("larger than the screen: its title bar stays in reach")
        << QRect(0, 0, 550, 480) << QSize(790, 778) << QSize(670, 670) << QRect(0, 0, 1024, 600)
        << QRect(218, 0, 806, 718);
}

void WindowPlacementTest::placed() {
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(ui::placeBeside(mainFrame, wanted, minimum, QMargins(8, 40, 8, 8), available), expected);
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
