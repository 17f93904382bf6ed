// SPDX-License-Identifier: MIT
#pragma once

#include "help/sitemap.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace vistrane {

class ChmFile;
class HelpBrowser;

// The help window: contents tree and keyword index on the left, the pages on
// the right. It is a top-level window of its own, owned by no other window.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Contents = 1, Index = 2 };

    HelpViewer();
    ~HelpViewer() override;

    // Opens `path` (again if it changed on disk since) and shows the viewer
    // at the contents or the index, raised above other windows.
    void display(const QString& path, Mode mode);

    Mode mode() const;
    QString filePath() const { return path_; }
    // Empty while a file is open; otherwise why none is.
    QString error() const { return error_; }

    QTreeWidget* contentsTree() const { return contents_; }
    QListWidget* indexList() const { return index_; }
    QLineEdit* indexFilter() const { return filter_; }
    HelpBrowser* browser() const { return browser_; }

private:
    void load(const QString& path);
    void showError(const QString& text);
    void fillContents(const QList<SitemapEntry>& entries, QTreeWidgetItem* parent);
    void fillIndex(const QList<SitemapEntry>& entries, int depth);
    void filterIndex(const QString& text);
    void openIndexItem(QListWidgetItem* item);
    void openContentsItem(QTreeWidgetItem* item);
    QString firstTopic(const QList<SitemapEntry>& entries) const;

    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* filter_;
    QListWidget* index_;
    HelpBrowser* browser_;

    std::unique_ptr<ChmFile> chm_;
    QString path_;
    QDateTime loadedModified_;
    qint64 loadedSize_ = -1;
    QString error_;
};

// The one viewer of the process, created on the first call.
HelpViewer* helpViewer();
// The viewer if one was created, else nullptr; creates nothing.
HelpViewer* existingHelpViewer();

} // namespace vistrane
