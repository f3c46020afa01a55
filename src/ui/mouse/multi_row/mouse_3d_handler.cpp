/*
 * Sends each press, move and wheel turn of a multi-row or imported panorama to the code for the
 * view that displayMode() reports at that moment. A press stores where the mouse went down, moves
 * act on that state, and released() hands over to endDrag(), which clears it again. What can be
 * picked depends on objects_, which EditMode() replaces. Changes made during a drag are only noted
 * in modelChanged_, so that the costlier follow-up waits for the release.
 */
#include "ui/mouse/multi_row/mouse_3d_handler.h"

#include "model/project/editor_helper.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/project_view.h"

namespace vlx {

Mouse3DHandler::Mouse3DHandler(ProjectView* window)
    : BaseMouseHandler(window), multiRow_(window->multiRow()), renderer3D_(window->renderer3D())
{
    renderTimer_.setInterval(std::chrono::milliseconds(20));
    // ButtonDown3D() starts the ticks; endDrag() and deactivated() stop them. turnCamera()
    // measures the time that has really passed, so a late tick does not slow the turn.
    renderTimer_.callOnTimeout([this] { turnCamera(); });
}

void Mouse3DHandler::EditMode(tPanoEditMode mode)
{
    mode_ = mode;
    // An imported panorama has no connected images, so for it these two modes end in the last
    // branch without objects, while its layers can still be dragged.
    if (multiRow_ && (mode == tPanoEditMode::alignment || mode == tPanoEditMode::exposure))
        objects_ = std::make_unique<ImageDrag>(window, /*movable=*/mode == tPanoEditMode::alignment);
    else if (mode == tPanoEditMode::graphics)
        objects_ = std::make_unique<LayerDrag>(window);
    else
        objects_.reset();
    window.deselectAll();
    window.setCurrentIndex(-1);
}

tDisplayMode Mouse3DHandler::displayMode() const
{
    // Without a 3D renderer the answer is the 2D view whatever the project says, so code for the
    // other two views may use renderer3D_ unchecked.
    return renderer3D_ ? edit.displayMode() : tDisplayMode::view2D;
}

std::unique_ptr<ViewGeometry> Mouse3DHandler::geometry() const
{
    return displayMode() == tDisplayMode::view3D ? ViewGeometry::ofCamera(props, *renderer3D_->camera)
                                                 : ViewGeometry::ofMap(props);
}

void Mouse3DHandler::pressed(const Mouse& mouse)
{
    setPressPosition(mouse.position);
    setDragAnchor(mouse.position);
    switch (displayMode()) {
    case tDisplayMode::thumbnails:
        return ButtonDownThumb(mouse);
    case tDisplayMode::view3D:
        return ButtonDown3D(mouse);
    case tDisplayMode::view2D:
        return ButtonDown2D(mouse);
    }
}

void Mouse3DHandler::moved(const Mouse& mouse)
{
    switch (displayMode()) {
    case tDisplayMode::thumbnails:
        return isAligned() ? moveOverCloud(mouse) : moveOverList(mouse);
    case tDisplayMode::view3D:
        return MouseMove3D(mouse);
    case tDisplayMode::view2D:
        return MouseMove2D(mouse);
    }
}

void Mouse3DHandler::released(const Mouse& mouse)
{
    if (displayMode() == tDisplayMode::thumbnails) {
        // Letting go of another button in the overview must not end a drag that the left button
        // still holds.
        if (mouse.button != leftButton)
            return;
        // The drop has to come before endDrag(), which forgets dragSource_.
        ButtonUpThumb(mouse.position);
    }
    endDrag();
}

void Mouse3DHandler::endDrag()
{
    renderTimer_.stop();
    clearDragAnchor();
    dragSource_ = -1;
    cropLimit_.reset();
    horizonGrip_.reset();
    if (objects_)
        objects_->release();
    setCursor(CursorShape::arrow);
    // One refresh after the whole drag, and none if nothing was changed.
    if (std::exchange(modelChanged_, false))
        PanoInterface->messageProcs.updateThumbnail();
}

void Mouse3DHandler::doubleClicked(tpoint position)
{
    if (displayMode() == tDisplayMode::thumbnails && isAligned())
        ButtonDblClickThumb(position);
}

void Mouse3DHandler::wheelTurned(const Mouse& mouse, int delta)
{
    switch (displayMode()) {
    case tDisplayMode::thumbnails:
        return WheelThumb(mouse, delta);
    case tDisplayMode::view3D:
        return Wheel3D(delta);
    case tDisplayMode::view2D:
        return BaseMouseHandler::wheelTurned(mouse, delta);
    }
}

void Mouse3DHandler::deactivated()
{
    // Without this the camera would go on turning if the release never arrives here.
    renderTimer_.stop();
    dragSource_ = -1;
}

void Mouse3DHandler::mouseLeft()
{
    if (displayMode() != tDisplayMode::thumbnails)
        clearHoverMarks();
}

void Mouse3DHandler::clearHoverMarks()
{
    // -1 means that nothing is marked, so a repaint is requested only for a mark that was really
    // set.
    for (int* mark : {&props.hoverImage, &panorama.layerImages->hoveredLayer})
        if (std::exchange(*mark, -1) != -1)
            requestRepaint();
}

void Mouse3DHandler::pressObject(tpoint position)
{
    objects_->press(*geometry(), position);
    requestRepaint();
}

void Mouse3DHandler::hoverOrDragObject(const Mouse& mouse)
{
    // Hovering also releases the held object, so it may run only while the left button is up.
    if (!mouse.has(leftHeld)) {
        if (objects_->hover(*geometry(), mouse.position))
            requestRepaint();
    } else if (objects_->drag(*geometry(), mouse.position)) {
        modelChanged_ = true;
        requestRepaint();
    }
}

} // namespace vlx
