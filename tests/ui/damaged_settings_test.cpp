// SPDX-License-Identifier: MIT
// Whatever the settings file holds, the program starts in a sound state, and
// a choice made afterwards neither crashes nor loses what was stored.
#include "main_window_fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

using namespace vistrane;
using namespace vistrane::testing;

class DamagedSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void startsSoundly_data();
    void startsSoundly();
    void unwritableDirectory();
    void lockHeldByAStuckProcess();
};

void DamagedSettingsTest::startsSoundly_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("keptAside"); // no text at all, or too large to be a settings file
    QTest::addColumn<bool>("replaced");  // false: left as it was

    QByteArray junk(4096, '\0');
    QRandomGenerator random(7);
    for (char& b : junk)
        b = static_cast<char>(random.bounded(256));
    const auto padded = [](int lines) {
        QByteArray bytes = "[STARTUP]\nLanguage=Deutsch\n[PADDING]\n";
        for (int i = 0; i < lines; ++i)
            bytes += "key" + QByteArray::number(i) + "=" + QByteArray(80, 'x') + "\n";
        return bytes;
    };

    QTest::newRow("empty") << QByteArray() << true << "English" << false << true;
    QTest::newRow("binary junk") << junk << true << "English" << true << true;
    QTest::newRow("junk before valid values")
        << junk.left(512).replace('[', '(').replace('\n', ' ') + "\n[STARTUP]\nMetric=False\nLanguage=Italiano\n"
        << true << "English" << true << true;
    QTest::newRow("utf-16 without byte order mark")
        << QByteArray("[\0S\0T\0A\0R\0T\0U\0P\0]\0\n\0L\0a\0n\0g\0=\0D\0\n\0", 34) << true << "English" << true << true;
    QTest::newRow("large") << padded(10000) << true << "Deutsch" << false << true;
    QTest::newRow("huge") << padded(100000) << true << "English" << true << true;
    QTest::newRow("list instead of text") << QByteArray("[STARTUP]\nMetric=1, 0\nLanguage=Deutsch, English\n") << true
                                          << "Deutsch, English" << false << true;
    QTest::newRow("byte array") << QByteArray("[STARTUP]\nMetric=@ByteArray(False)\nLanguage=@ByteArray(Francais)\n")
                                << true << "@ByteArray(Francais)" << false << true;
    QTest::newRow("variant") << QByteArray("[STARTUP]\nMetric=@Variant(\\0\\0\\0\\x7f)\nLanguage=@Variant(junk)\n")
                             << true << "@Variant(junk)" << false << true;
    QTest::newRow("unknown language") << QByteArray("[STARTUP]\nLanguage=Klingon\n") << true << "Klingon" << false
                                      << true;
    QTest::newRow("escaped newline") << QByteArray("[STARTUP]\nMetric=\"False\\n\"\nLanguage=\"Deutsch\\nEnglish\"\n")
                                     << true << "Deutsch\\nEnglish" << false << true;
    QTest::newRow("section without end") << QByteArray("[STARTUP\nMetric=False\n") << false << "English" << false
                                         << true;
    QTest::newRow("no section") << QByteArray("Metric=False\nLanguage=Deutsch\n") << true << "English" << false << true;
    QTest::newRow("a NUL in another program's value") << QByteArray(
        "[STARTUP]\nMetric=False\nLanguage=Deutsch\n[PixelDensity]\nStandard=en2014\n[Vendor]\nKey=a\0b\n", 88)
                                                      << false << "Deutsch" << false << true;
    QTest::newRow("a NUL in the language")
        << QByteArray("[STARTUP]\nMetric=False\nLanguage=Deu\0tsch\n", 41) << false << "English" << false << true;
}

void DamagedSettingsTest::startsSoundly() {
    QFETCH(QByteArray, file);
    QFETCH(bool, metric);
    QFETCH(QString, language);
    QFETCH(bool, keptAside);
    QFETCH(bool, replaced);
    MainWindowFixture f;
    {
        QFile ini(f.iniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(file);
    }
    f.start();
    QCOMPARE(isTrue(f.scene.MetricUnits), metric);
    QCOMPARE(f.scene.LanguageName, language.toStdString());
    QCOMPARE(f.m().MnuMetric->isChecked(), metric);
    QCOMPARE(f.m().MnuImperial->isChecked(), !metric);
    int checked = 0;
    for (QAction* a : f.languageItems())
        checked += a->isChecked();
    QVERIFY(checked <= 1);
    QCOMPARE(f.c().TxtFl->text(), QStringLiteral("90mm"));

    // A choice stores both values and keeps the language that was read, or,
    // for a file that is not the program's to replace, leaves it as it was.
    f.m().MnuImperial->trigger();
    QVERIFY(f.m().MnuImperial->isChecked());
    if (replaced) {
        QCOMPARE(f.stored(QStringLiteral("Metric")), std::optional<QString>(QStringLiteral("False")));
        QCOMPARE(f.stored(QStringLiteral("Language")), std::optional<QString>(language));
    } else {
        QFile ini(f.iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QCOMPARE(ini.readAll(), file);
    }
    // A file the store could not read is kept aside, not lost.
    QFile aside(f.iniPath() + QStringLiteral(".damaged"));
    QCOMPARE(aside.exists(), keptAside);
    if (keptAside) {
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), file);
    }
    // And a second start reads back the same.
    MainWindowFixture again;
    again.useSettingsDirectory(f.configDir.path());
    again.start();
    QCOMPARE(again.scene.LanguageName, language.toStdString());
    QCOMPARE(isTrue(again.scene.MetricUnits), !replaced);
}

void DamagedSettingsTest::unwritableDirectory() {
    MainWindowFixture f;
    // A directory nobody can create, not even root.
    f.useSettingsDirectory(QStringLiteral("/proc/vistrane-settings"));
    f.start();
    QVERIFY(isTrue(f.scene.MetricUnits));
    f.m().MnuImperial->trigger();
    f.m().MnuDeutsch->trigger();
    QVERIFY(f.m().MnuImperial->isChecked() && !f.m().MnuMetric->isChecked());
    QVERIFY(f.m().MnuDeutsch->isChecked());
    QCOMPARE(f.c().TxtDistance->text(), QStringLiteral("131ft"));
    QCOMPARE(f.c().OptMan->text(), QStringLiteral("Mann"));
    // Reset reads the store again: the defaults, consistently marked.
    QTest::mouseClick(f.c().CmdReset, Qt::LeftButton);
    QVERIFY(f.m().MnuMetric->isChecked() && !f.m().MnuImperial->isChecked());
}

// What the program writes to standard error meanwhile.
class StandardErrorCapture {
public:
    StandardErrorCapture() : saved_(dup(STDERR_FILENO)) {
        QVERIFY(file_.open());
        std::fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
    }
    QByteArray take() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        file_.seek(0);
        return file_.readAll();
    }

private:
    QTemporaryFile file_;
    int saved_;
};

// Another instance stuck in the middle of a save holds the file's lock:
// the window waits no longer than the store's limit, the choice takes
// effect all the same, and one line on standard error says why it was not
// stored.
void DamagedSettingsTest::lockHeldByAStuckProcess() {
    MainWindowFixture f;
    f.useSettingsDirectory(f.configDir.path(), std::chrono::milliseconds(200));
    f.start();
    const QByteArray lock = QFile::encodeName(f.iniPath() + QStringLiteral(".lock"));
    int ready[2];
    QCOMPARE(pipe(ready), 0);
    const pid_t holder = fork();
    QVERIFY(holder >= 0);
    if (holder == 0) {
        alarm(60);
        const int fd = open(lock.constData(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(ready[1], "x", 1) != 1) _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char byte = 0;
    QCOMPARE(read(ready[0], &byte, 1), ssize_t(1));
    close(ready[0]);

    StandardErrorCapture capture;
    f.m().MnuImperial->trigger();
    const QByteArray said = capture.take();
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    QVERIFY(f.m().MnuImperial->isChecked() && !f.m().MnuMetric->isChecked());
    QCOMPARE(f.c().TxtDistance->text(), QStringLiteral("131ft"));
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("vistrane: the settings could not be saved: ")
                 && said.contains("has been locked by another process for more than 200 ms"),
             said.constData());
    QCOMPARE(f.stored(QStringLiteral("Metric")), std::nullopt);
}

QTEST_MAIN(DamagedSettingsTest)
#include "damaged_settings_test.moc"
