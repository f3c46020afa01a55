/*
 * Paints a multi-row panorama in one of three display modes and steers the view for them. The mode
 * is not stored here but read from the project's status on each call, so painting, centring and
 * resizing follow a change of mode at once. The flat view and the overview are left to their own
 * renderers. The 3D view is built here: the camera supplies the visible section, the picture fills
 * the canvas, and the overlays are drawn around the colour transform. Angles cross this class in
 * two units: viewTo() takes radians, while the camera keeps degrees.
 */
#include "ui/preview/renderer_3d.h"

#include "color/icc/color_management.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/preview/multi_row/camera_overlays.h"
#include "ui/preview/multi_row/highlights.h"
#include "ui/preview/multi_row/view_picture.h"
#include "ui/preview/raster/labels.h"

namespace vlx {
namespace {

// Limits of the camera's field of view, in degrees like camera->fov.
constexpr double minFov = 2;
constexpr double maxFov = 165;

tDisplayMode displayModeOf(const DisplayProps* props)
{
    return props->panorama()->status.displayMode;
}

} // namespace

Renderer3D::Renderer3D(PanoramaProject* project, DisplayProps* props, const tPreviewType& previewType)
    : PreviewRenderer(project, props->canvas()), camera(std::make_unique<VirtualCamera>(minFov, maxFov)),
      renderer2D(std::make_unique<Renderer2D>(props, previewType)),
      thumbnailRenderer(std::make_unique<ThumbnailRenderer>()), picture_(std::make_unique<ViewPicture>(previewType))
{
}

Renderer3D::~Renderer3D() = default;

void Renderer3D::setInvalid()
{
    // Both are told whichever mode is shown, because the mode can change before the next paint.
    // The thumbnail renderer needs no call, as it redraws its whole image each time.
    picture_->setInvalid();
    renderer2D->setInvalid();
}

void Renderer3D::invalidate(VxRenderer::previewUpdateLevel level)
{
    picture_->invalidate(level);
    renderer2D->invalidate(level);
}

void Renderer3D::setTransparent(bool transparent)
{
    picture_->setTransparent(transparent);
    renderer2D->setTransparent(transparent);
}

void Renderer3D::render(PanoramaBase* panorama, DisplayProps* props, QImage* image, QRect rect)
{
    beginPaint(*image, rect);
    // The cast gives null for another kind of panorama as well as for a null pointer; both end the
    // paint below.
    auto* engine = dynamic_cast<PanoramaMultiRow*>(panorama);
    if (!engine || !props->project() || engine->stitching || image->isNull())
        return;

    // All three views redraw the whole canvas: overlays blend into it, so none may be drawn over an old copy of itself.
    const trect whole{0, 0, viewWidth, viewHeight};
    const tDisplayMode mode = displayModeOf(props);
    // A mode that has nothing to show falls through to the last branch: an overview without
    // images, a 2D renderer that returns false, or a 3D view that the picture cannot show.
    if (mode == tDisplayMode::thumbnails && !engine->images.empty()) {
        thumbnailRenderer->render(engine, props, *image);
        // Only now is the size of a new layout known.
        props->UpdateScrollBars();
    } else if (mode == tDisplayMode::view2D && renderer2D->render(*image)) {
        drawLowQualityNotice(*image);
    } else if (mode == tDisplayMode::view3D && ViewPicture::canShow(*engine)) {
        render3DView(*engine, *props, *image);
        drawLowQualityNotice(*image);
    } else {
        // The blank canvas goes through the display transform too, so that its background matches
        // that of the overview, which is filled before the same transform.
        image->fill(EditorColors::editor_background);
        engine->colorManagement->applyRGBA8iDisplayTransform(image, whole, /*parallel=*/true);
    }
    // Comes after the view, since each branch above repaints the whole canvas.
    tooltip->copy2QImage(props->project(), image, whole);
}

void Renderer3D::render3DView(PanoramaMultiRow& engine, DisplayProps& props, QImage& image)
{
    // Set before view() is read, so that the picture and the overlays work with the present canvas
    // size.
    camera->setDstSize(viewWidth, viewHeight);
    picture_->show(engine, tImageSection::ofView(camera->view()), props.hoverImage, image);

    CameraOverlays overlays(engine, *camera, image);
    const bool editsLayers = props.project()->edit()->mode() == tPanoEditMode::graphics;
    if (editsLayers)
        overlays.renderGraphics3DView();
    // Separates two kinds of drawing: the picture and the layer graphics above are converted to
    // display colours, while the bands, numbers and grid below keep the editor colours as given.
    engine.colorManagement->applyRGBA8iDisplayTransform(&image, {0, 0, viewWidth, viewHeight}, /*parallel=*/true);

    forHighlighted(engine.connectedImages, props.hoverImage, [&](const InputImage& source, uint32_t color, bool thick) {
        overlays.drawBand(source, tInputSize::work, color, thick);
    });
    if (editsLayers)
        forHighlighted(*engine.layerImages, std::bind_front(&CameraOverlays::drawLayerImageBand, &overlays));
    if (showImgNumber)
        overlays.drawImageNumbers();
    if (props.showGrid())
        overlays.drawSphere(EditorColors::grid);
}

void Renderer3D::SizeUpdate(DisplayProps* props)
{
    if (displayModeOf(props) == tDisplayMode::thumbnails)
        thumbnailRenderer->SizeUpdate(props);
    else
        PreviewRenderer::SizeUpdate(props);
}

void Renderer3D::centerView(DisplayProps* props, int index)
{
    // For the camera, `index` counts within the connected images, not within the whole project. An
    // index outside that list leaves the camera as it was. In the overview the camera is moved as
    // well, although it is not on screen.
    const std::vector<InputImage*>& images = props->multiRow()->connectedImages;
    if (displayModeOf(props) == tDisplayMode::view2D) {
        renderer2D->centerView(index);
    } else if (index >= 0 && index < std::ssize(images)) {
        camera->yaw = images[index]->projection.orientation.yaw;
        camera->pitch = images[index]->projection.orientation.pitch;
    }
}

void Renderer3D::viewTo(double yaw, double pitch, DisplayProps* props)
{
    if (displayModeOf(props) == tDisplayMode::view2D) {
        renderer2D->viewTo(yaw, pitch);
    } else if (displayModeOf(props) == tDisplayMode::view3D) {
        // The 2D renderer takes the radians as they are, but the camera needs degrees: a yaw of
        // pi/2 becomes 90.
        camera->yaw = toDegrees(yaw);
        camera->pitch = toDegrees(pitch);
    }
}

bool Renderer3D::getView(double* yaw, double* pitch, double* hfov, double* vfov, DisplayProps* props) const
{
    // The four outputs are not written in this case, so a caller must check the result before
    // using them.
    if (displayModeOf(props) == tDisplayMode::thumbnails)
        return false;
    if (displayModeOf(props) == tDisplayMode::view2D) {
        renderer2D->getView(yaw, pitch, hfov, vfov);
        return true;
    }
    // The camera stores only the horizontal field of view; the vertical one follows from the
    // proportions of the viewport. The width is raised to at least 1 to keep a collapsed window's
    // zero out of the conversion.
    const tSize size = props->viewportSize();
    *yaw = camera->yaw;
    *pitch = camera->pitch;
    *hfov = camera->fov;
    *vfov = toDegrees(VirtualCamera::hfov2vfov(toRadians(camera->fov), std::max(size.width, 1), size.height));
    return true;
}

} // namespace vlx
