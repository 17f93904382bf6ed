// SPDX-License-Identifier: MIT
#include "core/calc/subjects.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace vistrane {
namespace {

struct CoverRow {
    const char* name;
    Subject subject;
    double horizontal; // px/m
    double vertical;
    PixelCount expected;
};

void PrintTo(const CoverRow& r, std::ostream* os) { *os << r.name; }

class PixelsCovered : public ::testing::TestWithParam<CoverRow> {};

TEST_P(PixelsCovered, EachSideRoundedAndNeverLessThanOne) {
    const CoverRow& r = GetParam();
    EXPECT_EQ(pixelsCovered(r.subject, r.horizontal, r.vertical), r.expected);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Subjects, PixelsCovered,
    ::testing::Values(
        // A face is 0.16 m wide: 20 pixels at the Perceive level, 80 at Validate.
        CoverRow{"FaceAt125", Subject::Face, 125, 125, {20, 25}},
        CoverRow{"FaceAt500", Subject::Face, 500, 500, {80, 100}},
        // The man, 1.6 m, at the Outline level.
        CoverRow{"ManAt40", Subject::Man, 40, 40, {44, 64}}, CoverRow{"ManAt675", Subject::Man, 675, 675, {749, 1080}},
        CoverRow{"CarAt100", Subject::Car, 100, 100, {182, 142}},
        CoverRow{"BuildingAt20", Subject::Building, 20, 20, {180, 160}},
        CoverRow{"PlateAt125", Subject::NumberPlate, 125, 125, {65, 14}},
        // 720 x 576 shown 4:3 on a field 1.333 x 1 m: pixels wider than high.
        CoverRow{"FaceOnNonSquarePixels", Subject::Face, 540, 576, {86, 115}},
        // 0.5 m x 5 = 2.5 and x 7 = 3.5: half to even.
        CoverRow{"ChartHalfDown", Subject::TestChart, 5, 7, {2, 4}},
        CoverRow{"FaceFarAway", Subject::Face, 0.5, 0.5, {1, 1}}, CoverRow{"NoDensity", Subject::Face, 0, -3, {1, 1}},
        CoverRow{"NotANumber", Subject::Face, kNaN, kNaN, {1, 1}},
        CoverRow{"BeyondAnyCamera", Subject::Building, kInfinity, 1e300, {kMaxPixelsAcross, kMaxPixelsAcross}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Subjects, TargetsAreAsHighAsTheMainWindowCalculatesThem) {
    EXPECT_DOUBLE_EQ(subjectSize(Subject::Man).height, 1.6);
    EXPECT_NEAR(subjectSize(Subject::Car).height, 1.4222, 1e-4);
    EXPECT_DOUBLE_EQ(subjectSize(Subject::Building).height, 8.0);
    for (Target t : {Target::Man, Target::Car, Target::Building})
        EXPECT_DOUBLE_EQ(subjectSize(subjectOf(t)).height, targetSpec(t).targetSize / kTargetSizePerMetre);
}

TEST(Subjects, SizesOfTheOthers) {
    EXPECT_DOUBLE_EQ(subjectSize(Subject::Face).width, 0.16);
    EXPECT_DOUBLE_EQ(subjectSize(Subject::Face).height, 0.20);
    EXPECT_DOUBLE_EQ(subjectSize(Subject::NumberPlate).width, 0.52);
    EXPECT_DOUBLE_EQ(subjectSize(Subject::NumberPlate).height, 0.11);
    EXPECT_DOUBLE_EQ(subjectSize(Subject::TestChart).width, 0.5);
}

TEST(Subjects, TargetOfTheMainWindowsCode) {
    EXPECT_EQ(targetSubject(1440), Subject::Man);
    EXPECT_EQ(targetSubject(1280), Subject::Car);
    EXPECT_EQ(targetSubject(7200), Subject::Building);
    EXPECT_EQ(targetSubject(1000), std::nullopt);
}

TEST(Subjects, KeysReadBackInAnyCase) {
    for (const SubjectRow& row : kSubjects)
        EXPECT_EQ(subjectFromKey(row.key), row.subject);
    EXPECT_EQ(subjectFromKey("PLATE"), Subject::NumberPlate);
    EXPECT_EQ(subjectFromKey("plates"), std::nullopt);
    EXPECT_EQ(subjectFromKey(""), std::nullopt);
}

} // namespace
} // namespace vistrane
