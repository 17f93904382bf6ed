// SPDX-License-Identifier: MIT
#include "core/caption_catalogue.h"
#include "core/scene_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vistrane {
namespace {

class RecordingCaptions : public CaptionView {
public:
    std::vector<std::pair<std::string, std::string>> captions;
    std::vector<Language> checked;
    void setCaption(CaptionTarget t, std::string_view text) override {
        captions.emplace_back(std::string(captionTargetName(t)), std::string(text));
    }
    void setLanguageChecked(Language l, bool c) override {
        if (c) checked.push_back(l);
    }
};

TEST(ApplyLanguage, GermanInTableOrder) {
    SceneState s;
    s.LanguageName = "Deutsch";
    RecordingCaptions v;
    ApplyLanguage(s, v);
    ASSERT_EQ(v.captions.size(), 26u);
    EXPECT_EQ(v.captions.front(), (std::pair<std::string, std::string>{"MnuSettings", "Einstellungen"}));
    EXPECT_EQ(v.captions[9], (std::pair<std::string, std::string>{"MnuIdentification", "Identifizierung "}));
    EXPECT_EQ(v.captions[12], (std::pair<std::string, std::string>{"MnuAbout", "über"}));
    EXPECT_EQ(v.captions[16].second, "Gebäude");
    EXPECT_EQ(v.captions.back(), (std::pair<std::string, std::string>{"ChkXRange", "Ausgedehnte Strecke"}));
    EXPECT_EQ(v.checked, std::vector<Language>{Language::Deutsch});
}

struct KeyRow {
    const char* key;
    bool known;
};

class LanguageKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(LanguageKeys, ExactComparison) {
    SceneState s;
    s.LanguageName = GetParam().key;
    RecordingCaptions v;
    ApplyLanguage(s, v);
    EXPECT_EQ(v.captions.size(), GetParam().known ? 26u : 0u);
    EXPECT_EQ(v.checked.size(), GetParam().known ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageKeys,
                         ::testing::Values(KeyRow{"English", true}, KeyRow{"Francais", true}, KeyRow{"Espanol", true},
                                           KeyRow{"Italiano", true}, KeyRow{"Deutsch", true},
                                           KeyRow{"Portuguese", true}, KeyRow{"english", false},
                                           KeyRow{"Français", false}, KeyRow{"French", false}, KeyRow{"", false},
                                           KeyRow{"English ", false}, KeyRow{" English", false}));

TEST(Catalogue, FocalLengthTitleAndSharedWords) {
    EXPECT_EQ(caption(Language::Espanol, CaptionTarget::LblLenFocal), "Distancia");
    EXPECT_EQ(caption(Language::Italiano, CaptionTarget::LblLenFocal), "Lunghezza");
    EXPECT_EQ(caption(Language::English, CaptionTarget::LblLenFocal), "");
    EXPECT_EQ(caption(Language::English, CaptionTarget::FraLens), "Lens Focal Length");
    EXPECT_EQ(caption(Language::English, CaptionTarget::LblDistance), "Object Distance");
    EXPECT_EQ(caption(Language::Francais, CaptionTarget::CmdReset), "Remise à zero");
    EXPECT_EQ(caption(Language::Portuguese, CaptionTarget::MnuSettings), "Menu");
    EXPECT_EQ(caption(Language::Portuguese, CaptionTarget::MnuIdentification), "Identificaçao");
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(caption(static_cast<Language>(l), CaptionTarget::LblZoom), "Zoom");
        for (int t = 0; t < kCaptionTargetCount; ++t)
            EXPECT_EQ(caption(static_cast<Language>(l), static_cast<CaptionTarget>(t)).find('&'),
                      std::string_view::npos);
    }
}

} // namespace
} // namespace vistrane
