// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/pictures.h"

#include <QUrl>
#include <QWidget>

#include <optional>

namespace vistrane::ui {

// A link that shows a caption or a banner picture and opens its address with
// the desktop's default program (browser or mail program). The active banner
// shows while the pointer is over it or it has the keyboard focus; Enter or
// Space opens the link like a click.
class HyperlinkLabel : public QWidget {
    Q_OBJECT
public:
    explicit HyperlinkLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setUrl(const QUrl& url) { url_ = url; }
    QUrl url() const { return url_; }
    void setBanners(pictures::Picture inactive, pictures::Picture active);
    bool isActive() const { return hovered_ || hasFocus(); }

    // Opens the link, as a click does.
    void open();

signals:
    void opened(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString text_;
    QUrl url_;
    std::optional<pictures::Picture> inactive_;
    std::optional<pictures::Picture> active_;
    bool hovered_ = false;
};

} // namespace vistrane::ui
