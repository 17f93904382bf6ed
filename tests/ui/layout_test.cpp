// SPDX-License-Identifier: MIT
// The main window as it is created, before its load: every control's place,
// container, tab order and caption, the menu tree, and the window itself.
#include "main_window_fixture.h"

#include "ui/widgets/hyperlink_label.h"
#include "ui/widgets/monitor_view.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

QString textOf(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* h = qobject_cast<ui::HyperlinkLabel*>(w)) return h->text();
    return {};
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void control_data();
    void control();
    void tabOrderStartsAtTheZoomBar();
    void barsAndOptions();
    void menuTree_data();
    void menuTree();
    void window();
};

void LayoutTest::control_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");

    auto row = [](const char* name, const char* in, int l, int t, int w, int h, const QString& text = {}) {
        QTest::newRow(name) << QString::fromLatin1(in) << QRect(l, t, w, h) << text;
    };
    row("FraCCD", "ClientArea", 120, 120, 1575, 1215, "CCD Format");
    row("Opt25", "FraCCD", 120, 240, 1335, 255, "1/4\"");
    row("Opt33", "FraCCD", 120, 540, 1335, 255, "1/3\"");
    row("Opt50", "FraCCD", 120, 840, 1335, 255, "1/2\"");
    row("FraObject", "ClientArea", 120, 1560, 1575, 1215, "Target Object");
    row("OptMan", "FraObject", 120, 240, 1095, 255, "Man");
    row("OptCar", "FraObject", 120, 540, 1335, 255, "Car");
    row("OptBuild", "FraObject", 120, 840, 975, 255, "Building");
    row("LblLenFocal", "ClientArea", 240, 2760, 1095, 255);
    row("FraLens", "ClientArea", 120, 3000, 1575, 975, "Lens Focal Length");
    row("TxtFl", "ClientArea", 360, 3360, 975, 285);
    row("FraAOV", "ClientArea", 120, 4200, 1575, 975, "Angle of View");
    row("LblHorizontal", "FraAOV", 120, 240, 375, 255, QString::fromUtf8("H°"));
    row("TxtHav", "FraAOV", 600, 240, 735, 285);
    row("LblVertical", "FraAOV", 120, 600, 375, 255, QString::fromUtf8("V°"));
    row("TxtVav", "FraAOV", 600, 600, 735, 285);
    row("CmdReset", "ClientArea", 240, 5400, 1335, 495, "Reset");
    row("ImgTarget", "ClientArea", 2160, 240, 495, 495);
    row("ImgCam", "ClientArea", 3120, 120, 480, 480);
    row("LblDistance", "ClientArea", 3000, 720, 2055, 255, "Object Distance ");
    row("TxtDistance", "ClientArea", 5160, 600, 1095, 360);
    row("HsbDistance", "ClientArea", 2160, 1080, 4335, 255);
    row("ChkXRange", "ClientArea", 6720, 120, 1095, 495, "Extended Range");
    row("LblMult", "ClientArea", 6720, 720, 1215, 255, "x1       x5      x10");
    row("Optx1", "ClientArea", 6720, 1080, 255, 255, "Option1");
    row("Optx2", "ClientArea", 7200, 1080, 255, 255, "Option1");
    row("Optx5", "ClientArea", 7680, 1080, 255, 255, "Option1");
    row("CmdUp", "ClientArea", 2040, 1920, 495, 255, "+");
    row("CmdDown", "ClientArea", 2040, 3840, 495, 255, "-");
    row("FraMon", "ClientArea", 2760, 1800, 3200, 2400);
    row("LblOOR", "FraMon", 240, 840, 2655, 495, "Out of Range");
    row("ImgMan", "ClientArea", 2760, 1800, 3195, 2400);
    row("ImgCar", "ClientArea", 2760, 1800, 3195, 2400);
    row("ImgBuilding", "ClientArea", 2760, 1800, 3195, 2400);
    row("LblHeight", "ClientArea", 6240, 2520, 615, 255, "Height");
    row("TxtObH", "ClientArea", 6120, 2760, 855, 285);
    row("LblPercent", "ClientArea", 6120, 3120, 855, 255);
    row("LblWidth", "ClientArea", 2280, 4320, 1335, 255, "Width");
    row("TxtObW", "ClientArea", 3840, 4320, 855, 285);
    row("HsbZoom", "ClientArea", 2760, 4800, 3135, 255);
    row("LblZoom", "ClientArea", 6000, 4800, 855, 255, "Zoom");
    row("URLLblWeb", "ClientArea", 2520, 5160, 3645, 870);
    row("URLemail", "ClientArea", 3000, 6120, 2610, 195, "sales@ombrix.example");
}

void LayoutTest::control() {
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    MainWindowFixture f;
    ui::FrmMain& w = f.create();
    auto* control = w.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QWidget* in = control->parentWidget();
    QRect geometry = control->geometry();
    // The range buttons share a plain container of their own, which only
    // groups them: their places are the window's.
    if (in->objectName() == QLatin1String("RangeButtons")) {
        geometry.translate(in->pos());
        in = in->parentWidget();
    }
    QCOMPARE(in->objectName(), container);
    const QRect pixels(qRound(twips.x() / 15.0), qRound(twips.y() / 15.0), qRound(twips.width() / 15.0),
                       qRound(twips.height() / 15.0));
    QCOMPARE(geometry, pixels);
    QCOMPARE(textOf(control), text);
}

void LayoutTest::tabOrderStartsAtTheZoomBar() {
    MainWindowFixture f;
    ui::FrmMain& w = f.create();
    const char* expected[] = {"HsbZoom", "Opt25",   "Opt33",     "Opt50",     "HsbDistance", "TxtDistance",
                              "TxtFl",   "TxtObH",  "OptMan",    "OptCar",    "OptBuild",    "TxtObW",
                              "CmdUp",   "CmdDown", "CmdReset",  "TxtHav",    "TxtVav",      "Optx1",
                              "Optx2",   "Optx5",   "ChkXRange", "URLLblWeb", "URLemail"};
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(f.c().HsbZoom));
    QWidget* current = f.c().HsbZoom;
    for (size_t i = 1; i < std::size(expected); ++i) {
        current = current->nextInFocusChain();
        while (current->focusPolicy() == Qt::NoFocus)
            current = current->nextInFocusChain();
        QCOMPARE(current->objectName(), QString::fromLatin1(expected[i]));
    }
    Q_UNUSED(w);
}

void LayoutTest::barsAndOptions() {
    MainWindowFixture f;
    f.create();
    const auto& c = f.c();
    QCOMPARE(c.HsbDistance->minimum(), 10);
    QCOMPARE(c.HsbDistance->maximum(), 1000);
    QCOMPARE(c.HsbDistance->singleStep(), 3);
    QCOMPARE(c.HsbDistance->pageStep(), 10);
    QCOMPARE(c.HsbDistance->value(), 20);
    QCOMPARE(c.HsbZoom->minimum(), 40);
    QCOMPARE(c.HsbZoom->maximum(), 2000);
    QCOMPARE(c.HsbZoom->singleStep(), 2);
    QCOMPARE(c.HsbZoom->pageStep(), 10);
    QCOMPARE(c.HsbZoom->value(), 900);
    QVERIFY(!c.HsbZoom->hasTracking());
    QVERIFY(c.OptMan->isChecked());
    QVERIFY(c.Opt33->isChecked());
    QVERIFY(!c.Optx1->isChecked() && !c.Optx2->isChecked() && !c.Optx5->isChecked());
    QVERIFY(!c.ChkXRange->isChecked());
    QVERIFY(!c.LblOOR->isHidden());
    QVERIFY(c.ImgMan->isHidden() && c.ImgCar->isHidden() && c.ImgBuilding->isHidden());
    QVERIFY(!c.ImgObject->picture().has_value());
    QCOMPARE(c.Opt25->toolTip(), QStringLiteral("Set the CCD size of the Camera"));
    QCOMPARE(c.OptBuild->toolTip(), QStringLiteral("Select the Target object"));
    QCOMPARE(c.CmdReset->toolTip(), QStringLiteral("Resets all parameters to default"));
    QCOMPARE(c.CmdUp->toolTip(), QStringLiteral("Shifts the image down in the frame"));
    QCOMPARE(c.CmdDown->toolTip(), QStringLiteral("Shifts the image up in the frame"));
    QCOMPARE(c.URLLblWeb->toolTip(), QStringLiteral("Visit website "));
    QCOMPARE(c.URLemail->url().toString(), QStringLiteral("mailto:sales@ombrix.example?subject=Enquiry"));
    QVERIFY(c.TxtFl->isReadOnly() && c.TxtObW->isReadOnly());
    QCOMPARE(c.TxtFl->font().pointSizeF(), 9.75);
    QCOMPARE(c.LblOOR->font().pointSizeF(), 18.0);
    QCOMPARE(c.LblOOR->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(c.FraMon->background(), QColor(Qt::black));
    // Stacking: the label over the picture, the focal length box over its frame.
    QVERIFY(c.FraMon->children().indexOf(c.LblOOR) > c.FraMon->children().indexOf(c.ImgObject));
    QWidget* client = c.TxtFl->parentWidget();
    QVERIFY(client->children().indexOf(c.TxtFl) > client->children().indexOf(c.FraLens));
    // Controls without a caption of their own still have a name for screen readers.
    for (QWidget* w : std::initializer_list<QWidget*>{c.HsbDistance, c.HsbZoom, c.TxtFl, c.TxtVav, c.TxtHav, c.TxtObH,
                                                      c.TxtObW, c.TxtDistance, c.ImgObject, c.CmdUp, c.CmdDown})
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
}

void LayoutTest::menuTree_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checked");
    auto row = [](const char* name, const char* path, const char* caption, bool checked = false) {
        QTest::newRow(name) << QString::fromLatin1(path) << QString::fromUtf8(caption) << checked;
    };
    row("MnuSettings", "", "&Settings");
    row("MnuLanguage", "MnuSettings", "&Language");
    row("MnuEnglish", "MnuLanguage", "&English");
    row("MnuFrancais", "MnuLanguage", "&Français");
    row("MnuEspanol", "MnuLanguage", "E&spañol ");
    row("MnuItaliano", "MnuLanguage", "&Italiano ");
    row("MnuDeutsch", "MnuLanguage", "&Deutsch ");
    row("MnuPortuguese", "MnuLanguage", "&Portuguese ");
    row("MnuMetric", "MnuSettings", "&Metric", true);
    row("MnuImperial", "MnuSettings", "&Imperial");
    row("MnuPresets", "", "&Presets");
    row("MnuMonitoring", "MnuPresets", "&Monitoring ");
    row("MnuDetection", "MnuPresets", "&Detection ");
    row("MnuRecognition", "MnuPresets", "&Recognition");
    row("MnuIdentification", "MnuPresets", "&Identification ");
    row("MnuPrintScreen", "", "P&rint Screen");
    row("MnuHelp", "", "&Help");
    row("MnuContents", "MnuHelp", "&Contents");
    row("MnuIndex", "MnuHelp", "&Index");
    row("MnuAbout", "MnuHelp", "&About");
}

void LayoutTest::menuTree() {
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QFETCH(bool, checked);
    MainWindowFixture f;
    ui::FrmMain& w = f.create();
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Every item is an action in its parent menu (or on the bar), in order.
    QList<QAction*> siblings =
        path.isEmpty() ? w.menuBar()->actions() : w.menuBar()->findChild<QMenu*>(path)->actions();
    QAction* item = nullptr;
    for (QAction* a : siblings)
        if (a->objectName() == name) item = a;
    QVERIFY2(item, "not in its parent menu");
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->isChecked(), checked);
    QVERIFY(item->isEnabled());
    QVERIFY(item->isVisible());
    QVERIFY(!item->isSeparator());
    QVERIFY(item->shortcut().isEmpty());
}

void LayoutTest::window() {
    MainWindowFixture f;
    ui::FrmMain& w = f.create();
    QCOMPARE(w.clientArea()->size(), QSize(534, 423));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w.windowTitle(), QString());
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->objectName();
    QCOMPARE(bar, (QStringList{"MnuSettings", "MnuPresets", "MnuPrintScreen", "MnuHelp"}));
    QVERIFY(!f.m().MnuPrintScreen->menu());
    w.adjustSize();
    QCOMPARE(w.minimumSize(), w.maximumSize());
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
