/*
 * Passes the events of the canvas either to the information panel or to the virtual methods of a
 * subclass, and offers subclasses helpers for scrolling, dragging and coordinates. A panel that
 * has captured the mouse gets the moves and the release until it lets go. Subclasses ask for a
 * repaint with requestRepaint(), and the event method passes that on at its end through
 * reportRepaint(). The drag anchor and the press position live in the shared display properties,
 * not in the handler.
 */
#include "ui/mouse/base_mouse_handler.h"

#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/project_view.h"

namespace vlx {

// The later references are taken from the member `project`, so it must stay declared before them.
BaseMouseHandler::BaseMouseHandler(ProjectView* window)
    : window(*window), project(*window->project()), panorama(*project.panorama()), edit(*project.edit()),
      props(*window->displayProps()), renderer(*window->renderer())
{
}

BaseMouseHandler::~BaseMouseHandler() = default;

void BaseMouseHandler::ButtonDown(int x, int y, trect& update, int flags, int button)
{
    TooltipWindow& panel = *renderer.tooltip;
    if (panel.hit(x, y))
        panel.ButtonDown(update, button == leftButton);
    // A press on the panel still reaches the subclass unless the panel captured the mouse.
    if (!panel.captured)
        pressed({{x, y}, flags, button});
    reportRepaint(update);
}

void BaseMouseHandler::MouseMove(int x, int y, trect& update, int flags)
{
    const TooltipWindow& panel = *renderer.tooltip;
    // A drag with the left button that started outside the panel goes on beneath it.
    if (panel.captured || (panel.hit(x, y) && !(flags & leftHeld)))
        panel.MouseMove(window.widget());
    else
        moved({{x, y}, flags});
    reportRepaint(update);
}

void BaseMouseHandler::ButtonUp(int x, int y, trect& update, int flags, int button)
{
    if (renderer.tooltip->captured)
        renderer.tooltip->ButtonUp();
    else
        released({{x, y}, flags, button});
    reportRepaint(update);
}

void BaseMouseHandler::ButtonDblClick(int x, int y, trect& update)
{
    if (!renderer.tooltip->hit(x, y))
        doubleClicked({x, y});
    reportRepaint(update);
}

void BaseMouseHandler::Wheel(int x, int y, trect& update, int modifiers, int delta)
{
    wheelTurned({{x, y}, modifiers}, delta);
    reportRepaint(update);
}

void BaseMouseHandler::Deactivate(trect& update)
{
    // Ends a capture by the panel, since the release may go elsewhere once the focus is lost.
    renderer.tooltip->ButtonUp();
    deactivated();
    reportRepaint(update);
}

void BaseMouseHandler::MouseLeave(trect& update)
{
    mouseLeft();
    reportRepaint(update);
}

void BaseMouseHandler::reportRepaint(trect& update)
{
    // The request is cleared as it is read, so it serves one event; without a request `update`
    // stays untouched.
    if (std::exchange(repaintRequested_, false))
        props.GetClientRect(&update);
}

void BaseMouseHandler::wheelTurned(const Mouse&, int delta)
{
    // Fine wheels send small steps: three of 40 make one zoom. The sum restarts at zero after a
    // zoom, so a single delta of 240 also zooms once, and turning back first cancels what was
    // gathered.
    wheelAccumulator_ += delta;
    if (std::abs(wheelAccumulator_) < wheelNotch)
        return;
    if (std::exchange(wheelAccumulator_, 0) > 0)
        PanoInterface->zoomIn();
    else
        PanoInterface->zoomOut();
}

void BaseMouseHandler::setCursor(CursorShape shape) const
{
    PanoInterface->setCursor(window.widget(), shape);
}

void BaseMouseHandler::showStatus(const QString& text)
{
    PanoInterface->statusText(text.toStdWString());
}

void BaseMouseHandler::updateToolboxIfVisible()
{
    if (PanoInterface->toolboxVisible())
        PanoInterface->toolboxUpdate();
}

tpoint BaseMouseHandler::toImage(tpoint position) const
{
    return {props.win2imgX(position.x), props.win2imgY(position.y)};
}

tSize BaseMouseHandler::viewSize() const
{
    return {panorama.layoutWidth, panorama.layoutHeight};
}

std::optional<tpoint> BaseMouseHandler::dragAnchor() const
{
    // The horizontal value alone marks the absence of a drag, so no real anchor may have noDrag as
    // its x.
    if (props.dragAnchorX == DisplayProps::noDrag)
        return std::nullopt;
    return tpoint{props.dragAnchorX, props.dragAnchorY};
}

void BaseMouseHandler::setDragAnchor(tpoint anchor)
{
    props.dragAnchorX = anchor.x;
    props.dragAnchorY = anchor.y;
}

void BaseMouseHandler::clearDragAnchor()
{
    setDragAnchor({DisplayProps::noDrag, DisplayProps::noDrag});
}

tpoint BaseMouseHandler::advanceDrag(tpoint position)
{
    // From anchor (10, 10) to position (14, 9) the step is (4, -1).
    const tpoint step = position - dragAnchor().value_or(position);
    setDragAnchor(position);
    return step;
}

void BaseMouseHandler::panTo(tpoint position)
{
    // The step is subtracted so that the content follows the hand: 5 pixels to the right lower the
    // scroll position by 5.
    props.setScrollPosition(props.scrollPosition() - advanceDrag(position));
    setCursor(CursorShape::pointingHand);
    requestRepaint();
}

tpoint BaseMouseHandler::pressPosition() const
{
    return {props.pressX, props.pressY};
}

void BaseMouseHandler::setPressPosition(tpoint position)
{
    props.pressX = position.x;
    props.pressY = position.y;
}

} // namespace vlx
