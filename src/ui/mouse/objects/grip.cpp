/*
 * Decides from distances to the picture's borders what a drag will do, and measures the angle for
 * turning.
 */
#include "ui/mouse/objects/grip.h"

#include "core/math/angle_units.h"
#include "photo/pano_image.h"

namespace vlx {

Grip moveRotateOrScale(const PanoImage& picture, _tpointd point)
{
    constexpr double cornerShare = 0.1;
    const auto toBorder = [](double position, int extent) {
        // Distance to the nearer border: for an extent of 100, position 30 gives |20 - 50| = 30
        // and position 90 gives 10.
        return std::abs(std::abs(std::trunc(position) - extent / 2.0) - extent / 2.0);
    };
    const double dx = toBorder(point.x, picture.width()), dy = toBorder(point.y, picture.height());
    const double cornerRadius = cornerShare * std::min(picture.width(), picture.height());
    if (std::hypot(dx, dy) < cornerRadius)
        return Grip::rotate;
    return std::min(dx, dy) < cornerRadius / 2 ? Grip::scale : Grip::move;
}

Grip moveOrRotate(const PanoImage& picture, _tpointd point)
{
    return moveRotateOrScale(picture, point) == Grip::rotate ? Grip::rotate : Grip::move;
}

double sweptAngle(_tpointd from, _tpointd to)
{
    if (from == _tpointd{} || to == _tpointd{})
        return 0;
    // The sign gives the direction: from (1, 0) to (0, 1) is +90, the reverse -90.
    return toDegrees(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y));
}

} // namespace vlx
