// SPDX-License-Identifier: MIT
#include "scene_results.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace vistrane::cli {
namespace {

CameraInputs cameraInputs(const Scene& s, Single zoom) {
    CameraInputs in;
    in.scene.targetSize = s.targetSize;
    in.scene.zoomValue = zoom;
    in.scene.distance = *s.distance;
    in.scene.sensorHeight = mainWindowSensorHeight(s);
    in.scene.metric = s.metric;
    in.scene.extendedRange = s.extendedRange;
    in.scene.man = s.man;
    in.sensor = s.sensor;
    in.resolution = s.resolution;
    in.lens = s.lens;
    in.standard = s.standard;
    return in;
}

// Whether the level is met at this zoom, by the very calculation that shows it.
bool meetsLevel(const Scene& s, int levelIndex, Single zoom) {
    return calculateScene(cameraInputs(s, zoom), placeOf(s)).camera.views[0].meets(levelIndex);
}

// A number in a message: the single it is held as, in the fewest digits
// that give it back, and never in powers of ten (100000, not 1e+05).
std::string messageNumber(double value) {
    std::array<char, 64> buf;
    const auto end =
        std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<float>(value), std::chars_format::fixed).ptr;
    return std::string(buf.data(), end);
}

} // namespace

Single sceneZoom(const Scene& s, int levelIndex) {
    switch (s.sizeKind) {
    case SizeKind::Zoom: return storeSingle(s.sizeValue);
    case SizeKind::Share: return storeSingle(s.sizeValue * kZoomPerPercent);
    case SizeKind::Level: break;
    }
    // With the main window's lens the density grows with the zoom: the lens
    // is distance x zoom x main window's sensor height / target code, and the
    // density that lens over distance x the larger side of a pixel. The
    // level's zoom is its density x code x pixel / sensor height. Its single
    // may fall a hair short of the level, and the one below may still meet
    // it: step to the smallest single zoom that meets it.
    // The density is worked out at the scene's own distance, which a
    // distance on the ground makes longer than the main window's.
    const CameraInputs at = cameraInputs(s, 1.0f);
    const double pixel = sensorArea(s.sensor, s.resolution, at.scene.sensorHeight).largerPixelSide();
    const double farther = figuresDistance(at, placeOf(s)) / double{at.scene.distance};
    const double exact = double{static_cast<Single>(s.targetSize)}
                         * densityLevels(s.standard)[static_cast<size_t>(levelIndex)].pixelsPerMetre * pixel * farther
                         / double{at.scene.sensorHeight};
    Single zoom = storeSingle(exact);
    constexpr int kMaxSteps = 64; // a few steps settle it; this only bounds a fault
    if (meetsLevel(s, levelIndex, zoom)) {
        for (int i = 0; i < kMaxSteps; ++i) {
            const Single below = std::nextafter(zoom, 0.0f);
            if (!meetsLevel(s, levelIndex, below)) break;
            zoom = below;
        }
    } else {
        for (int i = 0; i < kMaxSteps && !meetsLevel(s, levelIndex, zoom); ++i)
            zoom = std::nextafter(zoom, HUGE_VALF);
    }
    return zoom;
}

void computeScene(const Scene& s, int levelIndex, SceneResults& out) {
    out.cameraInputs = cameraInputs(s, sceneZoom(s, levelIndex));
    out.lens = out.cameraInputs.scene;
    out.results = calculateLensWithoutPicture(out.lens);
    if (!out.results.outOfRange) out.texts = formatResults(out.lens, out.results, ".");
    SceneFigures scene = calculateScene(out.cameraInputs, placeOf(s));
    out.camera = scene.camera;
    out.figuresDistance = scene.distance;
    out.lineOfSightFromGround = scene.lineOfSightFromGround;
    out.place = scene.place;
    out.mountingInputs = scene.mountingInputs;
    out.mounting = scene.mounting;
    out.solve.reset();
}

std::optional<FieldProblem> mountingFault(const Scene& s, const SceneResults& r) {
    if (!r.mounting || r.mounting->status == MountingStatus::Ok) return std::nullopt;
    if (const std::string problem = mountingDistanceProblem(s); !problem.empty())
        return FieldProblem{Field::Height, problem};
    const MountingInputs& in = *r.mountingInputs;
    const auto input = inputOutOfRange(in);
    if (!input) return FieldProblem{Field::Height, "the mounting cannot be worked out"};
    const auto range = [](ValueRange limits, std::string_view unit) {
        return "from " + messageNumber(limits.minimum) + " to " + messageNumber(limits.maximum) + std::string(unit);
    };
    const auto outside = [&](std::string_view what, double value, ValueRange limits, std::string_view unit) {
        return std::string(what) + " is " + messageNumber(value) + std::string(unit) + ", not " + range(limits, unit);
    };
    // The fields are read within these ranges: only the camera's part is
    // left to fail.
    switch (*input) {
    case MountingInput::CameraHeight:
        return FieldProblem{Field::Height, outside("the camera height", in.cameraHeight, kMountingHeightRange, " m")};
    case MountingInput::PointHeight:
        return FieldProblem{s.pointHeight ? Field::TargetHeight : Field::Point,
                            outside("the point's height", in.pointHeight, kMountingHeightRange, " m")};
    case MountingInput::Distance:
        if (in.distanceKind == DistanceKind::Ground)
            return FieldProblem{Field::GroundDistance,
                                outside("the distance on the ground", in.distance, kGroundDistanceRange, " m")};
        return FieldProblem{Field::Distance, outside("the line of sight", in.distance, kLineOfSightRange, " m")};
    case MountingInput::Tilt: return FieldProblem{Field::Tilt, outside("the tilt", *in.tilt, kTiltRange, " degrees")};
    default: break;
    }
    // The camera's view: its lens decides it, and the main window's lens
    // frames the target at the distance by the zoom. The picture's shape
    // gives the other side. A varifocal lens is set to the lens that frames
    // the target, within its range.
    const CameraView& view = r.camera.inUse;
    Field field = Field::Distance;
    std::string lens;
    switch (s.lens.kind) {
    case LensKind::MainWindow:
        lens = "at " + messageNumber(r.lens.distance) + " m and zoom " + messageNumber(r.lens.zoomValue)
               + " the main window's lens";
        break;
    case LensKind::Focal:
        field = Field::FocalLength;
        lens = "the " + messageNumber(view.focalLength) + " mm lens";
        break;
    case LensKind::Varifocal:
        field = Field::FocalLength;
        lens = "the lens set to " + messageNumber(view.focalLength) + " mm";
        break;
    case LensKind::Angle:
        field = Field::Hfov;
        lens = "a lens " + messageNumber(s.lens.horizontalAngle)
               + (s.lens.horizontalAngle == 1.0 ? " degree" : " degrees") + " across";
        break;
    }
    lens += " gives the " + resolutionKey(r.resolution()) + " picture ";
    switch (*input) {
    case MountingInput::VerticalAngle:
        return FieldProblem{field, lens + "a view " + messageNumber(in.verticalAngle)
                                       + " degrees high; a mounting is worked out for views "
                                       + range(kViewAngleRange, " degrees")};
    case MountingInput::HorizontalAngle:
        return FieldProblem{field, lens + "a view " + messageNumber(in.horizontalAngle)
                                       + " degrees wide; a mounting is worked out for views "
                                       + range(kViewAngleRange, " degrees")};
    default: break;
    }
    const double density = *input == MountingInput::HorizontalDensity ? in.horizontalDensity : in.verticalDensity;
    return FieldProblem{field, lens + messageNumber(density) + " px/m at 1 m; a mounting is worked out for densities "
                                   + range(kUnitDensityRange, " px/m at 1 m")};
}

std::optional<FieldProblem> solveScene(const Scene& s, int levelIndex, SceneResults& r) {
    r.solve = solveLevel(r.cameraInputs, placeOf(s), levelIndex);
    if (r.solve) return std::nullopt;
    const DensityLevel& level = r.camera.levels()[static_cast<size_t>(levelIndex)];
    return FieldProblem{Field::Solve,
                        "no lens up to " + messageNumber(kFocalLengthRange.maximum) + " mm gives "
                            + std::string(level.name) + " at " + messageNumber(r.figuresDistance)
                            + " m on this camera: it needs "
                            + messageNumber(r.camera.levelLens[static_cast<size_t>(levelIndex)].focalLength) + " mm"};
}

} // namespace vistrane::cli
