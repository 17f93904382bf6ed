// SPDX-License-Identifier: MIT
#include "memory_store.h"
#include "settings/density_settings.h"
#include "settings/ini_file_store.h"
#include "settings_test_support.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vistrane {
namespace {

// The window's first four values; the camera at its defaults.
DensityChoices choices(DensityStandard standard, Resolution resolution, bool custom, bool open) {
    DensityChoices c;
    c.standard = standard;
    c.resolution = resolution;
    c.custom = custom;
    c.open = open;
    return c;
}

constexpr std::initializer_list<std::string_view> kEveryValue = {
    kDensityStandard,    kDensityResolution, kDensityCustom, kDensityOpen,        kDensitySensor,
    kDensitySensorSize,  kDensityPixelPitch, kDensityLens,   kDensityFocalLength, kDensityVarifocal,
    kDensityLensSetting, kDensityAngle,      kDensityPreview};

DensityChoices camera(SensorKind sensorKind, LensKind lensKind) {
    DensityChoices c = choices(DensityStandard::En2014, {2688, 1520}, true, true);
    c.sensor.kind = sensorKind;
    // The format is stored as the kind of sensor, so only as one.
    if (sensorKind == SensorKind::Format) c.sensor.format = Sensor::Type1_18;
    c.sensor.customWidth = 7.4;
    c.sensor.customHeight = 4.16;
    c.sensor.pitch = 1.45;
    c.lens.kind = lensKind;
    c.lens.focalLength = 3.6;
    c.lens.wide = 2.7;
    c.lens.tele = 13.5;
    if (lensKind == LensKind::Varifocal) c.lens.setting = 7.25;
    c.lens.horizontalAngle = 112.5;
    return c;
}

TEST(DensityChoices, RoundTripInTheirOwnSection) {
    MemoryStore store;
    store.values["Quellor/STARTUP/Metric"] = "False";
    for (const DensityChoices& chosen :
         {DensityChoices{}, camera(SensorKind::Format, LensKind::Varifocal),
          camera(SensorKind::Custom, LensKind::Angle), camera(SensorKind::Pitch, LensKind::Focal),
          camera(SensorKind::MainWindow, LensKind::MainWindow)}) {
        ASSERT_TRUE(writeDensityChoices(chosen, kEveryValue, store));
        EXPECT_EQ(readDensityChoices(store), chosen);
    }
    EXPECT_EQ(store.values["Quellor/PixelDensity/Resolution"], "2688x1520");
    EXPECT_EQ(store.values["Quellor/PixelDensity/Standard"], "en2014");
    EXPECT_EQ(store.values["Quellor/PixelDensity/SensorSize"], "7.4x4.16");
    EXPECT_EQ(store.values["Quellor/PixelDensity/Varifocal"], "2.7-13.5");
    EXPECT_EQ(store.values["Quellor/PixelDensity/LensSetting"], "auto");
    ASSERT_TRUE(
        writeDensityChoices(camera(SensorKind::Format, LensKind::Varifocal), {kDensitySensor, kDensityLens}, store));
    EXPECT_EQ(store.values["Quellor/PixelDensity/Sensor"], "1/1.8");
    EXPECT_EQ(store.values["Quellor/PixelDensity/Lens"], "varifocal");
    EXPECT_EQ(store.values["Quellor/PixelDensity/LensSetting"], "auto") << "not chosen: the stored one stands";
    // The start-up values are neither read nor written.
    EXPECT_EQ(store.values["Quellor/STARTUP/Metric"], "False");
    EXPECT_EQ(store.writes.back(), (std::vector<std::string>{"Standard", "Resolution", "Custom", "Open", "Sensor*",
                                                             "SensorSize", "PixelPitch", "Lens*", "FocalLength",
                                                             "Varifocal", "LensSetting", "Angle", "Preview"}));
}

// A first start's file holds every value at its default, in this order and
// this form, and reads back as the defaults.
TEST(DensityChoices, DefaultsInAFreshFile) {
    testing::TempDir dir;
    settings::IniFileStore store(dir.path());
    ASSERT_TRUE(writeDensityChoices(DensityChoices{}, {kDensityOpen}, store));
    EXPECT_EQ(testing::readFile(dir.file("Quellor.ini")), "[PixelDensity]\n"
                                                          "Standard=iec2025\n"
                                                          "Resolution=1920x1080\n"
                                                          "Custom=False\n"
                                                          "Open=False\n"
                                                          "Sensor=main\n"
                                                          "SensorSize=5.57x3.13\n"
                                                          "PixelPitch=2.9\n"
                                                          "Lens=main\n"
                                                          "FocalLength=8\n"
                                                          "Varifocal=2.8-12\n"
                                                          "LensSetting=auto\n"
                                                          "Angle=90\n"
                                                          "Preview=face\n");
    EXPECT_EQ(readDensityChoices(store), DensityChoices{});
}

// A change of the camera stores what changed, and nothing else.
TEST(DensityChoices, AChangeStoresWhatChanged) {
    MemoryStore store;
    const DensityChoices before = camera(SensorKind::Pitch, LensKind::Focal);
    DensityChoices after = before;
    after.lens.wide = 3.0;
    ASSERT_TRUE(writeDensityChanges(before, after, store));
    EXPECT_EQ(store.writes.back(), (std::vector<std::string>{"Standard", "Resolution", "Custom", "Open", "Sensor",
                                                             "SensorSize", "PixelPitch", "Lens", "FocalLength",
                                                             "Varifocal*", "LensSetting", "Angle", "Preview"}));
    EXPECT_EQ(readDensityChoices(store), after);

    // The varifocal lens set by hand, then back to framing the target.
    DensityChoices set = after;
    set.lens.setting = 4.5;
    ASSERT_TRUE(writeDensityChanges(after, set, store));
    EXPECT_EQ(store.writes.back()[10], "LensSetting*");
    EXPECT_EQ(store.values["Quellor/PixelDensity/LensSetting"], "4.5");
    EXPECT_EQ(readDensityChoices(store), set);
    ASSERT_TRUE(writeDensityChanges(set, after, store));
    EXPECT_EQ(store.writes.back()[10], "LensSetting*");
    EXPECT_EQ(store.values["Quellor/PixelDensity/LensSetting"], "auto");
    EXPECT_EQ(readDensityChoices(store), after);
}

TEST(DensityChoices, PreviewSubject) {
    const std::pair<std::optional<Subject>, const char*> subjects[] = {{std::nullopt, "target"},
                                                                       {Subject::Face, "face"},
                                                                       {Subject::NumberPlate, "plate"},
                                                                       {Subject::TestChart, "chart"}};
    for (const auto& [subject, text] : subjects) {
        MemoryStore store;
        DensityChoices chosen;
        chosen.preview = subject;
        ASSERT_TRUE(writeDensityChanges(DensityChoices{}, chosen, store));
        EXPECT_EQ(store.values["Quellor/PixelDensity/Preview"], text);
        EXPECT_EQ(readDensityChoices(store), chosen);
    }
}

// A file from before the window had a camera: its four values read as they
// did, and the camera is the main window's.
TEST(DensityChoices, AFileOfTheWindowBeforeItsCamera) {
    MemoryStore store;
    store.values["Quellor/PixelDensity/Standard"] = "en2014";
    store.values["Quellor/PixelDensity/Resolution"] = "3000x2000";
    store.values["Quellor/PixelDensity/Custom"] = "True";
    store.values["Quellor/PixelDensity/Open"] = "True";
    const DensityChoices read = readDensityChoices(store);
    EXPECT_EQ(read, choices(DensityStandard::En2014, {3000, 2000}, true, true));
    EXPECT_EQ(read.sensor.kind, SensorKind::MainWindow);
    EXPECT_EQ(read.lens.kind, LensKind::MainWindow);
}

struct CameraRow {
    const char* name;
    const char* value;
    const char* text;
    DensityChoices expected;
};
void PrintTo(const CameraRow& r, std::ostream* os) { *os << r.name; }

class DamagedCamera : public ::testing::TestWithParam<CameraRow> {};

// A value reads up to the ends of its range; beyond them, and when it
// cannot be read at all, it takes its default.
TEST_P(DamagedCamera, EachBadValueTakesItsDefault) {
    const CameraRow& r = GetParam();
    MemoryStore store;
    store.values[std::string("Quellor/PixelDensity/") + r.value] = r.text;
    EXPECT_EQ(readDensityChoices(store), r.expected);
}

DensityChoices withPreview(std::optional<Subject> subject) {
    DensityChoices c;
    c.preview = subject;
    return c;
}

DensityChoices with(void (*change)(DensityChoices&)) {
    DensityChoices c;
    change(c);
    return c;
}

DensityChoices withSensor(SensorKind kind, Sensor format = Sensor::Type1_28) {
    DensityChoices c;
    c.sensor.kind = kind;
    c.sensor.format = format;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedCamera,
    ::testing::Values(
        CameraRow{"unknown_format", "Sensor", "1/2.6", {}},
        CameraRow{"a_height_is_the_command_lines", "Sensor", "height", {}},
        CameraRow{"format_with_inch_mark", "Sensor", "2/3\"", withSensor(SensorKind::Format, Sensor::TwoThirds)},
        CameraRow{"kind_in_other_case", "Sensor", "PITCH", withSensor(SensorKind::Pitch)},
        CameraRow{"size_too_small", "SensorSize", "0.01x3", {}}, CameraRow{"size_half", "SensorSize", "5.6", {}},
        CameraRow{"pitch_negative", "PixelPitch", "-2", {}},
        CameraRow{"pitch_in_a_comma_locale", "PixelPitch", "2,9", {}}, CameraRow{"lens_unknown", "Lens", "zoom", {}},
        CameraRow{"focal_out_of_range", "FocalLength", "3000", {}},
        CameraRow{"focal_shortest", "FocalLength", "0.1", with([](DensityChoices& c) { c.lens.focalLength = 0.1; })},
        CameraRow{"focal_longest", "FocalLength", "2999", with([](DensityChoices& c) { c.lens.focalLength = 2999; })},
        CameraRow{"focal_too_short", "FocalLength", "0.09", {}},
        CameraRow{"pitch_largest", "PixelPitch", "100", with([](DensityChoices& c) { c.sensor.pitch = 100; })},
        CameraRow{"pitch_too_large", "PixelPitch", "100.01", {}},
        CameraRow{"size_at_both_ends", "SensorSize", "0.1X100",
                  with([](DensityChoices& c) { c.sensor.customWidth = 0.1, c.sensor.customHeight = 100; })},
        CameraRow{"size_too_large", "SensorSize", "100x100.5", {}},
        CameraRow{"range_at_both_ends", "Varifocal", "0.1-2999",
                  with([](DensityChoices& c) { c.lens.wide = 0.1, c.lens.tele = 2999; })},
        CameraRow{"range_from_zero", "Varifocal", "0-12", {}},
        CameraRow{"setting_shortest", "LensSetting", "0.1", with([](DensityChoices& c) { c.lens.setting = 0.1; })},
        CameraRow{"setting_longest", "LensSetting", " 2999 ", with([](DensityChoices& c) { c.lens.setting = 2999; })},
        CameraRow{"setting_too_long", "LensSetting", "3000", {}},
        CameraRow{"setting_too_short", "LensSetting", "0.09", {}},
        CameraRow{"setting_negative", "LensSetting", "-6", {}},
        CameraRow{"setting_in_a_comma_locale", "LensSetting", "6,5", {}},
        CameraRow{"setting_in_words", "LensSetting", "wide", {}},
        CameraRow{"setting_auto_in_other_case", "LensSetting", "AUTO", {}},
        CameraRow{"angle_narrowest", "Angle", "1", with([](DensityChoices& c) { c.lens.horizontalAngle = 1; })},
        CameraRow{"angle_widest", "Angle", " 179 ", with([](DensityChoices& c) { c.lens.horizontalAngle = 179; })},
        CameraRow{"angle_too_narrow", "Angle", "0.99", {}}, CameraRow{"range_without_tele", "Varifocal", "2.8-", {}},
        CameraRow{"angle_too_wide", "Angle", "180", {}}, CameraRow{"angle_not_a_number", "Angle", "nan", {}},
        CameraRow{"preview_unknown", "Preview", "dog", {}},
        // The list offers the target as the main window's, never by name.
        CameraRow{"preview_a_target_by_name", "Preview", "man", {}},
        CameraRow{"preview_in_other_case", "Preview", "TARGET", withPreview(std::nullopt)},
        CameraRow{"preview_chart", "Preview", "Chart", withPreview(Subject::TestChart)}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedRow {
    const char* name;
    const char* standard;
    const char* resolution;
    const char* custom;
    const char* open;
    DensityChoices expected;
};

void PrintTo(const DamagedRow& r, std::ostream* os) { *os << r.name; }

class DamagedSection : public ::testing::TestWithParam<DamagedRow> {};

TEST_P(DamagedSection, EachBadValueTakesItsDefault) {
    const DamagedRow& r = GetParam();
    MemoryStore store;
    const std::pair<const char*, const char*> values[] = {
        {"Standard", r.standard}, {"Resolution", r.resolution}, {"Custom", r.custom}, {"Open", r.open}};
    for (const auto& [name, text] : values)
        if (text) store.values[std::string("Quellor/PixelDensity/") + name] = text;
    EXPECT_EQ(readDensityChoices(store), r.expected);
}

constexpr DensityChoices kDefaults{};

INSTANTIATE_TEST_SUITE_P(Table, DamagedSection,
                         ::testing::Values(DamagedRow{"absent", nullptr, nullptr, nullptr, nullptr, kDefaults},
                                           DamagedRow{"garbage", "ISO 9000", "big", "perhaps", "later", kDefaults},
                                           DamagedRow{
                                               "resolution_too_large", "en2014", "20001x1080", "True", "1",
                                               choices(DensityStandard::En2014, kDefaultResolution, false, true)},
                                           DamagedRow{"custom_without_size", nullptr, "", "True", nullptr, kDefaults},
                                           DamagedRow{"values_in_other_case", "IEC2025", "720X576", "false", "TRUE",
                                                      choices(DensityStandard::Iec2025, {720, 576}, false, true)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DensityChoices, StoreThatCannotBeWritten) {
    MemoryStore store;
    store.writable = false;
    EXPECT_FALSE(writeDensityChoices(DensityChoices{}, {kDensityOpen}, store));
}

} // namespace
} // namespace vistrane
