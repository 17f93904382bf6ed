// SPDX-License-Identifier: MIT
// F1 in the Pixel Density window and the About window: the program's help,
// at the page of what is in view, in the window's language.
#include "help/help_browser.h"
#include "help/help_viewer.h"
#include "main_window_fixture.h"
#include "ui/density/levels_panel.h"
#include "ui/density/mounting_panel.h"
#include "ui/density/preview_panel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

// The tab that holds `part`.
int tabOf(const ui::DensityWindow& w, const QWidget* part) {
    for (int i = 0; i < w.viewTabs()->count(); ++i) {
        const QWidget* page = w.viewTabs()->widget(i);
        if (page == part || page->isAncestorOf(part)) return i;
    }
    return -1;
}

// The control that has the focus when F1 is pressed.
QWidget* focusOf(const ui::DensityWindow& w, const QString& where) {
    if (where == QLatin1String("export")) return w.exportButton();
    if (where == QLatin1String("print")) return w.printButton();
    if (where == QLatin1String("preview")) return w.preview()->findChild<QComboBox*>(QStringLiteral("PreviewSubject"));
    if (where == QLatin1String("mounting")) return w.mounting()->findChild<QComboBox*>();
    return w.levels()->findChild<QComboBox*>();
}

// F1 where `where` has the focus, on its tab, once the window is active.
void pressF1(ui::DensityWindow& w, const QString& where) {
    QWidget* focus = focusOf(w, where);
    QVERIFY(focus);
    const int tab = tabOf(w, where == QLatin1String("export") || where == QLatin1String("print")
                                 ? static_cast<const QWidget*>(w.levels())
                                 : focus);
    QVERIFY(tab >= 0);
    w.viewTabs()->setCurrentIndex(tab);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F1);
    HelpViewer* viewer = existingHelpViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitFor([viewer] { return !viewer->isLoading(); }, 30000));
    QVERIFY2(viewer->error().isEmpty(), qPrintable(viewer->error()));
}

} // namespace

class ContextHelpTest : public QObject {
    Q_OBJECT
private slots:
    void f1OpensThePageInView_data();
    void f1OpensThePageInView();
    void f1SpeaksTheWindowsLanguage();
    void f1InAboutOpensTheFirstPage();
};

void ContextHelpTest::f1OpensThePageInView_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    QTest::newRow("levels tab") << "levels"
                                << "/density.htm"
                                << "Pixel density";
    QTest::newRow("mounting tab") << "mounting"
                                  << "/mounting.htm"
                                  << "Mounting: where the camera hangs";
    QTest::newRow("preview") << "preview"
                             << "/preview.htm"
                             << "Preview: what the camera sees";
    QTest::newRow("export") << "export"
                            << "/sheet.htm"
                            << "The design sheet";
    QTest::newRow("print") << "print"
                           << "/sheet.htm"
                           << "The design sheet";
    // Back from the sheet to a tab: the viewer, open at another page, moves.
    QTest::newRow("levels tab again") << "levels"
                                      << "/density.htm"
                                      << "Pixel density";
}

void ContextHelpTest::f1OpensThePageInView() {
    QFETCH(QString, where);
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    MainWindowFixture f;
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    pressF1(w, where);
    if (QTest::currentTestFailed()) return;
    HelpViewer* viewer = existingHelpViewer();
    QCOMPARE(viewer->filePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm"));
    QCOMPARE(viewer->browser()->topic(), topic);
    QCOMPARE(viewer->browser()->toPlainText().section(QLatin1Char('\n'), 0, 0), heading);
    QVERIFY(viewer->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    // The main window keeps F1 for the contents.
    QCOMPARE(f.commands.calls, QStringList{});
}

// The viewer's own texts follow the window; the English file stands in
// for a language whose own file is not there.
void ContextHelpTest::f1SpeaksTheWindowsLanguage() {
    MainWindowFixture f;
    f.store(QStringLiteral("Language"), QStringLiteral("Deutsch"));
    f.start();
    ui::DensityWindow& w = f.openDensityWindow();
    pressF1(w, QStringLiteral("mounting"));
    if (QTest::currentTestFailed()) return;
    HelpViewer* viewer = existingHelpViewer();
    QCOMPARE(viewer->language(), Language::Deutsch);
    QCOMPARE(viewer->files(), (QStringList{QCoreApplication::applicationDirPath() + QStringLiteral("/Help.de.chm"),
                                           QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm")}));
    QCOMPARE(viewer->browser()->topic(), QStringLiteral("/mounting.htm"));
}

// The About window tells nothing of the program's work: F1 there opens the
// first page, in the language the main window speaks when About opens.
void ContextHelpTest::f1InAboutOpensTheFirstPage() {
    MainWindowFixture f;
    f.store(QStringLiteral("Language"), QStringLiteral("Italiano"));
    f.start();
    f.m().MnuAbout->trigger();
    ui::FrmAbout* about = f.window->aboutWindow();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about->okButton(), Qt::Key_F1);
    HelpViewer* viewer = existingHelpViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitFor([viewer] { return !viewer->isLoading(); }, 30000));
    QCOMPARE(viewer->language(), Language::Italiano);
    QCOMPARE(viewer->browser()->topic(), QStringLiteral("/index.htm"));
    QVERIFY(viewer->isVisible());
    QCOMPARE(f.commands.calls, QStringList{});
}

QTEST_MAIN(ContextHelpTest)
#include "context_help_test.moc"
