// SPDX-License-Identifier: MIT
#include "core/texts/density_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vistrane {
namespace {

TEST(DensityTexts, LevelNames) {
    EXPECT_EQ(levelName(Language::Deutsch, DensityStandard::En2014, 4), "Identifizieren (Identify)");
    EXPECT_EQ(levelName(Language::English, DensityStandard::En2014, 4), "Identify");
    EXPECT_EQ(levelName(Language::Francais, DensityStandard::Iec2025, 4), "Characterise");
}

TEST(DensityTexts, EveryTextInEveryLanguage) {
    for (int l = 0; l < kLanguageCount; ++l)
        for (int t = 0; t < kDensityTextCount; ++t)
            EXPECT_FALSE(densityText(static_cast<Language>(l), static_cast<DensityText>(t)).empty());
}

// The letter after "&", in lower case; 0 for none.
char accessKey(std::string_view text) {
    const auto at = text.find('&');
    if (at == std::string_view::npos || at + 1 >= text.size()) return 0;
    const char c = text[at + 1];
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Each control of the window that has a label is reached by its own letter.
TEST(DensityTexts, AccessKeysAreOneOfAKindInEveryLanguage) {
    constexpr DensityText kLabels[] = {
        DensityText::Sensor, DensityText::SensorSize, DensityText::PixelPitch, DensityText::Resolution,
        DensityText::Width,  DensityText::Height,     DensityText::Lens,       DensityText::FocalLength,
        DensityText::To,     DensityText::Angle,      DensityText::SetTo,      DensityText::Standard,
        DensityText::Close,
    };
    for (const LanguageRow& row : kLanguages) {
        std::string keys;
        for (const DensityText label : kLabels) {
            const char key = accessKey(densityText(row.language, label));
            EXPECT_TRUE(key >= 'a' && key <= 'z') << row.key << ": " << densityText(row.language, label);
            EXPECT_EQ(keys.find(key), std::string::npos) << row.key << ": " << densityText(row.language, label);
            keys += key;
        }
    }
}

} // namespace
} // namespace vistrane
