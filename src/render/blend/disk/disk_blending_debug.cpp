/*
 * Writes a level image to a BMP file, so that its colours or its alpha can be looked at. debugOut
 * resolves the pixel type once for the whole image and sends each row through toBytes, which
 * brings the supported depths to four bytes, and then through shown, which picks what the file's
 * colour bytes hold. The image is only read.
 */
#include "color/internal_cms.h"
#include "core/stream/stream_image.h"
#include "core/working_files/bmp_io.h"
#include "render/blend/disk/disk_blending.h"

#include <cwchar>

namespace vlx::VxRenderer {
namespace {

template <class P>
Pixel8 toBytes(const P& pixel)
{
    Pixel8 bytes{};
    if constexpr (P::channels == 1) {
        bytes = {pixel[0], pixel[0], pixel[0], pixel[0]};
    } else if constexpr (P::isFloating) {
        InternalCMS::default_sRGB.transformToIntermediateAlpha(pixel, bytes);
    } else if constexpr (std::is_same_v<P, PixelSigned16>) {
        bytes = convertDepth<Pixel8>(pixel);
        // Negative colours show as black and 32767 / 128 reaches 255, so 16384 shows as 128.
        for (const int colour : {channel::blue, channel::green, channel::red})
            bytes[colour] = static_cast<uint8_t>(std::max<int>(pixel[colour], 0) / 128);
    } else {
        bytes = convertDepth<Pixel8>(pixel);
    }
    return bytes;
}

/// In the alpha view empty pixels lose their red, which sets them apart from nearly empty ones.
Pixel8 shown(const Pixel8& pixel, int offset, bool alphaView)
{
    // The cast wraps modulo 256: with an offset of 10, a value of 250 becomes 4.
    const auto raised = [offset](int value) { return static_cast<uint8_t>(value + offset); };
    const uint8_t alpha = pixel[channel::alpha];
    if (alphaView)
        return {raised(alpha), raised(alpha), pixel.isEmpty() ? uint8_t{0} : alpha, 0};
    return {raised(pixel[0]), raised(pixel[1]), raised(pixel[2]), 0};
}

} // namespace

void DiskBlending::debugOut(const wchar_t* nameFormat, const StreamImage* image, int offset, bool alphaView)
{
    std::array<wchar_t, 256> name{};
    // The format receives the width, the height and the image pointer, in this order. A name too
    // long for the buffer makes swprintf return a negative number, and nothing is written.
    if (!image || std::swprintf(name.data(), name.size(), nameFormat, image->width(), image->height(), image) < 0)
        return;
    BmpIO file;
    if (!file.saveAsRGBBMP_start(image->width(), image->height(), name.data(), /*alpha=*/false, sizeof(Pixel8),
                                 /*isFloat=*/false))
        return;
    std::vector<Pixel8> line(image->width());
    dispatchAmong<Gray8, Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat>(image->pixelType(), [&]<class P>(P) {
        // In the alpha view the offset applies to single-channel images only, whose value toBytes
        // has copied into alpha as well.
        const int shift = alphaView && P::channels > 1 ? 0 : offset;
        // A BMP file stores its rows from the bottom up.
        for (int y = image->height() - 1; y >= 0; --y) {
            const LockedRow<const P> row(*image, y);
            std::transform(row.data(), row.data() + line.size(), line.begin(),
                           [&](const P& pixel) { return shown(toBytes(pixel), shift, alphaView); });
            file.saveAsRGBBMP_nextline(line.data());
        }
    });
    // A failed write has been shown to the user already.
    static_cast<void>(file.saveAsRGBBMP_close());
}

} // namespace vlx::VxRenderer
