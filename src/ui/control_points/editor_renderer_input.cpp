/*
 * Turns mouse and key input on one image panel into a marker, a keypoint drag or an area. A press
 * settles which of these begins, moves carry it on and the release ends it, with drag_, marker_
 * and area_ holding the state in between. Keypoints are read from model_ but not written here:
 * signals ask the dialog to change them. Its handlers run inside the emit, so code after an emit
 * already sees the new model state.
 */
#include "ui/control_points/editor_renderer.h"

#include "photo/pano_image.h"

#include <QMouseEvent>

namespace vlx {
namespace {

// The result is a step of one image pixel, with y growing downwards; other keys yield nothing, so
// that keyPressed ignores them.
std::optional<_tpointd> arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return _tpointd{-1, 0};
    case Qt::Key_Right:
        return _tpointd{1, 0};
    case Qt::Key_Up:
        return _tpointd{0, -1};
    case Qt::Key_Down:
        return _tpointd{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

void EditorRenderer::ButtonDown(const QMouseEvent& event)
{
    // Emitted for every button and even without an image, because the dialog uses it to bring the
    // keypoint sheet to the front.
    emit pressed();
    if (event.button() != Qt::LeftButton || !image())
        return;
    // A drag whose release did not arrive must not go on with this press.
    drag_.reset();
    if (tool_ == Tool::area) {
        emit keypointPicked(-1);
        const QPoint corner = rounded(getImgPos(event.pos()));
        area_ = {corner, corner};
    } else if (const int hit = hitKeypoint(event.pos()); hit >= 0) {
        startDrag(hit);
    } else {
        placeMarker(event.pos());
    }
}

void EditorRenderer::MouseMove(const QMouseEvent& event)
{
    if (!image())
        return;
    // For a move event button() names no button; buttons() tells what is held down.
    const bool held = event.buttons() & Qt::LeftButton;
    if (tool_ == Tool::area) {
        setCursor(Qt::CrossCursor);
        if (held)
            growArea(event.pos());
    } else if (!held) {
        setCursor(hitKeypoint(event.pos()) >= 0 ? Qt::PointingHandCursor : Qt::CrossCursor);
    } else if (drag_) {
        continueDrag(event);
    } else {
        setCursor(Qt::PointingHandCursor);
        placeMarker(event.pos());
    }
}

void EditorRenderer::ButtonUp(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    // Emptying drag_ while testing it ends the drag before the pointer is moved. A release that
    // ends a drag also stops here, so that it is not reported as a placed marker.
    if (const auto drag = std::exchange(drag_, std::nullopt)) {
        if (drag->moving)
            setCursorOnKeypoint(drag->key);
        setCursor(Qt::PointingHandCursor);
    } else if (tool_ == Tool::area) {
        finishArea();
    } else if (marker_) {
        // Sent on release and not while the marker follows the pointer, because the dialog turns a
        // pair of markers into a keypoint at once.
        emit markerPlaced();
    }
}

void EditorRenderer::keyPressed(int key)
{
    const auto direction = arrowDirection(key);
    if (!direction || !image())
        return;
    if (const auto focused = model_.getFocusedKeypoint(edge_)) {
        // The dialog stores the new position during this emit, so the next line puts the pointer
        // on the moved point.
        emit keypointMoved(focused->key, limitedToImage(focused->position[side()] + *direction));
        setCursorOnKeypoint(focused->key);
    } else if (marker_) {
        marker_ = limitedToImage(*marker_ + *direction);
        update();
    }
}

// Needs an image. Deselects first, because the dialog removes markers whenever it refreshes while
// a point is selected. A place outside the image leaves no marker.
void EditorRenderer::placeMarker(QPoint position)
{
    emit keypointPicked(-1);
    const _tpointd place = getImgPos(position);
    const _trectd bounds{0, 0, double(image()->width()), double(image()->height())};
    marker_ = bounds.contains(place) ? std::optional(place) : std::nullopt;
}

void EditorRenderer::startDrag(int key)
{
    setCursor(Qt::BlankCursor);
    setCursorOnKeypoint(key);
    // Records where the point lies, not where the button went down, so that the jump made by
    // setCursorOnKeypoint does not count as dragging.
    drag_ = {key, getWinPos(model_.getKeypointInfo(edge_, key)->position[side()])};
    emit keypointPicked(key);
}

void EditorRenderer::continueDrag(const QMouseEvent& event)
{
    constexpr double fineFactor = 0.25;
    const auto point = model_.getKeypointInfo(edge_, drag_->key);
    if (!point)
        return;
    const _tpointd pointer = toPoint(event.pos());
    if (!drag_->moving) {
        // The first move may be the pointer's own jump onto the point.
        drag_->moving = pointer != drag_->pointer;
        return;
    }
    const bool fine = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // Each move adds its own small step to the stored position, so pressing Shift or Ctrl midway
    // causes no jump. At a scale of 4, 10 window pixels give 40 image pixels, or 10 with the fine
    // factor.
    const _tpointd way = (pointer - std::exchange(drag_->pointer, pointer)) * (getScale() * (fine ? fineFactor : 1));
    emit keypointMoved(point->key, limitedToImage(point->position[side()] + way));
    keepPointerOffEdges(event.pos());
}

// Lets a drag go on past the panel's border by setting the pointer back inside. With an extent of
// 800, 10 becomes 40 and 790 becomes 760, while 20 to 780 stay.
void EditorRenderer::keepPointerOffEdges(QPoint position)
{
    constexpr int margin = 20;
    const auto inwards = [](int value, int extent) {
        if (value < margin)
            return 2 * margin;
        return value > extent - margin ? extent - 2 * margin : value;
    };
    const QPoint target(inwards(position.x(), viewportSize().width()), inwards(position.y(), viewportSize().height()));
    if (target == position)
        return;
    movePointer(target);
    // Without this the next move would take the jump for a drag and throw the point back.
    drag_->pointer = toPoint(target);
}

void EditorRenderer::growArea(QPoint position)
{
    const QPoint corner = rounded(getImgPos(position));
    area_ = {area_ ? area_->start : corner, corner};
    // Must follow the change of area_, because the dialog reads the area in its handler.
    emit areaDragged();
}

void EditorRenderer::finishArea()
{
    constexpr int smallestSide = 16;
    // Both sides must reach the limit: 200 by 10 is dropped as an accidental drag.
    if (const auto area = getArea(); area && std::min(area->width(), area->height()) >= smallestSide)
        emit areaFinished();
    else
        clearArea();
}

void EditorRenderer::movePointer(QPoint position) const
{
    // QCursor expects screen coordinates, hence the mapping from the viewport.
    QCursor::setPos(canvas().viewport()->mapToGlobal(position));
}

void EditorRenderer::setCursorOnKeypoint(int key) const
{
    if (const auto point = model_.getKeypointInfo(edge_, key))
        movePointer(getKeypointWinPos(*point));
}

_tpointd EditorRenderer::limitedToImage(_tpointd position) const
{
    // Needs an image at least one pixel in each direction. For a width of 4000, x ends up between
    // 0 and 3999.
    return {std::clamp(position.x, 0.0, image()->width() - 1.0), std::clamp(position.y, 0.0, image()->height() - 1.0)};
}

} // namespace vlx
