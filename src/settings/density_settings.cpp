// SPDX-License-Identifier: MIT
#include "density_settings.h"

#include "core/calc/ascii_text.h"
#include "setting_rows.h"

#include <array>
#include <string>

namespace vistrane {
namespace {

// The window offers the main window's format, the formats, a custom size and
// a pitch; a height alone is the command line's.
bool readWindowSensor(std::string_view text, SensorChoice& sensor) {
    SensorChoice read = sensor;
    if (!readSensorKey(text, read) || read.kind == SensorKind::Height) return false;
    sensor = read;
    return true;
}

// The preview shows the main window's target or one of the subjects it
// lists after it.
constexpr std::string_view kTargetPreview = "target";

std::optional<std::optional<Subject>> previewFromKey(std::string_view text) {
    if (equalsIgnoringCase(text, kTargetPreview)) return std::optional<Subject>();
    const auto subject = subjectFromKey(text);
    if (!subject || isTarget(*subject)) return std::nullopt;
    return subject;
}

std::string_view previewKey(std::optional<Subject> subject) { return subject ? subjectKey(*subject) : kTargetPreview; }

using C = DensityChoices;

// The section, in the order its values are written.
constexpr std::array kRows = {
    keywordRow<standardFromKey, standardKey, &C::standard>(kDensityStandard),
    keywordRow<resolutionFromKey, resolutionKey, &C::resolution>(kDensityResolution),
    // Typed in: says something only of a resolution that was read.
    truthRow<&C::custom>(kDensityCustom).readOnlyWith(kDensityResolution),
    truthRow<&C::open>(kDensityOpen),
    textRow<readWindowSensor, sensorKey, &C::sensor>(kDensitySensor),
    pairRow<&C::sensor, &SensorChoice::customWidth, &SensorChoice::customHeight>(kDensitySensorSize, 'x',
                                                                                 kSensorSideRange),
    decimalRow<&C::sensor, &SensorChoice::pitch>(kDensityPixelPitch, kPixelPitchRange),
    keywordRow<lensFromKey, lensKey, &C::lens, &LensChoice::kind>(kDensityLens),
    decimalRow<&C::lens, &LensChoice::focalLength>(kDensityFocalLength, kFocalLengthRange),
    pairRow<&C::lens, &LensChoice::wide, &LensChoice::tele>(kDensityVarifocal, '-', kFocalLengthRange),
    optionalRow<&C::lens, &LensChoice::setting>(kDensityLensSetting, kFocalLengthRange, kLensSettingFraming),
    decimalRow<&C::lens, &LensChoice::horizontalAngle>(kDensityAngle, kAngleRange),
    keywordRow<previewFromKey, previewKey, &C::preview>(kDensityPreview),
};
static_assert(wellFormed(kRows));

} // namespace

DensityChoices readDensityChoices(SettingsStore& store) { return readSection(store, kDensitySection, kRows); }

bool densityWindowWasOpen(SettingsStore& store) {
    return parseTruthText(store.read(kSettingsApplication, kDensitySection, kDensityOpen, "")).value_or(false);
}

WriteResult writeDensityChoices(const DensityChoices& c, std::initializer_list<std::string_view> chosen,
                                SettingsStore& store) {
    return writeSectionChoices(store, kDensitySection, kRows, c, chosen);
}

WriteResult writeDensityChanges(const DensityChoices& before, const DensityChoices& after, SettingsStore& store) {
    return writeSectionChanges(store, kDensitySection, kRows, before, after);
}

} // namespace vistrane
