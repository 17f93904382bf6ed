// SPDX-License-Identifier: MIT
#include "core/caption_catalogue.h"

#include <gtest/gtest.h>

#include <optional>

namespace vistrane {
namespace {

TEST(Catalogue, GermanColumn) {
    EXPECT_EQ(caption(Language::Deutsch, Caption::Settings), "Einstellungen");
    EXPECT_EQ(caption(Language::Deutsch, Caption::Identification), "Identifizierung ");
    EXPECT_EQ(caption(Language::Deutsch, Caption::About), "über");
    EXPECT_EQ(caption(Language::Deutsch, Caption::Building), "Gebäude");
    EXPECT_EQ(caption(Language::Deutsch, Caption::ExtendedRange), "Ausgedehnte Strecke");
}

struct KeyRow {
    const char* key;
    std::optional<Language> language;
};

class LanguageKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(LanguageKeys, ExactComparison) {
    EXPECT_EQ(languageFromKey(GetParam().key), GetParam().language);
    if (GetParam().language) {
        EXPECT_EQ(languageKey(*GetParam().language), GetParam().key);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageKeys,
                         ::testing::Values(KeyRow{"English", Language::English}, KeyRow{"Francais", Language::Francais},
                                           KeyRow{"Espanol", Language::Espanol}, KeyRow{"Italiano", Language::Italiano},
                                           KeyRow{"Deutsch", Language::Deutsch},
                                           KeyRow{"Portuguese", Language::Portuguese}, KeyRow{"english", {}},
                                           KeyRow{"Français", {}}, KeyRow{"French", {}}, KeyRow{"", {}},
                                           KeyRow{"English ", {}}, KeyRow{" English", {}}));

TEST(Catalogue, FocalLengthTitleAndSharedWords) {
    EXPECT_EQ(caption(Language::Espanol, Caption::FocalLengthFirstWord), "Distancia");
    EXPECT_EQ(caption(Language::Italiano, Caption::FocalLengthFirstWord), "Lunghezza");
    EXPECT_EQ(caption(Language::English, Caption::FocalLengthFirstWord), "");
    EXPECT_EQ(caption(Language::English, Caption::FocalLength), "Lens Focal Length");
    EXPECT_EQ(caption(Language::English, Caption::ObjectDistance), "Object Distance");
    EXPECT_EQ(caption(Language::Francais, Caption::Reset), "Remise à zero");
    EXPECT_EQ(caption(Language::Portuguese, Caption::Settings), "Menu");
    EXPECT_EQ(caption(Language::Portuguese, Caption::Identification), "Identificaçao");
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(caption(static_cast<Language>(l), Caption::Zoom), "Zoom");
        for (int t = 0; t < kCaptionCount; ++t)
            EXPECT_EQ(caption(static_cast<Language>(l), static_cast<Caption>(t)).find('&'), std::string_view::npos);
    }
}

} // namespace
} // namespace vistrane
