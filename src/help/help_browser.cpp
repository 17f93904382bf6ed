// SPDX-License-Identifier: MIT
#include "help/help_browser.h"

#include "help/chm_file.h"

#include <QDesktopServices>
#include <QImage>
#include <QStringDecoder>
#include <QTextDocument>

namespace vistrane {

namespace {

const QString scheme = QStringLiteral("chm");

QString messagePage(const QString& title, const QString& text) {
    return QStringLiteral("<html><body><h2>%1</h2><p>%2</p></body></html>")
        .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
}

// Pages name their charset in a <meta> element; without one, UTF-8 if the
// bytes are valid UTF-8, else the usual Windows code page of old help files.
QString decodePage(const QByteArray& bytes) {
    const QStringDecoder byMeta = QStringDecoder::decoderForHtml(bytes);
    if (byMeta.isValid()) {
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        const QString text = decoder(bytes);
        if (!decoder.hasError()) return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder cp1252("windows-1252");
    return cp1252.isValid() ? cp1252(bytes) : QString::fromLatin1(bytes);
}

bool isWebOrMail(const QUrl& url) {
    const QString s = url.scheme().toLower();
    return s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("mailto");
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

QUrl HelpBrowser::topicUrl(const QString& path) {
    QString p = path;
    QString fragment;
    const qsizetype hash = p.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        fragment = p.mid(hash + 1);
        p.truncate(hash);
    }
    QUrl url;
    url.setScheme(scheme);
    url.setPath(ChmFile::normalisePath(p));
    if (!fragment.isEmpty()) url.setFragment(fragment);
    return url;
}

void HelpBrowser::setChm(const ChmFile* chm) {
    chm_ = chm;
    clearHistory();
    document()->clear();
}

void HelpBrowser::showTopic(const QString& path) { setSource(topicUrl(path), QTextDocument::HtmlResource); }

void HelpBrowser::showMessage(const QString& title, const QString& text) {
    clearHistory();
    setHtml(messagePage(title, text));
}

QUrl HelpBrowser::resolve(const QUrl& name) const {
    QUrl url = name;
    const QString s = url.toString();
    // Links written for the Windows viewer name the file itself.
    if (s.startsWith(QLatin1String("ms-its:"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("mk:@MSITStore:"), Qt::CaseInsensitive)
        || s.startsWith(QLatin1String("its:"), Qt::CaseInsensitive)) {
        const qsizetype sep = s.indexOf(QLatin1String("::"));
        return topicUrl(sep >= 0 ? s.mid(sep + 2) : QStringLiteral("/"));
    }
    if (url.isRelative()) {
        QUrl base = source();
        if (base.scheme() != scheme) base = topicUrl(QStringLiteral("/"));
        url = base.resolved(url);
    }
    return url;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = resolve(name);
    if (url.scheme() != scheme || !chm_) {
        if (type == QTextDocument::HtmlResource)
            return messagePage(tr("Page not available"), tr("This page is not part of the help file."));
        return {};
    }
    const QByteArray data = chm_->read(url.path());
    switch (type) {
    case QTextDocument::HtmlResource:
        if (data.isNull())
            return messagePage(tr("Page not found"), tr("The help file has no page %1.").arg(url.path()));
        return decodePage(data);
    case QTextDocument::StyleSheetResource: return data.isNull() ? QVariant() : QVariant(QString::fromUtf8(data));
    case QTextDocument::ImageResource: {
        // Decode here: a damaged picture must not reach the layout as bytes.
        QImage image;
        if (data.isNull() || !image.loadFromData(data)) return {};
        return image;
    }
    default: return data.isNull() ? QVariant() : QVariant(data);
    }
}

void HelpBrowser::followLink(const QUrl& link) {
    if (isWebOrMail(link)) {
        QDesktopServices::openUrl(link);
        emit externalLinkOpened(link);
        return;
    }
    const QUrl url = resolve(link);
    if (url.scheme() != scheme) {
        emit linkRefused(link);
        return;
    }
    setSource(url, QTextDocument::HtmlResource);
}

} // namespace vistrane
