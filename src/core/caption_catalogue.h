// SPDX-License-Identifier: MIT
// The main window's captions in six languages, and the keys that name the
// languages.
#pragma once

#include <optional>
#include <string_view>

namespace vistrane {

enum class Language { English, Francais, Espanol, Italiano, Deutsch, Portuguese };
inline constexpr int kLanguageCount = 6;

// The 26 captions of the main window the catalogue holds, in writing order:
// 13 menu items, then the window's frames, options, labels, Reset and the
// Extended Range box.
enum class Caption {
    Settings,
    Presets,
    Help,
    PrintScreen,
    Metric,
    Imperial,
    Monitoring,
    Detection,
    Recognition,
    Identification,
    Contents,
    Index,
    About,
    TargetObject,
    Man,
    Car,
    Building,
    FocalLengthFirstWord, // above the focal length frame; only Spanish and Italian split the title
    FocalLength,
    ObjectDistance,
    Height,
    Width,
    Zoom,
    AngleOfView,
    Reset,
    ExtendedRange,
};
inline constexpr int kCaptionCount = 26;

// The stored key of a language, as kept in LanguageName: "English",
// "Francais", "Espanol", "Italiano", "Deutsch", "Portuguese".
std::string_view languageKey(Language language);

// The language whose key equals `key` exactly (case, length and blanks).
std::optional<Language> languageFromKey(std::string_view key);

// The catalogue text of a caption in a language, UTF-8.
std::string_view caption(Language language, Caption which);

} // namespace vistrane
