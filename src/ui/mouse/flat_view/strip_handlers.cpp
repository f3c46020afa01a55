/*
 * Handles the mouse in the modes that treat the row as a whole: choosing and reordering source
 * images, setting the horizon, and picking an image for brightness correction. Reordering spans
 * three events: the press selects, moves place an insertion marker in props.dropIndex, and the
 * release moves the selected images there. The horizon is written to the configuration at once,
 * and whichever panel is visible is then refreshed. The brightness mode changes no image itself
 * but passes its pick to the toolbox.
 */
#include "ui/mouse/flat_view/strip_handlers.h"

#include "model/project/editor_helper.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/mouse/objects/click_selection.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/project_view.h"

namespace vlx {

// The rectangles are in window pixels, since they are compared with the mouse position directly,
// and their order is that of the images, so a position in the list serves as an image index.
std::vector<trect> ImgSelectMouseHandler::thumbnails() const
{
    std::vector<trect> rects;
    PreviewRenderer::getImgSelectPositions(&rects, &panorama, &props);
    return rects;
}

void ImgSelectMouseHandler::pressed(const Mouse& mouse)
{
    if (mouse.button != leftButton || panorama.images.empty())
        return;
    // -1 means that no drag has begun; released() relies on it to tell a click from a drop.
    props.dropIndex = -1;
    setDragAnchor(mouse.position);
    setPressPosition(mouse.position);

    const std::vector<trect> rects = thumbnails();
    const auto hit = std::ranges::find_if(rects, [&](const trect& rect) { return rect.contains(mouse.position); });
    selectByClick(window, {.image = hit == rects.end() ? -1 : static_cast<int>(hit - rects.begin()),
                           .shift = mouse.has(shiftHeld),
                           .control = mouse.has(controlHeld)});
    requestRepaint();
}

void ImgSelectMouseHandler::moved(const Mouse& mouse)
{
    showStatus(selectionHint());
    setCursor(CursorShape::standard);
    if (mouse.has(leftHeld) && dragAnchor() && edit.allowReorder)
        placeInsertionMarker(mouse.position.x);
}

// Looks at x alone, so the marker also follows a mouse above or below the row. The first marker
// needs a movement of more than a sixteenth of the thumbnail's width, over 10 pixels for a width
// of 160, so that a slightly shaky click reorders nothing.
void ImgSelectMouseHandler::placeInsertionMarker(int x)
{
    constexpr int dragThresholdsPerWidth = 16;
    const std::vector<trect> rects = thumbnails();
    const auto under = std::ranges::find_if(rects, [&](const trect& rect) { return x >= rect.left && x < rect.right; });
    if (under == rects.end() || std::abs(x - pressPosition().x) <= under->width() / dragThresholdsPerWidth)
        return;

    const int index = static_cast<int>(under - rects.begin());
    // Runs once per drag. The press may have left the image under the mouse unselected, for
    // instance with the control key, and the drop moves selected images, so it is selected here.
    if (props.dropIndex < 0) {
        panorama.images[index]->selected = true;
        if (edit.currentIndex() < 0)
            window.setCurrentIndex(index);
        announceSelection(window);
    }
    // The position names a gap, from 0 to the number of images. Over image 2 at x 400 with a width
    // of 100, x 430 gives 2 and x 470 gives 3.
    const int position = x - under->left > under->width() / 2 ? index + 1 : index;
    if (std::exchange(props.dropIndex, position) != position)
        requestRepaint();
}

void ImgSelectMouseHandler::released(const Mouse& mouse)
{
    if (mouse.button != leftButton)
        return;
    clearDragAnchor();
    if (props.dropIndex < 0)
        return;
    // The marker is reset before the images move, so the repaint no longer shows it. The image
    // manager is rearranged afterwards, to match the new order.
    edit.insertSelectedAt(std::exchange(props.dropIndex, -1));
    window.rearrangeImageManagerItems();
    requestRepaint();
}

void HorizonMouseHandler::pressed(const Mouse& mouse)
{
    if (mouse.button != leftButton)
        return;
    setDragAnchor(mouse.position);
    moveHorizon(mouse.position);
}

void HorizonMouseHandler::moved(const Mouse& mouse)
{
    setCursor(CursorShape::pointingHand);
    showStatus(QObject::tr(
        "Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den Horizont verdecken."));
    if (mouse.has(leftHeld) && moveHorizon(mouse.position))
        PanoInterface->messageProcs.horzImportEditUpdate();
}

void HorizonMouseHandler::released(const Mouse& mouse)
{
    if (mouse.button == leftButton)
        clearDragAnchor();
}

bool HorizonMouseHandler::moveHorizon(tpoint position)
{
    auto* row = dynamic_cast<singlerow::PanoramaSingleRow*>(&panorama);
    _panoconfig& config = panorama.options.config;
    if (!row || panorama.layoutHeight <= 0 || !config.horizonSet)
        return false;

    // Stored as a fraction of the height: y 200 of 800 gives 0.25. A drag beyond the picture stops
    // at 0 or 1.
    config.horizon = std::clamp(static_cast<double>(toImage(position).y) / panorama.layoutHeight, 0.0, 1.0);
    if (row->importedPano())
        row->importedHorizon = config.horizon;
    requestRepaint();

    // A visible toolbox takes precedence, and the import panel is then left alone.
    if (PanoInterface->toolboxVisible()) {
        PanoInterface->toolboxUpdate();
        return false;
    }
    if (!PanoInterface->panoImportVisible())
        return false;
    // Without a vertical range the engine derives one from the horizon.
    panorama.renderedSection.vStart = panorama.renderedSection.vEnd = 0;
    panorama.CalcFOV(tPanoEditMode::none);
    // Comes after CalcFOV so that the panel reads the recomputed range.
    PanoInterface->panoImportUpdate();
    return true;
}

// The current image is tested first, then the others in order, so the lowest index wins among
// those. Each test shifts the point into the image's own coordinates.
int BrightMouseHandler::imageAt(tpoint position) const
{
    const auto contains = [&, point = toImage(position)](int index) {
        const PanoImage& image = *panorama.images.workImg(index);
        return trect{0, 0, image.width() + 1, image.height() + 1}.contains(point -
                                                                           tpoint{image.info.posX, image.info.posY});
    };
    const int current = edit.currentIndex();
    if (current < 0 || current >= panorama.images.size())
        return -1;
    if (contains(current))
        return current;
    for (int i = 0; i < panorama.images.size(); ++i)
        if (contains(i))
            return i;
    return -1;
}

void BrightMouseHandler::pressed(const Mouse& mouse)
{
    const int index = imageAt(mouse.position);
    if (mouse.button == leftButton && index >= 0 && index != edit.currentIndex())
        PanoInterface->toolboxSetOverlap(index, /*select=*/true, tToolControl::none);
}

void BrightMouseHandler::moved(const Mouse& mouse)
{
    showStatus(QObject::tr(
        "Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren Helligkeit korrigieren."));
    setCursor(imageAt(mouse.position) >= 0 ? CursorShape::pointingHand : CursorShape::arrow);
}

} // namespace vlx
