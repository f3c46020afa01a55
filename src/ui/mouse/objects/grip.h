#pragma once

#include "core/interface/pano_interface.h"
#include "core/math/rect.h"

namespace vlx {

class PanoImage;

/// What dragging a picture does, by where it is held: near a corner, inside, or near an edge.
enum class Grip { rotate = 0, move = 1, scale = 2 };

/// `point` is in pixels of `picture`.
Grip moveRotateOrScale(const PanoImage& picture, _tpointd point);
/// The same for a picture that cannot be scaled.
Grip moveOrRotate(const PanoImage& picture, _tpointd point);

/// The rotate cursor for a corner, else the move cursor. That of an edge depends on how a view shows the edge.
constexpr CursorShape cursorOf(Grip grip)
{
    return grip == Grip::rotate ? CursorShape::rotate : CursorShape::moveAll;
}

/// The angle from one window offset to another in degrees, clockwise on screen; 0 when one has no length.
double sweptAngle(_tpointd from, _tpointd to);

} // namespace vlx
