#pragma once

#include "io/adapter/format.h"

namespace vlx::io {

extern const Format kCameraRaw;
extern const Format kDng;

enum class SensorFile { cameraRaw, dng };

/// What the DNG loader reports in the record's `loadFlag`.
enum DngKind : uint8_t { mosaicDng = 0, finishedDng = 2 };

/// Develops sensor data; throws when the file is not of the `expected` kind.
void developSensorData(LoadJob& job, SensorFile expected);

} // namespace vlx::io
