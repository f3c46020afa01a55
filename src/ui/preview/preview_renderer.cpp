/*
 * Composes one paint of the project view in the canvas's back buffer. The repaint rectangle is cut
 * to the image, or widened to all of it when overlays are in play. Background, picture, layers,
 * colour conversion and hotspots follow in that order, with the bands and the tooltip on top. A
 * finished panorama takes precedence over the views of the edit modes. The static functions need
 * no instance and place the image strip and flat layers from the scroll and zoom in DisplayProps.
 */
#include "ui/preview/preview_renderer.h"

#include "color/icc/color_management.h"
#include "core/interface/debug_message.h"
#include "model/engine/panorama_base.h"
#include "model/pictures/layout_picture.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "render/rows/render_destination.h"
#include "ui/preview/editor_pens.h"
#include "ui/preview/flat_views.h"
#include "ui/preview/raster/thumbnails.h"
#include "ui/preview/renderer_2d.h"
#include "ui/widgets/canvas/scroll_canvas_widget.h"

namespace vlx {
namespace {

LayoutView layoutView(const DisplayProps& props, const trect& area)
{
    // At least one of the two factors is 1: zoom level 2 gives reduction 3 and enlargement 1,
    // level -2 gives 1 and 3, and level 0 gives 1 for both.
    const int reduction = std::max(props.zoomLevel + 1, 1), enlargement = std::max(1 - props.zoomLevel, 1);
    return {area,
            {props.getHorzBarPosition(), reduction, enlargement},
            {props.getVertBarPosition(), reduction, enlargement}};
}

/// The part of the panorama, in fractions of it, that a view of `size` shows.
_trectd visibleShare(const DisplayProps& props, tSize size)
{
    // The lower bound of 1 keeps an empty layout from giving a zero divisor. A panorama 2000
    // window pixels wide, scrolled by 500 in a view 1000 wide, yields 0.25 to 0.75. The right or
    // bottom share exceeds 1 when the view reaches past the panorama.
    const double width = props.scaleImg2WinD(std::max(props.panorama()->layoutWidth, 1));
    const double height = props.scaleImg2WinD(std::max(props.panorama()->layoutHeight, 1));
    const tpoint scroll = props.scrollPosition();
    return {scroll.x / width, scroll.y / height, (scroll.x + size.width) / width, (scroll.y + size.height) / height};
}

void renderImgSelectView(const DisplayProps& props, QImage& image, const trect& area)
{
    PanoramaBase& engine = *props.panorama();
    std::vector<trect> places;
    // Also refreshes the layout sizes, and fills `places` in the order of the images, so that one
    // index fits both below.
    PreviewRenderer::getImgSelectPositions(&places, &engine, &props);
    for (int i = 0; i < engine.images.size(); ++i)
        drawThumbnail(*engine.images.workImg(i), image, places[i], area, engine.gridAlign.thumbOrientation(),
                      engine.internalCMS());
}

void renderPictures(const DisplayProps& props, QImage& image, const trect& area)
{
    const PanoramaBase& engine = *props.panorama();
    const tPanoEditMode mode = props.project()->edit()->mode();
    RenderInQImage target(&image);
    fillArea(target, area, EditorColors::emptyBackground());
    if (engine.renderedImage)
        paintRenderedImage(engine, target, layoutView(props, area));
    else if (mode == tPanoEditMode::imageSelection)
        renderImgSelectView(props, image, area);
    else if (mode == tPanoEditMode::horizon)
        renderStraightenHorizonView(props, image, area);
    else
        paintWorkImages(engine, target, layoutView(props, area));

    // Layers go in before the display conversion, so that their colours are converted together
    // with the picture.
    if (mode == tPanoEditMode::graphics || mode == tPanoEditMode::finish)
        MapWindow(props, {image.width(), image.height()}).DrawLayerImages(image);
    // Hotspots are drawn after this step, which leaves their colours unconverted.
    engine.colorManagement->applyRGBA8iDisplayTransform(&image, area, /*parallel=*/true);
    if (mode == tPanoEditMode::hotspots || (engine.renderedImage && PreviewRenderer::showHotspotsPermanently))
        DrawBitmapHotspots(props, image);
}

/// Whether something is blended over the view that cannot be held to a part of it.
bool hasOverlays(const DisplayProps& props)
{
    // The layer and hotspot drawing receives the whole image and no area. Repainting a part would
    // blend a second time over pixels outside it, so render() then redraws everything.
    return props.project()->edit()->mode() != tPanoEditMode::none ||
           (PreviewRenderer::showHotspotsPermanently && props.panorama()->hotspots->size() > 0);
}

} // namespace

PreviewRenderer::PreviewRenderer(PanoramaProject* /*project*/, ScrollCanvasWidget* canvas)
    : tooltip(std::make_unique<TooltipWindow>(canvas)), pens_(std::make_unique<EditorPens>())
{
}

PreviewRenderer::~PreviewRenderer() = default;

void PreviewRenderer::setEditorColors()
{
    *pens_ = {};
    setInvalid();
}

void PreviewRenderer::SizeUpdate(DisplayProps* props)
{
    if (props->panorama())
        props->panorama()->SizeUpdate();
}

trect PreviewRenderer::beginPaint(const QImage& image, const QRect& rect)
{
    viewWidth = image.width();
    viewHeight = image.height();
    // QRect names the last pixel inside: a rectangle at 10 with width 5 has right() 14, which
    // becomes the exclusive 15.
    return trect{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}.intersected(
        {0, 0, viewWidth, viewHeight});
}

void PreviewRenderer::render(PanoramaBase* panorama, DisplayProps* props, QImage* image, QRect rect)
{
    trect area = beginPaint(*image, rect);
    if (!panorama || !props->project() || area.isEmpty())
        return;
    if (hasOverlays(*props))
        area = {0, 0, viewWidth, viewHeight};
    try {
        renderPictures(*props, *image, area);
    } catch (const std::exception& failure) {
        // Nothing may be thrown out of a paint event; the tools stay usable without the picture.
        debug_message("The view could not be drawn: %s", failure.what());
    }
    RedrawBands(*props, *pens_, *image);
    tooltip->copy2QImage(props->project(), image, area);
}

trect PreviewRenderer::getImgSelectPositions(std::vector<trect>* rects, PanoramaBase* panorama,
                                             const DisplayProps* props)
{
    constexpr int margin = 4, gap = 16;
    panorama->SizeUpdate();
    if (rects)
        rects->clear();
    trect extent{0, 0, 0, margin};
    int left = margin;
    for (const InputImage* image : panorama->images) {
        // At full scale, two images 100 and 50 wide occupy 4 to 104 and 120 to 170, and the extent
        // ends at 174. The scroll offset goes into the rectangles handed out but not into the
        // extent.
        const trect place{left, margin, left + props->scaleImg2Win(image->workImage->width()),
                          margin + props->scaleImg2Win(image->workImage->height())};
        if (rects)
            rects->push_back(props->addScroll2Img(place));
        trectOR(extent, {0, 0, place.right + margin, place.bottom + margin});
        left = place.right + gap;
    }
    return extent;
}

void PreviewRenderer::transform2DLayerToScreen(const DisplayProps* props, _LayerImage& layer, tSize size)
{
    const _trectd seen = visibleShare(*props, size);
    // Needs a view size above zero, since the visible shares are divisors. With 0.25 to 0.75
    // visible, x 0.3 becomes 0.1 and scale 0.2 becomes 0.4. The scale follows the width alone.
    layer.scale /= seen.width();
    layer.x = (layer.x - seen.left) / seen.width();
    layer.y = (layer.y - seen.top) / seen.height();
}

void PreviewRenderer::transformScreenTo2DLayer(const DisplayProps* props, _LayerImage& layer, tSize size)
{
    const _trectd seen = visibleShare(*props, size);
    // Undoes transform2DLayerToScreen() for the same scroll, zoom and size: x 0.1 returns as 0.1 *
    // 0.5 + 0.25 = 0.3.
    layer.scale *= seen.width();
    layer.x = layer.x * seen.width() + seen.left;
    layer.y = layer.y * seen.height() + seen.top;
}

void PreviewRenderer::renderThumb(PanoramaBase* panorama, const trect& rect, RenderDestination* dest,
                                  tInterpolationMode mode)
{
    try {
        // Failures other than a lack of memory pass on to the caller.
        if (paintThumbnail(*panorama, *dest, rect, EditorColors::editor_background, mode))
            panorama->colorManagement->applyRGBA8iDisplayTransform(dest, rect, /*parallel=*/true);
    } catch (const std::bad_alloc&) {
        // The thumbnail keeps what was drawn so far.
    }
}

} // namespace vlx
