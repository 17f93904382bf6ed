// SPDX-License-Identifier: MIT
#include "help/help_viewer.h"

#include "help/help_accessibility.h"
#include "help/help_browser.h"
#include "help/help_loader.h"
#include "help/help_text.h"
#include "pictures/pictures.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace vistrane {

namespace {

constexpr int topicRole = Qt::UserRole;
// The size the window asks for, in device-independent pixels, when the
// screen has room for it.
constexpr QSize preferredSize(800, 560);
// Room for the window frame, which is only known once the window is shown.
constexpr QSize frameAllowance(16, 48);

QPointer<HelpViewer>& viewerInstance() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

QLocale localeOf(Language language) {
    const std::string_view name = languageRow(language).locale;
    return QLocale(QString::fromLatin1(name.data(), qsizetype(name.size())));
}

HelpViewerText failureText(ChmFile::Failure failure) {
    switch (failure) {
    case ChmFile::Failure::None:
    case ChmFile::Failure::NoFile: return HelpViewerText::NoHelpFile;
    case ChmFile::Failure::Missing: return HelpViewerText::FileMissing;
    case ChmFile::Failure::NotAFile: return HelpViewerText::NotAFile;
    case ChmFile::Failure::Empty: return HelpViewerText::FileEmpty;
    case ChmFile::Failure::Unreadable: return HelpViewerText::FileUnreadable;
    case ChmFile::Failure::NotHelpFile: return HelpViewerText::NotAHelpFile;
    case ChmFile::Failure::Damaged: return HelpViewerText::FileDamaged;
    case ChmFile::Failure::TooLarge: return HelpViewerText::FileTooLarge;
    case ChmFile::Failure::TimedOut: return HelpViewerText::FileTooSlow;
    case ChmFile::Failure::Cancelled: return HelpViewerText::OpeningCancelled;
    }
    return HelpViewerText::FileDamaged;
}

// What tells whether a file changed on disk since it was read.
QString stateOnDisk(const QStringList& files) {
    QString state;
    for (const QString& f : files) {
        const QFileInfo info(f);
        state += QStringLiteral("%1|%2|%3|%4\n")
                     .arg(f)
                     .arg(info.exists())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    return state;
}

QString withoutAccessKey(QString text) { return text.remove(QLatin1Char('&')); }

} // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window), loader_(new HelpLoader(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    // An open help window must not keep the program alive once the main
    // window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(pictures::icon(pictures::Picture::MainIcon));
    installHelpAccessibility();

    buildActions();
    buildLayout();
    retranslate();
    resize(preferredSize);

    connect(loader_, &HelpLoader::finished, this, &HelpViewer::loadingFinished);
    connect(loader_, &HelpLoader::progress, this, [this](int permille) {
        progress_->setRange(0, 1000);
        progress_->setValue(permille);
    });
    connect(contents_, &QTreeWidget::itemActivated, this, &HelpViewer::openContentsItem);
    connect(contents_, &QTreeWidget::itemClicked, this, &HelpViewer::openContentsItem);
    connect(index_, &QListWidget::itemActivated, this, &HelpViewer::openIndexItem);
    connect(index_, &QListWidget::itemClicked, this, &HelpViewer::openIndexItem);
    connect(filter_, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = index_->currentItem()) openIndexItem(item);
    });
    connect(browser_, &QTextBrowser::highlighted, this, &HelpViewer::showLinkStatus);
    connect(browser_, &HelpBrowser::linkRefused, this, [this](const QUrl& link) {
        setStatus({HelpViewerText::LinkRefused, link.toString(), true});
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && tabs_->isAncestorOf(now)) lastPaneFocus_ = now;
    });
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        message_ = {};
        if (!isLoading()) setStatus({});
    });
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int index) { tabs_->setAccessibleName(withoutAccessKey(tabs_->tabText(index))); });
}

HelpViewer::~HelpViewer() {
    // The browser outlives the file it shows by a moment: detach it.
    browser_->setChm(nullptr);
}

void HelpViewer::buildActions() {
    // Back and Forward stay in the Tab order with nowhere to go, and say so
    // when pressed: a disabled button cannot be reached from the keyboard.
    backAction_ = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(), this);
    backAction_->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    forwardAction_ = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(), this);
    forwardAction_->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    // F6 moves between the two panes, as in browsers and file managers.
    paneAction_ = new QAction(this);
    paneAction_->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    cancelAction_ = new QAction(this);
    cancelAction_->setEnabled(false);
    // Escape cancels a reading, and at any other time closes the window, as
    // Ctrl+W does.
    escapeAction_ = new QAction(this);
    escapeAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    closeAction_ = new QAction(this);
    closeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // F1 here is help on the help: its own page, where the file has one.
    auto* helpAction = new QAction(this);
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpAction, &QAction::triggered, this, [this] {
        const QString page = QStringLiteral("help.htm");
        if (chm_ && chm_->contains(page)) browser_->showTopic(page);
    });
    addActions({backAction_, forwardAction_, paneAction_, escapeAction_, closeAction_, helpAction});
    connect(backAction_, &QAction::triggered, this, &HelpViewer::goBack);
    connect(forwardAction_, &QAction::triggered, this, &HelpViewer::goForward);
    connect(paneAction_, &QAction::triggered, this, &HelpViewer::switchPane);
    connect(cancelAction_, &QAction::triggered, loader_, &HelpLoader::cancel);
    connect(escapeAction_, &QAction::triggered, this, &HelpViewer::escape);
    connect(closeAction_, &QAction::triggered, this, &QWidget::close);
}

void HelpViewer::goBack() {
    if (browser_->isBackwardAvailable())
        browser_->backward();
    else
        status_->setText(text(HelpViewerText::NoEarlierPage));
}

void HelpViewer::goForward() {
    if (browser_->isForwardAvailable())
        browser_->forward();
    else
        status_->setText(text(HelpViewerText::NoLaterPage));
}

void HelpViewer::escape() {
    if (isLoading())
        loader_->cancel();
    else
        close();
}

void HelpViewer::buildLayout() {
    back_ = new QToolButton;
    back_->setObjectName(QStringLiteral("Back"));
    back_->setDefaultAction(backAction_);
    forward_ = new QToolButton;
    forward_->setObjectName(QStringLiteral("Forward"));
    forward_->setDefaultAction(forwardAction_);
    for (QToolButton* b : {back_, forward_}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setFocusPolicy(Qt::StrongFocus);
    }
    auto* navigation = new QHBoxLayout;
    navigation->setContentsMargins(4, 4, 4, 0);
    navigation->addWidget(back_);
    navigation->addWidget(forward_);
    navigation->addStretch();

    contents_ = new QTreeWidget;
    // Hidden, but named all the same: screen readers read the header.
    contents_->setHeaderHidden(true);
    contents_->setObjectName(QStringLiteral("Contents"));

    filter_ = new QLineEdit;
    filter_->setClearButtonEnabled(true);
    filter_->setObjectName(QStringLiteral("IndexFilter"));
    index_ = new QListWidget;
    index_->setObjectName(QStringLiteral("Index"));
    index_->setUniformItemSizes(true);
    indexPane_ = new QWidget;
    indexPane_->setObjectName(QStringLiteral("IndexPane"));
    auto* indexLayout = new QVBoxLayout(indexPane_);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(filter_);
    indexLayout->addWidget(index_);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("Panes"));
    tabs_->addTab(contents_, QString());
    tabs_->addTab(indexPane_, QString());

    browser_ = new HelpBrowser;
    browser_->setObjectName(QStringLiteral("Page"));

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 560});
    splitter->setChildrenCollapsible(false);

    statusBar_ = new QStatusBar;
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Status"));
    status_->setTextFormat(Qt::PlainText);
    // A long link must not widen the window.
    status_->setMinimumWidth(1);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setMaximumWidth(160);
    progress_->setTextVisible(false);
    cancel_ = new QPushButton;
    cancel_->setObjectName(QStringLiteral("Cancel"));
    connect(cancel_, &QPushButton::clicked, cancelAction_, &QAction::trigger);
    statusBar_->addWidget(status_, 1);
    statusBar_->addPermanentWidget(progress_);
    statusBar_->addPermanentWidget(cancel_);
    progress_->hide();
    cancel_->hide();

    // Tab and Shift+Tab follow the order in which the parts join the
    // window: Back, Forward, the tabs, the pane of the current tab, the
    // page and, while a file is read, Cancel.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(navigation);
    layout->addWidget(splitter, 1);
    layout->addWidget(statusBar_);
}

QString HelpViewer::text(HelpViewerText id) const { return helpText(language_, id); }

QString HelpViewer::statusLine() const {
    if (statusText_.set || !fallback_.set) return render(statusText_);
    return text(HelpViewerText::EnglishInstead).arg(render(fallback_));
}

QString HelpViewer::render(const Text& t) const {
    if (!t.set) return QString();
    const QString s = text(t.id);
    return s.contains(QLatin1String("%1")) ? s.arg(t.argument) : s;
}

void HelpViewer::setLanguage(Language language) {
    if (language == language_) return;
    language_ = language;
    retranslate();
}

void HelpViewer::retranslate() {
    setWindowTitle(title_.isEmpty() ? text(HelpViewerText::WindowTitle) : title_);
    tabs_->setTabText(0, text(HelpViewerText::ContentsTab));
    tabs_->setTabText(1, text(HelpViewerText::IndexTab));
    auto describe = [this](QAction* action, HelpViewerText id) {
        action->setText(text(id));
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(text(id), action->shortcut().toString(QKeySequence::NativeText)));
    };
    describe(backAction_, HelpViewerText::Back);
    describe(forwardAction_, HelpViewerText::Forward);
    filter_->setPlaceholderText(text(HelpViewerText::KeywordPlaceholder));
    cancel_->setText(text(HelpViewerText::Cancel));

    contents_->setAccessibleName(withoutAccessKey(text(HelpViewerText::ContentsTab)));
    contents_->setHeaderLabel(withoutAccessKey(text(HelpViewerText::ContentsTab)));
    index_->setAccessibleName(withoutAccessKey(text(HelpViewerText::IndexTab)));
    indexPane_->setAccessibleName(withoutAccessKey(text(HelpViewerText::IndexTab)));
    tabs_->setAccessibleName(withoutAccessKey(tabs_->tabText(tabs_->currentIndex())));
    // Qt names these once, in the language of the moment it makes them.
    const std::pair<const char*, HelpViewerText> scrollButtons[] = {
        {"ScrollLeftButton", HelpViewerText::ScrollTabsLeft},
        {"ScrollRightButton", HelpViewerText::ScrollTabsRight},
    };
    for (const auto& [name, id] : scrollButtons)
        if (auto* button = tabs_->tabBar()->findChild<QToolButton*>(QLatin1String(name)))
            button->setAccessibleName(text(id));
    for (QToolButton* clear : filter_->findChildren<QToolButton*>())
        clear->setAccessibleName(text(HelpViewerText::ClearKeyword));
    filter_->setAccessibleName(text(HelpViewerText::Keyword));
    browser_->setAccessibleName(text(HelpViewerText::Page));
    statusBar_->setAccessibleName(text(HelpViewerText::Status));
    progress_->setAccessibleName(text(HelpViewerText::Opening));

    browser_->setLanguage(language_);
    retranslateNotes();
    if (message_.set) browser_->showMessage(text(message_.title), render(message_.body));
    if (!error_.isEmpty()) error_ = render(message_.body);
    status_->setText(statusLine());
}

void HelpViewer::retranslateNotes() {
    const QString maxEntries = localeOf(language_).toString(qlonglong(SitemapLimits{}.maxEntries));
    if (contentsNote_) contentsNote_->setText(0, text(HelpViewerText::ContentsTruncated).arg(maxEntries));
    if (indexNote_) indexNote_->setText(text(HelpViewerText::IndexTruncated).arg(maxEntries));
    if (noHelp_) noHelp_->setText(0, text(HelpViewerText::NoHelpAvailable));
}

void HelpViewer::followLanguage(Language language, const QStringList& files) {
    setLanguage(language);
    if (!isVisible() || files == files_) return;
    pendingTopic_ = chm_ ? browser_->topic() : QString();
    startLoading(files);
}

void HelpViewer::display(const QStringList& files, Mode mode, const QString& topic) {
    const QString state = stateOnDisk(files);
    const bool unchanged = files == files_ && state == filesState_;
    if (!unchanged || (!chm_ && !isLoading())) {
        if (!topic.isEmpty()) pendingTopic_ = topic;
        startLoading(files);
    } else if (!topic.isEmpty()) {
        if (isLoading())
            pendingTopic_ = topic; // shown once the file is read
        else if (chm_ && chm_->contains(topic.section(QLatin1Char('#'), 0, 0)))
            browser_->showTopic(topic);
    }

    tabs_->setCurrentIndex(mode == Mode::Index ? 1 : 0);
    if (!isVisible()) fitToScreen();
    show();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    if (mode == Mode::Index)
        filter_->setFocus();
    else
        contents_->setFocus();
}

HelpViewer::Mode HelpViewer::mode() const { return tabs_->currentIndex() == 1 ? Mode::Index : Mode::Contents; }

bool HelpViewer::isLoading() const { return loader_->isRunning(); }

void HelpViewer::startLoading(const QStringList& files) {
    // The browser keeps a pointer to the file: detach it first.
    browser_->setChm(nullptr);
    contents_->clear();
    index_->clear();
    contentsNote_ = nullptr;
    indexNote_ = nullptr;
    noHelp_ = nullptr;
    chm_.reset();
    files_ = files;
    filesState_ = stateOnDisk(files);
    path_ = files.value(0);
    title_.clear();
    error_.clear();
    message_ = {};
    fallback_ = {};
    setWindowTitle(text(HelpViewerText::WindowTitle));
    setBusy(true);
    loader_->start(files);
}

void HelpViewer::setBusy(bool busy) {
    progress_->setRange(0, 0);
    progress_->setVisible(busy);
    cancel_->setVisible(busy);
    cancelAction_->setEnabled(busy);
    setStatus(busy ? Text{HelpViewerText::Opening, {}, true} : Text{});
}

void HelpViewer::loadingFinished(std::shared_ptr<LoadedHelp> help) {
    // Cancel had the focus while it was shown: keep the keyboard in the window.
    const bool focusOnCancel = cancel_->hasFocus();
    setBusy(false);
    if (focusOnCancel) (mode() == Mode::Index ? static_cast<QWidget*>(filter_) : contents_)->setFocus();
    path_ = help->path;
    const QString topic = std::exchange(pendingTopic_, QString());
    if (help->failure != ChmFile::Failure::None) {
        showFailure(help->failure, help->path);
        return;
    }
    if (!help->skipped.isEmpty()) {
        const LoadedHelp::Skipped& first = help->skipped.constFirst();
        fallback_ = {failureText(first.failure), QDir::toNativeSeparators(first.path), true};
    }
    chm_ = std::move(help->chm);
    title_ = chm_->systemInfo().title;
    if (!title_.isEmpty()) setWindowTitle(title_);
    fillContents(help->contents);
    fillIndex(help->index);
    filterIndex(filter_->text());

    browser_->setChm(chm_.get());
    if (!topic.isEmpty() && chm_->contains(topic.section(QLatin1Char('#'), 0, 0)))
        browser_->showTopic(topic);
    else if (help->startTopic.isEmpty())
        showMessage(HelpViewerText::NoPages, HelpViewerText::NoPageToShow, QDir::toNativeSeparators(path_));
    else
        browser_->showTopic(help->startTopic);
}

void HelpViewer::showFailure(ChmFile::Failure failure, const QString& path) {
    noHelp_ = new QTreeWidgetItem(contents_, QStringList(QString()));
    noHelp_->setDisabled(true);
    retranslateNotes();
    const Text why{failureText(failure), QDir::toNativeSeparators(path), true};
    showMessage(HelpViewerText::HelpCannotBeShown, why.id, why.argument);
    error_ = render(why);
    if (failure == ChmFile::Failure::Cancelled) setStatus(why);
}

void HelpViewer::showMessage(HelpViewerText title, HelpViewerText body, const QString& argument) {
    message_ = {title, {body, argument, true}, true};
    browser_->showMessage(text(title), render(message_.body));
}

void HelpViewer::setStatus(const Text& status) {
    statusText_ = status;
    status_->setText(statusLine());
}

void HelpViewer::showLinkStatus(const QUrl& link) {
    if (link.isEmpty()) {
        status_->setText(statusLine());
        return;
    }
    const HelpBrowser::LinkTarget target = browser_->linkTarget(link);
    switch (target.kind) {
    case HelpBrowser::LinkKind::Page: {
        QString page = target.url.path().mid(1);
        if (target.url.hasFragment()) page += QLatin1Char('#') + target.url.fragment();
        status_->setText(page);
        break;
    }
    case HelpBrowser::LinkKind::Web:
    case HelpBrowser::LinkKind::Mail: status_->setText(target.url.toString()); break;
    case HelpBrowser::LinkKind::Refused:
        status_->setText(render({HelpViewerText::LinkRefused, link.toString(), true}));
        break;
    }
}

namespace {

QList<QTreeWidgetItem*> contentsItems(const QList<SitemapEntry>& entries) {
    QList<QTreeWidgetItem*> items;
    items.reserve(entries.size());
    for (const SitemapEntry& e : entries) {
        auto* item = new QTreeWidgetItem({e.name.isEmpty() ? e.locals.value(0) : e.name});
        item->setData(0, topicRole, e.locals.value(0));
        item->addChildren(contentsItems(e.children));
        items.append(item);
    }
    return items;
}

// Sub-keywords are indented under their keyword, as in a printed index.
void addIndexItems(const QList<SitemapEntry>& entries, int depth, QListWidget* list) {
    for (const SitemapEntry& e : entries) {
        if (!e.name.isEmpty()) {
            auto* item = new QListWidgetItem(QString(depth * 4, QLatin1Char(' ')) + e.name, list);
            item->setData(topicRole, e.locals.value(0));
        }
        addIndexItems(e.children, depth + 1, list);
    }
}

} // namespace

void HelpViewer::fillContents(const Sitemap& contents) {
    contents_->addTopLevelItems(contentsItems(contents.entries));
    if (contents.truncated) {
        contentsNote_ = new QTreeWidgetItem(contents_, QStringList(QString()));
        contentsNote_->setDisabled(true);
    }
    contents_->expandToDepth(0);
    retranslateNotes();
}

void HelpViewer::fillIndex(const Sitemap& index) {
    addIndexItems(index.entries, 0, index_);
    if (index.truncated) {
        indexNote_ = new QListWidgetItem(index_);
        indexNote_->setFlags(Qt::NoItemFlags);
    }
    retranslateNotes();
}

void HelpViewer::filterIndex(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* item = index_->item(i);
        if (item == indexNote_) continue;
        const bool match = wanted.isEmpty() || item->text().trimmed().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first) first = item;
    }
    // Prefer the first keyword that starts with the text, as people type the
    // beginning of a word.
    for (int i = 0; i < index_->count() && !wanted.isEmpty(); ++i) {
        QListWidgetItem* item = index_->item(i);
        if (item != indexNote_ && !item->isHidden() && item->text().trimmed().startsWith(wanted, Qt::CaseInsensitive)) {
            first = item;
            break;
        }
    }
    index_->setCurrentItem(first);
    if (first) index_->scrollToItem(first);
}

void HelpViewer::openIndexItem(QListWidgetItem* item) {
    const QString topic = item ? item->data(topicRole).toString() : QString();
    if (chm_ && !topic.isEmpty()) browser_->showTopic(topic);
}

void HelpViewer::openContentsItem(QTreeWidgetItem* item) {
    const QString topic = item ? item->data(0, topicRole).toString() : QString();
    if (chm_ && !topic.isEmpty()) browser_->showTopic(topic);
}

void HelpViewer::switchPane() {
    if (!browser_->hasFocus()) {
        browser_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* pane = mode() == Mode::Contents ? static_cast<QWidget*>(contents_) : filter_;
    if (lastPaneFocus_ && lastPaneFocus_->isVisible() && tabs_->currentWidget()->isAncestorOf(lastPaneFocus_))
        pane = lastPaneFocus_;
    pane->setFocus(Qt::OtherFocusReason);
}

void HelpViewer::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    const QSize room = (available.size() - frameAllowance).expandedTo(QSize(1, 1));
    resize(preferredSize.boundedTo(room));
    move(available.center() - rect().center());
}

HelpViewer* existingHelpViewer() { return viewerInstance(); }

HelpViewer* helpViewer() {
    QPointer<HelpViewer>& viewer = viewerInstance();
    if (!viewer) {
        viewer = new HelpViewer;
        // No window owns the viewer, so it goes when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, [] { delete viewerInstance(); });
    }
    return viewer;
}

} // namespace vistrane
