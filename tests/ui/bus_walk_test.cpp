// SPDX-License-Identifier: MIT
// What a screen reader reads of each window over the real AT-SPI bus: every
// control on the window's Tab chain, as a program outside this one (pyatspi)
// finds it, with its control's role, a name, and the value the window shows:
// a list box's items and current item, a field's text, a box's number.
#include "main_window_fixture.h"

#include "help/help_viewer.h"
#include "ui/density/density_window.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>

#include <QtTest>

using namespace vistrane;
using namespace vistrane::testing;

namespace {

struct BusObject {
    QString role;
    QString name;
    QRect rect;
    bool checked = false;
    std::optional<double> value;
    std::optional<QString> text;
    QStringList items;    // a list box's
    QStringList children; // a table's cells
};

// Everything the program shows on the bus, read by a screen reader's library.
void readBus(QList<BusObject>& objects) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    QProcess reader;
    reader.start(
        python.isEmpty() ? QStringLiteral("python3") : python,
        {QStringLiteral(VISTRANE_TEST_DIR "/bus_controls.py"), QString::number(QCoreApplication::applicationPid())});
    // The program answers the reader's questions on its own event loop, at
    // once: a loop that waits between its turns would make every question slow.
    QEventLoop loop;
    QObject::connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (reader.state() != QProcess::NotRunning) loop.exec();
    QCOMPARE(reader.state(), QProcess::NotRunning);
    if (reader.exitCode() != 0) qWarning("%s", reader.readAllStandardError().constData());
    QCOMPARE(reader.exitCode(), 0);
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        BusObject b;
        b.role = o[QLatin1String("role")].toString();
        b.name = o[QLatin1String("name")].toString();
        const QVariantList r = o[QLatin1String("rect")].toVariant().toList();
        b.rect = QRect(r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt());
        b.checked = o[QLatin1String("checked")].toBool();
        if (o.contains(QLatin1String("value"))) b.value = o[QLatin1String("value")].toDouble();
        if (o.contains(QLatin1String("text"))) b.text = o[QLatin1String("text")].toString();
        for (const auto& item : o[QLatin1String("items")].toArray())
            b.items << item.toString();
        for (const auto& cell : o[QLatin1String("children")].toArray())
            b.children << cell.toString();
        objects << b;
    }
}

// The controls Tab reaches in `window`, or would if they were enabled: a
// disabled box still shows its figure. A box's own text field is the box.
QList<QWidget*> tabChain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        // A box's own text field is the box; a tab widget is its tab bar.
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        if (w->focusProxy() && !qobject_cast<QAbstractSpinBox*>(w)) continue;
        chain << w;
    }
    return chain;
}

// The innermost object the bus shows exactly where the control is.
const BusObject* onBus(const QList<BusObject>& bus, QWidget* w) {
    // Where Qt says the control is: a button may answer on part of itself.
    const QRect where = QAccessible::queryAccessibleInterface(w)->rect();
    const BusObject* found = nullptr;
    for (const BusObject& b : bus)
        if (b.rect == where) found = &b;
    return found;
}

QString describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
}

// Every fault found, one a line, for one message at the end.
QStringList faultsOf(QWidget* control, const BusObject* b) {
    const QString who = describe(control);
    if (!b) {
        const QRect where = QAccessible::queryAccessibleInterface(control)->rect();
        return {QStringLiteral("%1: nothing on the bus at %2,%3 %4x%5")
                    .arg(who)
                    .arg(where.x())
                    .arg(where.y())
                    .arg(where.width())
                    .arg(where.height())};
    }
    QStringList faults;
    const auto fault = [&](const QString& what) { faults << QStringLiteral("%1 (%2): %3").arg(who, b->role, what); };
    if (b->role == QLatin1String("frame") || b->role == QLatin1String("filler") || b->role == QLatin1String("panel")
        || b->role == QLatin1String("unknown"))
        fault(QStringLiteral("no control's role"));
    if (b->name.trimmed().isEmpty()) fault(QStringLiteral("no name"));
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        if (b->items != items) fault(QStringLiteral("items %1, shown %2").arg(b->items.join('|'), items.join('|')));
        // Qt names a list box by its current item.
        if (b->name != box->currentText())
            fault(QStringLiteral("current item %1, shown %2").arg(b->name, box->currentText()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (b->text != edit->displayText())
            fault(QStringLiteral("text \"%1\", shown \"%2\"")
                      .arg(b->text.value_or(QStringLiteral("(none)")), edit->displayText()));
    } else if (auto* box = qobject_cast<QAbstractSpinBox*>(control)) {
        double shown = 0;
        if (auto* whole = qobject_cast<QSpinBox*>(box)) shown = whole->value();
        if (auto* decimal = qobject_cast<QDoubleSpinBox*>(box)) shown = decimal->value();
        if (!b->value || std::abs(*b->value - shown) > 1e-9)
            fault(QStringLiteral("value %1, shown %2").arg(b->value.value_or(qQNaN())).arg(shown));
        if (b->text != box->text())
            fault(QStringLiteral("text \"%1\", shown \"%2\"").arg(b->text.value_or(QString()), box->text()));
    } else if (auto* bar = qobject_cast<QAbstractSlider*>(control)) {
        if (!b->value || *b->value != bar->value())
            fault(QStringLiteral("value %1, shown %2").arg(b->value.value_or(qQNaN())).arg(bar->value()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->isCheckable() && b->checked != button->isChecked())
            fault(QStringLiteral("checked %1, shown %2").arg(b->checked).arg(button->isChecked()));
    } else if (auto* table = qobject_cast<QTreeWidget*>(control)) {
        for (int row = 0; row < table->topLevelItemCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column) {
                // A cell may be read in words other than its marks.
                const QTreeWidgetItem* item = table->topLevelItem(row);
                const QString said = item->data(column, Qt::AccessibleTextRole).toString();
                const QString cell = said.isEmpty() ? item->text(column) : said;
                if (!cell.isEmpty() && !b->children.contains(cell)) fault(QStringLiteral("no cell \"%1\"").arg(cell));
            }
    }
    return faults;
}

} // namespace

class BusWalkTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlReadsAsShown_data();
    void everyControlReadsAsShown();
};

void BusWalkTest::everyControlReadsAsShown_data() {
    QTest::addColumn<QString>("language"); // the menu item chosen first
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page"); // the Pixel Density window's view
    for (const char* language : {"MnuEnglish", "MnuDeutsch"}) {
        const auto row = [language](const char* window, int page) {
            QTest::addRow("%s %s %d", language, window, page)
                << QString::fromLatin1(language) << QString::fromLatin1(window) << page;
        };
        row("main", 0);
        row("density", 0);
        row("density", 1);
        row("density", 2);
        row("about", 0);
        row("help", 0);
    }
}

void BusWalkTest::everyControlReadsAsShown() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(int, page);
    MainWindowFixture f;
    f.start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QAccessible::isActive();
    for (int i = 0; i < 50 && !QAccessible::isActive(); ++i)
        QTest::qWait(20);
    if (!QAccessible::isActive()) QSKIP("no accessibility bus to read");
    f.window->findChild<QAction*>(language)->trigger();

    QWidget* shown = f.window.get();
    std::unique_ptr<HelpViewer> help;
    if (window == QLatin1String("density")) {
        ui::DensityWindow& density = f.openDensityWindow();
        density.viewTabs()->setCurrentIndex(page);
        shown = &density;
    } else if (window == QLatin1String("about")) {
        f.m().MnuAbout->trigger();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* about = qobject_cast<ui::FrmAbout*>(top)) shown = about;
    } else if (window == QLatin1String("help")) {
        help = std::make_unique<HelpViewer>();
        const bool german = language == QLatin1String("MnuDeutsch");
        help->setLanguage(german ? Language::Deutsch : Language::English);
        help->display({QStringLiteral(VISTRANE_HELP_DIR)
                       + (german ? QStringLiteral("/Help.de.chm") : QStringLiteral("/Help.chm"))},
                      HelpViewer::Mode::Contents);
        QTRY_VERIFY_WITH_TIMEOUT(!help->isLoading(), 30000);
        QVERIFY2(help->error().isEmpty(), qPrintable(help->error()));
        shown = help.get();
    }
    QVERIFY(shown != f.window.get() || window == QLatin1String("main"));
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    const QList<QWidget*> chain = tabChain(shown);
    QVERIFY(chain.size() >= 3);
    QList<BusObject> bus;
    readBus(bus);
    if (qEnvironmentVariableIsSet("BUS_WALK_SHOW"))
        for (const BusObject& b : bus)
            qInfo() << b.role << b.name << b.rect;
    if (QTest::currentTestFailed()) return;
    QStringList faults;
    for (QWidget* control : chain)
        faults << faultsOf(control, onBus(bus, control));
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    if (auto* about = qobject_cast<ui::FrmAbout*>(shown)) about->okButton()->click();
}

QTEST_MAIN(BusWalkTest)
#include "bus_walk_test.moc"
