/*
 * Renders the panorama through a projection built from the source and output mappings. There are
 * two routes: updateProjection() stores a projection that renderTile() then uses for tile after
 * tile, while transform() and transformPartial() build a temporary one for a single call. The
 * methods that produce or fill images take the second route by way of renderInto(), which wraps
 * the source as the only image record. The stored projection is shared state, so
 * updateProjection() must come before renderTile() and must not overlap with it on another thread.
 */
#include "core/stream/stream_image.h"
#include "render/reprojection/panorama_transform.h"

namespace vlx {

using VxRenderer::ProjectionWrap360;
using VxRenderer::StreamImage;

ProjectionWrap360 PanoramaTransform::preparedProjection(tSize& size, bool approximate, bool wrap) const
{
    ProjectionWrap360 projection(approximate);
    // Has to come first, because it may reduce `size` for a map and the update below needs the
    // reduced one.
    const VxRenderer::mappingTransform output = outputMapping(size);
    // Every output pixel is visited, so neither an outline nor the forward records are needed.
    if (output.type != tTransformType::none)
        projection.update({std::vector<_t2DR>{}}, {VxRenderer::mappingTransform{}}, {sourceMapping()}, size.width,
                          size.height, {}, output, /*noClipping=*/true, wrap && isMapProjection(output.type));
    return projection;
}

// Later set-up calls do not reach the stored projection, so this must be called again after them.
// The caller should lay out its tiles by the size handed back.
void PanoramaTransform::updateProjection(int& width, int& height, bool approximate, bool wrap)
{
    tSize size{width, height};
    projection_ = preparedProjection(size, approximate, wrap);
    width = size.width;
    height = size.height;
}

void PanoramaTransform::renderTile(const RenderPath& path, const trect& rect) const
{
    projection_.mapTile(path, {rect, 0, rect.top});
}

void PanoramaTransform::transform(RenderPath* path, int width, int height, bool approximate, bool wrap) const
{
    transformPartial(path, width, height, {0, 0, width, height}, approximate, wrap);
}

void PanoramaTransform::transformPartial(RenderPath* path, int width, int height, const trect& rect, bool approximate,
                                         bool wrap) const
{
    // A local copy, so a reduction for a map is not reported to the caller, and `rect` is not
    // reduced with it.
    tSize size{width, height};
    preparedProjection(size, approximate, wrap)
        .map(rect, path, ProjectionWrap360::noTopImage, /*reverse=*/false, nullptr, progress_, progressInfo_);
}

bool PanoramaTransform::renderInto(tmapLineRecord record, tmapLineType type, tInterpolationMode mode, tSize size,
                                   const trect& rect, bool wrap) const
{
    std::vector<RenderImage> records;
    // The source's actual type decides how it is read. A null source fails both casts and ends in
    // false, with the target untouched.
    auto* stream = dynamic_cast<StreamImage*>(source_);
    if (stream)
        records.emplace_back(stream, mode, full360());
    else if (auto* image = dynamic_cast<PanoImage*>(source_))
        records.emplace_back(image, mode, full360());
    else
        return false;

    // `record` is this call's own copy, so it can point to the local vector without changing
    // anything of the caller's.
    record.images = &records;
    // The target holds only `rect`, so its corner moves to the target's origin: with a corner at
    // (512, 256), output pixel (520, 260) lands at (8, 4).
    record.xOffset = -rect.left;
    record.yOffset = -rect.top;
    RenderPath path(records, record.destination, type, tstripeAction::none, &record);
    transformPartial(&path, size.width, size.height, rect, /*approximate=*/false, wrap);
    // Read errors show only after rendering. This covers the source alone; the target's state is
    // for the caller to check.
    return stream ? !stream->getErrorStatus() : !records.front().loadFailed();
}

std::unique_ptr<PanoImage> PanoramaTransform::renderPanoImage(tInterpolationMode mode, bool wrap, bool crop) const
{
    const tSize size = crop ? filledSize() : renderSize_;
    auto image = std::make_unique<PanoImage>(size.width, size.height, source_->pixelType());
    // Pixels that the panorama does not reach keep this fill, so it must precede the rendering.
    image->fill(tDefaultPixel::transparentWhite);
    RenderInImgData target(image.get());
    renderInto({.destination = &target}, tmapLineType::plainWithBackground, mode, size, image->bounds(), wrap);
    return image;
}

std::unique_ptr<StreamImage> PanoramaTransform::renderStreamImage(tInterpolationMode mode, bool wrap, bool crop) const
{
    const tSize size = crop ? filledSize() : renderSize_;
    auto image = std::make_unique<StreamImage>(size.width, size.height, source_->pixelType(), /*initialise=*/true);
    RenderInStreamImage target(image.get());
    renderInto({.destination = &target}, tmapLineType::plainWithBackground, mode, size, image->bounds(), wrap);
    return image;
}

// Takes the output size from the image, not from the render size, and checks the image's error
// status after the rendering has written to it.
bool PanoramaTransform::renderStreamImage(StreamImage* image, tInterpolationMode mode, bool wrap,
                                          const InternalCMS& cms, tmapLineType type) const
{
    RenderInStreamImage target(image);
    return renderInto({.destination = &target, .cms = &cms}, type, mode, {image->width(), image->height()},
                      image->bounds(), wrap) &&
           !image->getErrorStatus();
}

std::unique_ptr<StreamImage> PanoramaTransform::renderOnWhite(tInterpolationMode mode, const trect& rect,
                                                              bool wrap) const
{
    // White is given twice, as the initial fill and as the record's background. The two must stay
    // equal, or uncovered areas could differ in colour.
    auto image = std::make_unique<StreamImage>(rect.width(), rect.height(), tPixelType::rgba8, /*initialise=*/true,
                                               tDefaultPixel::opaqueWhite);
    RenderInStreamImage target(image.get());
    // The output size is the whole render size even for a cut, so cuts from separate calls share
    // one projection and fit together.
    renderInto({.destination = &target, .background8 = Pixel8::filled(tDefaultPixel::opaqueWhite)},
               tmapLineType::plainWithBackground, mode, renderSize_, rect, wrap);
    return image;
}

std::unique_ptr<StreamImage> PanoramaTransform::rendersRGBDSImage(tInterpolationMode mode, bool wrap) const
{
    return renderOnWhite(mode, {0, 0, renderSize_.width, renderSize_.height}, wrap);
}

std::unique_ptr<StreamImage> PanoramaTransform::renderTileImage(tInterpolationMode mode, int width, int height, int x,
                                                                int y) const
{
    // The cut is in pixels of the full render size: a 256 x 256 tile at (512, 0) covers columns
    // 512 to 767.
    return renderOnWhite(mode, {x, y, x + width, y + height}, /*wrap=*/false);
}

} // namespace vlx
