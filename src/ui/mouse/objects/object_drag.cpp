/*
 * Implements picking and dragging for connected images and for overlay layers. Both follow the
 * same course: pointAt() finds the object and sets grip and cursor, press() stores the starting
 * values in stroke, and drag() changes the held object through the view's geometry. Since drag()
 * does not call pointAt(), the grip found at the press holds until the next hover or press.
 */
#include "ui/mouse/objects/object_drag.h"

#include "model/multi_row/panorama_multi_row.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/project_view.h"

namespace vlx {

void ObjectDrag::setCursor(CursorShape shape) const
{
    PanoInterface->setCursor(window.widget(), shape);
}

void ObjectDrag::announceHeld() const
{
    window.setCurrentIndex(held);
    window.updateImgManagerSelection();
    PanoInterface->toolboxSetOverlap(held, /*select=*/false, tToolControl::none);
}

const std::vector<InputImage*>& ImageDrag::images() const
{
    return window.multiRow()->connectedImages;
}

ImageHit ImageDrag::pointAt(const ViewGeometry& view, tpoint pixel)
{
    const ImageHit hit = view.imageAt(images(), pixel);
    if (hit.index < 0) {
        setCursor(CursorShape::standard);
    } else {
        // The hit is in pixels of the work image, so the grip must be measured on that image, and
        // drag() passes the same size on.
        grip = moveOrRotate(*images()[hit.index]->workImage, hit.pixel);
        setCursor(movable_ ? cursorOf(grip) : CursorShape::pointingHand);
    }
    return hit;
}

bool ImageDrag::hover(const ViewGeometry& view, tpoint pixel)
{
    release();
    const int index = pointAt(view, pixel).index;
    // True only if another image is marked than before, which spares a repaint for every small
    // move.
    return std::exchange(window.displayProps()->hoverImage, index) != index;
}

void ImageDrag::press(const ViewGeometry& view, tpoint pixel)
{
    const ImageHit hit = pointAt(view, pixel);
    held = hit.index;
    const InputImage* pressed = held < 0 ? nullptr : images()[held];
    // These values stay fixed during the drag. Rotation is worked out from the press each time, so
    // rounding errors do not pile up over many moves.
    if (pressed)
        stroke = {.press = pixel,
                  .pixel = pixel,
                  .grabbed = hit.ideal,
                  .startRotation = pressed->projection.orientation.roll};
    // After a press beside all images the pointer is null and matches none, so everything is
    // deselected.
    for (InputImage* image : window.panorama()->images)
        image->selected = image == pressed;
    announceHeld();
}

bool ImageDrag::drag(const ViewGeometry& view, tpoint pixel)
{
    // The index is checked again at each move because the list of connected images can differ from
    // the one at the press.
    if (!movable_ || held < 0 || held >= std::ssize(images()))
        return false;
    // Comes before the image is touched, as the other changes of placement do.
    window.multiRow()->cancelPreview();
    InputImage& image = *images()[held];
    if (grip == Grip::rotate)
        view.rollImage(image, tInputSize::work, stroke.startRotation, stroke.press, pixel);
    else
        view.moveImage(image, tInputSize::work, stroke.grabbed, pixel);
    window.renderer()->setInvalid();
    PanoInterface->toolboxUpdate();
    return true;
}

LayerImages& LayerDrag::layers() const
{
    return *window.panorama()->layerImages;
}

LayerHit LayerDrag::pointAt(const ViewGeometry& view, tpoint pixel)
{
    const LayerHit hit = view.layerAt(pixel);
    if (hit.index < 0) {
        setCursor(CursorShape::standard);
    } else {
        const _LayerImage& layer = layers().getImageList()[hit.index];
        // Layers are measured on their full image, in contrast to the work image used for panorama
        // images.
        grip = moveRotateOrScale(*layer.image->fullImage, hit.point);
        // The resize arrow has to follow the edge as it appears in this view, so the view chooses
        // it.
        setCursor(grip == Grip::scale ? view.resizeCursor(layer, hit.point) : cursorOf(grip));
    }
    return hit;
}

bool LayerDrag::hover(const ViewGeometry& view, tpoint pixel)
{
    release();
    const int index = pointAt(view, pixel).index;
    return std::exchange(layers().hoveredLayer, index) != index;
}

void LayerDrag::press(const ViewGeometry& view, tpoint pixel)
{
    const LayerHit hit = pointAt(view, pixel);
    held = hit.index;
    // Done for a miss too, which leaves no layer selected.
    layers().DeselectAll();
    if (held >= 0) {
        const _LayerImage& layer = layers().getImageList()[held];
        const _ImageOrientation& orientation = layer.image->projection.orientation;
        layer.image->selected = true;
        // A spherical layer keeps its turn and size in the orientation, as roll and field of view;
        // a flat one has its own rotation and scale. The stroke holds whichever pair applies.
        stroke = {.press = pixel,
                  .pixel = pixel,
                  .grabbed = hit.point,
                  .startRotation = layer.isSpherical ? orientation.roll : layer.rotation,
                  .startSize = layer.isSpherical ? orientation.fov : layer.scale};
    }
    announceHeld();
}

bool LayerDrag::drag(const ViewGeometry& view, tpoint pixel)
{
    if (held < 0 || held >= std::ssize(layers().getImageList()))
        return false;
    _LayerImage& layer = layers().getImageList()[held];
    // The flat and scaling operations read the mouse position from the stroke, so it must be
    // updated before they are called. The press position in it stays as it was.
    stroke.pixel = pixel;
    // Scaling takes one call for both kinds of layer, while rotating and moving differ between
    // spherical and flat ones.
    if (grip == Grip::scale)
        view.scaleLayer(layer, stroke);
    else if (grip == Grip::rotate && layer.isSpherical)
        view.rollImage(*layer.image, tInputSize::full, stroke.startRotation, stroke.press, pixel);
    else if (grip == Grip::rotate)
        view.rotateFlatLayer(layer, stroke);
    else if (layer.isSpherical)
        view.moveImage(*layer.image, tInputSize::full, stroke.grabbed, pixel);
    else
        view.moveFlatLayer(layer, stroke);
    PanoInterface->toolboxUpdate();
    return true;
}

} // namespace vlx
