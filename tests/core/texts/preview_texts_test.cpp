// SPDX-License-Identifier: MIT
#include "core/texts/preview_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrane {
namespace {

TEST(PreviewTexts, WhatAScreenReaderHears) {
    EXPECT_EQ(previewDescription(Language::English, Subject::Face, {20, 25}), "face, 20 × 25 pixels");
    EXPECT_EQ(previewDescription(Language::Deutsch, Subject::Face, {80, 100}), "Gesicht, 80 × 100 Pixel");
    EXPECT_EQ(previewDescription(Language::Portuguese, Subject::Man, {44, 64}), "homem, 44 × 64 pixels");
    EXPECT_EQ(pixelsText(Language::Espanol, {1, 1}), "1 × 1 píxeles");
}

TEST(PreviewTexts, EveryTextAndNameInEveryLanguage) {
    for (const LanguageRow& row : kLanguages) {
        for (int t = 0; t < kPreviewTextCount; ++t)
            EXPECT_FALSE(previewText(row.language, static_cast<PreviewText>(t)).empty());
        for (const SubjectRow& subject : kSubjects) {
            EXPECT_FALSE(subjectName(row.language, subject.subject).empty());
            EXPECT_FALSE(subjectInSentence(row.language, subject.subject).empty());
        }
        const std::string_view label = previewText(row.language, PreviewText::Subject);
        EXPECT_EQ(std::count(label.begin(), label.end(), '&'), 1) << label;
        for (PreviewText withValue : {PreviewText::TargetEntry, PreviewText::AtThreshold})
            EXPECT_NE(previewText(row.language, withValue).find("%1"), std::string_view::npos);
    }
}

TEST(PreviewTexts, TargetsAreNamedAsTheMainWindowNamesThem) {
    EXPECT_EQ(subjectName(Language::Deutsch, Subject::Building), "Gebäude");
    EXPECT_EQ(subjectName(Language::Francais, Subject::NumberPlate), "Plaque d'immatriculation");
    EXPECT_EQ(withArgument(previewText(Language::Francais, PreviewText::TargetEntry), "Homme"), "Cible : Homme");
}

} // namespace
} // namespace vistrane
