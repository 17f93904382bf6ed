// SPDX-License-Identifier: MIT
#pragma once

#include "core/calc/mounting.h"
#include "pictures/mounting_views.h"

#include <QWidget>

namespace vistrane::ui {

// The side and plan views with their legend, painted anew at the widget's
// size and device pixel ratio, shrunk as a whole where the widget is low.
// Its figures are in the panel's table too.
class MountingDrawing : public QWidget {
    Q_OBJECT
public:
    MountingDrawing();

    void showResults(const MountingResults& results, const pictures::MountingViewTexts& texts);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The scale the views are painted at: 1 where the widget has room for
    // them, less where it is too low to show their legend whole.
    double scale() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MountingResults results_;
    pictures::MountingViewTexts texts_;
};

} // namespace vistrane::ui
