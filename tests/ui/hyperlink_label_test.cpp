// SPDX-License-Identifier: MIT
// The links: a click, Enter or Space hands the address to the desktop; the
// web banner shows its active picture while the pointer is over it.
#include "main_window_fixture.h"

#include <QDesktopServices>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

class HyperlinkLabelTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink_, "open");
        sink_.opened.clear();
    }
    void cleanup() {
        for (const char* scheme : {"https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    void opensByMouseAndKeyboard();
    void bannerActiveWhileHovered();

private:
    UrlSink sink_;
};

void HyperlinkLabelTest::opensByMouseAndKeyboard() {
    MainWindowFixture f;
    f.start();
    QTest::mouseClick(f.c().URLemail, Qt::LeftButton);
    QCOMPARE(sink_.opened, (QList<QUrl>{QUrl(QStringLiteral("mailto:sales@ombrix.example?subject=Enquiry"))}));
    QVERIFY(f.c().URLLblWeb->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(f.c().URLLblWeb, Qt::Key_Return);
    QTest::keyClick(f.c().URLLblWeb, Qt::Key_Space);
    QCOMPARE(sink_.opened.size(), 3);
    QCOMPARE(sink_.opened.last(), QUrl(QStringLiteral("https://www.ombrix.example/")));
    // A press that ends outside the link opens nothing.
    QTest::mousePress(f.c().URLemail, Qt::LeftButton);
    QTest::mouseRelease(f.c().URLemail, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(sink_.opened.size(), 3);
}

void HyperlinkLabelTest::bannerActiveWhileHovered() {
    MainWindowFixture f;
    f.start();
    ui::HyperlinkLabel* web = f.c().URLLblWeb;
    QVERIFY(!web->isActive());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(web, &enter);
    QVERIFY(web->isActive());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(web, &leave);
    QVERIFY(!web->isActive());
    QCOMPARE(web->toolTip(), QStringLiteral("Visit website "));
    QCOMPARE(web->cursor().shape(), Qt::BitmapCursor);
}

QTEST_MAIN(HyperlinkLabelTest)
#include "hyperlink_label_test.moc"
