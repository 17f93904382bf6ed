// SPDX-License-Identifier: MIT
// The preview's texts in every language: the subjects' names and how the
// pixels a subject covers are said.
#pragma once

#include "language.h"

#include "core/calc/subjects.h"

#include <string>
#include <string_view>

namespace vistrane {

enum class PreviewText {
    Title,
    Subject,     // the label of the subject list, with its access key
    TargetEntry, // the list's entry for the main window's target: "Target: %1"
    ThisCamera,  // above the camera's preview
    AtThreshold, // above the level's own look: "At the threshold of %1"
    NoLevelMet,  // in place of the level's look when the camera meets none
    Reduced,     // after the pixels, when the screen shows fewer than the camera has
};
inline constexpr int kPreviewTextCount = static_cast<int>(PreviewText::Reduced) + 1;

std::string_view previewText(Language language, PreviewText which);

// As a list names it: "Man", "Face", "Number plate", "Test chart (star)".
std::string_view subjectName(Language language, Subject subject);
// Within a sentence: "man", "face", "Gesicht".
std::string_view subjectInSentence(Language language, Subject subject);

// "20 × 25 pixels".
std::string pixelsText(Language language, PixelCount pixels);
// What a screen reader says of a preview: "face, 20 × 25 pixels".
std::string previewDescription(Language language, Subject subject, PixelCount pixels);

// `text` with "%1" replaced by `value`.
std::string withArgument(std::string_view text, std::string_view value);

} // namespace vistrane
