// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace vistrane {

enum class ResultBox { TxtFl, TxtVav, TxtHav, TxtObH, TxtObW, TxtDistance };

// Where the target picture goes inside the monitor frame, in twips from the
// frame's top-left corner. The left edge is a single, the top edge is kept
// in double precision and not rounded to whole twips.
struct TargetGeometry {
    float left = 0;
    double top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TargetGeometry&, const TargetGeometry&) = default;
};

// What the calculation reads from and writes to the main window.
class SceneView {
public:
    virtual ~SceneView() = default;

    virtual bool extendedRangeChecked() const = 0;
    virtual bool manSelected() const = 0;
    // The user's decimal separator.
    virtual std::string_view decimalSeparator() const = 0;

    virtual void setResultText(ResultBox box, const std::string& text) = 0;
    virtual void setOutOfRangeVisible(bool visible) = 0;
    virtual void setPercentVisible(bool visible) = 0;
    virtual void setPercentCaption(const std::string& caption) = 0;
    virtual void moveTargetImage(const TargetGeometry& geometry) = 0;
};

} // namespace vistrane
