// SPDX-License-Identifier: MIT
#include "ui/density/density_window.h"

#include "core/calc/camera_texts.h"
#include "core/calc/mounting_figures.h"
#include "core/calc/scene.h"
#include "core/calc/scene_state.h"
#include "core/texts/density_texts.h"
#include "core/texts/mounting_texts.h"
#include "core/texts/sheet_texts.h"
#include "core/texts/solve_texts.h"
#include "help/html_help.h"
#include "ui/density/camera_panel.h"
#include "ui/density/levels_panel.h"
#include "ui/density/mounting_panel.h"
#include "ui/density/preview_panel.h"
#include "ui/density/results_panel.h"
#include "ui/density/sheet_export.h"
#include "ui/density/solve_panel.h"
#include "ui/handler_boundary.h"
#include "ui/widgets/fitting_scroll_area.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/utf8.h"
#include "ui/widgets/window_placement.h"

#include "pictures/pictures.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace vistrane::ui {

DensityWindow::DensityWindow(const SceneState& scene, SettingsStore& store, const DensityChoices& choices,
                             const MountingPlace& mounting)
    : QWidget(nullptr, Qt::Window), scene_(scene), store_(store), choices_(choices),
      decimalSeparator_(QLocale().decimalPoint().toStdString()) {
    setObjectName(QStringLiteral("DensityWindow"));
    setWindowIcon(pictures::icon(pictures::Picture::MainIcon));
    setFont(msSansSerif(kDefaultPointSize));
    // The program ends with its main window, whatever this one shows.
    setAttribute(Qt::WA_QuitOnClose, false);

    camera_ = new CameraPanel(choices_);
    resultsPanel_ = new ResultsPanel;
    levels_ = new LevelsPanel(choices_.standard);
    preview_ = new PreviewPanel(choices_.preview);
    export_ = new QPushButton;
    export_->setObjectName(QStringLiteral("Export"));
    print_ = new QPushButton;
    print_->setObjectName(QStringLiteral("PrintSheet"));
    mounting_ = new MountingPanel(mounting);
    mountingStored_ = mounting;
    solve_ = new SolvePanel;
    close_ = new QPushButton;
    close_->setObjectName(QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(camera_, 1);
    top->addWidget(resultsPanel_, 1);
    views_ = new QVBoxLayout;
    auto* levelsPage = new QWidget;
    auto* levelsAndPreview = new QHBoxLayout(levelsPage);
    levelsAndPreview->setContentsMargins(0, 0, 0, 0);
    levelsAndPreview->addWidget(levels_, 1);
    levelsAndPreview->addWidget(preview_, 1);
    viewTabs_ = new QTabWidget;
    viewTabs_->setObjectName(QStringLiteral("Views"));
    viewTabs_->addTab(levelsPage, QString());
    viewTabs_->addTab(mounting_, QString());
    viewTabs_->addTab(solve_, QString());
    views_->addWidget(viewTabs_, 1);
    commands_ = new QHBoxLayout;
    commands_->addStretch();
    commands_->addWidget(export_);
    commands_->addWidget(print_);
    commands_->addWidget(close_);
    // The lists get their items in the window's language before anything
    // measures them: a list box keeps the least width it first works out.
    applyLanguage();

    // The camera, the results and the views scroll on a screen too low for
    // them; the buttons stay in sight.
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addLayout(top);
    pageLayout->addLayout(views_, 1);
    auto* layout = new QVBoxLayout(this);
    page_ = new FittingScrollArea(page);
    layout->addWidget(page_, 1);
    layout->addLayout(commands_);
    // Tab goes through the choices, the camera's and the views', before the
    // figures they give (a score of read-only boxes), then the buttons;
    // Ctrl+R goes straight to the figures.
    QWidget* lastChoice = export_->previousInFocusChain();
    while (lastChoice != this && (lastChoice->focusPolicy() == Qt::NoFocus || resultsPanel_->isAncestorOf(lastChoice)))
        lastChoice = lastChoice->previousInFocusChain();
    for (QLineEdit* box : resultsPanel_->boxes()) {
        if (box->window() != this) continue; // a figure one box holds for both ends
        setTabOrder(lastChoice, box);
        lastChoice = box;
    }
    connectHandler(
        new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
        [](DensityWindow* w) { w->resultsPanel_->value(ResultsPanel::LensInUse)->setFocus(Qt::ShortcutFocusReason); });

    connectHandler(camera_, &CameraPanel::changed, this, &DensityWindow::cameraChanged);
    connectHandler(levels_, &LevelsPanel::changed, this, &DensityWindow::standardChanged);
    connectHandler(mounting_, &MountingPanel::changed, this, &DensityWindow::mountingChanged);
    connectHandler(preview_, &PreviewPanel::changed, this, &DensityWindow::previewChanged);
    connectHandler(solve_, &SolvePanel::applyRequested, this, &DensityWindow::solveApplied);
    connectHandler(export_, &QPushButton::clicked, this, &DensityWindow::CmdExport_Click);
    connectHandler(print_, &QPushButton::clicked, this, &DensityWindow::CmdPrint_Click);
    connectHandler(close_, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& key : {QKeySequence(QKeySequence::Cancel), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connectHandler(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from wherever the focus is
    // on them: a list box would otherwise take the key as a letter to look
    // for among its items.
    for (const auto& [key, step] : {std::pair(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1),
                                    std::pair(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1)}) {
        auto* turn = new QShortcut(key, viewTabs_);
        turn->setContext(Qt::WidgetWithChildrenShortcut);
        connectHandler(turn, &QShortcut::activated, this, [step](DensityWindow* w) {
            const int pages = w->viewTabs_->count();
            w->viewTabs_->setCurrentIndex((w->viewTabs_->currentIndex() + step + pages) % pages);
        });
    }
    connectHandler(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
                   [](DensityWindow* w) { HTMLHelp::ShowHelpTopic(1, w->language(), w->helpTopic()); });
}

QString DensityWindow::helpTopic() const {
    const QWidget* focus = focusWidget();
    if (focus && (focus == export_ || focus == print_)) return QStringLiteral("sheet.htm");
    const QWidget* page = viewTabs_->currentWidget();
    const auto shows = [page](const QWidget* part) { return page && (page == part || page->isAncestorOf(part)); };
    if (shows(mounting_)) return QStringLiteral("mounting.htm");
    if (shows(solve_)) return QStringLiteral("scene.htm#solve");
    if (preview_->isAncestorOf(focus) || focus == preview_ || (shows(preview_) && !shows(levels_)))
        return QStringLiteral("preview.htm");
    return QStringLiteral("density.htm");
}

Language DensityWindow::language() const { return languageOrEnglish(scene_.LanguageName); }

std::string_view DensityWindow::mainFormatName() const {
    const auto format = mainWindowFormat(main_.sensorHeight);
    return format ? sensorFormat(*format).name : std::string_view();
}

void DensityWindow::applyLanguage() {
    const Language l = language();
    setWindowTitle(fromUtf8(densityText(l, DensityText::WindowTitle)));
    camera_->applyLanguage(l, mainFormatName());
    resultsPanel_->applyLanguage(l);
    levels_->applyLanguage(l);
    mounting_->applyLanguage(l);
    viewTabs_->setTabText(0, fromUtf8(densityText(l, DensityText::LevelsTable)));
    viewTabs_->setTabText(1, fromUtf8(mountingText(l, MountingText::PanelTitle)));
    viewTabs_->setTabText(2, fromUtf8(solveText(l, SolveText::Group)));
    solve_->applyLanguage(l);
    preview_->applyLanguage(l);
    export_->setText(fromUtf8(sheetText(l, SheetText::Export)));
    print_->setText(fromUtf8(sheetText(l, SheetText::Print)));
    close_->setText(fromUtf8(densityText(l, DensityText::Close)));
    showResults();
}

void DensityWindow::follow(const LensInputs& mainWindow) {
    const bool sensorChanged = mainWindow.sensorHeight != main_.sensorHeight;
    main_ = mainWindow;
    if (sensorChanged) camera_->showMainFormat(mainFormatName());
    if (isVisible()) showResults();
}

void DensityWindow::showEvent(QShowEvent* event) {
    showResults();
    QWidget::showEvent(event);
}

// The one way to the figures: whatever changed, the camera is calculated
// anew and every panel shows the same results.
void DensityWindow::showResults() {
    if (main_.targetSize <= 0 || main_.zoomValue <= 0 || main_.distance <= 0)
        return; // the main window has not calculated yet
    CameraInputs in;
    in.scene = main_;
    in.sensor = choices_.sensor;
    in.resolution = choices_.resolution;
    in.lens = choices_.lens;
    in.standard = choices_.standard;
    // One scene: with the point given on the ground, every figure at the
    // target is worked out at the line of sight to it, as the Mounting tab,
    // the design sheet and vistrane-calc work it out.
    figures_ = calculateScene(in, mounting_->place());
    const CameraResults& results = figures_.camera;
    const TextUnits units{main_.metric, main_.extendedRange, decimalSeparator_};
    const CameraTexts texts = formatCamera(results, units);
    camera_->showInForce(results);
    resultsPanel_->showResults(results, texts);
    const Language l = language();
    resultsPanel_->showDistance(figures_.ownDistance
                                    ? fromUtf8(mountingLength(figures_.distance, main_.metric, decimalSeparator_) + " ("
                                               + std::string(mountingText(l, MountingText::LineOfSight)) + ")")
                                    : QString());
    levels_->showResults(results, texts);
    mounting_->showMounting(*figures_.mounting, units, main_.distance);
    solve_->showScene(figures_, units);
    preview_->showResults(results, texts, main_.targetSize);
}

void DensityWindow::cameraChanged() {
    const DensityChoices before = choices_;
    choices_.sensor = camera_->sensor();
    choices_.resolution = camera_->resolution();
    choices_.custom = camera_->customResolution();
    choices_.lens = camera_->lens();
    report(writeDensityChanges(before, choices_, store_));
    showResults();
}

void DensityWindow::standardChanged() {
    choices_.standard = levels_->standard();
    report(writeDensityChoices(choices_, {kDensityStandard}, store_));
    showResults();
}

void DensityWindow::previewChanged() {
    choices_.preview = preview_->chosenSubject();
    report(writeDensityChoices(choices_, {kDensityPreview}, store_));
}

// The sheet of the camera on show, as a file the user names: PDF or SVG by
// the name's suffix.
void DensityWindow::CmdExport_Click() {
    const Language l = language();
    const QString path = askSheetPath(this, l, figures_.inputs, storedExportFolder(store_));
    if (path.isEmpty()) return;
    QString error;
    if (!exportSheet(figures_, l, path, &error)) {
        QMessageBox::warning(this, windowTitle(),
                             fromUtf8(sheetText(l, SheetText::ExportFailed)) + QStringLiteral("\n") + path
                                 + QStringLiteral("\n") + error);
        return;
    }
    report(storeExportFolder(path, store_));
}

void DensityWindow::CmdPrint_Click() { printCameraSheet(this, figures_, language()); }

// The lens set to Solve's answer, as if typed in: the camera's handlers
// store it and work the scene out again.
void DensityWindow::solveApplied() {
    if (solve_->canApply()) camera_->setLensTo(solve_->answer()->focalLength);
}

void DensityWindow::mountingChanged() {
    report(writeMountingChanges(mountingStored_, mounting_->place(), store_));
    mountingStored_ = mounting_->place();
    // A point given on the ground moves with the heights: the figures at
    // the target follow it.
    showResults();
}

void DensityWindow::placeBeside(const QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (!screen) return;
    const QMargins frame = frameAround(mainWindow);
    // Beside the main window it may be narrower than it would like, but
    // never so narrow that its page scrolls sideways.
    const QMargins margins = layout()->contentsMargins();
    const QSize narrowest(page_->wholePage().width() + margins.left() + margins.right(), minimumSizeHint().height());
    const QRect placed =
        ui::placeBeside(mainWindow.frameGeometry(), sizeHint(), narrowest, frame, screen->availableGeometry());
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

void DensityWindow::open(bool remember) {
    show();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    if (remember && !choices_.open) {
        choices_.open = true;
        report(writeDensityChoices(choices_, {kDensityOpen}, store_));
    }
}

void DensityWindow::closeEvent(QCloseEvent* event) {
    choices_.open = false;
    report(writeDensityChoices(choices_, {kDensityOpen}, store_));
    event->accept();
}

void DensityWindow::report(const WriteResult& saved) {
    // As with the start-up values, a choice that cannot be stored stays in
    // force for this run.
    if (!saved)
        std::fprintf(stderr, "vistrane: the pixel density settings could not be saved: %s\n", saved.problem.c_str());
}

} // namespace vistrane::ui
