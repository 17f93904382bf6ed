// SPDX-License-Identifier: MIT
// Whatever the settings file holds, the program starts in a sound state, and
// a choice made afterwards neither crashes nor loses what was stored.
#include "main_window_fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

class DamagedSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void startsSoundly_data();
    void startsSoundly();
    void unwritableDirectory();
};

void DamagedSettingsTest::startsSoundly_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("keptAside"); // unreadable, so kept before it is replaced

    QByteArray junk(4096, '\0');
    QRandomGenerator random(7);
    for (char& b : junk)
        b = static_cast<char>(random.bounded(256));
    QByteArray huge = "[STARTUP]\nLanguage=Deutsch\n[PADDING]\n";
    for (int i = 0; i < 100000; ++i)
        huge += "key" + QByteArray::number(i) + "=" + QByteArray(80, 'x') + "\n";

    QTest::newRow("empty") << QByteArray() << true << "English" << false;
    QTest::newRow("binary junk") << junk << true << "English" << false;
    QTest::newRow("junk before valid values")
        << junk.left(512).replace('[', '(').replace('\n', ' ') + "\n[STARTUP]\nMetric=False\nLanguage=Italiano\n"
        << true << "English" << true;
    QTest::newRow("huge") << huge << true << "Deutsch" << false;
    QTest::newRow("list instead of text")
        << QByteArray("[STARTUP]\nMetric=1, 0\nLanguage=Deutsch, English\n") << true << "Deutsch, English" << false;
    QTest::newRow("byte array") << QByteArray("[STARTUP]\nMetric=@ByteArray(False)\nLanguage=@ByteArray(Francais)\n")
                                << false << "Francais" << false;
    QTest::newRow("variant") << QByteArray("[STARTUP]\nMetric=@Variant(\\0\\0\\0\\x7f)\nLanguage=@Variant(junk)\n")
                             << true << "English" << false;
    QTest::newRow("unknown language") << QByteArray("[STARTUP]\nLanguage=Klingon\n") << true << "Klingon" << false;
    QTest::newRow("escaped newline") << QByteArray("[STARTUP]\nMetric=\"False\\n\"\nLanguage=\"Deutsch\\nEnglish\"\n")
                                     << true << "Deutsch\nEnglish" << false;
    QTest::newRow("section without end") << QByteArray("[STARTUP\nMetric=False\n") << false << "English" << false;
    QTest::newRow("no section") << QByteArray("Metric=False\nLanguage=Deutsch\n") << true << "English" << false;
}

void DamagedSettingsTest::startsSoundly() {
    QFETCH(QByteArray, file);
    QFETCH(bool, metric);
    QFETCH(QString, language);
    QFETCH(bool, keptAside);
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
    for (QAction* a : {f.m().MnuEnglish, f.m().MnuFrancais, f.m().MnuEspanol, f.m().MnuItaliano, f.m().MnuDeutsch,
                       f.m().MnuPortuguese})
        checked += a->isChecked();
    QVERIFY(checked <= 1);
    QCOMPARE(f.c().TxtFl->text(), QStringLiteral("90mm"));

    // A choice stores both values and keeps the language that was read.
    f.m().MnuImperial->trigger();
    QCOMPARE(f.stored(QStringLiteral("Metric")), std::optional<QString>(QStringLiteral("False")));
    QCOMPARE(f.stored(QStringLiteral("Language")), std::optional<QString>(language));
    // A file the store could not read is kept aside, not lost.
    QFile aside(f.iniPath() + QStringLiteral(".damaged"));
    QCOMPARE(aside.exists(), keptAside);
    if (keptAside) {
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), file);
    }
    // And a second start reads back the same.
    MainWindowFixture again;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, f.configDir.path());
    again.start();
    QCOMPARE(again.scene.LanguageName, language.toStdString());
    QVERIFY(!isTrue(again.scene.MetricUnits));
}

void DamagedSettingsTest::unwritableDirectory() {
    MainWindowFixture f;
    // A directory nobody can create, not even root.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/proc/vistrane-settings"));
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

QTEST_MAIN(DamagedSettingsTest)
#include "damaged_settings_test.moc"
