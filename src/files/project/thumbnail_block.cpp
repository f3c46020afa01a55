#include "files/project/thumbnail_block.h"

#include "core/io/binary_writer.h"
#include "core/stream/stream_image.h"
#include "files/project/project_header.h"
#include "model/engine/panorama_base.h"
#include "photo/resample/image_scale.h"
#include "render/projection/renderer.h"

namespace vlx::pap {
namespace {

constexpr tSize largestThumbnail{280, 56};

/// The source images at their places on the whole sphere.
void paintSources(const PanoramaBase& engine, tbaseImageData& picture)
{
    if (engine.images.empty() || !engine.images.workImg(0)->hasMemory())
        return;
    std::vector<RenderImage> records;
    RenderImage::getRenderImages({engine.images.begin(), engine.images.end()}, records, tInputSize::work,
                                 /*alphaBlendChannel=*/false, tInterpolationMode::nn, engine.colorManagement.get());
    RenderInImgData target(&picture);
    Renderer::projectImages(records, &target, picture.dimension(), nullptr,
                            {tTransformType::spherical, tFOVSection::fullSphere()}, {}, nullptr,
                            engine.colorManagement.get(), tBlendMethod::blendOver, hdr::hdrOff, 0, 0);
}

/// Packed rows, with the editor's background wherever there is no picture.
std::vector<Pixel8> paintThumbnail(PanoramaBase& engine, tSize size)
{
    tbaseImageData picture(size.width, size.height, tPixelType::rgba8);
    picture.fill(tDefaultPixel::transparentBlack);
    if (engine.renderedImage)
        tImageScale::getScaledImage(engine.renderedImage.get(), &picture, tInterpolationMode::nn, engine.internalCMS(),
                                    &engine.postProcess);
    else
        paintSources(engine, picture);

    const auto background = std::bit_cast<Pixel8>(globalConfig.editorBackground);
    std::vector<Pixel8> pixels;
    for (int y = 0; y < size.height; ++y)
        for (const Pixel8& pixel : std::span(picture.row<Pixel8>(y), size.width))
            pixels.push_back(pixel.isEmpty() ? background : pixel);
    return pixels;
}

} // namespace

tSize thumbnailSize(tSize size)
{
    if (size.width <= largestThumbnail.width && size.height <= largestThumbnail.height)
        return size;
    const auto fitted = [](int64_t side, int64_t otherTo, int64_t otherFrom, int limit) {
        return static_cast<int>(std::clamp<int64_t>(side * otherTo / otherFrom, 1, limit));
    };
    return {fitted(size.width, largestThumbnail.height, size.height, largestThumbnail.width),
            fitted(size.height, largestThumbnail.width, size.width, largestThumbnail.height)};
}

void embedThumbnail(BinaryWriter& out, PanoramaBase& engine)
{
    uint8_t* jpeg = nullptr;
    int length = 0;
    if (engine.layoutWidth > 0 && engine.layoutHeight > 0) {
        const tSize size = thumbnailSize({engine.layoutWidth, engine.layoutHeight});
        try {
            std::vector<Pixel8> pixels = paintThumbnail(engine, size);
            jpeg = PanoInterface->writeJPG2Mem(pixels.front().c, size.width, size.height, &length);
        } catch (const std::bad_alloc&) {
            // The project is worth saving without its preview.
        }
    }
    out.write(jpeg ? length : 0);
    if (jpeg) {
        out.writeBytes(jpeg, static_cast<size_t>(length));
        PanoInterface->freeJPGMem(jpeg);
    }
}

std::span<const uint8_t> readThumbnail(BinaryReader& in, int version)
{
    return version < since::thumbnail ? std::span<const uint8_t>() : in.take(in.getCount(1));
}

} // namespace vlx::pap
