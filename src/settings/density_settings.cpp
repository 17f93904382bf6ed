// SPDX-License-Identifier: MIT
#include "density_settings.h"

#include "core/calc/ascii_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

namespace vistrane {
namespace {

std::string read(SettingsStore& store, std::string_view name) {
    return store.read(kSettingsApplication, kDensitySection, name, "");
}

// The window offers the main window's format, the formats, a custom size and
// a pitch; a height alone is the command line's.
SensorChoice readSensor(SettingsStore& store) {
    SensorChoice s;
    if (!readSensorKey(read(store, kDensitySensor), s) || s.kind == SensorKind::Height) s.kind = SensorKind::MainWindow;
    if (const auto size = readPair(read(store, kDensitySensorSize), 'x', kSensorSideRange))
        std::tie(s.customWidth, s.customHeight) = *size;
    if (const auto pitch = readDecimal(read(store, kDensityPixelPitch), kPixelPitchRange)) s.pitch = *pitch;
    return s;
}

LensChoice readLens(SettingsStore& store) {
    LensChoice l;
    l.kind = lensFromKey(read(store, kDensityLens)).value_or(LensKind::MainWindow);
    if (const auto focal = readDecimal(read(store, kDensityFocalLength), kFocalLengthRange)) l.focalLength = *focal;
    if (const auto range = readPair(read(store, kDensityVarifocal), '-', kFocalLengthRange))
        std::tie(l.wide, l.tele) = *range;
    if (const auto angle = readDecimal(read(store, kDensityAngle), kAngleRange)) l.horizontalAngle = *angle;
    return l;
}

// The preview shows the main window's target or one of the subjects it
// lists after it.
constexpr std::string_view kTargetPreview = "target";

std::optional<Subject> readPreview(SettingsStore& store) {
    const std::string text = read(store, kDensityPreview);
    if (equalsIgnoringCase(text, kTargetPreview)) return std::nullopt;
    const auto subject = subjectFromKey(text);
    return subject && !isTarget(*subject) ? *subject : Subject::Face;
}

std::string_view previewKey(std::optional<Subject> subject) { return subject ? subjectKey(*subject) : kTargetPreview; }

// Every value of the section as it is stored.
struct DensityTexts {
    explicit DensityTexts(const DensityChoices& c)
        : resolution(resolutionKey(c.resolution)), sensor(sensorKey(c.sensor)),
          size(decimalText(c.sensor.customWidth) + 'x' + decimalText(c.sensor.customHeight)),
          pitch(decimalText(c.sensor.pitch)), focal(decimalText(c.lens.focalLength)),
          range(decimalText(c.lens.wide) + '-' + decimalText(c.lens.tele)),
          angle(decimalText(c.lens.horizontalAngle)), values{{
                                                          {kDensityStandard, standardKey(c.standard)},
                                                          {kDensityResolution, resolution},
                                                          {kDensityCustom, c.custom ? "True" : "False"},
                                                          {kDensityOpen, c.open ? "True" : "False"},
                                                          {kDensitySensor, sensor},
                                                          {kDensitySensorSize, size},
                                                          {kDensityPixelPitch, pitch},
                                                          {kDensityLens, lensKey(c.lens.kind)},
                                                          {kDensityFocalLength, focal},
                                                          {kDensityVarifocal, range},
                                                          {kDensityAngle, angle},
                                                          {kDensityPreview, previewKey(c.preview)},
                                                      }} {}
    DensityTexts(const DensityTexts&) = delete; // the values point into the texts

    std::string resolution, sensor, size, pitch, focal, range, angle;
    std::array<SettingValue, 12> values;
};

template <class Chosen>
WriteResult write(const DensityChoices& c, SettingsStore& store, Chosen chosen) {
    DensityTexts texts(c);
    for (SettingValue& v : texts.values)
        v.chosen = chosen(v);
    return store.write(kSettingsApplication, kDensitySection, texts.values);
}

} // namespace

DensityChoices readDensityChoices(SettingsStore& store) {
    DensityChoices c;
    c.standard = standardFromKey(read(store, kDensityStandard)).value_or(kDefaultDensityStandard);
    if (const auto resolution = resolutionFromKey(read(store, kDensityResolution))) {
        c.resolution = *resolution;
        c.custom = parseTruthText(read(store, kDensityCustom)).value_or(false);
    }
    c.open = densityWindowWasOpen(store);
    c.sensor = readSensor(store);
    c.lens = readLens(store);
    c.preview = readPreview(store);
    return c;
}

bool densityWindowWasOpen(SettingsStore& store) { return parseTruthText(read(store, kDensityOpen)).value_or(false); }

WriteResult writeDensityChoices(const DensityChoices& c, std::initializer_list<std::string_view> chosen,
                                SettingsStore& store) {
    return write(c, store, [&](const SettingValue& v) {
        return std::find(chosen.begin(), chosen.end(), v.name) != chosen.end();
    });
}

WriteResult writeDensityChanges(const DensityChoices& before, const DensityChoices& after, SettingsStore& store) {
    const DensityTexts old(before);
    return write(after, store, [&](const SettingValue& v) {
        for (const SettingValue& was : old.values)
            if (was.name == v.name) return was.text != v.text;
        return true;
    });
}

} // namespace vistrane
