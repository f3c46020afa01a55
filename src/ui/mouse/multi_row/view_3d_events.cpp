/*
 * Turns and zooms the camera of the 3D view. Holding a button works like a joystick: MouseMove3D()
 * only stores the offset from the press, and turnCamera() applies it at every timer tick, so the
 * camera keeps turning while the mouse rests. If the mode offers objects, the left button drags
 * those instead and leaves the timer off.
 */
#include "ui/mouse/flat_view/scroll_handler.h"
#include "ui/mouse/multi_row/mouse_3d_handler.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/project_view.h"

#include <QWidget>

namespace vlx {

CursorShape steeringCursor(tpoint offset)
{
    using enum CursorShape;
    constexpr int axisSlope = 4; // the straight arrows cover about 14 degrees on either side of their axis
    const int across = std::abs(offset.x), along = std::abs(offset.y);
    if (across == 0 && along == 0)
        return moveAll;
    // An offset of (40, 5) points right since 4 * 5 < 40; (10, 5) passes neither test and gets a
    // diagonal arrow.
    if (axisSlope * along < across)
        return offset.x > 0 ? right : left;
    if (axisSlope * across <= along)
        return offset.y > 0 ? down : up;
    if (offset.y > 0)
        return offset.x > 0 ? rightDown : leftDown;
    return offset.x > 0 ? rightUp : leftUp;
}

void steer(VirtualCamera& camera, tpoint offset, double seconds)
{
    constexpr double degreesPerPixelAndSecond = 0.1;
    // An offset of 100 pixels over 20 ms changes the yaw by 100 * 0.1 * 0.02 = 0.2.
    const double rate = degreesPerPixelAndSecond * seconds;
    camera.setCamera(camera.yaw + offset.x * rate, camera.pitch - offset.y * rate, camera.roll, camera.fov);
}

void Mouse3DHandler::ButtonDown3D(const Mouse& mouse)
{
    if (objects_ && mouse.button == leftButton)
        return pressObject(mouse.position);
    if (!objects_)
        window.deselectAll();
    if (mouse.button == otherButton)
        return;

    clearHoverMarks();
    // Offset and clock start afresh, otherwise the first tick would use the previous drag's
    // direction and all the time since.
    steering_ = {};
    sinceLastTurn_.start();
    renderTimer_.start();
    setCursor(steeringCursor(steering_));
}

void Mouse3DHandler::MouseMove3D(const Mouse& mouse)
{
    double yaw = 0, pitch = 0;
    renderer3D_->camera->getDirectionAt({static_cast<double>(mouse.position.x), static_cast<double>(mouse.position.y)},
                                        yaw, pitch);
    showStatus(directionText(toDegrees(yaw), -toDegrees(pitch)));

    // A running timer is the sign that this press steers.
    if (renderTimer_.isActive()) {
        steering_ = mouse.position - pressPosition();
        setCursor(steeringCursor(steering_));
    } else if (objects_) {
        hoverOrDragObject(mouse);
    } else {
        clearHoverMarks();
        setCursor(CursorShape::arrow);
    }
}

void Mouse3DHandler::turnCamera()
{
    // Restarted before any return, so skipped ticks do not add up to a jump later.
    const double seconds = static_cast<double>(sinceLastTurn_.restart()) / 1000;
    if (displayMode() != tDisplayMode::view3D)
        return;
    if (steering_ != tpoint{}) {
        steer(*renderer3D_->camera, steering_, seconds);
        modelChanged_ = true;
    }
    window.canvasViewport()->update();
}

void Mouse3DHandler::Wheel3D(int delta)
{
    constexpr double zoomPerDelta = 0.1 / 250;
    // A delta of 250 gives 1.1, which widens a field of view of 50 to 55 or narrows it to about
    // 45.5.
    const double factor = 1 + std::abs(delta) * zoomPerDelta;
    VirtualCamera& camera = *renderer3D_->camera;
    camera.setCamera(camera.yaw, camera.pitch, camera.roll, delta < 0 ? camera.fov * factor : camera.fov / factor);
    requestRepaint();
}

} // namespace vlx
