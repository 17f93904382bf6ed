// SPDX-License-Identifier: MIT
// The About window: what it shows, and that every way of closing it gives
// the main window back.
#include "main_window_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheVersionAndDisablesTheMainWindow();
    void closes_data();
    void closes();
    void mainWindowCannotCloseWhileDisabled();
};

void AboutTest::opensWithTheVersionAndDisablesTheMainWindow() {
    MainWindowFixture f;
    f.start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QVERIFY(!f.about->window()); // made when first shown
    f.m().MnuAbout->trigger();
    QVERIFY(f.about->window()->isVisible());
    QVERIFY(!f.about->window()->isModal());
    QVERIFY(!f.about->window()->parentWidget());
    QCOMPARE(f.about->window()->windowTitle(), QStringLiteral("  About"));
    QCOMPARE(f.about->window()->label1()->text(), QStringLiteral("Vistrane Version 1.2.0"));
    QCOMPARE(f.about->window()->size(), QSize(376, 133));
    QCOMPARE(f.about->window()->feedbackLink()->text(), QStringLiteral("Contact E-mail"));
    QCOMPARE(f.about->window()->feedbackLink()->url().scheme(), QStringLiteral("mailto"));
    QCOMPARE(f.about->window()->websiteLink()->url().scheme(), QStringLiteral("https"));
    QVERIFY(!f.window->isEnabled());
    QCOMPARE(f.about->window()->focusWidget(), f.about->window()->okButton());
}

void AboutTest::closes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close button") << "close";
}

void AboutTest::closes() {
    QFETCH(QString, how);
    MainWindowFixture f;
    f.start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    for (int showing = 0; showing < 2; ++showing) {
        f.m().MnuAbout->trigger();
        QVERIFY(f.about->window()->isVisible());
        QVERIFY(!f.window->isEnabled());
        if (how == "ok")
            QTest::mouseClick(f.about->window()->okButton(), Qt::LeftButton);
        else if (how == "enter")
            QTest::keyClick(f.about->window()->okButton(), Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(f.about->window(), Qt::Key_Escape);
        else
            f.about->window()->close();
        QVERIFY(!f.about->window()->isVisible());
        QVERIFY(f.window->isEnabled());
        QCOMPARE(f.about->window()->label1()->text(), QStringLiteral("Vistrane Version 1.2.0"));
    }
    if (how == "ok" || how == "enter") QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.c().HsbZoom));
}

void AboutTest::mainWindowCannotCloseWhileDisabled() {
    MainWindowFixture f;
    f.start();
    f.window->show();
    f.m().MnuAbout->trigger();
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QTest::mouseClick(f.about->window()->okButton(), Qt::LeftButton);
    QVERIFY(f.window->close());
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
