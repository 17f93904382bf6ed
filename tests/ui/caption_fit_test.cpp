// SPDX-License-Identifier: MIT
// Every caption the languages write fits its control: nothing is cut off.
#include "main_window_fixture.h"

#include "ui/widgets/text_fit.h"

#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

class CaptionFitTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
};

void CaptionFitTest::captionsFit_data() {
    QTest::addColumn<QString>("language");
    for (const char* key : {"English", "Francais", "Espanol", "Italiano", "Deutsch", "Portuguese"})
        QTest::newRow(key) << QString::fromLatin1(key);
}

void CaptionFitTest::captionsFit() {
    QFETCH(QString, language);
    MainWindowFixture f;
    f.store(QStringLiteral("Language"), language);
    ui::FrmMain& w = f.start();
    const char* captioned[] = {"FraCCD",      "Opt25",    "Opt33",       "Opt50",     "FraObject", "OptMan",
                               "OptCar",      "OptBuild", "LblLenFocal", "FraLens",   "FraAOV",    "LblHorizontal",
                               "LblVertical", "CmdReset", "LblDistance", "ChkXRange", "LblMult",   "CmdUp",
                               "CmdDown",     "LblOOR",   "LblHeight",   "LblWidth",  "LblZoom"};
    for (const char* name : captioned) {
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY(control);
        QFont font = control->font();
        if (auto* box = qobject_cast<ui::WrappingCheckBox*>(control)) font = box->captionFont();
        const QString text = ui::captionText(control);
        QVERIFY2(ui::textFits(font, text, ui::captionRoom(control), ui::captionFlags(control)),
                 qPrintable(QStringLiteral("%1: \"%2\"").arg(QLatin1String(name), text)));
        // Shrunk only as far as it must.
        QVERIFY2(font.pointSizeF() >= 6.5, name);
    }
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
