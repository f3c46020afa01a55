/*
 * Turns a picture file into a one-bit mask and a mask into a PNG file. Loading first identifies
 * the file, then reads its pixels and thresholds them, with the rows spread over threads; a
 * failure to identify or read gives null.
 */
#include "ui/masks/mask_file.h"

#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"
#include "formats/host/image_formats.h"
#include "formats/host/io_progress.h"
#include "photo/pano_image.h"

namespace vlx {
namespace {

std::unique_ptr<BinaryImage> brightPixelsOf(const PanoImage& picture)
{
    // Compared after conversion to 8-bit sRGB, so one limit serves all pixel types: (128, 0, 0) is
    // masked, (127, 127, 127) is not.
    constexpr int brightestUnmasked = 127;
    auto mask = std::make_unique<BinaryImage>(picture.width(), picture.height());
    dispatchRgba(picture.pixelType(), [&]<class P>(P) {
        parallelFor(0, picture.height(), [&](int y) {
            const P* row = picture.row<P>(y);
            for (int x = 0; x < picture.width(); ++x) {
                const auto pixel = InternalCMS::default_sRGB.convertPixel<Pixel8>(row[x]);
                mask->setPixel(x, y, std::max({pixel[0], pixel[1], pixel[2]}) > brightestUnmasked);
            }
        });
    });
    return mask;
}

} // namespace

std::unique_ptr<BinaryImage> loadMaskImage(const std::wstring& path)
try {
    ImageReader reader(path, /*raw=*/nullptr, /*keepHighDepth=*/false, /*keepFloat=*/false, /*loadParameter=*/0);
    if (!reader.identify())
        return nullptr;
    PanoImage picture(reader);
    IOProgress::reset(1);
    if (!picture.readFromFile(&InternalCMS::default_sRGB, nullptr, nullptr, nullptr, /*loadOption=*/false))
        return nullptr;
    return brightPixelsOf(picture);
} catch (const std::bad_alloc&) {
    // Running out of memory counts as an unreadable file; other exceptions pass on to the caller.
    return nullptr;
}

bool saveMaskImage(BinaryImage& mask, const std::wstring& path)
{
    // Describes the mask without copying it: the writer fetches the lines through the callbacks.
    const _SimpleImage rows{.width = mask.getWidth(),
                            .height = mask.getHeight(),
                            .image = &mask,
                            .getLine = getBinaryImageLine,
                            .unlockLine = unlockBinaryImageLine};
    return Formats->saveAsPng(&rows, path.c_str());
}

} // namespace vlx
