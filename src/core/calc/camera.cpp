// SPDX-License-Identifier: MIT
#include "camera.h"

#include "ascii_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vistrane {
namespace {

// The D1 pictures of analogue television, shown 4:3 whatever their pixel
// count: their pixels are not square.
constexpr std::array<Resolution, 3> kFourThirdsPictures = {{{720, 576}, {704, 576}, {720, 480}}};
constexpr double kFourThirds = 4.0 / 3.0;

bool isFourThirdsPicture(Resolution r) {
    for (const Resolution& d1 : kFourThirdsPictures)
        if (d1 == r) return true;
    return false;
}

// Square pixels make one pixel size for both directions, so that the two
// densities are the same number, not two roundings of it.
SensorArea fromPixel(double pixelWidth, double pixelHeight, Resolution r) {
    SensorArea a;
    a.pixelWidth = pixelWidth;
    a.pixelHeight = pixelHeight;
    a.width = pixelWidth * r.width;
    a.height = pixelHeight * r.height;
    return a;
}

SensorArea atHeight(double height, Resolution r) {
    if (hasSquarePixels(r)) return fromPixel(height / r.height, height / r.height, r);
    return fromPixel(height * displayAspect(r) / r.width, height / r.height, r);
}

// A format is a diagonal: the picture takes its own shape there.
SensorArea atDiagonal(Sensor format, Resolution r) {
    const double diagonal = sensorDiagonal(format);
    SensorArea a;
    if (hasSquarePixels(r)) {
        const double pixel = diagonal / std::hypot(static_cast<double>(r.width), static_cast<double>(r.height));
        a = fromPixel(pixel, pixel, r);
    } else {
        a = atHeight(diagonal / std::hypot(1.0, displayAspect(r)), r);
    }
    a.format = format;
    return a;
}

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
constexpr double inDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// The density a focal length typed as `millimetres` gives at `distance`,
// worked out as a view works it out: the lower of the two.
Single densityWith(double millimetres, double distance, const SensorArea& sensor) {
    return storeSingle(divide(double{storeSingle(millimetres)}, distance * sensor.largerPixelSide()));
}

// The shortest focal length the texts can show (tenths of a millimetre
// below 10 mm, whole millimetres from there) that meets the level: typed
// back in, it gives the level, which a rounding to the nearest may not.
FocalLengthText levelLens(const DensityLevel& level, double distance, const SensorArea& sensor) {
    const double exact = level.pixelsPerMetre * distance * sensor.largerPixelSide();
    if (!(exact < kOutOfRangeFocalLength)) return {storeSingle(exact), true};
    // In tenths of a millimetre, on the shown steps.
    constexpr long long kWholeFrom = 100;
    const auto up = [](long long n) { return n < kWholeFrom ? n + 1 : (n / 10 + 1) * 10; };
    const auto down = [](long long n) { return n <= kWholeFrom ? n - 1 : (n - 1) / 10 * 10; };
    const auto meets = [&](long long n) { return meetsLevel(densityWith(double(n) / 10.0, distance, sensor), level); };
    long long n = std::max(1LL, static_cast<long long>(std::ceil(exact * 10.0)));
    if (n > kWholeFrom && n % 10 != 0) n = (n / 10 + 1) * 10;
    constexpr int kMaxSteps = 64; // a step or two settles it; this only bounds a fault
    for (int i = 0; i < kMaxSteps && !meets(n); ++i)
        n = up(n);
    for (int i = 0; i < kMaxSteps && down(n) >= 1 && meets(down(n)); ++i)
        n = down(n);
    const double millimetres = double(n) / 10.0;
    if (millimetres >= kOutOfRangeFocalLength) return {storeSingle(millimetres), true};
    return {storeSingle(millimetres), false};
}

CameraView view(const CameraInputs& in, const SensorArea& sensor, Single focalLength, double distance) {
    const double f = focalLength;
    CameraView v;
    v.focalLength = focalLength;
    v.outOfRange = focalLength >= kOutOfRangeFocalLength;
    v.fieldWidth = storeSingle(divide(distance * sensor.width, f));
    v.fieldHeight = storeSingle(divide(distance * sensor.height, f));
    v.horizontalAngle = storeSingle(inDegrees(2.0 * std::atan(divide(sensor.width, 2.0 * f))));
    v.verticalAngle = storeSingle(inDegrees(2.0 * std::atan(divide(sensor.height, 2.0 * f))));
    // Pixels across a metre of the field: focal length / (distance x pixel).
    v.horizontalDensity = storeSingle(divide(f, distance * sensor.pixelWidth));
    v.verticalDensity = storeSingle(divide(f, distance * sensor.pixelHeight));
    const double targetHeight = double{static_cast<Single>(in.scene.targetSize)} / kTargetSizePerMetre;
    v.targetShare = storeSingle(divide(targetHeight * 100.0, distance * sensor.height / f));
    const auto levels = densityLevels(in.standard);
    v.levelMet = highestLevelMet(v.density(), levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        v.greatestDistance[i] = storeSingle(divide(f, levels[i].pixelsPerMetre * sensor.largerPixelSide()));
    }
    return v;
}

} // namespace

double displayAspect(Resolution r) {
    return isFourThirdsPicture(r) ? kFourThirds : static_cast<double>(r.width) / r.height;
}

bool hasSquarePixels(Resolution r) { return !isFourThirdsPicture(r); }

SensorArea sensorArea(const SensorChoice& c, Resolution r, Single mainWindowSensorHeight) {
    switch (c.kind) {
    case SensorKind::MainWindow:
        if (const auto format = mainWindowFormat(mainWindowSensorHeight)) return atDiagonal(*format, r);
        return atHeight(mainWindowSensorHeight, r);
    case SensorKind::Format: return atDiagonal(c.format, r);
    case SensorKind::Height: return atHeight(c.height, r);
    case SensorKind::Custom: return fromPixel(c.customWidth / r.width, c.customHeight / r.height, r);
    case SensorKind::Pitch: break;
    }
    const double pixel = c.pitch / 1000.0;
    return fromPixel(pixel, pixel, r);
}

FocalLengthText roundedFocalLength(double millimetres) {
    const Single raw = storeSingle(millimetres);
    if (raw >= kOutOfRangeFocalLength) return {raw, true};
    return {roundFocalLength(raw), false};
}

double lensSetting(const LensChoice& lens, FocalLengthText framing) {
    const double wide = std::fmin(lens.wide, lens.tele);
    const double tele = std::fmax(lens.wide, lens.tele);
    // The framing lens as it is shown: below 10 mm to a tenth of a
    // millimetre, so that the setting shown is the setting worked with.
    const double framed = framing.focalLength >= kWholeMillimetresFrom
                              ? double{framing.focalLength}
                              : std::round(double{framing.focalLength} * 10.0) / 10.0;
    const double wanted = lens.setting ? *lens.setting : framing.outOfRange ? tele : framed;
    return std::clamp(wanted, wide, tele);
}

CameraResults calculateCamera(const CameraInputs& in) { return calculateCameraAt(in, in.scene.distance); }

CameraResults calculateCameraAt(const CameraInputs& in, double distance) {
    CameraResults r;
    const LensResults main = calculateLensWithoutPicture(in.scene);
    r.sensor = sensorArea(in.sensor, in.resolution, in.scene.sensorHeight);
    r.lens = in.lens.kind;
    r.standard = in.standard;

    // As the main window frames it: the field height it computes, on this
    // camera's sensor.
    r.framingLens = roundedFocalLength(divide(distance * r.sensor.height, main.fieldHeight));
    const auto levels = densityLevels(in.standard);
    r.levelCount = static_cast<int>(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        r.levelLens[i] = levelLens(levels[i], distance, r.sensor);

    switch (in.lens.kind) {
    case LensKind::MainWindow: r.views[0] = view(in, r.sensor, main.rawFocalLength, distance); break;
    case LensKind::Focal: r.views[0] = view(in, r.sensor, storeSingle(in.lens.focalLength), distance); break;
    case LensKind::Varifocal:
        r.viewCount = 2;
        r.views[0] = view(in, r.sensor, storeSingle(std::fmin(in.lens.wide, in.lens.tele)), distance);
        r.views[1] = view(in, r.sensor, storeSingle(std::fmax(in.lens.wide, in.lens.tele)), distance);
        r.settingGiven = in.lens.setting.has_value();
        r.inUse = view(in, r.sensor, storeSingle(lensSetting(in.lens, r.framingLens)), distance);
        return r;
    case LensKind::Angle: {
        // Wide-angle lenses give angles the pinhole cannot: the field comes
        // from the angle, and the focal length is the one that would give it.
        const double halfAngle = radians(in.lens.horizontalAngle) / 2.0;
        r.views[0] = view(in, r.sensor, storeSingle(divide(r.sensor.width / 2.0, std::tan(halfAngle))), distance);
        break;
    }
    }
    r.inUse = r.views[0];
    return r;
}

// ---- Names

std::string sensorKey(const SensorChoice& c) {
    switch (c.kind) {
    case SensorKind::MainWindow: return "main";
    case SensorKind::Format: {
        std::string_view name = sensorFormat(c.format).name;
        name.remove_suffix(1); // the inch mark
        return std::string(name);
    }
    case SensorKind::Height: return "height";
    case SensorKind::Custom: return "custom";
    case SensorKind::Pitch: break;
    }
    return "pitch";
}

bool readSensorKey(std::string_view key, SensorChoice& c) {
    key = trimBlanks(key);
    constexpr std::array<std::pair<std::string_view, SensorKind>, 4> kKinds = {{
        {"main", SensorKind::MainWindow},
        {"height", SensorKind::Height},
        {"custom", SensorKind::Custom},
        {"pitch", SensorKind::Pitch},
    }};
    for (const auto& [name, kind] : kKinds)
        if (equalsIgnoringCase(key, name)) {
            c.kind = kind;
            return true;
        }
    if (const auto format = sensorFromName(key)) {
        c.kind = SensorKind::Format;
        c.format = *format;
        return true;
    }
    return false;
}

namespace {
constexpr std::array<std::pair<std::string_view, LensKind>, 4> kLensKeys = {{
    {"main", LensKind::MainWindow},
    {"focal", LensKind::Focal},
    {"varifocal", LensKind::Varifocal},
    {"angle", LensKind::Angle},
}};
} // namespace

std::string_view lensKey(LensKind kind) { return kLensKeys[static_cast<std::size_t>(kind)].first; }

std::optional<LensKind> lensFromKey(std::string_view key) {
    key = trimBlanks(key);
    for (const auto& [name, kind] : kLensKeys)
        if (equalsIgnoringCase(key, name)) return kind;
    return std::nullopt;
}

std::optional<double> readDecimal(std::string_view text, ValueRange range) {
    text = trimBlanks(text);
    // Digits or a point first: no sign, no "inf" or "nan".
    if (text.empty() || !(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || !range.holds(value))
        return std::nullopt;
    return value;
}

std::string decimalText(double value) {
    std::array<char, 32> buf;
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<float>(value)).ptr;
    return std::string(buf.data(), end);
}

std::optional<std::pair<double, double>> readPair(std::string_view text, char separator, ValueRange range) {
    const auto at = separator == 'x' ? text.find_first_of("xX") : text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const auto first = readDecimal(text.substr(0, at), range);
    const auto second = readDecimal(text.substr(at + 1), range);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

} // namespace vistrane
