// Before alignment the overview is a list in which images are selected and reordered. Afterwards it is a cloud of
// linked images, into which an unassigned one can be dragged.

#include "model/project/editor_helper.h"
#include "ui/mouse/multi_row/mouse_3d_handler.h"
#include "ui/mouse/objects/click_selection.h"
#include "ui/preview/renderer_3d.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/services/shell_events.h"

#include <QCoreApplication>
#include <QSlider>

#include <ranges>

namespace vlx {
namespace {

// One edge between two images of the cloud; a negative index means that no edge was hit.
struct Link {
    int index = -1;
    int first = -1;
    int second = -1;
};

Link linkAt(const ThumbnailRenderer& overview, PanoramaMultiRow* engine, tpoint position)
{
    Link link;
    link.index = overview.hitsEdge(position.x, position.y, engine, &link.first, &link.second);
    return link;
}

void placeOnTopOf(InputImage& image, const InputImage& model)
{
    // The image takes over the placement of its new neighbour but keeps its own crop, transparency
    // and response type. They are put into the copy first, because the assignment below overwrites
    // the whole ImagePlacement part.
    ImagePlacement placement = model.projection;
    placement.crop = image.projection.crop;
    placement.transparency = image.projection.transparency;
    placement.responseType = image.projection.responseType;
    static_cast<ImagePlacement&>(image.projection) = placement;
    image.copyLens(&model);
}

} // namespace

bool Mouse3DHandler::isAligned() const
{
    return panorama.status.processingStep >= ProcessingStep::aligned;
}

int Mouse3DHandler::thumbnailAt(tpoint position) const
{
    return renderer3D_->thumbnailRenderer->hitsThumb(position.x, position.y, multiRow_, &props);
}

void Mouse3DHandler::ButtonDownThumb(const Mouse& mouse)
{
    if (mouse.button != leftButton)
        return;
    const int image = thumbnailAt(mouse.position);
    // In the cloud a press only makes the image current. That current image is what
    // moveOverCloud() and dropInCloud() later treat as held.
    if (isAligned())
        return window.setCurrentIndex(image);
    // This has to run before dragSource_ is set, which depends on the new selection. A control
    // click that deselects image 3, for example, leaves dragSource_ at -1, and the release then
    // moves nothing.
    selectByClick(
        window, {.image = image, .shift = mouse.has(shiftHeld), .control = mouse.has(controlHeld), .keepsGroup = true});
    // The current image stays behind when a range is selected, and letting go must not count as a drop.
    dragSource_ = image >= 0 && panorama.images[image]->selected ? image : -1;
    requestRepaint();
}

void Mouse3DHandler::moveOverList(const Mouse& mouse)
{
    constexpr int dragThreshold = 8;
    showStatus(selectionHint());
    // Without an anchor the offset is zero and no drag begins. Otherwise the larger of the two
    // distances decides: (8, 8) is still a click, (3, -9) is a drag.
    const tpoint offset = mouse.position - dragAnchor().value_or(mouse.position);
    if (!mouse.has(leftHeld) || edit.selected() == 0 ||
        std::max(std::abs(offset.x), std::abs(offset.y)) <= dragThreshold)
        return setCursor(CursorShape::standard);

    const int target = thumbnailAt(mouse.position);
    setCursor(target < 0              ? CursorShape::forbidden
              : target == dragSource_ ? CursorShape::closedHand
                                      : CursorShape::openHand);
}

void Mouse3DHandler::moveOverCloud(const Mouse& mouse)
{
    // With the button up no image may stay current, or the code below would take it for one being
    // dragged.
    if (!mouse.has(leftHeld))
        window.setCurrentIndex(-1);
    ThumbnailRenderer& overview = *renderer3D_->thumbnailRenderer;
    const int link = linkAt(overview, multiRow_, mouse.position).index;
    // A link wins over a thumbnail at the same place, so at most one of the two marks is set.
    const int image = link < 0 ? thumbnailAt(mouse.position) : -1;
    if (link != overview.hoverEdge || image != overview.hoverThumb)
        requestRepaint();
    overview.hoverEdge = link;
    overview.hoverThumb = image;

    const int held = edit.currentIndex();
    // An unconnected image is being dragged over a thumbnail. Only a connected image can take it;
    // over its own thumbnail the cursor stays friendly too, though a drop there does nothing.
    if (held >= 0 && image >= 0 && !overview.isConnected(held)) {
        showStatus(QObject::tr("Fügen Sie ein nicht zugeordnetes Bild mittels Drag&Drop hinzu"));
        return setCursor(image == held || overview.isConnected(image) ? CursorShape::openHand : CursorShape::forbidden);
    }
    showStatus(QObject::tr("Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors"));
    const auto isConnected = [&](int index) { return overview.isConnected(index); };
    // Reached when the held image is connected or the mouse is beside the thumbnails. As long as
    // some image is unconnected this is shown as a place without a drop; once all are connected,
    // the usual cursor returns.
    if (held >= 0 && !std::ranges::all_of(std::views::iota(0, panorama.images.size()), isConnected))
        setCursor(CursorShape::forbidden);
    else
        setCursor(link >= 0 || image >= 0 ? CursorShape::pointingHand : CursorShape::standard);
}

void Mouse3DHandler::ButtonUpThumb(tpoint position)
{
    if (!edit.allowReorder)
        return;
    if (isAligned()) {
        // Letting go over a link is not a drop, even if a thumbnail lies beneath it.
        if (linkAt(*renderer3D_->thumbnailRenderer, multiRow_, position).index < 0)
            dropInCloud(thumbnailAt(position));
        // Only now, since dropInCloud() reads the held image from the current index.
        window.setCurrentIndex(-1);
    } else {
        dropInList(thumbnailAt(position));
    }
    PanoInterface->messageProcs.updateControls();
    props.UpdateScrollBars();
}

void Mouse3DHandler::dropInList(int target)
{
    if (target < 0 || dragSource_ < 0 || target == dragSource_)
        return;
    // Moving down inserts behind the target, moving up before it: from 1 onto 4 gives position 5,
    // from 4 onto 1 gives position 1.
    edit.insertSelectedAt(dragSource_ < target ? target + 1 : target);
    window.rearrangeImageManagerItems();
    requestRepaint();
}

void Mouse3DHandler::dropInCloud(int target)
{
    ThumbnailRenderer& overview = *renderer3D_->thumbnailRenderer;
    const int held = edit.currentIndex();
    // Only an unconnected image can be dropped, and only onto a connected one. That also excludes
    // dropping an image onto itself.
    if (target < 0 || held < 0 || held >= panorama.images.size() || !overview.isConnected(target) ||
        overview.isConnected(held))
        return;

    InputImage* image = panorama.images[held];
    multiRow_->cancelPreview();
    placeOnTopOf(*image, *panorama.images[target]);
    multiRow_->invalidateBlendLayers();
    // An image that is already listed gets the new placement but no second entry.
    if (multiRow_->getConnectedImageIndex(image) >= 0)
        return;
    multiRow_->connectedImages.push_back(image);
    overview.updateCloudThumbPositions(multiRow_);
    multiRow_->SizeUpdate();
    requestRepaint();
    // The event is posted, so it is handled later from the event loop and not in the middle of
    // this drop. Qt takes ownership of it and deletes it.
    QCoreApplication::postEvent(window.widget(), new OpenImgAlignEvent(held));
}

void Mouse3DHandler::ButtonDblClickThumb(tpoint position)
{
    // The link is tried first, as when hovering. It opens both of its images, whereas a single
    // image is sent with -1 as its partner.
    if (const Link link = linkAt(*renderer3D_->thumbnailRenderer, multiRow_, position); link.index >= 0)
        QCoreApplication::postEvent(window.widget(), new KeypointEditorEvent(link.first, link.second));
    else if (const int image = thumbnailAt(position); image >= 0)
        QCoreApplication::postEvent(window.widget(), new KeypointEditorEvent(image, -1));
}

void Mouse3DHandler::WheelThumb(const Mouse& mouse, int delta)
{
    constexpr int deltaPerPixel = 10;
    if (!mouse.has(controlHeld)) {
        // The integer division drops the rest: a delta of 120 moves the bar by 12, one of 9 not at
        // all.
        props.setVertBarPosition(props.getVertBarPosition() - delta / deltaPerPixel);
    } else if (projectHost()) {
        // Whole notches count one page each, and a smaller turn still gives one page in its
        // direction. The slider itself keeps the value within its range.
        const int pages = std::abs(delta) >= wheelNotch ? delta / wheelNotch : delta < 0 ? -1 : 1;
        QSlider& thumbnailSize = projectHost()->thumbnailSlider();
        thumbnailSize.setValue(thumbnailSize.value() + pages * thumbnailSize.pageStep());
    }
    requestRepaint();
}

} // namespace vlx
