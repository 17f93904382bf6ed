// SPDX-License-Identifier: MIT
#include "help/help_viewer.h"

#include "help/chm_file.h"
#include "help/help_browser.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vistrane {

namespace {

constexpr int topicRole = Qt::UserRole;

QPointer<HelpViewer>& viewerInstance() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

} // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    setWindowTitle(tr("Vistrane Help"));
    setObjectName(QStringLiteral("HelpViewer"));
    // An open help window must not keep the program alive once the main
    // window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    contents_->setObjectName(QStringLiteral("Contents"));

    filter_ = new QLineEdit;
    filter_->setPlaceholderText(tr("Type a keyword"));
    filter_->setClearButtonEnabled(true);
    filter_->setObjectName(QStringLiteral("IndexFilter"));
    index_ = new QListWidget;
    index_->setObjectName(QStringLiteral("Index"));
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(filter_);
    indexLayout->addWidget(index_);

    tabs_ = new QTabWidget;
    tabs_->addTab(contents_, tr("&Contents"));
    tabs_->addTab(indexPage, tr("&Index"));

    browser_ = new HelpBrowser;
    browser_->setObjectName(QStringLiteral("Page"));

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(800, 560);

    connect(contents_, &QTreeWidget::itemActivated, this, &HelpViewer::openContentsItem);
    connect(contents_, &QTreeWidget::itemClicked, this, &HelpViewer::openContentsItem);
    connect(index_, &QListWidget::itemActivated, this, &HelpViewer::openIndexItem);
    connect(index_, &QListWidget::itemClicked, this, &HelpViewer::openIndexItem);
    connect(filter_, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = index_->currentItem()) openIndexItem(item);
    });
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::display(const QString& path, Mode mode) {
    const QFileInfo info(path);
    const bool changed = path != path_ || !chm_ || info.lastModified() != loadedModified_ || info.size() != loadedSize_;
    if (changed) load(path);

    tabs_->setCurrentIndex(mode == Mode::Index ? 1 : 0);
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

void HelpViewer::load(const QString& path) {
    // The browser keeps a pointer to the file: detach it first.
    browser_->setChm(nullptr);
    contents_->clear();
    index_->clear();
    filter_->clear();
    chm_.reset();
    path_ = path;
    error_.clear();
    const QFileInfo info(path);
    loadedModified_ = info.lastModified();
    loadedSize_ = info.exists() ? info.size() : -1;

    QString why;
    chm_ = ChmFile::open(path, &why);
    if (!chm_) {
        showError(why);
        return;
    }
    const ChmFile::SystemInfo& system = chm_->systemInfo();
    if (!system.title.isEmpty()) setWindowTitle(system.title);

    auto sitemapPath = [this](const QString& named, const char* suffix) {
        if (!named.isEmpty()) return named;
        // Some compilers leave #SYSTEM without the names; take the first
        // file of the right kind.
        const QStringList names = chm_->fileNames();
        for (const QString& n : names)
            if (n.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return n;
        return QString();
    };
    const QList<SitemapEntry> toc = parseSitemap(chm_->read(sitemapPath(system.contentsFile, ".hhc")));
    const QList<SitemapEntry> keywords = parseSitemap(chm_->read(sitemapPath(system.indexFile, ".hhk")));
    fillContents(toc, nullptr);
    fillIndex(keywords, 0);
    contents_->expandToDepth(0);

    browser_->setChm(chm_.get());
    QString start = system.defaultTopic;
    if (start.isEmpty() || !chm_->contains(start)) start = firstTopic(toc);
    if (start.isEmpty() && chm_->contains(QStringLiteral("/index.htm"))) start = QStringLiteral("/index.htm");
    if (start.isEmpty()) {
        browser_->showMessage(tr("No pages"), tr("The help file %1 holds no page to show.").arg(path));
        return;
    }
    browser_->showTopic(start);
}

void HelpViewer::showError(const QString& text) {
    error_ = text;
    setWindowTitle(tr("Vistrane Help"));
    auto* item = new QTreeWidgetItem(contents_, {tr("No help available")});
    item->setDisabled(true);
    browser_->showMessage(tr("Help cannot be shown"), text);
}

void HelpViewer::fillContents(const QList<SitemapEntry>& entries, QTreeWidgetItem* parent) {
    for (const SitemapEntry& e : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
        item->setText(0, e.name.isEmpty() ? e.locals.value(0) : e.name);
        item->setData(0, topicRole, e.locals.value(0));
        fillContents(e.children, item);
    }
}

void HelpViewer::fillIndex(const QList<SitemapEntry>& entries, int depth) {
    // Sub-keywords are indented under their keyword, as in a printed index.
    for (const SitemapEntry& e : entries) {
        if (!e.name.isEmpty()) {
            auto* item = new QListWidgetItem(QString(depth * 4, QLatin1Char(' ')) + e.name, index_);
            item->setData(topicRole, e.locals.value(0));
        }
        fillIndex(e.children, depth + 1);
    }
}

void HelpViewer::filterIndex(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < index_->count(); ++i) {
        QListWidgetItem* item = index_->item(i);
        const bool match = wanted.isEmpty() || item->text().trimmed().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first) first = item;
    }
    // Prefer the first keyword that starts with the text, as people type the
    // beginning of a word.
    for (int i = 0; i < index_->count() && !wanted.isEmpty(); ++i) {
        QListWidgetItem* item = index_->item(i);
        if (!item->isHidden() && item->text().trimmed().startsWith(wanted, Qt::CaseInsensitive)) {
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

QString HelpViewer::firstTopic(const QList<SitemapEntry>& entries) const {
    for (const SitemapEntry& e : entries) {
        if (!e.locals.isEmpty()) return e.locals.first();
        const QString inner = firstTopic(e.children);
        if (!inner.isEmpty()) return inner;
    }
    return {};
}

HelpViewer* helpViewer() {
    QPointer<HelpViewer>& viewer = viewerInstance();
    if (!viewer) {
        viewer = new HelpViewer;
        // No window owns the viewer, so it goes when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, [] { delete viewerInstance(); });
    }
    return viewer;
}

HelpViewer* existingHelpViewer() { return viewerInstance(); }

} // namespace vistrane
