// SPDX-License-Identifier: MIT
#include "help/help_browser.h"
#include "help/help_viewer.h"
#include "help/html_help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using vistrane::HelpViewer;

// Stands in for the desktop: records what the viewer hands over.
class DesktopStub : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingExistsBeforeTheFirstRequest();
    void helpFilePath_data();
    void helpFilePath();
    void contentsAndIndexOpenTheProgramsHelpWhateverTheWorkingDirectory();
    void indexFilterFindsAKeywordAndOpensItsPage();
    void pageShowsItsPicture();
    void links_data();
    void links();
    void missingPageInTheFileGivesAMessage();
    void damagedFiles_data();
    void damagedFiles();
    void brokenSitemapStillShowsTheStartPage();

private:
    HelpViewer* fixtureViewer();
    DesktopStub desktop_;
};

void HelpViewerTest::initTestCase() {
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop_, "open");
}

void HelpViewerTest::cleanupTestCase() {
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void HelpViewerTest::nothingExistsBeforeTheFirstRequest() {
    QCOMPARE(vistrane::existingHelpViewer(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<HelpViewer*>(w), "a help viewer exists before any request");
}

void HelpViewerTest::helpFilePath_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm");
    QTest::newRow("1") << 1 << beside;
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("2") << 2 << QString();
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("32767") << 32767 << QString();
    QTest::newRow("-32768") << -32768 << QString();
}

void HelpViewerTest::helpFilePath() {
    QFETCH(int, number);
    QFETCH(QString, expected);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    const QString path = HTMLHelp::HelpFilePath(qint16(number));
    QDir::setCurrent(cwd);
    QCOMPARE(path, expected);
}

void HelpViewerTest::contentsAndIndexOpenTheProgramsHelpWhateverTheWorkingDirectory() {
    // A Help.chm in the working directory must not be taken instead.
    QTemporaryDir elsewhere;
    QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHM), elsewhere.filePath(QStringLiteral("Help.chm"))));
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    HTMLHelp::ShowHelpContents(1);
    HelpViewer* viewer = vistrane::existingHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->filePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm"));
    QVERIFY2(viewer->error().isEmpty(), qPrintable(viewer->error()));
    QCOMPARE(viewer->mode(), HelpViewer::Mode::Contents);
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->parentWidget(), nullptr);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->contentsTree()->topLevelItem(0)->text(0), QStringLiteral("Vistrane"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("closed-circuit television")));

    HTMLHelp::ShowHelpIndex(1);
    QCOMPARE(vistrane::existingHelpViewer(), viewer);
    QCOMPARE(viewer->mode(), HelpViewer::Mode::Index);
    QVERIFY(viewer->indexList()->count() > 30);

    HTMLHelp::ShowHelpContents(1);
    QCOMPARE(vistrane::existingHelpViewer(), viewer);
    QCOMPARE(viewer->mode(), HelpViewer::Mode::Contents);
    QDir::setCurrent(cwd);
}

void HelpViewerTest::indexFilterFindsAKeywordAndOpensItsPage() {
    HTMLHelp::ShowHelpIndex(1);
    HelpViewer* viewer = vistrane::existingHelpViewer();
    QTest::keyClicks(viewer->indexFilter(), QStringLiteral("extended"));
    QVERIFY(viewer->indexList()->currentItem());
    QCOMPARE(viewer->indexList()->currentItem()->text(), QStringLiteral("Extended Range"));
    QTest::keyClick(viewer->indexFilter(), Qt::Key_Return);
    QCOMPARE(viewer->browser()->source().path(), QStringLiteral("/distance.htm"));
    QCOMPARE(viewer->browser()->source().fragment(), QStringLiteral("extended"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("20000 m")));
}

HelpViewer* HelpViewerTest::fixtureViewer() {
    HelpViewer* viewer = vistrane::helpViewer();
    viewer->display(QStringLiteral(FIXTURE_CHM), HelpViewer::Mode::Contents);
    return viewer;
}

void HelpViewerTest::pageShowsItsPicture() {
    HelpViewer* viewer = fixtureViewer();
    QVERIFY2(viewer->error().isEmpty(), qPrintable(viewer->error()));
    QCOMPARE(viewer->browser()->source().path(), QStringLiteral("/first.htm"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("Ünïcode")));
    // The picture is solid magenta: find it in what the page shows.
    const QImage shown = viewer->browser()->viewport()->grab().toImage();
    bool found = false;
    for (int y = 0; y < shown.height() && !found; y += 2)
        for (int x = 0; x < shown.width() && !found; x += 2)
            found = shown.pixelColor(x, y) == QColor(255, 0, 255);
    QVERIFY2(found, "the page's picture is not shown");
}

void HelpViewerTest::links_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("pageAfter"); // path shown after the click
    QTest::addColumn<bool>("toDesktop");
    QTest::newRow("relative page") << "sub/second.htm"
                                   << "/sub/second.htm" << false;
    QTest::newRow("page with fragment") << "sub/second.htm#top"
                                        << "/sub/second.htm" << false;
    QTest::newRow("ms-its link") << "ms-its:fixture.chm::/sub/second.htm"
                                 << "/sub/second.htm" << false;
    QTest::newRow("http") << "http://example.com/"
                          << "/first.htm" << true;
    QTest::newRow("https") << "https://example.com/a"
                           << "/first.htm" << true;
    QTest::newRow("mailto") << "mailto:someone@example.com"
                            << "/first.htm" << true;
    QTest::newRow("file") << "file:///etc/passwd"
                          << "/first.htm" << false;
    QTest::newRow("ftp") << "ftp://example.com/x"
                         << "/first.htm" << false;
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "/first.htm" << false;
}

void HelpViewerTest::links() {
    QFETCH(QString, link);
    QFETCH(QString, pageAfter);
    QFETCH(bool, toDesktop);
    HelpViewer* viewer = fixtureViewer();
    viewer->browser()->showTopic(QStringLiteral("first.htm"));
    desktop_.opened.clear();
    emit viewer->browser()->anchorClicked(QUrl(link));
    QCOMPARE(viewer->browser()->source().path(), pageAfter);
    QCOMPARE(desktop_.opened, toDesktop ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
}

void HelpViewerTest::missingPageInTheFileGivesAMessage() {
    HelpViewer* viewer = fixtureViewer();
    viewer->browser()->showTopic(QStringLiteral("nowhere.htm"));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("no page /nowhere.htm")));
}

void HelpViewerTest::damagedFiles_data() {
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QFile f(QStringLiteral(FIXTURE_CHM));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("random bytes") << QByteArray(4000, '\x5a');
    QTest::newRow("truncated at 0x40") << good.left(0x40);
    QTest::newRow("truncated at 0x1000") << good.left(0x1000);
    QTest::newRow("truncated at half") << good.left(good.size() / 2);
}

void HelpViewerTest::damagedFiles() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Help.chm"));
    if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    HelpViewer* viewer = vistrane::helpViewer();
    viewer->display(path, HelpViewer::Mode::Index);
    QVERIFY(!viewer->error().isEmpty());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->mode(), HelpViewer::Mode::Index);
    QCOMPARE(viewer->indexList()->count(), 0);
    const QString shown = viewer->browser()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Help cannot be shown")) && shown.contains(path), qPrintable(shown));
}

void HelpViewerTest::brokenSitemapStillShowsTheStartPage() {
    HelpViewer* viewer = vistrane::helpViewer();
    viewer->display(QStringLiteral(BROKEN_SITEMAP_CHM), HelpViewer::Mode::Contents);
    QVERIFY2(viewer->error().isEmpty(), qPrintable(viewer->error()));
    QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("First page")));
    QCOMPARE(viewer->indexList()->count(), 0);
}

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
