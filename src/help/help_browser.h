// SPDX-License-Identifier: MIT
#pragma once

#include <QTextBrowser>

namespace vistrane {

class ChmFile;

// Shows the pages of one help file. Pages, pictures and style sheets come
// from the file; links to the web and to e-mail go to the desktop; any other
// link is not followed.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    // The file stays owned by the caller; nullptr shows nothing.
    void setChm(const ChmFile* chm);
    // `path` as the file stores it, with or without "/" and a #fragment.
    void showTopic(const QString& path);
    void showMessage(const QString& title, const QString& text);

    QVariant loadResource(int type, const QUrl& name) override;

    static QUrl topicUrl(const QString& path);

signals:
    // A link that left the file for the desktop, or was refused.
    void externalLinkOpened(const QUrl& url);
    void linkRefused(const QUrl& url);

private:
    void followLink(const QUrl& link);
    QUrl resolve(const QUrl& name) const;

    const ChmFile* chm_ = nullptr;
};

} // namespace vistrane
