// SPDX-License-Identifier: MIT
#include "chm_writer.h"
#include "help/help_browser.h"
#include "help/help_viewer.h"
#include "help/html_help.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using vistrane::HelpViewer;

// Stands in for the desktop: records what the viewer hands over.
class DesktopStub : public QObject {
    Q_OBJECT
public:
    // Every URL that QDesktopServices::openUrl routed here, in order. Only the schemes registered
    // in initTestCase arrive. links() clears the list before each click and compares all of it, so
    // a single extra or reworded URL fails the row.
    QList<QUrl> opened;
public slots:
    // Qt invokes this slot by the name given to setUrlHandler, so it must keep this exact name and
    // take a const QUrl&. It takes the place of a real browser or mail program; nothing leaves the
    // test.
    void open(const QUrl& url) { opened << url; }
};

namespace {

// Bytes in a mebibyte, kept as qint64 so that sizes such as 80 * MiB (83,886,080 bytes) and 30
// objects of 10 * MiB are computed in 64 bits.
constexpr qint64 MiB = 1024 * 1024;
// Turns a freeze into a failure; the real figures are a fraction of it.
constexpr int boundMs = 5000;

// The viewer returned by vistrane::helpViewer(). Every test below reaches the window through this,
// so its file, history, filter and language carry from one test to the next. Tests that change the
// language set English again at their end.
HelpViewer* viewer() { return vistrane::helpViewer(); }

// Collects every top-level widget that is a HelpViewer, so tests can count windows: none before
// the first request, and exactly one after any number of Contents, Index and Topic requests.
QList<HelpViewer*> viewers() {
    QList<HelpViewer*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* v = qobject_cast<HelpViewer*>(w)) found << v;
    return found;
}

// Finds a child of the viewer by type and object name, or null when none has both. The names used
// here ("Status", "Back", "Panes", "Progress"…) must match those the viewer gives its parts.
template <typename T>
T* part(const char* name) {
    return viewer()->findChild<T*>(QString::fromLatin1(name));
}

// Reads the status-line label. The viewer must have a QLabel named Status for this to work.
QString statusText() { return part<QLabel>("Status")->text(); }

// The longest time the event loop went without turning, from the request
// until the page is laid out and painted.
qint64 openAndWatch(const QStringList& files, HelpViewer::Mode mode = HelpViewer::Mode::Contents) {
    // clock runs from just before the request. last is the time the timer last fired, and longest
    // is the widest gap seen so far.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    // A QTimer fires only when the event loop turns, so a gap much wider than the 5 ms interval
    // means the loop was blocked. A synchronous parse of the file or a slow layout shows up as one
    // long gap.
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = qMax(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    // If display() parses the file before it returns, that time counts as a gap too.
    viewer()->display(files, mode);
    longest = qMax(longest, clock.elapsed() - last);
    // A load still running after 30 s gives the largest qint64, which fails every bound check in
    // the callers.
    if (!QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000)) return std::numeric_limits<qint64>::max();
    // Lets the first paint and other queued events run before the synchronous layout and grab
    // below are timed on their own.
    QTest::qWait(10);
    const qint64 before = clock.elapsed();
    // Asking for the document's size forces layout of the whole page, and grab() renders the
    // window. Both run on this thread, and their time together counts as one more stall, because
    // the timer cannot fire during them.
    viewer()->browser()->document()->size(); // the whole page laid out
    viewer()->grab();
    longest = qMax(longest, clock.elapsed() - before);
    // A last short wait lets queued events run before the timer and its references to the locals
    // go away.
    QTest::qWait(10);
    return longest;
}

// Requests the files and waits up to 30 s for loading to end. A QVERIFY in a void helper returns
// only from the helper, so callers go on, and later checks report what went wrong.
void open(const QStringList& files, HelpViewer::Mode mode = HelpViewer::Mode::Contents) {
    viewer()->display(files, mode);
    QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000));
}

// Samples every second pixel in each direction and matches the colour exactly. For the 40 by 40
// picture from magentaPng(), that is still 20 by 20, or 400, samples, so a shown picture cannot
// slip between them.
bool shows(QWidget* widget, const QColor& colour) {
    const QImage shown = widget->grab().toImage();
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2)
            if (shown.pixelColor(x, y) == colour) return true;
    return false;
}

// Writes the contents as `name` inside `dir` and returns the full path, or an empty string when
// writeChm cannot write the file. Rows of one test reuse the same name and overwrite the file.
QString writeHelp(const QTemporaryDir& dir, const QString& name, ChmContents contents) {
    const QString path = dir.filePath(name);
    return writeChm(path, contents) ? path : QString();
}

// Makes a file whose only page, /page.htm, is also its default topic. The object path keeps the
// leading slash, while defaultTopic is written without it, as ChmContents expects. Extra objects,
// such as contents files or large sounds, follow the page.
ChmContents onePage(const QByteArray& page, QList<ChmObject> more = {}) {
    ChmContents c;
    c.defaultTopic = QStringLiteral("page.htm");
    c.objects = {{QStringLiteral("/page.htm"), page}};
    c.objects += more;
    return c;
}

// A solid #ff00ff picture of 40 by 40 pixels, encoded as PNG in memory. Neither the viewer's own
// look nor the fixture's pages use this exact colour, so if a bait picture or style sheet is
// rendered, shows() finds it.
QByteArray magentaPng() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A FIFO that tells whether anyone opened it for reading. Such an open
// waits for a writer: this one writes nothing and closes at once, so a
// reader gets end of file instead of hanging the test.
class FifoTrap {
public:
    // Makes the FIFO, then starts a thread whose write-only open blocks until some reader opens
    // the other end. If that happens before release() sets releasing_, the reader was someone
    // other than the trap, and readerCame_ is set.
    explicit FifoTrap(const QString& path) : path_(QFile::encodeName(path)) {
        ::mkfifo(path_.constData(), 0600);
        thread_ = std::thread([this] {
            const int fd = ::open(path_.constData(), O_WRONLY);
            // A reader that arrives only through release() finds releasing_ already true, so the
            // trap's own open is never counted.
            if (!releasing_) readerCame_ = true;
            // Closing at once, having written nothing, gives any reader end of file rather than a
            // wait.
            if (fd >= 0) ::close(fd);
        });
    }
    // Releasing here as well joins the thread on every path. Destroying a joinable std::thread
    // would end the program.
    ~FifoTrap() { release(); }
    // Releasing first makes the answer final: after the join, no late reader can still set
    // readerCame_.
    bool readerCame() {
        release();
        return readerCame_;
    }

private:
    // Unblocks the writer by opening the read end itself. With O_NONBLOCK, a read-only open of a
    // FIFO returns at once whether or not a writer is there. Keeping that end open until after the
    // join lets the writer's open succeed instead of waiting. A second call finds the thread
    // joined and returns.
    void release() {
        if (!thread_.joinable()) return;
        releasing_ = true;
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        thread_.join();
        if (fd >= 0) ::close(fd);
    }
    QByteArray path_;
    // Atomic because the thread reads releasing_ and writes readerCame_ while the test thread
    // writes releasing_ and reads readerCame_.
    std::atomic<bool> releasing_{false};
    std::atomic<bool> readerCame_{false};
    std::thread thread_;
};

// Tells whether any file in a directory was opened since the watch began.
class OpenWatch {
public:
    // A non-blocking inotify descriptor, so anyOpened() never waits. It watches the directory for
    // opens and reads of any file inside it.
    explicit OpenWatch(const QString& dir) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        ::inotify_add_watch(fd_, QFile::encodeName(dir).constData(), IN_OPEN | IN_ACCESS);
    }
    // Closing the descriptor also removes its watch.
    ~OpenWatch() { ::close(fd_); }
    // True when at least one event is queued; with none, the non-blocking read returns -1. 4096
    // bytes hold at least one event with its file name. Reading consumes the events, so a later
    // call reports only newer ones.
    bool anyOpened() const {
        char buffer[4096];
        return ::read(fd_, buffer, sizeof buffer) > 0;
    }

private:
    int fd_;
};

} // namespace

// Runs its slots in declaration order against the one viewer from viewer(). Several tests leave it
// open at some file and page, so each test sets up the language, pane or file it relies on.
class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Must stay first among the tests: every later one makes or uses the viewer, and this one
    // needs none to exist yet.
    void nothingExistsBeforeTheFirstRequest();
    void helpFilePath_data();
    void helpFilePath();
    void helpFileChoices_data();
    void helpFileChoices();
    void contentsAndIndexOpenTheProgramsHelpWhateverTheWorkingDirectory();
    void displayShowsThePageAsked_data();
    void displayShowsThePageAsked();
    void topicOpensTheProgramsHelpAtThatPage();
    void languageChoosesTheFile_data();
    void languageChoosesTheFile();
    void textsAndAccessibleNamesFollowTheLanguage_data();
    void textsAndAccessibleNamesFollowTheLanguage();
    void indexFilterFindsAKeywordAndOpensItsPage();
    void pageShowsItsPicture();
    void links_data();
    void links();
    void missingPageInTheFileGivesAMessage();
    void damagedFiles_data();
    void damagedFiles();
    void brokenSitemapStillShowsTheStartPage();
    void hostilePages_data();
    void hostilePages();
    void hugeContentsIsCutWithANote();
    void largeFiles_data();
    void largeFiles();
    void cancel_data();
    void cancel();
    void backAndForward();
    void keyboardRoute_data();
    void keyboardRoute();
    void f6JumpsBetweenThePanes();
    void focusIsVisible_data();
    void focusIsVisible();
    void windowFitsTheScreen();
    void fallbackToEnglishIsAnnounced_data();
    void fallbackToEnglishIsAnnounced();
    void followsTheLanguageAtTheSamePage_data();
    void followsTheLanguageAtTheSamePage();
    void escapeAndCtrlWClose_data();
    void escapeAndCtrlWClose();
    void screenReaderSeesAWindowAndThePagesLinks();

private:
    QString freshFixture();
    void openFixtureWithHistory();
    // Registered as the handler for five schemes in initTestCase. QDesktopServices keeps a pointer
    // to it until cleanupTestCase unsets them, so it has to outlive every test.
    DesktopStub desktop_;
    // One temporary directory for the files written during the run, removed together with the test
    // object.
    QTemporaryDir files_;
};

void HelpViewerTest::initTestCase() {
    // Fusion draws alike on every desktop, so pictures grabbed for focus and colour checks do not
    // depend on the platform's own style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Links with these schemes reach desktop_ instead of a browser or mail program. A scheme the
    // viewer refuses therefore shows up as an empty list, even for file and ftp, which are
    // registered.
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop_, "open");
    // Checked here so that a failure stops the whole run before any test writes into files_.
    QVERIFY(files_.isValid());
}

void HelpViewerTest::cleanupTestCase() {
    // Unsets the handlers while desktop_ still exists.
    for (const char* scheme : {"http", "https", "mailto", "file", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// A change of language with no help open makes none.
void HelpViewerTest::nothingExistsBeforeTheFirstRequest() {
    // FollowLanguage is the path a language change of the main window takes. With no viewer yet,
    // it must not make one.
    HTMLHelp::FollowLanguage(vistrane::Language::Deutsch);
    QVERIFY(viewers().isEmpty());
}

void HelpViewerTest::helpFilePath_data() {
    // Only the number 1 names the program's help. Every other number, including 0, negatives and
    // the qint16 extremes, gives an empty path.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // Expected beside the executable, not relative to the working directory.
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
    // The working directory is moved so that a path resolved against it would differ from the
    // expected one. It is restored before the comparison, because a failing QCOMPARE returns at
    // once.
    QDir::setCurrent(QDir::tempPath());
    // Every row fits in qint16, so the cast keeps each number as written, from -32768 to 32767.
    const QString path = HTMLHelp::HelpFilePath(qint16(number));
    QDir::setCurrent(cwd);
    QCOMPARE(path, expected);
}

void HelpViewerTest::helpFileChoices_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");
    const QString p = QStringLiteral("/p/Help.chm");
    // A known language lists its own file, with its suffix before .chm, ahead of Help.chm, which
    // stands in when the first cannot be used. English lists Help.chm alone.
    QTest::newRow("English") << p << "English" << QStringList{"/p/Help.chm"};
    QTest::newRow("Francais") << p << "Francais" << QStringList{"/p/Help.fr.chm", "/p/Help.chm"};
    QTest::newRow("Espanol") << p << "Espanol" << QStringList{"/p/Help.es.chm", "/p/Help.chm"};
    QTest::newRow("Italiano") << p << "Italiano" << QStringList{"/p/Help.it.chm", "/p/Help.chm"};
    QTest::newRow("Deutsch") << p << "Deutsch" << QStringList{"/p/Help.de.chm", "/p/Help.chm"};
    QTest::newRow("Portuguese") << p << "Portuguese" << QStringList{"/p/Help.pt.chm", "/p/Help.chm"};
    // Keys match case-sensitively: "deutsch" names no language, so only the English file is
    // listed.
    QTest::newRow("unknown key") << p << "deutsch" << QStringList{"/p/Help.chm"};
    // HelpFilePath(2) is empty, and an empty path yields no choices at all, whatever the language.
    QTest::newRow("number 2") << HTMLHelp::HelpFilePath(2) << "Deutsch" << QStringList{};
}

// The window asks in its own language, English when its key names none.
void HelpViewerTest::helpFileChoices() {
    QFETCH(QString, path);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);
    QCOMPARE(HTMLHelp::HelpFileChoices(path, vistrane::languageOrEnglish(key.toStdString())), expected);
}

void HelpViewerTest::contentsAndIndexOpenTheProgramsHelpWhateverTheWorkingDirectory() {
    // A Help.chm in the working directory must not be taken instead.
    QTemporaryDir elsewhere;
    // A valid Help.chm lies in the working directory. Were the viewer to resolve the name against
    // it, the file path check below would catch it.
    QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHM), elsewhere.filePath(QStringLiteral("Help.chm"))));
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    // The first request makes the viewer: exactly one top-level viewer window exists afterwards.
    HTMLHelp::ShowHelpContents(1, vistrane::Language::English);
    QCOMPARE(viewers().size(), 1);
    HelpViewer* v = viewers().first();
    QVERIFY(QTest::qWaitFor([v] { return !v->isLoading(); }, 30000));
    QCOMPARE(v->filePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm"));
    QVERIFY2(v->error().isEmpty(), qPrintable(v->error()));
    QCOMPARE(v->mode(), HelpViewer::Mode::Contents);
    // A window of its own with no parent widget, showing the program's icon.
    QVERIFY(v->isWindow());
    QCOMPARE(v->parentWidget(), nullptr);
    QVERIFY(v->isVisible());
    QVERIFY(!v->windowIcon().isNull());
    // The tree's first entry and the page's words come from the help file beside the executable,
    // which shows that this file was read.
    QCOMPARE(v->contentsTree()->topLevelItem(0)->text(0), QStringLiteral("Vistrane"));
    QVERIFY(v->browser()->toPlainText().contains(QStringLiteral("closed-circuit television")));

    // The index request reuses the same window and only switches its pane. The list then holds the
    // file's keywords, more than 30 of them.
    HTMLHelp::ShowHelpIndex(1, vistrane::Language::English);
    QCOMPARE(viewers(), QList<HelpViewer*>{v});
    QCOMPARE(v->mode(), HelpViewer::Mode::Index);
    QVERIFY(v->indexList()->count() > 30);

    // Back to the contents: still the one window, so repeated requests never open a second viewer.
    HTMLHelp::ShowHelpContents(1, vistrane::Language::English);
    QCOMPARE(viewers(), QList<HelpViewer*>{v});
    QCOMPARE(v->mode(), HelpViewer::Mode::Contents);
    QDir::setCurrent(cwd);
}

// A page asked for shows once the file is read, whether it is still to be
// read, being read or open; the last one asked for wins, and one the file
// lacks leaves the page shown (the start page of a file read anew).
void HelpViewerTest::displayShowsThePageAsked_data() {
    QTest::addColumn<QStringList>("asked"); // one request each, for a file not read before
    QTest::addColumn<bool>("waitBetween");  // for the file to be read before the next request
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heading");
    // The simplest case: one request for a file not yet read, which shows the asked page once
    // reading ends.
    QTest::newRow("file to be read") << QStringList{"sub/second.htm"} << false << "/sub/second.htm"
                                     << "Second page";
    // The fragment stays part of the topic that is reported.
    QTest::newRow("with a part") << QStringList{"sub/second.htm#top"} << false << "/sub/second.htm#top"
                                 << "Second page";
    // Two requests before the file is read: the later one, /first.htm, wins.
    QTest::newRow("asked again while reading") << QStringList{"sub/second.htm", "first.htm"} << false << "/first.htm"
                                               << "First page";
    QTest::newRow("file open") << QStringList{"first.htm", "sub/second.htm"} << true << "/sub/second.htm"
                               << "Second page";
    // A page the file lacks leaves the file's start page, /first.htm, on show.
    QTest::newRow("missing, file to be read") << QStringList{"nowhere.htm"} << false << "/first.htm"
                                              << "First page";
    // A missing page with the file already open keeps the page shown before, /sub/second.htm.
    QTest::newRow("missing, file open") << QStringList{"sub/second.htm", "nowhere.htm"} << true << "/sub/second.htm"
                                        << "Second page";
    // An empty topic with the file open also keeps the page shown, rather than going back to the
    // start page.
    QTest::newRow("no page asked, file open") << QStringList{"sub/second.htm", ""} << true << "/sub/second.htm"
                                              << "Second page";
}

void HelpViewerTest::displayShowsThePageAsked() {
    QFETCH(QStringList, asked);
    QFETCH(bool, waitBetween);
    QFETCH(QString, shown);
    QFETCH(QString, heading);
    viewer()->setLanguage(vistrane::Language::English);
    // Each row needs a file the viewer has not read. Without waitBetween, the second request then
    // arrives while the first read is still going.
    const QString file = freshFixture(); // a file the viewer has not read
    for (const QString& topic : asked) {
        viewer()->display({file}, HelpViewer::Mode::Contents, topic);
        // Waiting here makes the next request find the file already open.
        if (waitBetween) QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000));
    }
    QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000));
    // topic() includes any fragment, unlike source().path() used elsewhere.
    QCOMPARE(viewer()->browser()->topic(), shown);
    QVERIFY(viewer()->browser()->toPlainText().startsWith(heading));
    QCOMPARE(viewer()->mode(), HelpViewer::Mode::Contents);
    QVERIFY(viewer()->isVisible());
}

// The program's own help at a page, in the same viewer as its contents;
// F1 there leads to the page on the help itself.
void HelpViewerTest::topicOpensTheProgramsHelpAtThatPage() {
    // Contents first, so the topic request meets an open viewer and must reuse it instead of
    // making another.
    HTMLHelp::ShowHelpContents(1, vistrane::Language::English);
    QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000));
    // The topic carries a fragment, which is kept when it is shown.
    HTMLHelp::ShowHelpTopic(1, vistrane::Language::English, QStringLiteral("mounting.htm#rule"));
    QCOMPARE(viewers(), QList<HelpViewer*>{viewer()});
    QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000));
    QCOMPARE(viewer()->filePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm"));
    QCOMPARE(viewer()->browser()->topic(), QStringLiteral("/mounting.htm#rule"));
    QVERIFY(viewer()->browser()->toPlainText().contains(QStringLiteral("The 15° rule")));
    // F1 in the viewer: the page on using the help.
    QVERIFY(QTest::qWaitForWindowActive(viewer()));
    // The viewer's keys act only once its window is active. F1 from the contents tree moves the
    // same window to the page about using the help.
    QTest::keyClick(viewer()->contentsTree(), Qt::Key_F1);
    QCOMPARE(viewer()->browser()->topic(), QStringLiteral("/help.htm"));
}

void HelpViewerTest::languageChoosesTheFile_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("present"); // name=fixture|other|damaged|empty
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("title");
    const QString fixture = QStringLiteral("Fixture Help");
    const QString other = QStringLiteral("Broken Sitemap");
    // Every other language's file is a copy of the broken-sitemap file, whose title differs, so
    // the window title tells which file was opened.
    const QStringList all{"Help.chm=fixture",  "Help.fr.chm=other", "Help.es.chm=other",
                          "Help.it.chm=other", "Help.de.chm=other", "Help.pt.chm=other"};
    QTest::newRow("English") << "English" << all << "Help.chm" << fixture;
    QTest::newRow("Francais") << "Francais" << all << "Help.fr.chm" << other;
    QTest::newRow("Espanol") << "Espanol" << all << "Help.es.chm" << other;
    QTest::newRow("Italiano") << "Italiano" << all << "Help.it.chm" << other;
    QTest::newRow("Deutsch") << "Deutsch" << all << "Help.de.chm" << other;
    QTest::newRow("Portuguese") << "Portuguese" << all << "Help.pt.chm" << other;
    QTest::newRow("unknown key") << "Klingon" << all << "Help.chm" << fixture;
    // Without Help.de.chm, the second choice, Help.chm, is used.
    QTest::newRow("own file missing") << "Deutsch" << QStringList{"Help.chm=fixture"} << "Help.chm" << fixture;
    // Half of a sound file exists but cannot be opened, so the viewer moves on to the next choice.
    QTest::newRow("own file damaged") << "Deutsch" << QStringList{"Help.chm=fixture", "Help.de.chm=damaged"}
                                      << "Help.chm" << fixture;
    // A file of zero bytes is passed over in the same way.
    QTest::newRow("own file empty") << "Italiano" << QStringList{"Help.chm=fixture", "Help.it.chm=empty"} << "Help.chm"
                                    << fixture;
    // With no file at all, Help.chm, the last file tried, is the one reported, with an error and
    // its path on the page.
    QTest::newRow("no file at all") << "Deutsch" << QStringList{} << "Help.chm" << QString();
}

void HelpViewerTest::languageChoosesTheFile() {
    QFETCH(QString, key);
    QFETCH(QStringList, present);
    QFETCH(QString, opened);
    QFETCH(QString, title);
    QTemporaryDir dir;
    QFile fixtureFile(QStringLiteral(FIXTURE_CHM));
    QVERIFY(fixtureFile.open(QIODevice::ReadOnly));
    // Read once so that a damaged copy can be made from its first half.
    const QByteArray fixtureBytes = fixtureFile.readAll();
    // Each entry is name=kind. A kind that matches no branch writes nothing.
    for (const QString& entry : present) {
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString kind = entry.section(QLatin1Char('='), 1);
        const QString path = dir.filePath(name);
        if (kind == QLatin1String("fixture")) QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHM), path));
        if (kind == QLatin1String("other")) QVERIFY(QFile::copy(QStringLiteral(BROKEN_SITEMAP_CHM), path));
        if (kind == QLatin1String("damaged") || kind == QLatin1String("empty")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Half of the fixture's bytes for damaged, none for empty. Either way the file exists
            // but cannot be used.
            f.write(kind == QLatin1String("damaged") ? fixtureBytes.left(fixtureBytes.size() / 2) : QByteArray());
        }
    }
    const auto language = vistrane::languageOrEnglish(key.toStdString());
    viewer()->setLanguage(language);
    // The list from HelpFileChoices is what the program itself would hand the viewer for this
    // language.
    open(HTMLHelp::HelpFileChoices(dir.filePath(QStringLiteral("Help.chm")), language));
    QCOMPARE(viewer()->filePath(), dir.filePath(opened));
    if (title.isEmpty()) {
        QVERIFY(!viewer()->error().isEmpty());
        // The message shows the path with native separators.
        QVERIFY(viewer()->browser()->toPlainText().contains(QDir::toNativeSeparators(dir.filePath(opened))));
    } else {
        QVERIFY2(viewer()->error().isEmpty(), qPrintable(viewer()->error()));
        QCOMPARE(viewer()->windowTitle(), title);
    }
    // Back to English, the language the next tests assume.
    viewer()->setLanguage(vistrane::Language::English);
}

void HelpViewerTest::textsAndAccessibleNamesFollowTheLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts"); // title, tabs, back, placeholder, page name, message
    // Each list holds, in order: the window title, the two tab texts, the Back button, the filter
    // placeholder, the page's accessible name and the no-file message.
    QTest::newRow("English")
        << int(vistrane::Language::English)
        << QStringList{"Vistrane Help",           "&Contents", "&Index", "Back", "Type a keyword", "Help page",
                       "No help file is defined."};
    QTest::newRow("Deutsch") << int(vistrane::Language::Deutsch)
                             << QStringList{"Vistrane-Hilfe",
                                            "&Inhalt",
                                            "In&dex",
                                            "Zurück",
                                            "Suchbegriff eingeben",
                                            "Hilfeseite",
                                            "Es ist keine Hilfedatei festgelegt."};
    QTest::newRow("Portuguese") << int(vistrane::Language::Portuguese)
                                << QStringList{"Ajuda do Vistrane",
                                               "&Conteúdo",
                                               "Í&ndice",
                                               "Retroceder",
                                               "Escreva uma palavra-chave",
                                               "Página de ajuda",
                                               "Não está definido nenhum ficheiro de ajuda."};
}

void HelpViewerTest::textsAndAccessibleNamesFollowTheLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    viewer()->setLanguage(vistrane::Language(language));
    // An empty list of files: the window shows its own title and its message that no file is
    // defined.
    open({}); // no file: the window's own title and a message of its own
    auto* tabs = part<QTabWidget>("Panes");
    QCOMPARE(viewer()->windowTitle(), texts[0]);
    QCOMPARE(tabs->tabText(0), texts[1]);
    QCOMPARE(tabs->tabText(1), texts[2]);
    QCOMPARE(part<QToolButton>("Back")->text(), texts[3]);
    QCOMPARE(viewer()->indexFilter()->placeholderText(), texts[4]);
    QVERIFY2(viewer()->browser()->toPlainText().contains(texts[6]), qPrintable(viewer()->browser()->toPlainText()));

    // The accessible role and name each part must report. An empty name means any non-empty one,
    // for parts whose wording these rows do not fix.
    struct Expected {
        QWidget* widget;
        QAccessible::Role role;
        QString name;
    };
    const QList<Expected> expected{
        {part<QToolButton>("Back"), QAccessible::Button, texts[3]},
        {viewer()->contentsTree(), QAccessible::Tree, QString(texts[1]).remove(QLatin1Char('&'))},
        {viewer()->indexList(), QAccessible::List, QString(texts[2]).remove(QLatin1Char('&'))},
        // A document, whose links a screen reader can list.
        {viewer()->browser(), QAccessible::Document, texts[5]},
        {part<QStatusBar>("StatusBar"), QAccessible::StatusBar, QString()},
        {part<QProgressBar>("Progress"), QAccessible::ProgressBar, QString()},
        {tabs->tabBar(), QAccessible::PageTabList, QString()},
    };
    for (const Expected& e : expected) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(e.widget);
        QVERIFY2(a, qPrintable(e.widget->objectName()));
        QCOMPARE(a->role(), e.role);
        if (!e.name.isEmpty())
            QCOMPARE(a->text(QAccessible::Name), e.name);
        else
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(e.widget->objectName()));
    }
    // A help page is not editable, and its accessible state must say so too.
    QVERIFY(QAccessible::queryAccessibleInterface(viewer()->browser())->state().readOnly);
    viewer()->setLanguage(vistrane::Language::English);
}

void HelpViewerTest::indexFilterFindsAKeywordAndOpensItsPage() {
    HTMLHelp::ShowHelpIndex(1, vistrane::Language::English);
    QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000));
    // The filter may still hold text from an earlier test on this viewer.
    viewer()->indexFilter()->clear();
    // Typing alone selects the first keyword that matches, without any click.
    QTest::keyClicks(viewer()->indexFilter(), QStringLiteral("extended"));
    QVERIFY(viewer()->indexList()->currentItem());
    QCOMPARE(viewer()->indexList()->currentItem()->text(), QStringLiteral("Extended Range"));
    // Return in the filter opens the selected keyword's page, here with a fragment.
    QTest::keyClick(viewer()->indexFilter(), Qt::Key_Return);
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/distance.htm"));
    QCOMPARE(viewer()->browser()->source().fragment(), QStringLiteral("extended"));
    QVERIFY(viewer()->browser()->toPlainText().contains(QStringLiteral("20000 m")));
}

void HelpViewerTest::pageShowsItsPicture() {
    open({QStringLiteral(FIXTURE_CHM)});
    QVERIFY2(viewer()->error().isEmpty(), qPrintable(viewer()->error()));
    // /first.htm is the fixture's start page.
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/first.htm"));
    // Text outside ASCII checks that the page's encoding is read correctly.
    QVERIFY(viewer()->browser()->toPlainText().contains(QStringLiteral("Ünïcode")));
    // The picture is solid magenta: find it in what the page shows.
    QVERIFY2(shows(viewer()->browser()->viewport(), QColor(255, 0, 255)), "the page's picture is not shown");
}

void HelpViewerTest::links_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("pageAfter"); // path shown after the click
    QTest::addColumn<QString>("toDesktop"); // what the desktop is handed, if anything
    QTest::newRow("relative page") << "sub/second.htm"
                                   << "/sub/second.htm" << QString();
    QTest::newRow("page with fragment") << "sub/second.htm#top"
                                        << "/sub/second.htm" << QString();
    // A link naming a help file and a path inside it opens that page in the viewer, not on the
    // desktop.
    QTest::newRow("ms-its link") << "ms-its:fixture.chm::/sub/second.htm"
                                 << "/sub/second.htm" << QString();
    // Web and mail links go to the desktop and leave the page where it was.
    QTest::newRow("http") << "http://example.com/"
                          << "/first.htm"
                          << "http://example.com/";
    QTest::newRow("https") << "https://example.com/a?b=c"
                           << "/first.htm"
                           << "https://example.com/a?b=c";
    QTest::newRow("mailto") << "mailto:someone@example.com"
                            << "/first.htm"
                            << "mailto:someone@example.com";
    QTest::newRow("mailto with subject") << "mailto:someone@example.com?subject=Lens%20%26%20zoom"
                                         << "/first.htm"
                                         << "mailto:someone@example.com?subject=Lens%20%26%20zoom";
    // Only the subject survives: the attachment and body parameters are dropped before the desktop
    // gets the link.
    QTest::newRow("mailto with attachment") << "mailto:someone@example.com?attach=/etc/passwd&subject=Hi&body=x"
                                            << "/first.htm"
                                            << "mailto:someone@example.com?subject=Hi";
    // Mail to more than one address, or with no address before the query, is refused outright.
    QTest::newRow("mailto to two") << "mailto:a@example.com,b@example.com"
                                   << "/first.htm" << QString();
    QTest::newRow("mailto without address") << "mailto:?to=a@example.com"
                                            << "/first.htm" << QString();
    // file, ftp and javascript links are refused. Handlers for file and ftp are registered, so the
    // empty list shows that the viewer did not pass them on.
    QTest::newRow("file") << "file:///etc/passwd"
                          << "/first.htm" << QString();
    QTest::newRow("ftp") << "ftp://example.com/x"
                         << "/first.htm" << QString();
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "/first.htm" << QString();
}

void HelpViewerTest::links() {
    QFETCH(QString, link);
    QFETCH(QString, pageAfter);
    QFETCH(QString, toDesktop);
    open({QStringLiteral(FIXTURE_CHM)});
    // Starts from the start page, since an earlier row may have moved the viewer.
    viewer()->browser()->showTopic(QStringLiteral("first.htm"));
    // Cleared so that only this row's click counts.
    desktop_.opened.clear();
    // Emitting the signal directly stands for a click on a link with this target, without needing
    // that link in the page.
    emit viewer()->browser()->anchorClicked(QUrl(link));
    QCOMPARE(viewer()->browser()->source().path(), pageAfter);
    QCOMPARE(desktop_.opened, toDesktop.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(toDesktop)});
    // A link that goes nowhere says so where the user looks.
    const bool refused = toDesktop.isEmpty() && pageAfter == QLatin1String("/first.htm");
    QCOMPARE(statusText().contains(QStringLiteral("cannot be opened")), refused);
    if (refused) QVERIFY(statusText().contains(link));
}

void HelpViewerTest::missingPageInTheFileGivesAMessage() {
    open({QStringLiteral(FIXTURE_CHM)});
    // The message names the missing path with its leading slash, as the page is stored in the
    // file.
    viewer()->browser()->showTopic(QStringLiteral("nowhere.htm"));
    QVERIFY(viewer()->browser()->toPlainText().contains(QStringLiteral("no page /nowhere.htm")));
}

void HelpViewerTest::damagedFiles_data() {
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<QString>("why");
    QFile f(QStringLiteral(FIXTURE_CHM));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    // A null QByteArray writes no file. QByteArray("") is empty but not null, so it writes a file
    // of zero bytes.
    QTest::newRow("missing") << QByteArray() << "does not exist";
    QTest::newRow("empty") << QByteArray("") << "is empty";
    // 4000 bytes of a single value are not recognized as help.
    QTest::newRow("random bytes") << QByteArray(4000, '\x5a') << "is not a compiled HTML Help file";
    // Cut at 0x40, or 64 bytes, the file is not recognized at all. Cut at 0x1000, or 4096 bytes,
    // or at half, it is recognized but damaged.
    QTest::newRow("truncated at 0x40") << good.left(0x40) << "is not a compiled HTML Help file";
    QTest::newRow("truncated at 0x1000") << good.left(0x1000) << "is damaged";
    QTest::newRow("truncated at half") << good.left(good.size() / 2) << "is damaged";
}

void HelpViewerTest::damagedFiles() {
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Help.chm"));
    if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Index mode checks that a failure keeps the mode asked for, leaves the list empty and still
    // shows the window.
    open({path}, HelpViewer::Mode::Index);
    QVERIFY(viewer()->error().contains(why));
    QVERIFY(viewer()->isVisible());
    QCOMPARE(viewer()->mode(), HelpViewer::Mode::Index);
    QCOMPARE(viewer()->indexList()->count(), 0);
    const QString shown = viewer()->browser()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Help cannot be shown")) && shown.contains(path), qPrintable(shown));
}

void HelpViewerTest::brokenSitemapStillShowsTheStartPage() {
    open({QStringLiteral(BROKEN_SITEMAP_CHM)});
    QVERIFY2(viewer()->error().isEmpty(), qPrintable(viewer()->error()));
    QVERIFY(viewer()->browser()->toPlainText().contains(QStringLiteral("First page")));
    // A sitemap that cannot be read gives an empty index but no error: the start page still shows.
    QCOMPARE(viewer()->indexList()->count(), 0);
}

void HelpViewerTest::hostilePages_data() {
    QTest::addColumn<QByteArray>("body"); // BAIT stands for the directory of the bait files
    QTest::addColumn<bool>("cut");
    // Each row is one way a page could reach outside the help file or hold up the window. The cut
    // column says whether the page is too big or too deep, so that only its beginning may be
    // shown.
    QTest::newRow("picture from /dev/zero") << QByteArray("<img src=\"file:///dev/zero\">") << false;
    QTest::newRow("picture from a FIFO") << QByteArray("<img src=\"BAIT/fifo\">") << false;
    QTest::newRow("picture from a FIFO by URL") << QByteArray("<img src=\"file://BAIT/fifo\">") << false;
    QTest::newRow("picture by absolute path") << QByteArray("<img src=\"BAIT/magenta.png\">") << false;
    // Relative names: hostilePages makes the bait directory the working directory, so a viewer
    // resolving these names against it would load the bait.
    QTest::newRow("picture in the working directory") << QByteArray("<img src=\"magenta.png\">") << false;
    QTest::newRow("background in the working directory")
        << QByteArray("<table background=\"magenta.png\" width=200 height=200><tr><td>x</td></tr></table>") << false;
    QTest::newRow("style sheet from disk")
        << QByteArray("<link rel=\"stylesheet\" type=\"text/css\" href=\"BAIT/look.css\"><p>styled</p>") << false;
    // 25 nested tables are shown whole, while 3000 tables or 20000 lists are cut.
    QByteArray tables25, tables3000, lists;
    for (int i = 0; i < 25; ++i)
        tables25 += "<table border=1><tr><td>x";
    for (int i = 0; i < 3000; ++i)
        tables3000 += "<table border=1><tr><td>x";
    for (int i = 0; i < 20000; ++i)
        lists += "<ul><li>x";
    QTest::newRow("tables nested 25 deep") << tables25 << false;
    QTest::newRow("tables nested 3000 deep") << tables3000 << true;
    QTest::newRow("lists nested 20000 deep") << lists << true;
    // 5 * MiB of one letter and no space: a single word of 5,242,880 characters.
    QTest::newRow("word of 5 MB") << QByteArray(5 * MiB, 'w') << true;
    // A paragraph of 50 bytes repeated 420,000 times is 21,000,000 bytes, about 20 MiB.
    QTest::newRow("page of 20 MB") << QByteArray("<p>Some words in a paragraph of a large page.</p>\n").repeated(420000)
                                   << true;
}

// Nothing outside the help file is read, and no page freezes the window:
// each opens and is laid out within a bound while the event loop turns.
void HelpViewerTest::hostilePages() {
    QFETCH(QByteArray, body);
    QFETCH(bool, cut);
    QTemporaryDir bait;
    const QByteArray magenta = magentaPng();
    // The same picture that shows() looks for. If any page row loaded it, magenta would appear.
    for (const char* name : {"magenta.png"}) {
        QFile f(bait.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(magenta);
    }
    {
        // A style sheet that would paint paragraphs magenta and enlarge them if it were loaded, so
        // shows() catches it as well.
        QFile css(bait.filePath(QStringLiteral("look.css")));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("p { background-color: #ff00ff; font-size: 40px }");
    }
    FifoTrap fifo(bait.filePath(QStringLiteral("fifo")));
    // BAIT becomes the bait directory's path in the file-name encoding, so rows can name the FIFO,
    // picture and style sheet by full path.
    body.replace("BAIT", QFile::encodeName(bait.path()));
    const QString path =
        writeHelp(files_, QStringLiteral("hostile.chm"), onePage("<html><body>" + body + "</body></html>"));
    QVERIFY(!path.isEmpty());

    const QString cwd = QDir::currentPath();
    // The bait directory becomes the working directory for the rows that use relative names.
    QDir::setCurrent(bait.path());
    // The watch starts after every bait file is written, so only later opens count. The help file
    // itself lies in files_, outside the watched directory.
    const OpenWatch watch(bait.path());
    const qint64 longestStall = openAndWatch({path});
    // Read before readerCame(), whose release() opens the FIFO in this directory, as does the
    // trap's own writer once released.
    const bool opened = watch.anyOpened();
    QDir::setCurrent(cwd);

    QVERIFY2(viewer()->error().isEmpty(), qPrintable(viewer()->error()));
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/page.htm"));
    QVERIFY2(longestStall < boundMs, qPrintable(QStringLiteral("the window stalled %1 ms").arg(longestStall)));
    QVERIFY2(!opened, "a file beside the working directory was opened");
    QVERIFY2(!fifo.readerCame(), "the FIFO was opened");
    QVERIFY2(!shows(viewer()->browser()->viewport(), QColor(255, 0, 255)), "a picture from disk is shown");
    // The note that only the beginning is shown appears for exactly the rows marked cut.
    QCOMPARE(viewer()->browser()->toPlainText().contains(QStringLiteral("only its beginning is shown")), cut);
}

void HelpViewerTest::hugeContentsIsCutWithANote() {
    QByteArray toc = "<HTML><BODY><UL>";
    // 200,000 entries, twenty times the 10,000 the viewer keeps, each pointing at the one page.
    for (int i = 0; i < 200000; ++i)
        toc += "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Entry " + QByteArray::number(i)
               + "\"><param name=\"Local\" value=\"page.htm\"></OBJECT>\n";
    toc += "</UL></BODY></HTML>";
    // The same text serves as both the contents and the index, each stored beside the page.
    ChmContents c = onePage("<p>Page</p>", {{QStringLiteral("/toc.hhc"), toc}, {QStringLiteral("/keys.hhk"), toc}});
    c.contentsFile = QStringLiteral("toc.hhc");
    c.indexFile = QStringLiteral("keys.hhk");
    const QString path = writeHelp(files_, QStringLiteral("huge.chm"), c);
    const qint64 longestStall = openAndWatch({path});
    QVERIFY2(longestStall < boundMs, qPrintable(QStringLiteral("the window stalled %1 ms").arg(longestStall)));
    const auto* tree = viewer()->contentsTree();
    // 10,000 entries plus the note as the 10,001st item, at index 10000.
    QCOMPARE(tree->topLevelItemCount(), 10001);
    QCOMPARE(tree->topLevelItem(10000)->text(0),
             QStringLiteral("Only the first 10,000 entries of the contents are shown."));
    // The note is disabled, so it cannot be chosen like an entry.
    QVERIFY(tree->topLevelItem(10000)->isDisabled());
    QCOMPARE(viewer()->indexList()->count(), 10001);
    QCOMPARE(viewer()->indexList()->item(10000)->text(),
             QStringLiteral("Only the first 10,000 keywords of the index are shown."));
    // The note stays whatever the filter.
    QTest::keyClicks(viewer()->indexFilter(), QStringLiteral("Entry 9999"));
    QVERIFY(!viewer()->indexList()->item(10000)->isHidden());
    // Cleared so that later tests on this viewer start with every keyword shown.
    viewer()->indexFilter()->clear();
}

void HelpViewerTest::largeFiles_data() {
    QTest::addColumn<QList<qint64>>("objects"); // sizes of zero-filled objects beside the page
    QTest::addColumn<QString>("why");           // empty: opens
    // One zero-filled object of 80 MiB beside the page; the file opens.
    QTest::newRow("sound of 80 MB") << QList<qint64>{80 * MiB} << QString();
    // Three objects of 32 MiB, 96 MiB in all, still open.
    QTest::newRow("content of 96 MB") << QList<qint64>{32 * MiB, 32 * MiB, 32 * MiB} << QString();
    // Thirty objects of 10 MiB, 300 MiB in all, are reported too large. The limit lies somewhere
    // between 96 and 300 MiB.
    QTest::newRow("content of 300 MB") << QList<qint64>(30, 10 * MiB) << "is too large to be shown";
}

// A sound but large file is opened, or reported as too large: never called
// damaged, and the window keeps working meanwhile.
void HelpViewerTest::largeFiles() {
    QFETCH(QList<qint64>, objects);
    QFETCH(QString, why);
    QList<ChmObject> parts;
    for (qint64 size : objects)
        parts.append({QStringLiteral("/part%1.wav").arg(parts.size()), {}, size});
    const QString path = writeHelp(files_, QStringLiteral("large.chm"), onePage("<p>Small page</p>", parts));
    const qint64 longestStall = openAndWatch({path});
    QVERIFY2(longestStall < boundMs, qPrintable(QStringLiteral("the window stalled %1 ms").arg(longestStall)));
    if (why.isEmpty()) {
        QVERIFY2(viewer()->error().isEmpty(), qPrintable(viewer()->error()));
        QVERIFY(viewer()->browser()->toPlainText().contains(QStringLiteral("Small page")));
    } else {
        QVERIFY2(viewer()->error().contains(why), qPrintable(viewer()->error()));
    }
}

void HelpViewerTest::cancel_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape") << true;
}

void HelpViewerTest::cancel() {
    QFETCH(bool, escape);
    // Two objects of 32 MiB keep the read busy, so it is still going right after display()
    // returns.
    const QString path = writeHelp(files_, QStringLiteral("slow.chm"),
                                   onePage("<p>Slow page</p>", {{QStringLiteral("/a.wav"), {}, 32 * MiB},
                                                                {QStringLiteral("/b.wav"), {}, 32 * MiB}}));
    viewer()->display({path}, HelpViewer::Mode::Contents);
    QVERIFY(viewer()->isLoading());
    auto* button = part<QPushButton>("Cancel");
    QVERIFY(button->isVisible());
    QVERIFY(part<QProgressBar>("Progress")->isVisible());
    QCOMPARE(statusText(), QStringLiteral("Opening the help file…"));
    if (escape)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : viewer(), Qt::Key_Escape);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    // Cancelling must end loading within boundMs, not after the whole file is read.
    QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, boundMs));
    QCOMPARE(viewer()->error(), QStringLiteral("Opening the help file was cancelled."));
    QCOMPARE(statusText(), viewer()->error());
    // The Cancel button hides once loading has ended.
    QVERIFY(!button->isVisible());

    // Asked again, the file is read.
    open({path});
    // After a cancel, the same path is read anew rather than remembered as failed.
    QVERIFY2(viewer()->error().isEmpty(), qPrintable(viewer()->error()));
    QVERIFY(viewer()->browser()->toPlainText().contains(QStringLiteral("Slow page")));
}

// A copy of the fixture of its own, so that the viewer reads it anew, with
// no history.
QString HelpViewerTest::freshFixture() {
    // Counts over the whole run, so each call names a new file: fixture1.chm, fixture2.chm, and so
    // on.
    static int copies = 0;
    const QString path = files_.filePath(QStringLiteral("fixture%1.chm").arg(++copies));
    // Empty when the copy fails.
    return QFile::copy(QStringLiteral(FIXTURE_CHM), path) ? path : QString();
}

// Visits first.htm (the start page), then sub/second.htm, then first.htm, then goes back once. The
// viewer rests at /sub/second.htm with a page both behind and ahead, so Back and Forward each have
// somewhere to go.
void HelpViewerTest::openFixtureWithHistory() {
    open({freshFixture()});
    QVERIFY(QTest::qWaitForWindowActive(viewer()));
    viewer()->browser()->showTopic(QStringLiteral("sub/second.htm"));
    viewer()->browser()->showTopic(QStringLiteral("first.htm"));
    viewer()->browser()->backward();
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/sub/second.htm"));
}

// Back and Forward by key and by button, wherever the keyboard is; with
// nowhere to go they stay in the Tab order and say so.
void HelpViewerTest::backAndForward() {
    open({freshFixture()});
    QVERIFY(QTest::qWaitForWindowActive(viewer()));
    auto* back = part<QToolButton>("Back");
    auto* forward = part<QToolButton>("Forward");
    // A fresh file has no history, yet both buttons stay enabled, and so they stay in the Tab
    // order.
    QVERIFY(back->isEnabled() && forward->isEnabled());
    // Back with nothing behind leaves the page as it is and says so in the status line.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(statusText(), QStringLiteral("There is no earlier page."));
    // Alt+Right is Forward, even from the contents tree.
    QTest::keyClick(viewer()->contentsTree(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(statusText(), QStringLiteral("There is no later page."));
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/first.htm"));

    // Follow the first link of the page from the keyboard.
    viewer()->browser()->setFocus(Qt::TabFocusReason);
    // Tab inside the page moves to its first link, and Return follows it.
    QTest::keyClick(viewer()->browser(), Qt::Key_Tab);
    QTest::keyClick(viewer()->browser(), Qt::Key_Return);
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/sub/second.htm"));
    // Following a link clears the earlier note.
    QVERIFY(statusText().isEmpty());

    // Alt+Left goes back from within the page.
    QTest::keyClick(viewer()->browser(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/first.htm"));

    viewer()->contentsTree()->setFocus();
    // The same key goes forward from the contents tree.
    QTest::keyClick(viewer()->contentsTree(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/sub/second.htm"));

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/first.htm"));
    // Alt+Right works while the Back button itself has the focus.
    QTest::keyClick(back, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(viewer()->browser()->source().path(), QStringLiteral("/sub/second.htm"));
}

void HelpViewerTest::keyboardRoute_data() {
    QTest::addColumn<bool>("index");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("route"); // object names, starting after the pane
    // From the contents tree, Tab goes to the page, Back, Forward and the tab bar, then returns to
    // the tree.
    QTest::newRow("contents, Tab") << false << false << QStringList{"Page", "Back", "Forward", "tabs", "Contents"};
    // The same route without history: Back and Forward are not skipped.
    QTest::newRow("no history yet, Tab") << false << false
                                         << QStringList{"Page", "Back", "Forward", "tabs", "Contents"};
    QTest::newRow("contents, Shift+Tab") << false << true << QStringList{"tabs", "Forward", "Back", "Page", "Contents"};
    // In the index pane, the filter comes first, then the list.
    QTest::newRow("index, Tab") << true << false
                                << QStringList{"Index", "Page", "Back", "Forward", "tabs", "IndexFilter"};
    QTest::newRow("index, Shift+Tab") << true << true
                                      << QStringList{"tabs", "Forward", "Back", "Page", "Index", "IndexFilter"};
}

// Tab and Shift+Tab go through every part of the window and come back;
// the page gives the keyboard on after its links.
void HelpViewerTest::keyboardRoute() {
    QFETCH(bool, index);
    QFETCH(bool, backwards);
    QFETCH(QStringList, route);
    // The data tag picks the row without history, which opens a fresh file instead.
    if (QByteArray(QTest::currentDataTag()).startsWith("no history")) {
        open({freshFixture()});
        QVERIFY(QTest::qWaitForWindowActive(viewer()));
    } else {
        openFixtureWithHistory();
    }
    auto* tabs = part<QTabWidget>("Panes");
    tabs->setCurrentIndex(index ? 1 : 0);
    QWidget* start = index ? static_cast<QWidget*>(viewer()->indexFilter()) : viewer()->contentsTree();
    start->setFocus(Qt::OtherFocusReason);
    QVERIFY(start->hasFocus());

    QStringList visited;
    bool linkShown = false;
    // At most 20 presses, stopping once as many distinct stops are seen as the route has. A focus
    // that cycles wrongly then fails the comparison instead of looping on.
    for (int press = 0; press < 20 && visited.size() < route.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* f = QApplication::focusWidget();
        // The tab bar is recorded as "tabs", the name the routes use.
        const QString name = f == tabs->tabBar() ? QStringLiteral("tabs") : f->objectName();
        // Consecutive stops on one widget count once: Tab across the page's links keeps the focus
        // on Page while the link changes.
        if (visited.isEmpty() || visited.last() != name) visited << name;
        // On the page, Tab stops at its first link, which the status line names.
        linkShown = linkShown || (name == QLatin1String("Page") && statusText().endsWith(QLatin1String(".htm")));
    }
    QCOMPARE(visited, route);
    QVERIFY(linkShown);
}

void HelpViewerTest::f6JumpsBetweenThePanes() {
    openFixtureWithHistory();
    auto* tabs = part<QTabWidget>("Panes");
    tabs->setCurrentIndex(0);
    viewer()->contentsTree()->setFocus();
    // F6 in the contents moves to the page, and F6 there moves back to the pane.
    QTest::keyClick(viewer()->contentsTree(), Qt::Key_F6);
    QVERIFY(viewer()->browser()->hasFocus());
    QTest::keyClick(viewer()->browser(), Qt::Key_F6);
    QVERIFY(viewer()->contentsTree()->hasFocus());

    tabs->setCurrentIndex(1);
    viewer()->indexFilter()->setFocus();
    // Shift+F6 from the index filter also reaches the page, and F6 from the page returns to the
    // filter, the part of the pane that last held the focus.
    QTest::keyClick(viewer()->indexFilter(), Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(viewer()->browser()->hasFocus());
    QTest::keyClick(viewer()->browser(), Qt::Key_F6);
    QVERIFY(viewer()->indexFilter()->hasFocus());
}

void HelpViewerTest::focusIsVisible_data() {
    QTest::addColumn<QString>("name");
    // Each row names one part by object name, with "tabs" standing for the tab bar.
    for (const char* name : {"Back", "Forward", "tabs", "Contents", "IndexFilter", "Index", "Page"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Whatever has the keyboard shows it.
void HelpViewerTest::focusIsVisible() {
    QFETCH(QString, name);
    openFixtureWithHistory();
    auto* tabs = part<QTabWidget>("Panes");
    // Index and IndexFilter sit on the second tab, so it is shown for them. Every other part is
    // checked on the first tab.
    tabs->setCurrentIndex(name.startsWith(QLatin1String("Index")) ? 1 : 0);
    QWidget* widget = name == QLatin1String("tabs") ? tabs->tabBar() : viewer()->findChild<QWidget*>(name);
    QVERIFY(widget && widget->isVisible() && widget->isEnabled());
    // Something else has the keyboard first.
    QWidget* elsewhere =
        widget == viewer()->browser() ? static_cast<QWidget*>(part<QToolButton>("Back")) : viewer()->browser();
    elsewhere->setFocus(Qt::OtherFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return elsewhere->hasFocus(); }));
    const QImage without = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    const QImage with = widget->grab().toImage();
    // The two renderings must differ, meaning the focus draws something visible on that part.
    QVERIFY2(with != without, "nothing shows that the part has the focus");
}

void HelpViewerTest::windowFitsTheScreen() {
    // Hidden first, so that open() shows and places the window again.
    viewer()->hide();
    open({QStringLiteral(FIXTURE_CHM)});
    const QRect available = viewer()->screen()->availableGeometry();
    const QRect window = viewer()->frameGeometry();
    // The frame geometry includes the title bar, so the whole window, frame and all, must lie
    // within the screen's free area.
    QVERIFY2(available.contains(window),
             qPrintable(QString::asprintf("window %dx%d%+d%+d on %dx%d", window.width(), window.height(), window.x(),
                                          window.y(), available.width(), available.height())));
}

void HelpViewerTest::fallbackToEnglishIsAnnounced_data() {
    QTest::addColumn<QByteArray>("content"); // of Help.de.chm; null: no such file
    QTest::addColumn<QString>("why");
    // %1 stands for the German file's path, filled in by the test.
    QTest::newRow("random bytes") << QByteArray(4000, '\x5a') << "%1 ist keine kompilierte HTML-Hilfedatei.";
    QTest::newRow("empty") << QByteArray("") << "Die Hilfedatei %1 ist leer.";
    QTest::newRow("missing") << QByteArray() << "Die Hilfedatei %1 ist nicht vorhanden.";
}

// The German window falls back to the English help and says which file it
// could not read and why, in German, for as long as the English file shows.
void HelpViewerTest::fallbackToEnglishIsAnnounced() {
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString english = dir.filePath(QStringLiteral("Help.chm"));
    QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHM), english));
    const QString german = dir.filePath(QStringLiteral("Help.de.chm"));
    if (!content.isNull()) {
        QFile f(german);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    viewer()->setLanguage(vistrane::Language::Deutsch);
    open(HTMLHelp::HelpFileChoices(english, vistrane::Language::Deutsch));
    QCOMPARE(viewer()->filePath(), english);
    // The reason comes first, then the sentence that the English help is shown instead, both in
    // German.
    const QString expected = why.arg(german) + QStringLiteral(" Stattdessen wird die englische Hilfe angezeigt.");
    QCOMPARE(statusText(), expected);
    // Another page, the same note; the next language changes its words.
    viewer()->browser()->showTopic(QStringLiteral("sub/second.htm"));
    QCOMPARE(statusText(), expected);
    // French rewords the note but keeps naming the German file.
    viewer()->setLanguage(vistrane::Language::Francais);
    QVERIFY2(statusText().endsWith(QStringLiteral("L'aide en anglais est affichée à la place.")),
             qPrintable(statusText()));
    QVERIFY(statusText().contains(german));
    viewer()->setLanguage(vistrane::Language::English);

    // With a sound file of its own nothing is said.
    QVERIFY(QFile::remove(german) || content.isNull());
    QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHM), german));
    open(HTMLHelp::HelpFileChoices(english, vistrane::Language::Deutsch));
    QCOMPARE(viewer()->filePath(), german);
    // With the German file sound, the status line is empty.
    QVERIFY2(statusText().isEmpty(), qPrintable(statusText()));
}

void HelpViewerTest::followsTheLanguageAtTheSamePage_data() {
    QTest::addColumn<bool>("frenchIsSound");
    QTest::newRow("its own file") << true;
    QTest::newRow("a broken file of its own") << false;
}

// An open viewer follows the window into French: its words at once, the
// French file at the page it showed, or the English one with a note.
void HelpViewerTest::followsTheLanguageAtTheSamePage() {
    QFETCH(bool, frenchIsSound);
    QTemporaryDir dir;
    const QString english = dir.filePath(QStringLiteral("Help.chm"));
    const QString french = dir.filePath(QStringLiteral("Help.fr.chm"));
    QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHM), english));
    if (frenchIsSound) {
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_CHM), french));
    } else {
        QFile f(french);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4000 bytes of a single value are not a help file, so French falls back to English.
        f.write(QByteArray(4000, '\x5a'));
    }
    viewer()->setLanguage(vistrane::Language::English);
    // Index mode and a second page, which following the language must both keep.
    open(HTMLHelp::HelpFileChoices(english, vistrane::Language::English), HelpViewer::Mode::Index);
    viewer()->browser()->showTopic(QStringLiteral("sub/second.htm"));

    viewer()->followLanguage(vistrane::Language::Francais,
                             HTMLHelp::HelpFileChoices(english, vistrane::Language::Francais));
    // The button texts change at once, before the new file is read.
    QCOMPARE(part<QToolButton>("Back")->text(), QStringLiteral("Précédent"));
    QVERIFY(QTest::qWaitFor([] { return !viewer()->isLoading(); }, 30000));
    QCOMPARE(viewer()->filePath(), frenchIsSound ? french : english);
    QCOMPARE(viewer()->browser()->topic(), QStringLiteral("/sub/second.htm"));
    QCOMPARE(viewer()->mode(), HelpViewer::Mode::Index);
    // A note appears only when the French file could not be used, and it names that file.
    QCOMPARE(statusText().isEmpty(), frenchIsSound);
    if (!frenchIsSound) QVERIFY(statusText().contains(french));
    viewer()->setLanguage(vistrane::Language::English);
}

void HelpViewerTest::escapeAndCtrlWClose_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

void HelpViewerTest::escapeAndCtrlWClose() {
    QFETCH(QKeyCombination, key);
    open({freshFixture()});
    QVERIFY(QTest::qWaitForWindowActive(viewer()));
    // Each key is tried from the contents tree and from the page. The viewer is opened again
    // whenever the previous press closed it.
    for (QWidget* at : {static_cast<QWidget*>(viewer()->contentsTree()), static_cast<QWidget*>(viewer()->browser())}) {
        if (!viewer()->isVisible()) open({freshFixture()});
        QVERIFY(QTest::qWaitForWindowActive(viewer()));
        at->setFocus();
        QTest::keyClick(at, key.key(), key.keyboardModifiers());
        QVERIFY(!viewer()->isVisible());
    }
}

// What a screen reader gets over the accessibility bus: a window (a frame,
// as the main window is), panes with names, a header that names the
// contents, and a page whose links it can list and press.
void HelpViewerTest::screenReaderSeesAWindowAndThePagesLinks() {
    // German, so the names checked come from the German texts.
    viewer()->setLanguage(vistrane::Language::Deutsch);
    open({freshFixture()});
    viewer()->browser()->showTopic(QStringLiteral("sub/second.htm"));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(viewer());
    QCOMPARE(window->role(), QAccessible::Window);
    auto* tabs = part<QTabWidget>("Panes");
    tabs->setCurrentIndex(0);
    // The tab widget carries the contents pane's name, while the index pane is a widget named
    // IndexPane.
    const QList<std::pair<QObject*, QString>> panes{{tabs, QStringLiteral("Inhalt")},
                                                    {part<QWidget>("IndexPane"), QStringLiteral("Index")}};
    for (const auto& [pane, name] : panes) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(pane);
        QCOMPARE(a->role(), QAccessible::Pane);
        QCOMPARE(a->text(QAccessible::Name), name);
    }
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(viewer()->contentsTree());
    // The tree's only column header names the contents.
    QCOMPARE(tree->tableInterface()->columnDescription(0), QStringLiteral("Inhalt"));
    // QTabBar makes its scroll buttons with these object names, and their accessible names must be
    // in German as well.
    for (const char* name : {"ScrollLeftButton", "ScrollRightButton"}) {
        auto* button = tabs->tabBar()->findChild<QToolButton*>(QLatin1String(name));
        QVERIFY(button);
        QVERIFY(QAccessible::queryAccessibleInterface(button)
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Registerkarten nach")));
    }

    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(viewer()->browser());
    QAccessibleTextInterface* text = page->textInterface();
    QVERIFY(text);
    // The accessible text equals the page's plain text, so link offsets index into it.
    QCOMPARE(text->text(0, text->characterCount()), viewer()->browser()->toPlainText());
    QList<QAccessibleInterface*> links;
    for (int i = 0; i < page->childCount(); ++i)
        if (page->child(i)->role() == QAccessible::Link) links << page->child(i);
    // /sub/second.htm has a single link, named Back and leading to /first.htm.
    QCOMPARE(links.size(), 1);
    QAccessibleInterface* link = links.first();
    QCOMPARE(page->indexOfChild(link), 0);
    QCOMPARE(link->parent(), page);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Back"));
    QVERIFY(link->text(QAccessible::Value).endsWith(QStringLiteral("/first.htm")));
    QAccessibleHyperlinkInterface* hyperlink = link->hyperlinkInterface();
    QVERIFY(hyperlink);
    // The link's range in the text covers exactly its words.
    QCOMPARE(text->text(hyperlink->startIndex(), hyperlink->endIndex()), QStringLiteral("Back"));
    QVERIFY(!link->rect().isEmpty());
    // Pressing through the accessibility action follows the link just as a click would.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(viewer()->browser()->topic(), QStringLiteral("/first.htm"));
    // The links of the page shown now, and those alone.
    QStringList names;
    for (int i = 0; i < page->childCount(); ++i)
        if (page->child(i)->role() == QAccessible::Link) names << page->child(i)->text(QAccessible::Name);
    // After the move, the children list only the links of /first.htm, in page order.
    QCOMPARE(names, (QStringList{"Second", "web"}));
    viewer()->setLanguage(vistrane::Language::English);
}

// QTEST_MAIN makes the QApplication the widgets need and runs the private slots in the order
// declared.
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
