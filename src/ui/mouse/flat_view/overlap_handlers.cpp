/*
 * Turns mouse events over a single-row panorama into changes to one overlap between neighbouring
 * images: the position of the right image, the offsets of fine-tuning tiles or the edges of the
 * blend band. The base class finds the overlap under a point and passes a pick beside the current
 * one to the toolbox; three derived handlers do the editing. A press decides what is held, moves
 * change the model and ask for a repaint, and the release does the slower work, such as blending
 * or the thumbnail. The current index lives in edit, so presses and moves first check that it
 * names a usable pair or overlap.
 */
#include "ui/mouse/flat_view/overlap_handlers.h"

#include "model/project/editor_helper.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/preview/display_props.h"

#include <QObject>

namespace vlx {
namespace {

bool containsInclusive(const trect& rect, tpoint point)
{
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom;
}

// With a left image 1000 high, a right one 800 high and maxVertOffset 10, slack is 80 and the
// offset may run from -80 to 280. The min and max put the two limits in order, because std::clamp
// is undefined when the lower bound exceeds the upper.
int limitedOffsetY(int offset, const PanoImage& left, const PanoImage& right)
{
    const int slack = std::min(left.height(), right.height()) * globalConfig.maxVertOffset / 100;
    const int otherLimit = left.height() - right.height() + slack;
    return std::clamp(offset, std::min(-slack, otherLimit), std::max(-slack, otherLimit));
}

// The crop is added back so that trimming an image does not change its limits. With a width of
// 1000, minOverlap 5 and maxOverlap 50, the range is 17 to 500: 5 % would be 50, but 16 is enough,
// plus one. The inner max keeps the bounds in order for tiny images or a small maxOverlap.
int limitedOverlapWidth(int overlap, const PanoImage& left, const PanoImage& right)
{
    constexpr int alwaysEnough = 16;
    const auto uncutWidth = [](const PanoImage& image) {
        return image.width() + image.info.cropLeft + image.info.cropRight;
    };
    const int width = std::min(uncutWidth(left), uncutWidth(right));
    const int least = std::min(width * globalConfig.minOverlap / 100, alwaysEnough) + 1;
    return std::clamp(overlap, least, std::max(least, width * globalConfig.maxOverlap / 100));
}

} // namespace

// The cast gives null for any other engine. The handlers rely on hasCurrentPair() to test row
// before they use it.
OverlapMouseHandler::OverlapMouseHandler(ProjectView* window)
    : BaseMouseHandler(window), row(dynamic_cast<singlerow::PanoramaSingleRow*>(&panorama))
{
}

// Both index and index + 1 must be valid images. A right image at x 900 with an overlapWidth of
// 100 gives columns 900 to 1000. If the two images share no rows, bottom ends up above top and no
// point is inside.
trect OverlapMouseHandler::overlapArea(int index) const
{
    const PanoImage &left = *panorama.images.workImg(index), &right = *panorama.images.workImg(index + 1);
    return {right.info.posX, std::max(left.info.posY, right.info.posY), right.info.posX + right.info.overlapWidth,
            std::min(left.info.posY + left.height(), right.info.posY + right.height())};
}

bool OverlapMouseHandler::hasCurrentPair() const
{
    return row && edit.currentOverlap() >= 0 && edit.currentOverlap() + 1 < panorama.images.size();
}

// The pair can exist while overlaps is still shorter than the list of pairs, hence the second
// bounds check.
singlerow::Overlap* OverlapMouseHandler::currentOverlap() const
{
    return hasCurrentPair() && edit.currentOverlap() < std::ssize(row->overlaps)
               ? row->overlaps[edit.currentOverlap()].get()
               : nullptr;
}

bool OverlapMouseHandler::isInCurrentOverlap(tpoint point) const
{
    return containsInclusive(overlapArea(edit.currentOverlap()), point);
}

// Goes through the virtual targetArea(), so a derived handler can narrow what counts as a hit.
// Where several areas cover the point, the lowest index wins.
int OverlapMouseHandler::otherOverlapAt(tpoint point) const
{
    for (int i = 0; i + 1 < panorama.images.size(); ++i)
        if (i != edit.currentOverlap() && containsInclusive(targetArea(i), point))
            return i;
    return -1;
}

void OverlapMouseHandler::pickOtherOverlap(tpoint point) const
{
    if (const int index = otherOverlapAt(point); index >= 0)
        PanoInterface->toolboxSetOverlap(index, /*select=*/true, tToolControl::none);
}

CursorShape OverlapMouseHandler::cursorBesideTarget(tpoint point) const
{
    return otherOverlapAt(point) >= 0 ? CursorShape::pointingHand : CursorShape::arrow;
}

void AlignMouseHandler::pressed(const Mouse& mouse)
{
    if (mouse.button != leftButton || !hasCurrentPair())
        return;
    const tpoint point = toImage(mouse.position);
    setDragAnchor(point);
    dragging_ = isInCurrentOverlap(point);
    if (!dragging_)
        pickOtherOverlap(point);
}

void AlignMouseHandler::moved(const Mouse& mouse)
{
    showStatus(QObject::tr("Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren."));
    if (!hasCurrentPair())
        return setCursor(CursorShape::arrow);
    const tpoint point = toImage(mouse.position);
    // The held button is checked again on every move, so a drag whose release never arrived ends
    // here instead of following the mouse.
    dragging_ = dragging_ && mouse.has(leftHeld);
    setCursor(dragging_ || isInCurrentOverlap(point) ? CursorShape::moveAll : cursorBesideTarget(point));
    if (dragging_)
        shiftRightImage(advanceDrag(point));
}

// The step is added to the stored values, so it has to be the movement since the previous call,
// not since the press. Moving right by 10 turns an overlap of 100 into 90, because the right image
// moves away from the left one.
void AlignMouseHandler::shiftRightImage(tpoint step)
{
    const PanoImage& left = *panorama.images.workImg(edit.currentOverlap());
    PanoImage& right = *panorama.images.workImg(edit.currentOverlap() + 1);
    right.info.overlapWidth = limitedOverlapWidth(right.info.overlapWidth - step.x, left, right);
    right.info.offsetY = limitedOffsetY(right.info.offsetY + step.y, left, right);
    // The new overlap and offset have to be stored before the layout is recomputed, and the
    // toolbox and the repaint follow it.
    panorama.SizeUpdate();
    PanoInterface->toolboxUpdate();
    requestRepaint();
}

void AlignMouseHandler::released(const Mouse&)
{
    dragging_ = false;
    clearDragAnchor();
    props.UpdateScrollBars();
    PanoInterface->messageProcs.updateTitle();
}

// Needs a current overlap, which callers have checked. Tile rectangles count from the top left
// corner of the overlap: with the overlap at (900, 20), the point (950, 60) is looked up as (50,
// 40). A tile of -1 is simply not hit.
bool DetailsMouseHandler::isInTile(int tile, tpoint point) const
{
    const std::vector<_tileoffset>& tiles = currentOverlap()->tiles;
    const trect area = overlapArea(edit.currentOverlap());
    return tile >= 0 && tile < std::ssize(tiles) &&
           containsInclusive(tiles[tile].tile, point - tpoint{area.left, area.top});
}

void DetailsMouseHandler::pressed(const Mouse& mouse)
{
    singlerow::Overlap* overlap = currentOverlap();
    if (mouse.button != leftButton || !overlap)
        return;
    const tpoint point = toImage(mouse.position);
    setDragAnchor(point);
    selectedTile_ = -1;
    dragging_ = isInCurrentOverlap(point);
    if (!dragging_)
        return pickOtherOverlap(point);

    // Stops at the first tile that contains the point; selectedTile_ stays -1 if none does.
    for (int tile = 0; tile < std::ssize(overlap->tiles) && selectedTile_ < 0; ++tile)
        if (isInTile(tile, point))
            selectedTile_ = tile;
    if (mouse.has(controlHeld))
        overlap->insert_active_tile(selectedTile_);
    else if (!overlap->is_tile_active(selectedTile_))
        overlap->set_active_tile(selectedTile_);
    PanoInterface->toolboxUpdate();
    requestRepaint();
}

void DetailsMouseHandler::moved(const Mouse& mouse)
{
    showStatus(QObject::tr("Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander verschieben. "
                           "Strg-Taste für Mehrfachselektion."));
    const singlerow::Overlap* overlap = currentOverlap();
    if (!overlap)
        return setCursor(CursorShape::arrow);

    const tpoint point = toImage(mouse.position);
    // Without an active tile there is nothing to shift, so the drag ends as well.
    dragging_ = dragging_ && mouse.has(leftHeld) && !overlap->activeTiles.empty();
    if (dragging_ || isInTile(overlap->first_active_tile(), point))
        setCursor(CursorShape::moveAll);
    else
        setCursor(isInCurrentOverlap(point) ? CursorShape::pointingHand : cursorBesideTarget(point));
    if (dragging_)
        shiftActiveTiles(advanceDrag(point));
}

void DetailsMouseHandler::shiftActiveTiles(tpoint step)
{
    // A move of zero pixels must not set moved_, or a plain click would be taken for a drag on
    // release.
    if (step == tpoint{})
        return;
    singlerow::Overlap& overlap = *currentOverlap();
    for (const int tile : overlap.activeTiles) {
        // The offset runs against the mouse: dragging right by 3 lowers x by 3. The tile's preview
        // is made after its offset has changed.
        overlap.tiles[tile].offset = overlap.tiles[tile].offset - step;
        overlap.tile_preview(tile);
    }
    moved_ = true;
    PanoInterface->toolboxUpdate();
    requestRepaint();
}

void DetailsMouseHandler::released(const Mouse& mouse)
{
    if (mouse.button != leftButton)
        return;
    // A press on a selected tile keeps the others for a drag; only now is it known to have been a click.
    if (singlerow::Overlap* overlap = currentOverlap();
        overlap && selectedTile_ >= 0 && !moved_ && !mouse.has(controlHeld)) {
        overlap->set_active_tile(selectedTile_);
        updateToolboxIfVisible();
        requestRepaint();
    }
    selectedTile_ = -1;
    moved_ = false;
    clearDragAnchor();
    // The thumbnail waits for the end of the drag rather than being updated at each step.
    if (std::exchange(dragging_, false))
        PanoInterface->messageProcs.updateThumbnail();
}

trect BlendMouseHandler::targetArea(int index) const
{
    // An inverted rectangle, because the test includes all four edges and {0, 0, 0, 0} would still
    // contain the pixel (0, 0).
    if (index >= std::ssize(row->overlaps))
        return {0, 0, -1, -1};
    const trect area = overlapArea(index);
    // blendStart and blendEnd are columns of the overlap: 20 and 80 in an overlap that begins at
    // 900 give a band from 920 to 980.
    return {area.left + row->overlaps[index]->blendStart, area.top, area.left + row->overlaps[index]->blendEnd,
            area.bottom};
}

// The grab distance is converted from window to image pixels, so it feels the same at each zoom.
// In a narrow band both edges can be near; the right one then wins unless the point is at or left
// of the left edge. With a band of 100 to 104 and a tolerance of 5, x 102 takes the right edge and
// x 98 the left, so the band can be widened either way.
BlendMouseHandler::Edge BlendMouseHandler::edgeNear(tpoint point) const
{
    const trect band = targetArea(edit.currentOverlap());
    const auto isNear = [&, tolerance = props.scaleWin2Img(grabDistance)](int x) {
        return containsInclusive({x - tolerance, band.top, x + tolerance, band.bottom}, point);
    };
    if (isNear(band.right) && (point.x > band.left || !isNear(band.left)))
        return Edge::right;
    return isNear(band.left) ? Edge::left : Edge::none;
}

void BlendMouseHandler::pressed(const Mouse& mouse)
{
    if (mouse.button != leftButton || !currentOverlap())
        return;
    const tpoint point = toImage(mouse.position);
    dragged_ = edgeNear(point);
    if (dragged_ == Edge::none)
        pickOtherOverlap(point);
}

void BlendMouseHandler::moved(const Mouse& mouse)
{
    showStatus(
        QObject::tr("Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den Überblendbereich zu ändern."));
    if (!currentOverlap())
        return setCursor(CursorShape::arrow);
    const tpoint point = toImage(mouse.position);
    if (!mouse.has(leftHeld))
        dragged_ = Edge::none;
    setCursor(dragged_ != Edge::none || edgeNear(point) != Edge::none ? CursorShape::resizeHorizontal
                                                                      : cursorBesideTarget(point));
    if (dragged_ != Edge::none)
        moveEdge(point.x);
}

// Uses the absolute mouse column, so no drag anchor is needed. The band stays inside the overlap
// and at least one column wide: with a width of 100, a start of 20 and an end of 80, the left edge
// stops at 79, and the right edge stays between 21 and 100.
void BlendMouseHandler::moveEdge(int x)
{
    singlerow::Overlap& overlap = *currentOverlap();
    const int column = x - overlapArea(edit.currentOverlap()).left;
    if (dragged_ == Edge::left)
        overlap.blendStart = std::max(std::min(column, overlap.blendEnd - 1), 0);
    else
        overlap.blendEnd = std::max(std::min(column, overlap.width), overlap.blendStart + 1);
    changed_ = true;
    PanoInterface->toolboxUpdate();
    requestRepaint();
}

void BlendMouseHandler::released(const Mouse& mouse)
{
    if (mouse.button != leftButton)
        return;
    dragged_ = Edge::none;
    // The exchange comes first so that changed_ is cleared even when the overlap has gone. A press
    // that moved no edge does not blend again.
    if (!std::exchange(changed_, false) || !currentOverlap())
        return;
    const WaitCursor wait;
    currentOverlap()->manual_overlap_blend();
    PanoInterface->messageProcs.updateThumbnail();
    requestRepaint();
}

} // namespace vlx
