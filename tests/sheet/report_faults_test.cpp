// SPDX-License-Identifier: MIT
// vistrane-calc --report when things go wrong, run as a user runs it: a
// caller killed mid-report, names that are no regular file, escape
// sequences and bytes that are no UTF-8 in a name, a companion that does
// not do its work, nothing to draw, a full disk, and no runtime directory.
// Whatever happens, the reason is said, the terminal stays clean, and no
// file or temporary file is left behind.
#include "program_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <optional>

namespace {

using vistrane::testing::Run;

QProcessEnvironment environment() { return vistrane::testing::programEnvironment(QStringLiteral("C.UTF-8")); }

Run run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
        const QProcessEnvironment& env = environment()) {
    return vistrane::testing::runProgram(program, arguments, input, env);
}

QString calc() { return QStringLiteral(VISTRANE_CALC); }
QString sheet() { return QStringLiteral(VISTRANE_SHEET); }

QByteArray batchRows(int count) {
    QByteArray rows = "distance,target,resolution\n";
    for (int i = 0; i < count; ++i)
        rows += QByteArray::number(5 + i % 90) + ",man,1920x1080\n";
    return rows;
}

// The names in a folder as the file system holds them, bytes and all.
QList<QByteArray> entries(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// The process whose parent is `parent` and whose name is `name`, if any.
std::optional<pid_t> childNamed(pid_t parent, const QByteArray& name) {
    for (const QByteArray& entry : entries(QStringLiteral("/proc"))) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        // pid (comm) state ppid ...
        const qsizetype close = line.lastIndexOf(')');
        const qsizetype open = line.indexOf('(');
        if (close < 0 || open < 0) continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == parent && line.mid(open + 1, close - open - 1) == name)
            return pid;
    }
    return std::nullopt;
}

bool gone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// A folder with bin/vistrane-calc and, as its companion, the given script.
struct WithCompanion {
    QTemporaryDir dir;
    QString calc;
    explicit WithCompanion(const QByteArray& script) {
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        QDir(dir.path()).mkpath(QStringLiteral("lib/vistrane"));
        calc = dir.filePath(QStringLiteral("bin/vistrane-calc"));
        QFile::copy(::calc(), calc);
        QFile companion(dir.filePath(QStringLiteral("lib/vistrane/vistrane-sheet")));
        companion.open(QIODevice::WriteOnly);
        companion.write("#!/bin/sh\n" + script + "\n");
        companion.close();
        companion.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace

class ReportFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void quietWithoutARuntimeDirectory_data();
    void quietWithoutARuntimeDirectory();
    void callerEndedMidReport_data();
    void callerEndedMidReport();
    void nothingToDraw_data();
    void nothingToDraw();
    void noRegularFileIsReplaced_data();
    void noRegularFileIsReplaced();
    void escapeSequencesInTheNameAreShownEscaped();
    void aNameThatIsNoUtf8IsWrittenAsGiven();
    void aCompanionThatDoesNotWriteIsNoSuccess_data();
    void aCompanionThatDoesNotWriteIsNoSuccess();
    void leftoversOfAnEndedReportGo();
    void aFullDiskIsReportedWithItsCause_data();
    void aFullDiskIsReportedWithItsCause();
};

void ReportFaultsTest::quietWithoutARuntimeDirectory_data() {
    QTest::addColumn<QString>("runtime");
    QTest::newRow("not set") << QString();
    QTest::newRow("open to all") << QStringLiteral("0755");
    QTest::newRow("missing") << QStringLiteral("missing");
}

// Under cron, sudo or in a container; a report that works says nothing.
void ReportFaultsTest::quietWithoutARuntimeDirectory() {
    QFETCH(QString, runtime);
    QTemporaryDir dir;
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    if (runtime == QStringLiteral("0755")) {
        const QString folder = dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    } else if (runtime == QStringLiteral("missing")) {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("nowhere")));
    }
    const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
    const Run r = run(calc(), {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"), pdf}, {}, env);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QVERIFY(QFile::exists(pdf));
}

void ReportFaultsTest::callerEndedMidReport_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

// vistrane-calc alone is ended while its companion draws: the companion
// ends too, and neither the report nor a temporary file appears.
void ReportFaultsTest::callerEndedMidReport() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start(calc(), {QStringLiteral("-b"), QStringLiteral("--report"), pdf});
    QVERIFY(p.waitForStarted());
    p.write(batchRows(300));
    QVERIFY(p.waitForBytesWritten(10000));
    p.closeWriteChannel();
    const pid_t caller = static_cast<pid_t>(p.processId());
    std::optional<pid_t> companion;
    QElapsedTimer waited;
    waited.start();
    while (!(companion = childNamed(caller, "vistrane-sheet")) && waited.elapsed() < 60000
           && p.state() == QProcess::Running)
        p.waitForFinished(5);
    QVERIFY2(companion, "the companion never started");
    QCOMPARE(kill(caller, signal), 0);
    QVERIFY(p.waitForFinished(10000));
    waited.restart();
    while (!gone(*companion) && waited.elapsed() < 30000)
        QThread::msleep(10);
    QVERIFY2(gone(*companion), "the companion outlived vistrane-calc");
    QCOMPARE(entries(dir.path()), QList<QByteArray>());
}

void ReportFaultsTest::nothingToDraw_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("empty input") << QByteArray();
    QTest::newRow("a header alone") << QByteArray("distance,target\n");
}

void ReportFaultsTest::nothingToDraw() {
    QFETCH(QByteArray, input);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("s.pdf"));
    const Run r = run(calc(), {QStringLiteral("-b"), QStringLiteral("--report"), pdf}, input);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("vistrane-calc: nothing to draw")), qPrintable(r.err));
    QVERIFY(!QFile::exists(pdf));
}

void ReportFaultsTest::noRegularFileIsReplaced_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo"
                          << "Not a regular file";
    QTest::newRow("folder") << "folder"
                            << "Not a regular file";
    QTest::newRow("link to itself") << "loop"
                                    << "Too many levels of symbolic links";
    QTest::newRow("link to a FIFO") << "link to fifo"
                                    << "Not a regular file";
    QTest::newRow("character device") << "device"
                                      << "Not a regular file";
}

// As the settings refuse them: what stands at the name stays as it was.
void ReportFaultsTest::noRegularFileIsReplaced() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("null"));
    const QByteArray path = QFile::encodeName(name);
    struct stat before {};
    if (kind == QStringLiteral("fifo")) QCOMPARE(mkfifo(path.constData(), 0600), 0);
    if (kind == QStringLiteral("folder")) QVERIFY(QDir().mkdir(name));
    if (kind == QStringLiteral("loop")) QCOMPARE(symlink(path.constData(), path.constData()), 0);
    if (kind == QStringLiteral("link to fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
        QCOMPARE(symlink("fifo", path.constData()), 0);
    }
    // The same device as /dev/null, made in the test's own folder.
    if (kind == QStringLiteral("device") && mknod(path.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("making a device node needs root");
    QCOMPARE(lstat(path.constData(), &before), 0);
    const Run r = run(calc(), {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"), name});
    QCOMPARE(r.status, 3);
    QVERIFY2(r.err.contains(QStringLiteral("cannot write the report '")) && r.err.contains(reason), qPrintable(r.err));
    struct stat after {};
    QCOMPARE(lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
}

// The name shown in a message cannot turn the terminal red: neither
// vistrane-calc's message nor the companion's own.
void ReportFaultsTest::escapeSequencesInTheNameAreShownEscaped() {
    const QString name = QStringLiteral("no/dir/\x1b[31mred\x1b[0m.pdf");
    const Run r = run(calc(), {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"), name});
    QCOMPARE(r.status, 3);
    QVERIFY2(!r.err.contains(QChar(0x1b)) && r.err.contains(QStringLiteral("\\x1b[31mred")), qPrintable(r.err));

    // The companion, given a scene that vistrane-calc handed on.
    WithCompanion capture("cat > \"$(dirname \"$0\")/scenes\"; echo 'pages 1'");
    const QString ignored = capture.dir.filePath(QStringLiteral("s.pdf"));
    run(capture.calc, {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"), ignored});
    QFile scenes(capture.dir.filePath(QStringLiteral("lib/vistrane/scenes")));
    QVERIFY(scenes.open(QIODevice::ReadOnly));
    const QByteArray lines = scenes.readAll();
    QVERIFY2(lines.endsWith("\nend\n"), lines.constData());
    const Run s = run(sheet(), {QStringLiteral("--output"), name}, lines);
    QCOMPARE(s.status, 1);
    QVERIFY2(!s.err.contains(QChar(0x1b)) && s.err.contains(QStringLiteral("\\x1b[31mred")), qPrintable(s.err));
}

// The file system's names are bytes: "caf\xe9.pdf" is written as such, not
// under a name with a replacement character.
void ReportFaultsTest::aNameThatIsNoUtf8IsWrittenAsGiven() {
    QTemporaryDir dir;
    // QProcess passes its arguments as UTF-8; the shell passes bytes.
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" -d 40 --report \"$(printf 'caf\\351.pdf')\""), calc()});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    QCOMPARE(entries(dir.path()), QList<QByteArray>{QByteArray("caf\xe9.pdf")});
    // QTemporaryDir would not find a name that is no UTF-8 to remove it.
    QCOMPARE(unlink(QFile::encodeName(dir.path() + u'/').append("caf\xe9.pdf").constData()), 0);
}

void ReportFaultsTest::aCompanionThatDoesNotWriteIsNoSuccess_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("exits at once") << QByteArray("exit 0");
    QTest::newRow("reads, prints, writes nothing") << QByteArray("cat > /dev/null; echo 'chatter on stdout'");
    QTest::newRow("says it wrote, did not") << QByteArray("cat > /dev/null; echo 'pages 1'");
    QTest::newRow("writes no PDF") << QByteArray("cat > /dev/null; echo 'not a PDF' > \"$2\"; echo 'pages 1'");
    QTest::newRow("writes fewer pages") << QByteArray("cat > /dev/null; printf '%%PDF-1.4' > \"$2\"; echo 'pages 1'");
}

// vistrane-calc's standard output stays empty, and a report that did not
// come about is said to have failed.
void ReportFaultsTest::aCompanionThatDoesNotWriteIsNoSuccess() {
    QFETCH(QByteArray, script);
    WithCompanion fake(script);
    const QString pdf = fake.dir.filePath(QStringLiteral("s.pdf"));
    const bool twoRows = QByteArray(QTest::currentDataTag()) == "writes fewer pages";
    const Run r = twoRows
                      ? run(fake.calc, {QStringLiteral("-b"), QStringLiteral("--report"), pdf}, batchRows(2))
                      : run(fake.calc, {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"), pdf});
    QCOMPARE(r.status, 3);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.contains(QStringLiteral("ended without writing")), qPrintable(r.err));
}

// A report whose companion was killed outright left its temporary file;
// the next report to the same name takes it away.
void ReportFaultsTest::leftoversOfAnEndedReportGo() {
    QTemporaryDir dir;
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"), {});
    QVERIFY(ended.waitForFinished());
    const qint64 deadPid = ended.processId() > 0 ? ended.processId() : 999999;
    QFile leftover(dir.filePath(QStringLiteral("old.pdf.%1.tmp").arg(deadPid)));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    const QString pdf = dir.filePath(QStringLiteral("old.pdf"));
    const Run r = run(calc(), {QStringLiteral("-d"), QStringLiteral("40"), QStringLiteral("--report"), pdf});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QCOMPARE(entries(dir.path()), QList<QByteArray>{QByteArray("old.pdf")});
}

void ReportFaultsTest::aFullDiskIsReportedWithItsCause_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("message");
    // The companion meets the full disk at a page and names it.
    QTest::newRow("fills half-way") << QString() << "vistrane-sheet: cannot write";
    // Nothing is computed for a disk that is already full.
    QTest::newRow("full before it starts") << QStringLiteral("dd if=/dev/zero of=\"$1/filler\" bs=64k 2>/dev/null; ")
                                           << "vistrane-calc: cannot write the report";
}

// A disk that fills: the cause is named, nothing is left, and the pages
// after the first failed write are not drawn. Needs a small file system of
// its own, mounted in a mount namespace: root only.
void ReportFaultsTest::aFullDiskIsReportedWithItsCause() {
    QFETCH(QString, before);
    QFETCH(QString, message);
    if (geteuid() != 0) QSKIP("mounting a small file system needs root");
    QTemporaryDir dir;
    const QString mount = dir.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkdir(mount));
    QFile rows(dir.filePath(QStringLiteral("rows.csv")));
    QVERIFY(rows.open(QIODevice::WriteOnly));
    rows.write(batchRows(200));
    rows.close();
    const QString script = QStringLiteral("mount -t tmpfs -o size=512k tmpfs \"$1\" || exit 99; ") + before
                           + QStringLiteral("\"$0\" -b --report \"$1/s.pdf\" < \"$2\"; "
                                            "status=$?; rm -f \"$1/filler\"; ls -A \"$1\"; exit $status");
    const Run r = run(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                                  script, calc(), mount, rows.fileName()});
    if (r.status == 99 || r.err.contains(QStringLiteral("unshare:"))) QSKIP("no mount namespace here");
    QCOMPARE(r.status, 3);
    QVERIFY2(r.err.startsWith(message) && r.err.contains(QStringLiteral("No space left on device")), qPrintable(r.err));
    QCOMPARE(r.out, QByteArray()); // ls found nothing left in the small file system
}

QTEST_MAIN(ReportFaultsTest)
#include "report_faults_test.moc"
