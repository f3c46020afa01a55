/*
 * Stores a panorama's preview as a length followed by that many JPEG bytes, and finds those bytes
 * again on loading. embedThumbnail fits the layout into 280 by 56 pixels, paints it into memory
 * and has it compressed; a length of 0 stands for no preview.
 */
#include "files/project/thumbnail_block.h"

#include "core/io/binary_writer.h"
#include "files/project/project_header.h"
#include "model/engine/panorama_base.h"
#include "model/pictures/layout_picture.h"
#include "render/rows/render_destination.h"

namespace vlx::pap {
namespace {

constexpr tSize largestThumbnail{280, 56};

/// Packed rows, with the editor's background wherever there is no picture.
std::vector<Pixel8> thumbnailPixels(PanoramaBase& engine, tSize size)
{
    const auto background = static_cast<uint32_t>(globalConfig.editorBackground);
    std::vector pixels(static_cast<size_t>(size.width * size.height), std::bit_cast<Pixel8>(background));
    RenderInByteArray target(size.width, size.height, ptrdiff_t(size.width) * Pixel8::bytes, pixels.front().c);
    paintThumbnail(engine, target, {0, 0, size.width, size.height}, background);
    return pixels;
}

} // namespace

tSize thumbnailSize(tSize size)
{
    if (size.width <= largestThumbnail.width && size.height <= largestThumbnail.height)
        return size;
    // The tighter limit decides, and the clamp settles the other side. For 1000 x 500 the width
    // becomes 1000 * 56 / 500 = 112, while the height's 140 is cut to 56. Both sides must be
    // positive, as they are divisors. The 64-bit product cannot overflow, and a very thin picture
    // keeps at least 1 pixel.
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
    // An empty layout skips the painting, which needs at least one pixel.
    if (engine.layoutWidth > 0 && engine.layoutHeight > 0) {
        const tSize size = thumbnailSize({engine.layoutWidth, engine.layoutHeight});
        try {
            std::vector<Pixel8> pixels = thumbnailPixels(engine, size);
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
    // Older projects have no such block, so nothing may be consumed from the reader.
    return version < since::thumbnail ? std::span<const uint8_t>() : in.take(in.getCount(1));
}

} // namespace vlx::pap
