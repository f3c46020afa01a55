/*
 * Keeps one picture buffer between paints and renews it when the wanted content differs from what
 * content_ records. show compares the two, then either projects the images itself, for unblended
 * types, or asks the engine's live preview to produce a frame and copies it. An empty content_
 * means that the buffer can't be trusted to match any request. pendingLevel_ separately gathers
 * how much the live preview has to redo, and bufferToScreen comes last in both cases.
 */
#include "ui/preview/multi_row/view_picture.h"

#include "core/threads/thread_pool.h"
#include "geometry/camera/virtual_camera.h"
#include "model/multi_row/panorama_multi_row.h"
#include "render/live_preview/preview_buffer.h"
#include "render/projection/projection.h"
#include "render/projection/renderer.h"
#include "ui/preview/raster/editor_colors.h"

#include <QImage>
#include <bit>
#include <cstring>

namespace vlx {

using VxRenderer::previewUpdateLevel;

bool ViewPicture::canShow(const PanoramaMultiRow& engine)
{
    if (engine.images.empty() || engine.connectedImages.empty())
        return false;
    // The first connected image stands for all of them; the others are not looked at.
    const PanoImage* first = engine.connectedImages.front()->workImage.get();
    return first && first->hasMemory();
}

void ViewPicture::invalidate(previewUpdateLevel level)
{
    // Smaller levels ask for more work, so the minimum keeps the most far-reaching request:
    // `nothing` after `projections` leaves `projections` pending.
    pendingLevel_ = std::min(pendingLevel_, level);
    // The level stays pending for the live preview, however often the unblended picture is renewed meanwhile.
    if (!isBlended() && level != previewUpdateLevel::nothing)
        setInvalid();
}

void ViewPicture::show(PanoramaMultiRow& engine, const tImageSection& section, int topImage, QImage& image)
{
    // The top image has no effect on a blended picture. Recording -1 there keeps a change of it
    // from causing a new render.
    const Content wanted{
        {image.width(), image.height()}, section, previewType_, transparent_, isBlended() ? -1 : topImage};
    // Without blending, tone mapping is applied on each copy to the screen. Its settings can
    // therefore change without a new projection, unless it becomes empty or stops being so, which
    // changes the pixel type.
    const tPixelType type = isBlended() || engine.postProcess.isEmpty() ? tPixelType::rgba8 : tPixelType::rgbaHalf;
    // A buffer whose memory ran out keeps the size that it was given, without its pixels.
    if (buffer_.width() != image.width() || buffer_.height() != image.height() || buffer_.pixelType() != type ||
        !buffer_.hasMemory()) {
        buffer_.init(image.width(), image.height(), type);
        fillBackground(engine);
        setInvalid();
    }

    if (isBlended()) {
        const bool upToDate = content_ == wanted && pendingLevel_ == previewUpdateLevel::nothing;
        // A matching picture first tries for a newer frame. If there is none of its own, or the
        // picture is out of date, a frame is rendered at once and then taken. The order matters:
        // takeNewestFrame reads content_, which is set after a match and after a successful
        // instantRender. If the last step fails too, the buffer's earlier pixels are shown and the
        // next call renders again.
        if (!(upToDate && takeNewestFrame(engine)) && instantRender(engine, wanted))
            takeNewestFrame(engine);
    } else if (content_ != wanted) {
        renderPreviewProjection(engine, wanted);
    }
    bufferToScreen(engine, image);
}

void ViewPicture::fillBackground(const PanoramaMultiRow& engine)
{
    dispatchAmong<Pixel8, PixelHalf>(buffer_.pixelType(), [&]<class P>(P) {
        // The colour is converted to the panorama's internal colour space, because the buffer
        // holds pixels in that space.
        const P background =
            engine.internalCMS().convertPixel<P>(std::bit_cast<Pixel8>(EditorColors::emptyBackground()));
        for (int y = 0; y < buffer_.height(); ++y)
            std::fill_n(buffer_.row<P>(y), buffer_.width(), background);
    });
}

void ViewPicture::renderPreviewProjection(PanoramaMultiRow& engine, const Content& wanted)
{
    engine.cancelPreview();
    // Pixels that no image reaches keep what is in the buffer, so the remains of the previous
    // picture have to be cleared first.
    fillBackground(engine);

    std::vector<RenderImage> records;
    RenderImage::getRenderImages(engine.connectedImages, records, tInputSize::work, /*alphaBlendChannel=*/false,
                                 tInterpolationMode::bilinear, engine.colorManagement.get());
    RenderInImgData target(&buffer_);
    const bool averaged = transparent_ && previewType_ == tPreviewType::unblended;
    const tmapLineRecord lineRecord{.images = &records,
                                    .destination = &target,
                                    .blendMethod = averaged ? tBlendMethod::blendAverage : tBlendMethod::blendIntoEmpty,
                                    .cms = &engine.internalCMS()};
    RenderPath path(records, &target, tmapLineType::corrected, tstripeAction::none, &lineRecord);

    const auto [width, height] = wanted.size;
    VxRenderer::Projection projection(/*approximate=*/true);
    if (wanted.section.type == tTransformType::rectilinear) {
        const tViewDirection view = wanted.section.view();
        projection.update(
            records, width, height, VirtualCamera::getMapping(width, height, view, /*noRotation=*/true),
            VirtualCamera::getInverseMapping(width, height, view),
            VirtualCamera::getCameraTransform({}, toRadians(view.yaw), toRadians(view.pitch), toRadians(view.roll)),
            /*wrap=*/false);
    } else {
        const auto map = Renderer::getMapping(width, height, wanted.section.fov, wanted.section.type);
        projection.update(records, width, height, map, map, {}, /*wrap=*/false);
    }
    // The first image to reach a pixel keeps it, so the order is reversed to put the top image on top.
    const bool hasTopImage = wanted.topImage >= 0 && wanted.topImage < projection.imageCount();
    projection.map(buffer_.bounds(), &path, hasTopImage ? wanted.topImage : projection.noTopImage,
                   /*reverse=*/!transparent_);
    content_ = wanted;
}

bool ViewPicture::instantRender(PanoramaMultiRow& engine, const Content& wanted)
{
    // A changed section or size needs at least new projections, even if nothing is pending; a
    // pending request for more work is kept.
    const previewUpdateLevel level =
        content_ == wanted ? pendingLevel_ : std::min(pendingLevel_, previewUpdateLevel::projections);
    setInvalid();
    // Leaving here keeps pendingLevel_, so the work is still asked for once the images are aligned
    // or the grid is enabled.
    if (engine.status.processingStep < ProcessingStep::aligned && !engine.gridAlign.gridEnabled())
        return false;
    pendingLevel_ = previewUpdateLevel::nothing;
    const VxRenderer::previewFinishStatus status = engine.previewBuffer->instantProduce(
        level, wanted.size.width, wanted.size.height, wanted.section, previewType_, engine.colorManagement.get(),
        VxRenderer::ProductionParameters::automaticLevel);
    if (status == VxRenderer::previewFinishStatus::finished)
        content_ = wanted;
    // content_ was reset above, so it has a value only if the production finished.
    return content_.has_value();
}

bool ViewPicture::takeNewestFrame(PanoramaMultiRow& engine)
{
    VxRenderer::ProductionParameters parameters;
    // content_ must hold a value here. The null test comes first, and a frame for the right
    // section still has to be copied successfully before it counts.
    tbaseImageData* frame = engine.previewBuffer->consume(parameters);
    // The live preview also serves the other view, whose frame may be the newest.
    const bool isOwn = frame && parameters.section == content_->section && buffer_.copyContent(frame);
    // The frame is handed back whether or not it was used, but more frames are requested only
    // after one for this view.
    engine.previewBuffer->releaseConsumed(frame, /*produceMore=*/isOwn);
    if (!isOwn)
        setInvalid();
    return isOwn;
}

void ViewPicture::bufferToScreen(const PanoramaMultiRow& engine, QImage& image) const
{
    RenderInQImage screen(&image);
    if (buffer_.pixelType() == tPixelType::rgba8) {
        // Copied row by row, since the two images may pad their rows differently.
        for (int y = 0; y < buffer_.height(); ++y)
            std::memcpy(screen.getLine(y, /*readOnly=*/false), buffer_.getLine(y), buffer_.rowBytes());
        return;
    }
    parallelFor(0, buffer_.height(), [&](int y) {
        engine.postProcess.applyLine(buffer_.getLine(y), buffer_.pixelType(), screen.getLine(y, /*readOnly=*/false),
                                     tPixelType::rgba8, 0, buffer_.width(), /*opaque=*/false);
    });
}

} // namespace vlx
