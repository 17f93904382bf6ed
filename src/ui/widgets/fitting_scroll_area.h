// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollArea>

namespace vistrane::ui {

// A scroll area that asks for all the room its page wants, so that a window
// opens as large as it would without one, and gives the page all the room
// it has down to the page's least size; only a screen too small for that (a
// netbook's 1024 x 600) gets scroll bars instead of a window cut off at its
// bottom. It takes no focus of its own: Tab goes straight to the page, and
// the area scrolls to whatever takes the focus.
class FittingScrollArea : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* page, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The least size that shows the whole page without scroll bars.
    QSize wholePage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitPage();
};

} // namespace vistrane::ui
