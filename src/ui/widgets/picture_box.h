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
    // A dark picture gets a light plate under it when the palette is dark.
    void setPlateOnDarkPalette(bool plate) { plate_ = plate; }
    std::optional<pictures::Picture> picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<pictures::Picture> picture_;
    Fit fit_;
    bool plate_ = false;
};

} // namespace vistrane::ui
