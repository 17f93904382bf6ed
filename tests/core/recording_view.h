// SPDX-License-Identifier: MIT
// A SceneView that remembers what the calculation wrote.
#pragma once

#include "core/scene_view.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vistrane::testing {

class RecordingView : public SceneView {
public:
    bool extendedRange = false;
    bool man = true;
    std::string separator = ".";

    std::map<ResultBox, std::string> texts;
    std::optional<bool> outOfRangeVisible;
    std::optional<bool> percentVisible;
    std::string percentCaption;
    std::optional<TargetGeometry> geometry;
    int placements = 0;

    bool extendedRangeChecked() const override { return extendedRange; }
    bool manSelected() const override { return man; }
    std::string_view decimalSeparator() const override { return separator; }

    void setResultText(ResultBox box, const std::string& text) override { texts[box] = text; }
    void setOutOfRangeVisible(bool visible) override { outOfRangeVisible = visible; }
    void setPercentVisible(bool visible) override { percentVisible = visible; }
    void setPercentCaption(const std::string& caption) override { percentCaption = caption; }
    void moveTargetImage(const TargetGeometry& g) override {
        geometry = g;
        ++placements;
    }

    std::string text(ResultBox box) const {
        auto it = texts.find(box);
        return it == texts.end() ? std::string() : it->second;
    }
};

} // namespace vistrane::testing
