// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/subjects.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace vistrane::ui {

// A subject as a camera sees it: drawn at the pixels it covers, then
// enlarged without smoothing, so that every camera pixel shows as a block of
// one colour, in the shape of the camera's pixels. The subject keeps its own
// proportions on screen (a face is 4 wide to 5 high however its pixels
// fall). A subject with more pixels than the screen has for it is drawn at
// the screen's pixels instead: reduced() says so. It takes the keyboard
// focus, which it shows, so that a screen reader can reach it.
class PixelPreview : public QWidget {
    Q_OBJECT
public:
    explicit PixelPreview(QWidget* parent = nullptr);

    void showSubject(Subject subject, PixelCount pixels);
    void showNothing();

    std::optional<Subject> subject() const { return subject_; }
    PixelCount pixels() const { return pixels_; }
    // Whether the camera has more pixels on the subject than the screen
    // shows, at the widget's size and the screen's pixel ratio now.
    bool reduced() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // reduced() turned over, as the widget was resized or shown on a screen
    // of another pixel ratio.
    void reducedChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect pictureRect(const QRect& area) const;
    const QImage& blocks(QSize size);
    void noteReduced();

    std::optional<Subject> subject_;
    PixelCount pixels_;
    bool reduced_ = false;
    // The enlargement last painted, and what it was drawn from.
    QImage blocks_;
    std::optional<Subject> blocksSubject_;
    QSize blocksDrawn_;
};

} // namespace vistrane::ui
