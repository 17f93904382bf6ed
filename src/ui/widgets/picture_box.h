// SPDX-License-Identifier: MIT
#pragma once

#include "pictures/pictures.h"

#include <QWidget>

#include <optional>

namespace vistrane::ui {

// A picture control: shows its picture stretched to the control, or at the
// picture's own size, drawn sharp at any scale.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Stretch, NaturalSize };

    explicit PictureBox(QWidget* parent = nullptr, Fit fit = Fit::Stretch);

    void setPicture(std::optional<pictures::Picture> picture);
    std::optional<pictures::Picture> picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<pictures::Picture> picture_;
    Fit fit_;
};

} // namespace vistrane::ui
