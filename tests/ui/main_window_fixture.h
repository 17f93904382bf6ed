// SPDX-License-Identifier: MIT
// A main window on a settings store of its own, with help and printing
// recorded instead of run.
#pragma once

#include "core/calc/scene_state.h"
#include "settings/ini_file_store.h"
#include "settings/ini_text.h"
#include "ui/about/frm_about.h"
#include "ui/density/density_window.h"
#include "ui/main/frm_main.h"
#include "ui/widgets/app_style.h"
#include "ui/widgets/hyperlink_label.h"
#include "ui/widgets/monitor_view.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/wrapping_check_box.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace vistrane::testing {

// A click where a user clicks: option buttons answer on their round button
// and caption only.
inline void click(QWidget* w) {
    const QPoint at = qobject_cast<QRadioButton*>(w) ? QPoint(6, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

// A thumb dragged to `value` and let go: one change, on release.
inline void dragTo(QScrollBar* bar, int value) {
    bar->setSliderDown(true);
    bar->setSliderPosition(value);
    bar->setSliderDown(false);
}

// An item of a list chosen as a user chooses it.
inline void choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
}

// A number typed into a box and confirmed with Enter.
inline void type(QAbstractSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Stands in for the desktop's browser and mail program.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class RecordingCommands : public ui::ExternalCommands {
public:
    QStringList calls;
    void showHelpContents(qint16 n, Language language) override { record("contents", n, language); }
    void showHelpIndex(qint16 n, Language language) override { record("index", n, language); }
    void printScreen(QWidget& area) override { calls << QStringLiteral("print %1").arg(area.objectName()); }
    // The languages an open help window was told to follow.
    QList<Language> followed;
    void followLanguage(Language language) override { followed << language; }

private:
    void record(const char* command, qint16 n, Language language) {
        const std::string_view key = languageKey(language);
        calls << QStringLiteral("%1 %2 %3")
                     .arg(QLatin1String(command))
                     .arg(n)
                     .arg(QLatin1String(key.data(), qsizetype(key.size())));
    }
};

class MainWindowFixture {
public:
    // The window as the program shows it: its style, and a locale of the
    // test's choosing, never the machine's.
    explicit MainWindowFixture(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : settingsStore(configDir.path().toStdString()) {
        QLocale::setDefault(locale);
        if (!qobject_cast<ui::AppStyle*>(QApplication::style())) ui::installAppStyle();
    }

    QString iniPath() const { return configDir.path() + QStringLiteral("/Quellor.ini"); }

    // Where the settings live, for a start with another window's settings.
    void useSettingsDirectory(const QString& directory,
                              std::chrono::milliseconds lockLimit = settings::IniFileStore::kLockLimit) {
        settingsStore = settings::IniFileStore(directory.toStdString(), lockLimit);
    }

    // Stores a value the way a previous run would have.
    void store(const QString& name, const QString& value) {
        const std::string n = name.toStdString();
        const std::string v = value.toStdString();
        const SettingValue values[] = {{n, v}};
        QVERIFY(settingsStore.write(kSettingsApplication, kSettingsSection, values));
    }

    // What the file holds, read without the store under test.
    std::optional<QString> stored(const QString& name) const {
        return storedIn(QString::fromUtf8(kSettingsSection.data(), qsizetype(kSettingsSection.size())), name);
    }
    std::optional<QString> storedIn(const QString& section, const QString& name) const {
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = file.readAll();
        const std::optional<IniText> text = IniText::parse(std::string_view(bytes.constData(), bytes.size()));
        if (!text) return std::nullopt;
        const std::optional<std::string> value = text->value(section.toStdString(), name.toStdString());
        if (!value) return std::nullopt;
        return QString::fromStdString(*value);
    }

    // Creates the windows as the program's start does, without showing them.
    ui::FrmMain& create() {
        scene = SceneState{};
        window = std::make_unique<ui::FrmMain>(scene, settingsStore, commands);
        return *window;
    }

    // The Pixel Density window, opened from the menu as a user opens it.
    ui::DensityWindow& openDensityWindow() {
        m().MnuPixelDensity->trigger();
        return *window->densityWindow();
    }

    ui::FrmMain& start() {
        create();
        window->Form_Load();
        return *window;
    }

    const ui::MainControls& c() const { return window->controls(); }
    const ui::MainMenu& m() const { return window->menu(); }
    // The Language menu's items, one for each language of the table.
    QList<QAction*> languageItems() const {
        QList<QAction*> items;
        for (const LanguageRow& row : kLanguages)
            items << m().languageItem(row.language);
        return items;
    }

    QTemporaryDir configDir;
    SceneState scene;
    settings::IniFileStore settingsStore;
    RecordingCommands commands;
    std::unique_ptr<ui::FrmMain> window;
};

} // namespace vistrane::testing
