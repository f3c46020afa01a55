/*
 * Places, draws and edits hotspots in the flat view. A press first settles a pending placement,
 * then either adds a vertex to the outline being drawn or grabs what lies under the mouse. While
 * hold_ is set, moves change the active hotspot; an outline in progress takes the moves over
 * entirely. Positions on the panorama are fractions of the view size, so they do not depend on the
 * zoom. A placement owns an application-wide override cursor, which must be taken back however the
 * placement ends.
 */
#include "ui/mouse/flat_view/hotspots_handler.h"

#include "model/engine/panorama_base.h"
#include "ui/preview/renderer_2d.h"
#include "ui/services/project_view.h"

#include <QGuiApplication>

namespace vlx {
namespace {

constexpr double newHotspotSide = 128;

/// Only an embedded symbol has corners and edges to be held by.
Grip gripOf(const hotSpotv3& hotspot, _tpointd symbolPoint)
{
    return hotspot.isEmbeddedSymbol() && hotspot.image ? moveRotateOrScale(*hotspot.image->fullImage, symbolPoint)
                                                       : Grip::move;
}

/// An embedded symbol lies on a document as a flat layer does, and in any other panorama as a spherical one.
_LayerImage asLayer(const hotSpotv3& hotspot, bool planar)
{
    _LayerImage layer;
    // The layer's own placement and the one in `render` get the same values; the rotation is
    // turned from degrees into radians.
    static_cast<LayerPlacement&>(layer) =
        layer.render = {hotspot.x, hotspot.y, hotspot.embedSize, toRadians(hotspot.embedRotation)};
    layer.image = hotspot.image;
    layer.isSpherical = !planar;
    return layer;
}

} // namespace

HotspotsMouseHandler::~HotspotsMouseHandler()
{
    // Otherwise the override cursor would outlive the handler that set it.
    cancelPlacement();
}

void HotspotsMouseHandler::beginPlacement(Placement placement, const QCursor& cursor)
{
    // Qt stacks override cursors, so the former placement has to give its own back first.
    cancelPlacement();
    pending_ = std::move(placement);
    QGuiApplication::setOverrideCursor(cursor);
}

void HotspotsMouseHandler::cancelPlacement()
{
    // Restores only when a placement was pending, so repeated calls cannot take away a cursor set
    // by someone else.
    if (std::exchange(pending_, std::nullopt))
        QGuiApplication::restoreOverrideCursor();
}

_tpointd HotspotsMouseHandler::fractionOf(tpoint pixel) const
{
    // Pixel 200 of a view 800 wide is 0.25.
    return {static_cast<double>(pixel.x) / viewSize().width, static_cast<double>(pixel.y) / viewSize().height};
}

HotspotsMouseHandler::Hit HotspotsMouseHandler::hitAt(tpoint pixel) const
{
    Hit hit;
    hit.hotspot = panorama.hotspots->getHotspotAt(MapWindow::wholePanorama(panorama), props, pixel, viewSize(),
                                                  props.getScale(), &hit.symbolPoint);
    return hit;
}

void HotspotsMouseHandler::pressed(const Mouse& mouse)
{
    const tpoint pixel = toImage(mouse.position);
    setDragAnchor(pixel);
    if (mouse.button != leftButton)
        return;

    // If the placed hotspot is one to be drawn, the same click goes on to set its first vertex
    // below.
    if (pending_)
        place(pixel);
    if (hotSpotv3* outline = outlineInProgress()) {
        // The repaint wipes the rubber band, so the next move must not draw it again to erase it.
        panorama.hotspots->outlineEnd.reset();
        outline->polygon.push_back(fractionOf(pixel));
    } else {
        grab(pixel);
    }
    requestRepaint();
}

void HotspotsMouseHandler::place(tpoint pixel)
{
    // Copied, because cancelPlacement() empties pending_. It is emptied before the callback runs,
    // which may therefore begin another placement.
    const Placement placement = *pending_;
    cancelPlacement();

    Hotspots& hotspots = *panorama.hotspots;
    // The size is 128 pixels as a fraction of the view: 0.16 at a width of 800, and no more than 1
    // in a view smaller than that.
    const int index = hotspots.addHotspot(Hotspots::createHotspot(
        0, 0, std::min(1.0, newHotspotSide / viewSize().width), std::min(1.0, newHotspotSide / viewSize().height),
        placement.type, globalConfig.hotspotColor, globalConfig.hotspotBorderColor, globalConfig.hotspotBlendFX,
        placement.file, placement.anchor));
    hotSpotv3* placed = index < 0 ? nullptr : hotspots.at(index);
    if (placed) {
        hotspots.setActive(placed);
        // It was created at the origin, so moving it by the clicked pixel brings it to the click.
        Hotspots::deltaMove(pixel, viewSize(), placed);
    }
    // Called with null when the hotspot could not be added, so the receiver learns of failure too.
    if (placement.finished)
        placement.finished(placed);
    PanoInterface->toolboxUpdate();
}

void HotspotsMouseHandler::grab(tpoint pixel)
{
    const auto [hotspot, symbolPoint] = hitAt(pixel);
    hold_.reset();
    // Keeps size and rotation as they were at the press, since scaling and turning are worked out
    // from there.
    if (hotspot && !hotspot->drawing)
        hold_ = {gripOf(*hotspot, symbolPoint), symbolPoint, fractionOf(pixel), hotspot->embedSize,
                 hotspot->embedRotation};
    if (hotspot != panorama.hotspots->active()) {
        panorama.hotspots->setActive(hotspot);
        PanoInterface->toolboxUpdate();
    }
}

void HotspotsMouseHandler::moved(const Mouse& mouse)
{
    if (hotSpotv3* outline = outlineInProgress())
        return continueOutline(*outline, mouse);

    showStatus({});
    // The anchor advances even without a button, so the first step of a drag is no jump.
    const tpoint pixel = toImage(mouse.position), step = advanceDrag(pixel);
    if (!mouse.has(leftHeld) || !panorama.hotspots->active())
        hold_.reset();
    // While something is held, the active hotspot counts as hit even if a fast move has left it
    // behind.
    const Hit hit = hold_ ? Hit{panorama.hotspots->active(), hold_->symbolPoint} : hitAt(pixel);
    hover(hit.hotspot);
    setCursor(cursorOver(hit));
    if (hold_)
        dragActive(pixel, step);
}

void HotspotsMouseHandler::hover(hotSpotv3* hotspot)
{
    // The one hovered before may have been deleted since: it is only compared.
    if (std::exchange(props.hoverHotspot, hotspot) != hotspot)
        requestRepaint();
}

CursorShape HotspotsMouseHandler::cursorOver(const Hit& hit) const
{
    if (!hit.hotspot)
        return CursorShape::standard;
    const Grip grip = gripOf(*hit.hotspot, hit.symbolPoint);
    if (grip != Grip::scale)
        return cursorOf(grip);
    // The cursor for scaling depends on where the symbol is held and on the projection, so the map
    // has to choose it.
    const MapWindow map(props, props.viewportSize());
    return map.getSizeCursorType2D(asLayer(*hit.hotspot, map.whole().type == tTransformType::planar), hit.symbolPoint);
}

void HotspotsMouseHandler::dragActive(tpoint pixel, tpoint step)
{
    hotSpotv3* hotspot = panorama.hotspots->active();
    const tImageSection section = MapWindow::wholePanorama(panorama);
    // Scaling and turning compare the pointer with the press, so their rounding does not add up;
    // moving adds the latest step.
    switch (hold_->grip) {
    case Grip::scale:
        Hotspots::scaleEmbeddedHS(fractionOf(pixel), hold_->press, hold_->startSize, hotspot, section.fov.hSpan(),
                                  section.type == tTransformType::planar);
        break;
    case Grip::rotate:
        Hotspots::rotateEmbeddedHS(fractionOf(pixel), hold_->press, hold_->startRotation, hotspot,
                                   static_cast<double>(viewSize().width) / viewSize().height);
        break;
    case Grip::move:
        Hotspots::deltaMove(step, viewSize(), hotspot);
        break;
    }
    requestRepaint();
}

void HotspotsMouseHandler::released(const Mouse& mouse)
{
    if (mouse.button != leftButton)
        return;
    hold_.reset();
    clearDragAnchor();
}

void HotspotsMouseHandler::doubleClicked(tpoint)
{
    finishOutline();
}

void HotspotsMouseHandler::deactivated()
{
    cancelPlacement();
    finishOutline();
}

void HotspotsMouseHandler::mouseLeft()
{
    hover(nullptr);
}

hotSpotv3* HotspotsMouseHandler::outlineInProgress() const
{
    hotSpotv3* active = panorama.hotspots->active();
    return active && active->drawing ? active : nullptr;
}

void HotspotsMouseHandler::continueOutline(hotSpotv3& outline, const Mouse& mouse)
{
    showStatus(QObject::tr("Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden."));
    setCursor(CursorShape::cross);
    // The code below needs a last vertex, and polygon.back() is undefined on an empty outline.
    if (!outline.hasOutline())
        return;

    const auto onScreen = [&](_tpointd fraction) {
        return QPoint(props.img2winX(qRound(fraction.x * viewSize().width)),
                      props.img2winY(qRound(fraction.y * viewSize().height)));
    };
    const _tpointd pointer = fractionOf(toImage(mouse.position));
    // Read before a vertex is added, as it is the fixed end of the rubber band.
    const QPoint lastVertex = onScreen(outline.polygon.back());
    const std::optional<_tpointd> previous = std::exchange(panorama.hotspots->outlineEnd, pointer);
    // Drawing with the button held adds a vertex with each move, while separate clicks add corners
    // through pressed().
    if (mouse.has(leftHeld)) {
        outline.polygon.push_back(pointer);
        requestRepaint();
    } else {
        // Drawing the previous rubber band once more removes it.
        window.drawOverlay({onScreen(pointer), lastVertex},
                           previous ? QLine(onScreen(*previous), lastVertex) : ProjectView::noLine);
    }
}

void HotspotsMouseHandler::finishOutline()
{
    hotSpotv3* outline = outlineInProgress();
    if (!outline)
        return;
    // From here on outlineInProgress() no longer finds it, so a second call does nothing.
    outline->drawing = false;
    panorama.hotspots->outlineEnd.reset();
    // One vertex encloses nothing, so the hotspot is deleted. The hover is cleared first, so that
    // the display properties do not keep a pointer to it.
    if (outline->polygon.size() == 1) {
        hover(nullptr);
        panorama.hotspots->removeAndDeleteHS(outline);
    }
    PanoInterface->toolboxUpdate();
    requestRepaint();
}

} // namespace vlx
