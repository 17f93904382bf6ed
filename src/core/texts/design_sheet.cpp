// SPDX-License-Identifier: MIT
#include "design_sheet.h"

#include "density_texts.h"
#include "mounting_texts.h"
#include "sheet_texts.h"

#include "core/calc/camera_texts.h"
#include "core/calc/controls.h"
#include "core/calc/lens_calculation.h"
#include "core/calc/mounting_figures.h"
#include "core/calc/number_format.h"
#include "core/calc/result_texts.h"

namespace vistrane {
namespace {

// The JSON's decimal point, whatever the language: the sheet must agree
// with it digit for digit.
constexpr std::string_view kSeparator = ".";

std::string str(std::string_view s) { return std::string(s); }

// A window label without its access key mark: "Se&nsor:" reads "Sensor:".
std::string plain(std::string_view label) {
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&' && i + 1 < label.size() && label[i + 1] != '&') continue;
        out += label[i];
    }
    return out;
}

// A label without its colon, for use inside a sentence: "Set to:" reads
// "Set to" (and French "Réglée sur :" "Réglée sur").
std::string withoutColon(std::string label) {
    if (!label.empty() && label.back() == ':') label.pop_back();
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label;
}

std::string targetName(Int16 targetSize, Language l) {
    for (const auto [target, text] : {std::pair{Target::Man, SheetText::Man}, std::pair{Target::Car, SheetText::Car},
                                      std::pair{Target::Building, SheetText::Building}})
        if (targetSpec(target).targetSize == targetSize) return str(sheetText(l, text));
    return str(sheetText(l, SheetText::OtherTarget));
}

TextUnits unitsOf(const LensInputs& scene) { return {scene.metric, scene.extendedRange, kSeparator}; }

std::string distanceText(const LensInputs& scene) {
    std::string out;
    appendDistance(out, scene.distance, unitsOf(scene));
    return out;
}

std::string targetText(const LensInputs& scene, Language l) {
    std::string out = targetName(scene.targetSize, l);
    out += ", ";
    appendFieldSide(out, static_cast<Single>(scene.targetSize / kTargetSizePerMetre), unitsOf(scene));
    return out;
}

std::string sensorText(const CameraResults& r, const CameraTexts& t) {
    std::string out;
    if (r.sensor.format) {
        out += sensorFormat(*r.sensor.format).name;
        out += ", ";
    }
    out += t.sensorWidth + " x " + t.sensorHeight + ", " + t.pixelWidth + " x " + t.pixelHeight;
    return out;
}

std::string lensText(const CameraInputs& in, const CameraResults& r, const CameraTexts& t, Language l) {
    const auto d = [&](DensityText which) { return plain(densityText(l, which)); };
    switch (in.lens.kind) {
    case LensKind::MainWindow: return d(DensityText::AsMainWindow) + ", " + t.views[0].focalLength;
    case LensKind::Focal: return d(DensityText::FixedFocalLength) + ", " + t.views[0].focalLength;
    case LensKind::Varifocal:
        return d(DensityText::Varifocal) + ", " + t.views[0].focalLength + " " + d(DensityText::To) + " "
               + t.views[static_cast<std::size_t>(r.viewCount - 1)].focalLength;
    case LensKind::Angle: break;
    }
    return d(DensityText::DataSheetAngle) + ", " + t.views[0].horizontalAngle + " (" + t.views[0].focalLength + " "
           + d(DensityText::Equivalent) + ")";
}

std::string levelMetName(int levelMet, DensityStandard standard, Language l) {
    if (levelMet < 0) return plain(densityText(l, DensityText::NoLevel));
    return levelName(l, standard, levelMet);
}

// "4.00M, face 1.60M, tilt 20.5°", or why there is no mounting to show.
std::string mountingLine(const MountingResults& r, const LensInputs& scene, Language l) {
    if (r.status == MountingStatus::LineOfSightTooShort) return str(mountingText(l, MountingText::LineOfSightTooShort));
    if (r.status != MountingStatus::Ok) return str(mountingText(l, MountingText::OutOfRange));
    std::string out;
    appendFieldSide(out, static_cast<Single>(r.cameraHeight), unitsOf(scene));
    out += ", ";
    out += pointName(l, r.point);
    out += ' ';
    appendFieldSide(out, static_cast<Single>(r.pointHeight), unitsOf(scene));
    std::string tilt;
    appendNumber(tilt, static_cast<Single>(r.tilt), "##0.0", kSeparator);
    tilt += "°";
    out += ", ";
    out += withValue(mountingText(l, MountingText::TiltFigure), tilt);
    return out;
}

} // namespace

namespace {

// The main window's lens on the main window's sensor: a format the main
// window offers, at the height it gives it.
bool isMainWindowsCamera(const CameraInputs& in) {
    if (in.lens.kind != LensKind::MainWindow) return false;
    if (in.sensor.kind == SensorKind::MainWindow) return true;
    return in.sensor.kind == SensorKind::Format
           && sensorFormat(in.sensor.format).mainWindowHeight == in.scene.sensorHeight;
}

} // namespace

DesignSheet makeDesignSheet(const SceneFigures& figures, Language l, std::string_view date) {
    const auto s = [&](SheetText which) { return str(sheetText(l, which)); };
    const auto d = [&](DensityText which) { return plain(densityText(l, which)); };
    const CameraInputs& in = figures.inputs;
    const LensInputs& scene = in.scene;
    const TextUnits units = unitsOf(scene);
    const CameraResults& camera = figures.camera;
    const CameraTexts ct = formatCamera(camera, units);

    DesignSheet sheet;
    sheet.title = s(SheetText::Title);
    sheet.date = std::string(date);

    sheet.inputs.title = s(SheetText::Inputs);
    sheet.inputs.lines = {
        {s(SheetText::Target), targetText(scene, l)},
        {s(SheetText::Distance), distanceText(scene)},
        {s(SheetText::Sensor), sensorText(camera, ct)},
        {s(SheetText::Resolution), resolutionKey(in.resolution)},
        {s(SheetText::Lens), lensText(in, camera, ct, l)},
        {s(SheetText::Standard), str(standardName(in.standard))},
        {s(SheetText::Mounting),
         figures.mounting ? mountingLine(*figures.mounting, scene, l) : str(mountingText(l, MountingText::OutOfRange))},
    };

    // The main window's own calculation, as vistrane-calc's "lens" texts,
    // only for the main window's camera: its figures are of its own sensor
    // and lens, and beside another camera's they would tell another story.
    const bool mainWindowsCamera = isMainWindowsCamera(in);
    const LensResults lens = calculateLensWithoutPicture(scene);
    sheet.mainResults.title = s(SheetText::MainResults);
    if (!mainWindowsCamera) {
        sheet.mainResults = {};
    } else if (lens.outOfRange) {
        sheet.mainResults.lines = {{s(SheetText::FocalLength), str(kOutOfRangeText)}};
    } else {
        const ResultTexts rt = formatResults(scene, lens, kSeparator);
        sheet.mainResults.lines = {
            {s(SheetText::FocalLength), rt.focalLength},
            {s(SheetText::VerticalAngle), rt.verticalAngle + "°"},
            {s(SheetText::HorizontalAngle), rt.horizontalAngle + "°"},
            {s(SheetText::FieldHeight), rt.fieldHeight},
            {s(SheetText::FieldWidth), rt.fieldWidth},
        };
        if (rt.percent) sheet.mainResults.lines.push_back({s(SheetText::ManShare), *rt.percent});
    }

    // The camera at the target: both densities, and the level each edition
    // of the standard gives it.
    sheet.density.title = s(SheetText::Density);
    if (figures.ownDistance) {
        std::string distance = mountingLength(figures.distance, scene.metric, kSeparator);
        distance += " (" + str(mountingText(l, MountingText::LineOfSight)) + ")";
        sheet.density.lines.push_back({s(SheetText::FiguresDistance), distance});
    }
    const bool twoEnds = camera.viewCount > 1;
    // A varifocal lens: at its setting first, the lens in use, then at both
    // ends of its range.
    const std::string setting = withoutColon(d(DensityText::SetTo));
    for (int i = twoEnds ? -1 : 0; i < camera.viewCount; ++i) {
        const CameraView& view = i < 0 ? camera.inUse : camera.views[static_cast<std::size_t>(i)];
        const CameraViewTexts& vt = i < 0 ? ct.inUse : ct.views[static_cast<std::size_t>(i)];
        const std::string end = !twoEnds ? std::string()
                                : i < 0  ? " (" + setting + ")"
                                         : " (" + d(i == 0 ? DensityText::WideEnd : DensityText::TeleEnd) + ")";
        const auto label = [&](const std::string& text) { return end.empty() ? text : withoutColon(text) + end + ":"; };
        std::vector<SheetLine>& lines = sheet.density.lines;
        lines.push_back({label(d(DensityText::LensInUse)), vt.focalLength});
        lines.push_back({label(d(DensityText::FieldOfView)), vt.fieldWidth + " x " + vt.fieldHeight});
        lines.push_back({label(d(DensityText::AngleOfView)), vt.horizontalAngle + " x " + vt.verticalAngle});
        lines.push_back({label(d(DensityText::HorizontalDensity)), vt.horizontalDensity});
        lines.push_back({label(d(DensityText::VerticalDensity)), vt.verticalDensity});
        std::string share = vt.targetShare;
        if (view.targetCutOff()) share += " (" + d(DensityText::CutOff) + ")";
        lines.push_back({label(d(DensityText::TargetShare)), share});
        for (const DensityStandardRow& standard : kDensityStandards) {
            const int met =
                standard.standard == in.standard ? view.levelMet : highestLevelMet(view.density(), standard.levels);
            lines.push_back({label(s(SheetText::LevelMetIn) + " " + str(standard.name) + ":"),
                             levelMetName(met, standard.standard, l)});
        }
    }
    sheet.density.lines.push_back({d(DensityText::FramingLens), ct.framingLens});

    sheet.levelsTitle = d(DensityText::LevelsTable) + ", " + str(standardName(in.standard));
    sheet.levelColumns = {
        d(DensityText::ColumnLevel), d(DensityText::ColumnDensity), d(DensityText::ColumnFocalLength),
        d(twoEnds ? DensityText::ColumnGreatestDistanceBothEnds : DensityText::ColumnGreatestDistance)};
    // A varifocal lens's reach at both ends; a level is marked met at the
    // lens in use, its setting.
    const auto levels = camera.levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::string reach = ct.views[0].greatestDistance[i];
        if (twoEnds) reach += " / " + ct.views[1].greatestDistance[i];
        sheet.levels.push_back({levelName(l, in.standard, static_cast<int>(i)), ct.levelDensity[i], ct.levelLens[i],
                                reach, camera.inUse.meets(static_cast<int>(i))});
    }
    sheet.metText = d(DensityText::Met);

    sheet.viewsTitle = s(SheetText::Views);
    sheet.previewsTitle = s(SheetText::Previews);
    // The views and the previews take a varifocal lens at its setting: the
    // titles say which ("9.0mm of 2.8mm–12mm").
    if (twoEnds) {
        const std::string at = withValue(d(DensityText::SettingOfRange), ct.inUse.focalLength,
                                         ct.views[0].focalLength + "\u2013" + ct.views[1].focalLength);
        sheet.viewsTitle += ", " + at;
        sheet.previewsTitle += ", " + at;
    }
    sheet.assumptions.title = s(SheetText::Assumptions);
    for (SheetText which : {SheetText::IdealLight, SheetText::NoCompression, SheetText::PinholeLens})
        sheet.assumptions.lines.push_back({std::string(), s(which)});
    return sheet;
}

DesignSheet makeDesignSheet(const CameraInputs& in, Language l, std::string_view date, const MountingPlace& place) {
    return makeDesignSheet(calculateScene(in, place), l, date);
}

std::string sheetDocumentTitle(const CameraInputs& in, Language l) {
    return str(sheetText(l, SheetText::Title)) + ", " + targetName(in.scene.targetSize, l) + " "
           + distanceText(in.scene);
}

} // namespace vistrane
