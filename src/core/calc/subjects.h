// SPDX-License-Identifier: MIT
// The subjects a camera is judged by: the main window's three targets, a
// face, a number plate and a test chart, each of a known size, and how many
// of a camera's pixels one of them covers at the target's distance.
#pragma once

#include "controls.h"
#include "lens_calculation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vistrane {

enum class Subject { Man, Car, Building, Face, NumberPlate, TestChart };

struct SubjectSize {
    double width = 0; // metres
    double height = 0;
};

struct SubjectRow {
    Subject subject;
    std::string_view key; // "face": for the settings and the command line
    // Width over height as drawn: the targets keep the proportions of their
    // pictures (the man with his arms raised is 351 units wide to 506 high).
    double aspect;
    // Metres; a target's height is the main window's (1.6 m, 1.4222 m, 8 m).
    double height;
};

// In the order the preview lists them.
inline constexpr std::array kSubjects = {
    SubjectRow{Subject::Man, "man", 351.0 / 506.0, 1440 / kTargetSizePerMetre},
    SubjectRow{Subject::Car, "car", 673.0 / 526.0, 1280 / kTargetSizePerMetre},
    SubjectRow{Subject::Building, "building", 580.0 / 516.0, 7200 / kTargetSizePerMetre},
    SubjectRow{Subject::Face, "face", 0.16 / 0.20, 0.20},
    SubjectRow{Subject::NumberPlate, "plate", 0.52 / 0.11, 0.11},
    SubjectRow{Subject::TestChart, "chart", 1.0, 0.5},
};
inline constexpr int kSubjectCount = static_cast<int>(kSubjects.size());
static_assert(
    [] {
        for (std::size_t i = 0; i < kSubjects.size(); ++i)
            if (kSubjects[i].subject != static_cast<Subject>(i)) return false;
        return true;
    }(),
    "a row for each subject, in the order of Subject");

constexpr const SubjectRow& subjectRow(Subject subject) { return kSubjects[static_cast<std::size_t>(subject)]; }

// A face 0.16 x 0.20 m, a European plate 0.52 x 0.11 m, a chart 0.5 m square,
// the man 1.11 x 1.6 m, the car 1.82 x 1.4222 m, the building 8.99 x 8 m.
SubjectSize subjectSize(Subject subject);

// The man, the car and the building: the main window's targets.
constexpr bool isTarget(Subject subject) {
    return subject == Subject::Man || subject == Subject::Car || subject == Subject::Building;
}

// The target the main window shows for its target code, if any.
std::optional<Subject> targetSubject(Int16 targetCode);
Subject subjectOf(Target target);

// "man", "car", "building", "face", "plate", "chart"; and back, in any letter case.
constexpr std::string_view subjectKey(Subject subject) { return subjectRow(subject).key; }
std::optional<Subject> subjectFromKey(std::string_view key);

// The most pixels a side may count: more than any camera could put on a
// subject, and safe to multiply.
inline constexpr std::int64_t kMaxPixelsAcross = 1'000'000'000;

struct PixelCount {
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const PixelCount&, const PixelCount&) = default;
};

// The pixels a subject covers at these densities (pixels per metre across
// and up the field), each side rounded half to even and never less than
// one: a subject always lands on some pixel. A density that is not a
// positive number counts as none.
PixelCount pixelsCovered(SubjectSize size, double horizontalDensity, double verticalDensity);
PixelCount pixelsCovered(Subject subject, double horizontalDensity, double verticalDensity);

} // namespace vistrane
