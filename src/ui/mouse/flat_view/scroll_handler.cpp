/*
 * Scrolls the view by dragging and translates the pixel under the mouse into pan and tilt for the
 * status bar. Pan is a plain share of the horizontal field of view, while tilt depends on the
 * projection and on a focal distance expressed in pixels. The drag keeps its state in the anchor
 * set by the press, which moves read and the release clears.
 */
#include "ui/mouse/flat_view/scroll_handler.h"

#include "model/engine/panorama_base.h"
#include "ui/preview/display_props.h"
#include "ui/widgets/language/formatted.h"

#include <QObject>
#include <QString>

namespace vlx {
namespace {

/// In pixels of the view.
double focalDistance(const PanoramaBase& panorama)
{
    const _panoconfig& config = panorama.options.config;
    // The view of a multi-row panorama owes nothing to the size of the work images.
    if ((config.is360 || panorama.isMultiRow()) && panorama.hFov() > 0)
        return panorama.layoutWidth / toRadians(panorama.hFov());

    double widths = 0, heights = 0;
    for (const InputImage* image : panorama.images) {
        const PanoImage& work = *image->workImage;
        widths += work.width() + work.info.cropLeft + work.info.cropRight;
        heights += work.height();
    }
    // The mean diagonal in pixels is scaled by focal length over film diagonal. Images of 4000 by
    // 3000 on film of 40 by 30 with a focal length of 25 give 5000 / 50 * 25 = 2500. The lower
    // bounds of 1 cover an empty list and missing film sizes.
    const double meanDiagonal = std::hypot(widths, heights) / std::max(panorama.images.size(), 1);
    const double distance =
        meanDiagonal / std::max(1.0, std::hypot(config.filmWidth, config.filmHeight)) * config.focalLength;
    // tiltAt() divides by this, so it must not be zero.
    return distance > 0 ? distance : 1;
}

double tiltAt(const PanoramaBase& panorama, int row)
{
    const _panoconfig& config = panorama.options.config;
    const tFOVSection& section = panorama.renderedSection;
    if (!panorama.isMultiRow()) {
        const double height = (row - config.horizon * panorama.layoutHeight) / focalDistance(panorama);
        // For a row 250 pixels below the horizon at a distance of 1000, the ratio 0.25 is already
        // the angle in radians when spherical, 14.3°; otherwise its arc tangent gives 14.0°.
        return toDegrees(config.spherical ? height : std::atan(height));
    }
    if (config.mrOutputProjection == OutputProjection::cylindrical)
        return toDegrees(std::atan(std::tan(toRadians(section.vStart)) + row / focalDistance(panorama)));
    return section.vStart + section.vSpan() * row / panorama.layoutHeight;
}

} // namespace

QString directionText(const PanoramaBase& panorama, tpoint pixel)
{
    if (panorama.panoType() == tPanoramaType::document)
        return {};
    if (!trect{0, 0, panorama.layoutWidth, panorama.layoutHeight}.contains(pixel))
        return QObject::tr("Schwenk: -, Neigung: -");
    return directionText(panorama.hFov() * pixel.x / panorama.layoutWidth, tiltAt(panorama, pixel.y));
}

QString directionText(double pan, double tilt)
{
    return formatted(QObject::tr("Schwenk: %.2f°, Neigung: %.2f°"), pan, tilt);
}

void ScrollMouseHandler::pressed(const Mouse& mouse)
{
    // Mouse plus scroll position stays constant during a drag. Pressing at x 300 with a scroll of
    // 100 stores 400; moving to 250 then scrolls to 150, which keeps the same spot under the
    // mouse.
    setDragAnchor(mouse.position + props.scrollPosition());
}

void ScrollMouseHandler::moved(const Mouse& mouse)
{
    setCursor(CursorShape::pointingHand);
    showStatus(directionText(panorama, toImage(mouse.position)));
    if (const std::optional<tpoint> anchor = dragAnchor(); anchor && mouse.has(leftHeld))
        props.setScrollPosition(*anchor - mouse.position);
}

void ScrollMouseHandler::released(const Mouse&)
{
    clearDragAnchor();
}

} // namespace vlx
