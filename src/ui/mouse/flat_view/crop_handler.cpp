/*
 * Lets the user drag the crop rectangle of a flat panorama. A press finds the handle under the
 * mouse and keeps it in held_; the moves that follow apply it through drag(), and the release
 * drops it. Positions are converted to image pixels first, so the drag anchor and the steps are in
 * that unit too. With a full circle the sides do not resize: dragging them moves the seam, kept as
 * an offset from the left side.
 */
#include "ui/mouse/flat_view/crop_handler.h"

#include "geometry/field_of_view.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/preview/display_props.h"

#include <QObject>

namespace vlx {
namespace {

using Helper = PanoramaEditorHelper;
using Row = singlerow::PanoramaSingleRow;

/// Of the top edge. The bottom edge shares it, and the sides stand at right angles to it.
double slopeOf(const _tRotatedRect& rect)
{
    const _tpointd top = rect.corners[cornerTopRight] - rect.corners[cornerTopLeft];
    // A top edge from (0, 0) to (200, 20) has slope 0.1. The divisor 1 avoids a division by zero
    // when both corners share a column.
    return top.y / (top.x == 0 ? 1 : top.x);
}

/// The column at which the side that starts at `corner` crosses row `y`.
int sideColumn(const _tRotatedRect& rect, RectCorner corner, int y)
{
    // With the corner at (100, 50) and slope 0.1, row 150 is crossed at 100 - 100 * 0.1 = 90: the
    // side leans by as much per row as the top edge does per column.
    return static_cast<int>(rect.corners[corner].x - (y - rect.corners[corner].y) * slopeOf(rect));
}

bool hitsEdge(const _tRotatedRect& rect, Helper::CropEdge edge, tpoint point, int tolerance)
{
    // Indexed by edge in the order left, right, top, bottom; the values of CropEdge must keep to
    // it.
    constexpr std::array firstCorners{cornerTopLeft, cornerTopRight, cornerTopLeft, cornerBottomLeft};
    constexpr std::array lastCorners{cornerBottomLeft, cornerBottomRight, cornerTopRight, cornerBottomRight};
    const _tpointd from = rect.corners[firstCorners[edge]], to = rect.corners[lastCorners[edge]];
    // The tolerance also lengthens the edge at both ends. Near a corner two edges are therefore
    // hit, which is how handleAt() recognises corners.
    if (edge == Helper::leftEdge || edge == Helper::rightEdge)
        return point.y + tolerance >= from.y && point.y - tolerance <= to.y &&
               std::abs(point.x - sideColumn(rect, firstCorners[edge], point.y)) <= tolerance;
    return point.x + tolerance >= from.x && point.x - tolerance <= to.x &&
           std::abs(point.y - static_cast<int>(from.y + (point.x - from.x) * slopeOf(rect))) <= tolerance;
}

Row::CropHandle cornerHandle(Helper::CropEdge side, Helper::CropEdge topOrBottom)
{
    if (topOrBottom == Helper::topEdge)
        return side == Helper::leftEdge ? Row::topLeftHandle : Row::topRightHandle;
    return side == Helper::leftEdge ? Row::bottomLeftHandle : Row::bottomRightHandle;
}

/// An edge that is pushed across the opposite one goes on as that one.
void moveEdge(Helper::CropEdge& edge, int distance, _tRotatedRect& rect)
{
    constexpr std::array opposite{Helper::rightEdge, Helper::leftEdge, Helper::bottomEdge, Helper::topEdge};
    // The caller's handle changes too, so the next step of the same drag moves the edge that is
    // now under the mouse.
    if (rect.moveEdge(distance, edge) != Helper::noSwap)
        edge = opposite[edge];
}

} // namespace

CropMouseHandler::CropMouseHandler(ProjectView* window) : BaseMouseHandler(window), row_(dynamic_cast<Row*>(&panorama))
{
}

bool CropMouseHandler::hasSeam() const
{
    // While a single image is cropped, the circle is set aside.
    return panorama.options.config.is360 && !panorama.importedPano() && edit.mode() != tPanoEditMode::imageCrop;
}

CropMouseHandler::Handle CropMouseHandler::handleAt(tpoint point) const
{
    // Converted to image pixels, so the reach on the screen does not depend on the zoom.
    const int tolerance = props.scaleWin2Img(grabDistance);
    // When the rectangle is so small that both edges are within reach, the first one wins.
    const auto firstHit = [&](Edge a, Edge b) -> std::optional<Edge> {
        for (const Edge edge : {a, b})
            if (hitsEdge(row_->cropRect, edge, point, tolerance))
                return edge;
        return std::nullopt;
    };
    const Handle edges{firstHit(Helper::leftEdge, Helper::rightEdge), firstHit(Helper::topEdge, Helper::bottomEdge)};
    if (!hasSeam())
        return edges;
    // The side is left out on purpose: a corner would turn the rectangle, which a full circle does
    // not allow.
    if (edges.topOrBottom)
        return {.topOrBottom = edges.topOrBottom};

    // The seam is found by moving the left edge of a copy: with that edge at 100 and an offset of
    // 300, the line is sought at 400.
    _tRotatedRect fromSeam = row_->cropRect;
    fromSeam.moveEdge(row_->seamOffset, Helper::leftEdge);
    if (hitsEdge(fromSeam, Helper::leftEdge, point, tolerance))
        return {.seam = true};
    // A side of a full circle also counts as the seam, and pressed() recognises this pair.
    return {.side = edges.side, .seam = edges.side.has_value()};
}

CursorShape CropMouseHandler::cursorOf(const Handle& handle)
{
    if (handle.topOrBottom)
        return handle.side ? CursorShape::rotate : CursorShape::resizeVertical;
    return handle.side || handle.seam ? CursorShape::resizeHorizontal : CursorShape::arrow;
}

void CropMouseHandler::pressed(const Mouse& mouse)
{
    if (!row_ || mouse.button != leftButton)
        return;
    const tpoint point = toImage(mouse.position);
    setDragAnchor(point);
    held_ = handleAt(point);
    setCursor(cursorOf(held_));
    // Grabbing a side instead of the seam line itself brings the seam back to the left side before
    // the drag starts.
    if (held_.seam && held_.side) {
        row_->seamOffset = 0;
        requestRepaint();
    }
}

void CropMouseHandler::moved(const Mouse& mouse)
{
    if (!row_)
        return;
    showStatus(hasSeam() ? QObject::tr("Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern bzw. "
                                       "die Mitte verschieben.")
                         : QObject::tr("Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern und "
                                       "ihn an den Ecken drehen."));
    const tpoint point = toImage(mouse.position);
    // A move without the left button drops the handle, so a release that never arrived leaves no
    // drag running.
    if (!mouse.has(leftHeld)) {
        held_ = {};
        setCursor(cursorOf(handleAt(point)));
    } else if (held_.side || held_.topOrBottom || held_.seam) {
        drag(point, advanceDrag(point));
        requestRepaint();
    }
}

void CropMouseHandler::drag(tpoint point, tpoint step)
{
    // Must come before the other cases, because a seam grabbed at a side has `side` set as well.
    if (held_.seam)
        return dragSeam(point);
    // Turning uses the absolute point, while the edges below move by the step.
    if (held_.side && held_.topOrBottom)
        return row_->RotateCropPts(cornerHandle(*held_.side, *held_.topOrBottom), point.x, point.y);

    if (held_.topOrBottom) {
        moveEdge(*held_.topOrBottom, step.y, row_->cropRect);
    } else {
        // `side` is set here: moved() calls only with some handle, and the other kinds are dealt
        // with above.
        moveEdge(*held_.side, step.x, row_->cropRect);
        if (panorama.importedPano())
            refitImportedSection();
    }
    updateToolboxIfVisible();
}

void CropMouseHandler::dragSeam(tpoint point)
{
    // Measured from the left side in the pointer's row and kept within the crop width: with that
    // side at 100 and a width of 1000, a pointer at 1250 gives 1000 and one at 80 gives 0.
    row_->seamOffset = std::clamp(point.x - sideColumn(row_->cropRect, cornerTopLeft, point.y), 0,
                                  static_cast<int>(row_->cropSize().x));
}

void CropMouseHandler::refitImportedSection()
{
    _panoconfig& config = panorama.options.config;
    tFOVSection& section = panorama.renderedSection;
    const _tpointd size = row_->cropSize();
    // Cleared first, so the calculation does not start from the span of the former width.
    section.hStart = section.hEnd = 0;
    tMath::hFovAndHorizonFromTilts(section, config.horizon, size.x, size.y,
                                   config.spherical ? tTransformType::spherical : tTransformType::cylindrical);
}

void CropMouseHandler::released(const Mouse& mouse)
{
    // Letting go of another button does not end the drag.
    if (mouse.button != leftButton)
        return;
    held_ = {};
    clearDragAnchor();
}

} // namespace vlx
