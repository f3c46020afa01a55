#pragma once

// How the mouse moves the view of a projection. Angles are degrees.

#include "core/interface/pano_interface.h"
#include "geometry/projection_settings.h"

#include <QPoint>

// The fields that hold the view's tilt and its field of view in a projection.
double vlx::ProjectionSettings::*tiltField(vlx::tTransformType type);
double vlx::ProjectionSettings::*fovField(vlx::tTransformType type);

/// Holds the field of view to what the projection can show.
void limitFieldOfView(vlx::ProjectionSettings& settings);

/// Turns the view as a pointer does that is held `offset` pixels from where it was pressed.
void turnView(vlx::ProjectionSettings& settings, QPoint offset, double seconds);
vlx::CursorShape directionCursor(QPoint offset);

/// Adds up the turns of a fine wheel.
class WheelNotches {
public:
    /// 1 or -1 when `angleDelta` completes a notch away from or towards the user, else 0.
    int add(int angleDelta);

private:
    int sum_ = 0;
};
