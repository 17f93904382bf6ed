// SPDX-License-Identifier: MIT
#pragma once

#include "help/chm_file.h"
#include "help/help_viewer_texts.h"
#include "help/sitemap.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vistrane {

class HelpBrowser;
class HelpLoader;
struct LoadedHelp;

// The help window: Back and Forward above, contents tree and keyword index
// on the left, the pages on the right, a status line below. It is a
// top-level window of its own, owned by no other window. Files are read off
// the window's thread; meanwhile the status line shows the progress and
// Cancel (or Escape) stops the reading.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Contents = 1, Index = 2 };

    HelpViewer();
    ~HelpViewer() override;

    // The language of the window's own texts.
    void setLanguage(Language language);
    Language language() const { return language_; }
    // Follows the main window into another language: the window's texts at
    // once and, while it is open, `files` (that language's help) at the page
    // shown, or at the new file's start when it has no such page.
    void followLanguage(Language language, const QStringList& files);
    // Opens the first of `files` that is a sound help file, unless it is
    // open already and unchanged on disk, and shows the viewer at the
    // contents or the index, raised above other windows. With a `topic`
    // ("mounting.htm#rule") the page area shows that page, once the file is
    // read; a topic the file lacks leaves the page area as it is (the start
    // page for a file read anew).
    void display(const QStringList& files, Mode mode, const QString& topic = QString());

    Mode mode() const;
    bool isLoading() const;
    // The files asked for, best first.
    QStringList files() const { return files_; }
    // The file shown, or the last one tried when none could be.
    QString filePath() const { return path_; }
    // Empty while a file is open; otherwise why none is.
    QString error() const { return error_; }

    QTreeWidget* contentsTree() const { return contents_; }
    QListWidget* indexList() const { return index_; }
    QLineEdit* indexFilter() const { return filter_; }
    HelpBrowser* browser() const { return browser_; }

private:
    // A text of the page area or status line that follows the language.
    struct Text {
        HelpViewerText id{};
        QString argument;
        bool set = false;
    };

    void buildActions();
    void buildLayout();
    void retranslate();
    void retranslateNotes();
    QString text(HelpViewerText id) const;
    QString render(const Text& t) const;
    QString statusLine() const;
    void goBack();
    void goForward();
    void escape();

    void startLoading(const QStringList& files);
    void loadingFinished(std::shared_ptr<LoadedHelp> help);
    void setBusy(bool busy);
    void showFailure(ChmFile::Failure failure, const QString& path);
    void showMessage(HelpViewerText title, HelpViewerText body, const QString& argument = {});
    void setStatus(const Text& status);
    void showLinkStatus(const QUrl& link);

    void fillContents(const Sitemap& contents);
    void fillIndex(const Sitemap& index);
    void filterIndex(const QString& text);
    void openIndexItem(QListWidgetItem* item);
    void openContentsItem(QTreeWidgetItem* item);
    void switchPane();
    void fitToScreen();

    Language language_ = Language::English;

    QAction* backAction_;
    QAction* forwardAction_;
    QAction* paneAction_;
    QAction* cancelAction_;
    QAction* escapeAction_;
    QAction* closeAction_;
    QToolButton* back_;
    QToolButton* forward_;
    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QWidget* indexPane_;
    QLineEdit* filter_;
    QListWidget* index_;
    HelpBrowser* browser_;
    QStatusBar* statusBar_;
    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* cancel_;

    // Where F6 returns to in the left pane.
    QPointer<QWidget> lastPaneFocus_;

    HelpLoader* loader_;
    std::unique_ptr<ChmFile> chm_;
    QStringList files_;
    QString filesState_;
    QString path_;
    QString title_;
    QString error_;
    // What the page area shows when it shows no page.
    struct Message {
        HelpViewerText title{};
        Text body;
        bool set = false;
    } message_;
    Text statusText_;
    // Why the language's own file gave way to the English one; the status
    // line says so whenever it has nothing else to say.
    Text fallback_;
    // The page to show again once another language's file is read.
    QString pendingTopic_;
    // Items that stand for no topic: a note that the contents or the index
    // were cut, or that there is no help.
    QTreeWidgetItem* contentsNote_ = nullptr;
    QListWidgetItem* indexNote_ = nullptr;
    QTreeWidgetItem* noHelp_ = nullptr;
};

// The one viewer of the process, created on the first call.
HelpViewer* helpViewer();
// The viewer if one was made, without making one.
HelpViewer* existingHelpViewer();

} // namespace vistrane
