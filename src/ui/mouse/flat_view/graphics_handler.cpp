/*
 * Hands left-button drags to layerDrag_ and scrolls the view with the right button. The view
 * geometry is built anew for each press and move, so scrolling or zooming in between is taken into
 * account.
 */
#include "ui/mouse/flat_view/graphics_handler.h"

#include "model/engine/panorama_base.h"
#include "ui/preview/display_props.h"

namespace vlx {

void GraphicsMouseHandler::pressed(const Mouse& mouse)
{
    // Kept in window pixels, as panTo() expects.
    setDragAnchor(mouse.position);
    if (mouse.button == rightButton) {
        panorama.layerImages->hoveredLayer = -1;
        setCursor(CursorShape::pointingHand);
    } else if (mouse.button == leftButton) {
        layerDrag_.press(*ViewGeometry::ofFlatPanorama(props), mouse.position);
        requestRepaint();
    }
}

void GraphicsMouseHandler::moved(const Mouse& mouse)
{
    // With both buttons held, scrolling wins and the layer stays.
    if (mouse.has(rightHeld))
        return panTo(mouse.position);
    const std::unique_ptr<ViewGeometry> view = ViewGeometry::ofFlatPanorama(props);
    if (mouse.has(leftHeld) ? layerDrag_.drag(*view, mouse.position) : layerDrag_.hover(*view, mouse.position))
        requestRepaint();
}

void GraphicsMouseHandler::released(const Mouse& mouse)
{
    clearDragAnchor();
    if (mouse.button != leftButton)
        return;
    layerDrag_.release();
    // Done once at the release, not with each step of the drag.
    props.UpdateScrollBars();
    PanoInterface->messageProcs.updateTitle();
}

} // namespace vlx
