/*
 * Turns mouse offsets and wheel deltas into changes of a projection's view. The view's tilt and
 * field of view live in different fields depending on the projection type, so tiltField() and
 * fovField() pick the member and the other functions read and write through it.
 */
#include "ui/projection/view_motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace vlx;
using enum tTransformType;

double ProjectionSettings::*tiltField(tTransformType type)
{
    return type == littlePlanet ? &ProjectionSettings::planetTilt : &ProjectionSettings::tilt;
}

double ProjectionSettings::*fovField(tTransformType type)
{
    // Tested first, so this type gets its own field whatever isFisheye() says of it.
    if (type == littlePlanet)
        return &ProjectionSettings::planetFov;
    if (isFisheye(type))
        return &ProjectionSettings::fisheyeFov;
    return isMapProjection(type) ? &ProjectionSettings::mapFov : &ProjectionSettings::hfov;
}

void limitFieldOfView(ProjectionSettings& settings)
{
    const tTransformType type = settings.type;
    double widest = 360;
    if (isPerspective(type))
        widest = 160;
    else if (type == littlePlanet)
        widest = 359;
    else if (isFisheye(type) && settings.fisheyeEffect == 0)
        widest = 170;
    else if (type == fisheyeOrthographic)
        widest = 180;
    // A reference into the settings, so the clamp below changes the field that this type uses and
    // leaves the others alone.
    double& fov = settings.*fovField(type);
    fov = std::clamp(fov, isMapProjection(type) ? 0.1 : 1, widest);
}

void turnView(ProjectionSettings& settings, QPoint offset, double seconds)
{
    // From this distance on, the view turns by its own width every second.
    constexpr int fullSpeedDistance = 200;
    // An offset of 100 with an hfov of 90 held for half a second gives 100 * 90 * 0.5 / 200 = 22.5
    // degrees.
    const auto turn = [&](int distance) {
        return std::clamp(distance, -fullSpeedDistance, fullSpeedDistance) * settings.hfov * seconds /
               fullSpeedDistance;
    };
    settings.pan += turn(offset.x());
    // Wraps pan into 0 to 360: -10 becomes 350 and 370 becomes 10.
    settings.pan -= 360 * std::floor(settings.pan / 360);
    double& tilt = settings.*tiltField(settings.type);
    tilt = std::clamp(tilt + turn(offset.y()), -90.0, 90.0);
}

CursorShape directionCursor(QPoint offset)
{
    using enum CursorShape;
    const int across = std::abs(offset.x()), along = std::abs(offset.y());
    const bool rightwards = offset.x() > 0, downwards = offset.y() >= 0;
    // Must come before the sector tests, where a zero offset would count as down.
    if (offset.isNull())
        return moveAll;
    // An offset of (41, 10) is still plain right, while (40, 10) is already diagonal.
    if (across > 4 * along)
        return rightwards ? right : left;
    if (4 * across <= along)
        return downwards ? down : up;
    if (downwards)
        return rightwards ? rightDown : leftDown;
    return rightwards ? rightUp : leftUp;
}

int WheelNotches::add(int angleDelta)
{
    constexpr int notch = 120;
    sum_ += angleDelta;
    if (std::abs(sum_) < notch)
        return 0;
    // The surplus is dropped: two deltas of 100 give one notch and leave 0, not 80. Turns in
    // opposite directions cancel out while they add up.
    return std::exchange(sum_, 0) > 0 ? 1 : -1;
}
