// SPDX-License-Identifier: MIT
// The main window's captions in six languages, and ApplyLanguage, which
// writes them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vistrane {

struct SceneState;

enum class Language { English, Francais, Espanol, Italiano, Deutsch, Portuguese };
inline constexpr int kLanguageCount = 6;

// The 26 controls whose captions the catalogue sets, in writing order.
enum class CaptionTarget {
    MnuSettings,
    MnuPresets,
    MnuHelp,
    MnuPrintScreen,
    MnuMetric,
    MnuImperial,
    MnuMonitoring,
    MnuDetection,
    MnuRecognition,
    MnuIdentification,
    MnuContents,
    MnuIndex,
    MnuAbout,
    FraObject,
    OptMan,
    OptCar,
    OptBuild,
    LblLenFocal,
    FraLens,
    LblDistance,
    LblHeight,
    LblWidth,
    LblZoom,
    FraAOV,
    CmdReset,
    ChkXRange,
};
inline constexpr int kCaptionTargetCount = 26;

// The stored key of a language, as kept in LanguageName: "English",
// "Francais", "Espanol", "Italiano", "Deutsch", "Portuguese".
std::string_view languageKey(Language language);

// The language whose key equals `key` exactly (case, length and blanks).
std::optional<Language> languageFromKey(std::string_view key);

// The object name of a caption target, such as "MnuSettings".
std::string_view captionTargetName(CaptionTarget target);

// The catalogue text of a target in a language, UTF-8.
std::string_view caption(Language language, CaptionTarget target);

// What ApplyLanguage writes to.
class CaptionView {
public:
    virtual ~CaptionView() = default;
    virtual void setCaption(CaptionTarget target, std::string_view text) = 0;
    virtual void setLanguageChecked(Language language, bool checked) = 0;
};

// Writes the 26 captions of LanguageName in table order and checks that
// language's menu item. An unknown key changes nothing.
void ApplyLanguage(const SceneState& scene, CaptionView& view);

} // namespace vistrane
