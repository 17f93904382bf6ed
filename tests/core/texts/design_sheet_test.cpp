// SPDX-License-Identifier: MIT
// The design sheet's texts: both editions' levels, the levels table of the
// chosen one, a varifocal lens at both ends, and the main window's results
// out of range. Its figures against vistrane-calc's are checked on the
// written PDF (tests/sheet).
#include "core/texts/design_sheet.h"

#include "core/calc/camera_texts.h"
#include "core/texts/density_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vistrane {
namespace {

CameraInputs manAt40m() {
    CameraInputs in;
    in.scene.targetSize = 1440;
    in.scene.zoomValue = 900;
    in.scene.distance = 40;
    in.scene.sensorHeight = 3.6f;
    return in;
}

const SheetLine* find(const SheetSection& section, const std::string& label) {
    const auto it = std::find_if(section.lines.begin(), section.lines.end(),
                                 [&](const SheetLine& line) { return line.label == label; });
    return it == section.lines.end() ? nullptr : &*it;
}

struct LevelCase {
    const char* name;
    Language language;
    DensityStandard chosen;
};

class SheetLevels : public ::testing::TestWithParam<LevelCase> {};

// Whatever the chosen standard, the sheet names the level each edition
// gives, as the window names it; the table lists the chosen one's levels.
TEST_P(SheetLevels, BothEditionsAndTheChosenTable) {
    const LevelCase& c = GetParam();
    CameraInputs in = manAt40m();
    in.standard = c.chosen;
    const DesignSheet sheet = makeDesignSheet(in, c.language, "2026-12-13");
    EXPECT_EQ(sheet.date, "2026-12-13");
    for (const DensityStandardRow& standard : kDensityStandards) {
        CameraInputs other = in;
        other.standard = standard.standard;
        const int met = calculateCamera(other).views[0].levelMet;
        ASSERT_GE(met, 0);
        const auto line = std::find_if(sheet.density.lines.begin(), sheet.density.lines.end(),
                                       [&](const auto& l) { return l.label.find(standard.name) != std::string::npos; });
        ASSERT_NE(line, sheet.density.lines.end()) << standard.name;
        EXPECT_EQ(line->value, levelName(c.language, standard.standard, met));
    }
    const CameraResults results = calculateCamera(in);
    ASSERT_EQ(sheet.levels.size(), results.levels().size());
    for (std::size_t i = 0; i < sheet.levels.size(); ++i) {
        EXPECT_EQ(sheet.levels[i].name, levelName(c.language, c.chosen, static_cast<int>(i)));
        EXPECT_EQ(sheet.levels[i].met, results.views[0].meets(static_cast<int>(i)));
    }
}

INSTANTIATE_TEST_SUITE_P(Standards, SheetLevels,
                         ::testing::Values(LevelCase{"iec_english", Language::English, DensityStandard::Iec2025},
                                           LevelCase{"en_english", Language::English, DensityStandard::En2014},
                                           LevelCase{"en_german", Language::Deutsch, DensityStandard::En2014}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignSheet, VarifocalShowsBothEnds) {
    CameraInputs in = manAt40m();
    in.lens = {LensKind::Varifocal, 8, 2.8, 12};
    const DesignSheet sheet = makeDesignSheet(in, Language::English, "");
    const CameraTexts texts = formatCamera(calculateCamera(in), {});
    const SheetLine* wide = find(sheet.density, "Horizontal density (Wide end):");
    const SheetLine* tele = find(sheet.density, "Horizontal density (Tele end):");
    ASSERT_TRUE(wide && tele);
    EXPECT_EQ(wide->value, texts.views[0].horizontalDensity);
    EXPECT_EQ(tele->value, texts.views[1].horizontalDensity);
    EXPECT_NE(wide->value, tele->value);
    // The man at 40 m is framed by far more than 12 mm: the lens is set to
    // its tele end, which the sheet names first.
    const SheetLine* set = find(sheet.density, "Horizontal density (Set to):");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->value, tele->value);
    // Both ends' reach in the levels table: a 2.7237 um pixel (the 1/3"
    // 16:9 picture, 5.2295 mm / 1920) meets Validate's 500 px/m with 2.8 mm
    // up to 2.056 m and with 12 mm up to 8.811 m, each rounded down.
    EXPECT_EQ(sheet.levelColumns.back(), "Greatest distance, wide / tele end");
    EXPECT_EQ(sheet.levels[5].greatestDistance, "2.0M / 8.8M");
}

TEST(DesignSheet, MainWindowOutOfRange) {
    CameraInputs in = manAt40m();
    in.scene.distance = 90000;
    in.scene.zoomValue = 2000;
    const DesignSheet sheet = makeDesignSheet(in, Language::English, "");
    ASSERT_EQ(sheet.mainResults.lines.size(), 1u);
    EXPECT_EQ(sheet.mainResults.lines[0].value, "Out of Range");
}

TEST(DesignSheet, StatesItsAssumptions) {
    const DesignSheet sheet = makeDesignSheet(manAt40m(), Language::Francais, "");
    ASSERT_EQ(sheet.assumptions.lines.size(), 3u);
    EXPECT_TRUE(sheet.assumptions.lines[0].value.starts_with("Lumière idéale"));
}

} // namespace
} // namespace vistrane
