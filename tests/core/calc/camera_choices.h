// SPDX-License-Identifier: MIT
// The camera's choices as the tests write them: a sensor format, a lens of
// each kind, and a camera on the main window's scene of the man.
#pragma once

#include "core/calc/camera.h"

namespace vistrane::testing {

// The main window's scene: the man at `distance` with the zoom bar at
// `zoom`, on the main window's sensor height.
inline LensInputs scene(Single sensorHeight = 3.6f, Single zoom = 900.0f, Single distance = 40.0f) {
    LensInputs in;
    in.targetSize = 1440;
    in.zoomValue = zoom;
    in.distance = distance;
    in.sensorHeight = sensorHeight;
    return in;
}

inline SensorChoice format(Sensor sensor) {
    SensorChoice s;
    s.kind = SensorKind::Format;
    s.format = sensor;
    return s;
}
inline SensorChoice custom(double width, double height) {
    SensorChoice s;
    s.kind = SensorKind::Custom;
    s.customWidth = width;
    s.customHeight = height;
    return s;
}
inline SensorChoice pitch(double micrometres) {
    SensorChoice s;
    s.kind = SensorKind::Pitch;
    s.pitch = micrometres;
    return s;
}
inline LensChoice focal(double mm) {
    LensChoice l;
    l.kind = LensKind::Focal;
    l.focalLength = mm;
    return l;
}
inline LensChoice varifocal(double wide, double tele) {
    LensChoice l;
    l.kind = LensKind::Varifocal;
    l.wide = wide;
    l.tele = tele;
    return l;
}
inline LensChoice angle(double degrees) {
    LensChoice l;
    l.kind = LensKind::Angle;
    l.horizontalAngle = degrees;
    return l;
}

inline CameraInputs camera(Resolution r, SensorChoice s = {}, LensChoice l = {}, LensInputs main = scene()) {
    CameraInputs in;
    in.scene = main;
    in.sensor = s;
    in.resolution = r;
    in.lens = l;
    return in;
}

} // namespace vistrane::testing
