/*
 * Turns a rendered panorama into other projections, either as a stream image at output size or
 * tone-mapped into part of a screen image. Both routes read a ProjectionSource, which borrows the
 * engine's objects and must not be used after them. renderProjection() measures with one transform
 * and renders with a second, while the painter is handed a transform that is already set up.
 */
#include "ui/projection/projection_source.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "model/engine/panorama_base.h"
#include "ui/poster/display_color.h"

#include <QImage>

using namespace vlx;

ProjectionSource ProjectionSource::of(const PanoramaBase& engine)
{
    // A multi-row panorama counts as closed by its width alone: 359.995 degrees is a full circle,
    // 359.9 is not.
    constexpr double almostFullCircle = 359.99;
    const bool spherical =
        engine.isMultiRow() ? engine.getTransformType() == tTransformType::spherical : engine.options.config.spherical;
    // The section starts at 0 degrees whatever the engine's own orientation, so a pan counts from
    // the panorama's left edge.
    return {.panorama = engine.renderedImage.get(),
            .section = {0, engine.hFov(), engine.renderedSection.vStart, engine.renderedSection.vEnd},
            .type = spherical ? tTransformType::spherical : tTransformType::cylindrical,
            .fullCircle = engine.isMultiRow() ? engine.hFov() >= almostFullCircle : engine.options.config.is360,
            .colorManagement = engine.colorManagement.get(),
            .postProcess = &engine.postProcess};
}

const hdr::PostProcessTonemap& ProjectionSource::tonemapper() const
{
    return postProcess ? *postProcess : hdr::PostProcessTonemap::nullTonemapper;
}

void* ProjectionSource::displayTransform() const
{
    return colorManagement ? colorManagement->getGammaDisplayTransform() : nullptr;
}

PanoramaTransform ProjectionSource::transformFor(const ProjectionSettings& settings, ProgressCallback progress) const
{
    // Static, because the transform is given its address and is returned to the caller, outliving
    // this call.
    static constexpr _tprogress_info wholeOperation{0, 100, 100};
    PanoramaTransform transform(panorama, toRadians(section), type, std::move(progress), &wholeOperation);
    transform.setTransformParameters(settings, settings.type, settings.validAreaOnly);
    transform.setRenderSize(int(settings.width), int(settings.height));
    return transform;
}

tSize ProjectionSource::actualSize(const ProjectionSettings& settings) const
{
    trect area;
    tSize size;
    transformFor(settings).getActualRenderSize(area, size.width, size.height);
    return size;
}

std::unique_ptr<VxRenderer::StreamImage> renderProjection(const ProjectionSource& source,
                                                          const ProjectionSettings& settings, ProgressCallback progress)
{
    const tSize size = source.actualSize(settings);
    PanoramaTransform transform = source.transformFor(settings, std::move(progress));
    // Replaces the size from the settings by the measured one, so that the transform and the image
    // below agree.
    transform.setRenderSize(size.width, size.height);
    auto image = std::make_unique<VxRenderer::StreamImage>(size.width, size.height, source.panorama->pixelType(),
                                                           /*initialise=*/true);
    const InternalCMS& cms = source.colorManagement ? source.colorManagement->internalCMS : InternalCMS::default_sRGB;
    if (!transform.renderStreamImage(image.get(), settings.interpolation, /*wrap=*/true, cms,
                                     tmapLineType::plainWithBackground))
        return nullptr;
    return image;
}

void ProjectionPainter::paint(const ProjectionSource& source, const PanoramaTransform& transform,
                              tInterpolationMode mode, QImage& target, const QRect& area)
{
    const int width = area.width(), height = area.height();
    const hdr::PostProcessTonemap& tonemapper = source.tonemapper();
    // assign() marks every pixel as empty again but keeps the memory, so a repaint of the same
    // size allocates nothing. What the transform leaves empty is skipped in the copy below.
    linear_.assign(size_t(width) * height, PixelHalf::invalid());
    RenderInByteArray destination(width, height, ptrdiff_t(width) * PixelHalf::bytes,
                                  reinterpret_cast<uint8_t*>(linear_.data()), PixelHalf::type);
    std::vector<RenderImage> images;
    images.emplace_back(source.panorama, mode, source.fullCircle);
    const tmapLineRecord record{.images = &images, .destination = &destination, .cms = &tonemapper.internalCMS()};
    RenderPath path(images, &destination, tmapLineType::plainWithBackground, tstripeAction::none, &record);
    transform.transform(&path, width, height, /*approximate=*/true, /*wrap=*/true);

    // bits() may detach a shared QImage, so it is called once here and not from the parallel rows.
    uchar* const bits = target.bits();
    const ptrdiff_t stride = target.bytesPerLine();
    parallelFor(0, height, [&](int y) {
        const PixelHalf* row = &linear_[size_t(y) * width];
        QRgb* line = reinterpret_cast<QRgb*>(bits + (area.y() + y) * stride) + area.x();
        for (int x = 0; x < width; ++x)
            if (!row[x].isEmpty())
                line[x] = displayColor(row[x], tonemapper);
    });
}
