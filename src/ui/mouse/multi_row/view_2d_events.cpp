/*
 * Handles the flat view, where the left button drags objects, the horizon or a crop limit
 * depending on the mode, and pans when there is nothing to edit. The right button pans in every
 * mode. ButtonDown2D() decides what is gripped and stores it in horizonGrip_, cropLimit_ or
 * objects_; MouseMove2D() follows that grip until endDrag() drops it. Without a grip, moves only
 * update cursors and marks.
 */
#include "ui/mouse/multi_row/mouse_3d_handler.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/project_view.h"

namespace vlx {
namespace {

tvec3<double> unitVector(MapWindow::Direction direction)
{
    const _t2DR vector = VxRenderer::Mapper::anglesToVector(direction.yaw, direction.v);
    return {vector.x, vector.y, vector.z};
}

/// Nothing beside the panorama.
std::optional<tvec3<double>> panoramaDirectionAt(const DisplayProps& props, tpoint position)
{
    const MapWindow map(props, props.viewportSize());
    const std::optional<MapWindow::Direction> direction = map.getAngleAt(position);
    // A direction can exist and still lie past the right end of the panorama, which is why the yaw
    // is compared as well, in degrees like hEnd.
    if (!direction || toDegrees(direction->yaw) > map.whole().fov.hEnd)
        return std::nullopt;
    return unitVector(*direction);
}

// Side limits move along x, the other two along y. Both the cursor and the coordinate handed to
// moveCropBand() depend on this.
bool isSideLimit(int limit)
{
    return limit == Renderer2D::leftLimit || limit == Renderer2D::rightLimit;
}

CursorShape cursorOfCropLimit(std::optional<int> limit)
{
    if (!limit)
        return CursorShape::arrow;
    return isSideLimit(*limit) ? CursorShape::resizeHorizontal : CursorShape::resizeVertical;
}

} // namespace

bool Mouse3DHandler::noEdit() const
{
    // True as well for modes that normally offer objects but have none here, such as alignment of
    // an imported panorama.
    return !objects_ && mode_ != tPanoEditMode::finish && mode_ != tPanoEditMode::horizon;
}

void Mouse3DHandler::ButtonDown2D(const Mouse& mouse)
{
    if (noEdit())
        window.deselectAll();
    if (mouse.button == otherButton)
        return;

    // Tested before the objects, so that the right button can pan even where the left one would
    // pick something.
    if (mouse.button == rightButton || noEdit()) {
        clearHoverMarks();
        setCursor(CursorShape::pointingHand);
    } else if (objects_) {
        pressObject(mouse.position);
    } else if (mode_ == tPanoEditMode::horizon) {
        pressHorizon(mouse.position);
    } else {
        // The limit is chosen once at the press. The drag keeps to it even when the mouse runs
        // ahead of the line or crosses another one.
        cropLimit_ = cropLimitAt(mouse.position);
        setCursor(cursorOfCropLimit(cropLimit_));
    }
}

void Mouse3DHandler::MouseMove2D(const Mouse& mouse)
{
    showStatus({});
    if (mouse.has(rightHeld) || (mouse.has(leftHeld) && noEdit()))
        panTo(mouse.position);
    else if (objects_)
        hoverOrDragObject(mouse);
    else if (mode_ == tPanoEditMode::finish)
        cropMove2D(mouse);
    else if (mode_ != tPanoEditMode::horizon)
        setCursor(CursorShape::arrow);
    else if (mouse.has(leftHeld))
        dragHorizon(mouse.position);
    else {
        clearHoverMarks();
        setCursor(panoramaDirectionAt(props, mouse.position) ? CursorShape::pointingHand : CursorShape::standard);
    }
}

bool Mouse3DHandler::horizonShiftsOnly() const
{
    return multiRow_ && globalConfig.horizonDragHorizontal;
}

void Mouse3DHandler::pressHorizon(tpoint position)
{
    // Stays empty beside the panorama, and dragHorizon() then does nothing until the next press.
    horizonGrip_ = panoramaDirectionAt(props, position);
    if (horizonShiftsOnly())
        setCursor(CursorShape::resizeHorizontal);
    else
        setCursor(horizonGrip_ ? CursorShape::pointingHand : CursorShape::standard);
}

void Mouse3DHandler::dragHorizon(tpoint position)
{
    if (!horizonGrip_)
        return setCursor(CursorShape::standard);

    const MapWindow map(props, props.viewportSize());
    // Unlike at the press, the position is not tested against the panorama, so a drag can continue
    // past its border.
    tvec3<double> to = unitVector(map.directionOf({static_cast<double>(position.x), static_cast<double>(position.y)}));
    // The new direction becomes the grip for the next move, so each move adds only the turn since
    // the one before.
    tvec3<double> from = *std::exchange(horizonGrip_, to);
    // With both heights at zero the cross product has only a y component, so the panorama turns
    // about the vertical axis: from (1, 0, 0) to (0, 0, 1) gives the axis (0, 1, 0).
    if (globalConfig.horizonDragHorizontal)
        from.y = to.y = 0;
    setCursor(horizonShiftsOnly() ? CursorShape::resizeHorizontal : CursorShape::moveAll);

    constexpr double leastTurn = 1e-12;
    const tvec3<double> axis = cross(to, from);
    // Equal or opposite directions have no usable axis, and normalizing a zero vector would fail.
    // The negated test also stops on NaN.
    if (!(axis.length() > leastTurn))
        return;
    if (multiRow_)
        multiRow_->cancelPreview();
    // All images get the same rotation, which keeps their positions relative to one another.
    PanoramaOrientation::transform(
        {panorama.images.begin(), panorama.images.end()},
        VirtualCamera::getRotationAroundU(homogeneous(axis.normalized()), angleBetween(to, from)));
    renderer.setInvalid();
    modelChanged_ = true;
    requestRepaint();
}

std::optional<int> Mouse3DHandler::cropLimitAt(tpoint position) const
{
    // Hence cropLimit_ stays empty without a renderer, and cropMove2D() returns before it would
    // use one.
    if (!renderer3D_)
        return std::nullopt;
    // The two edges are read in opposite directions, the lower from left to right and the upper
    // from right to left.
    _tpointd lowerLeft, lowerRight, upperRight, upperLeft;
    renderer3D_->renderer2D->getCropBand(lowerLeft, lowerRight, Renderer2D::lowerEdge);
    renderer3D_->renderer2D->getCropBand(upperRight, upperLeft, Renderer2D::upperEdge);

    const auto within = [](int value, double from, double to) {
        return value + grabDistance >= from && value - grabDistance <= to;
    };
    // The line is cut to a whole pixel first, so one at 100.7 is compared as 100.
    const auto onLine = [](int value, double line) { return std::abs(value - std::trunc(line)) <= grabDistance; };
    // Near a corner two limits match. The order decides: upper and lower come before left and
    // right.
    if (within(position.x, upperLeft.x, upperRight.x) && onLine(position.y, upperLeft.y))
        return Renderer2D::upperLimit;
    if (within(position.x, lowerLeft.x, lowerRight.x) && onLine(position.y, lowerLeft.y))
        return Renderer2D::lowerLimit;
    if (within(position.y, upperLeft.y, lowerLeft.y) && onLine(position.x, upperLeft.x))
        return Renderer2D::leftLimit;
    if (within(position.y, upperRight.y, lowerRight.y) && onLine(position.x, upperRight.x))
        return Renderer2D::rightLimit;
    return std::nullopt;
}

void Mouse3DHandler::cropMove2D(const Mouse& mouse)
{
    showStatus(QObject::tr("Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern."));
    if (!mouse.has(leftHeld)) {
        cropLimit_.reset();
        return setCursor(cursorOfCropLimit(cropLimitAt(mouse.position)));
    }
    setCursor(cursorOfCropLimit(cropLimit_));
    if (!cropLimit_)
        return;
    renderer3D_->renderer2D->moveCropBand(isSideLimit(*cropLimit_) ? mouse.position.x : mouse.position.y, *cropLimit_);
    updateToolboxIfVisible();
    requestRepaint();
}

} // namespace vlx
