/*
 * Copies an image into a new one of the requested pixel type and rotates its columns cyclically on
 * the way. convertResult turns the two runtime pixel types into a template pair, convertRows
 * handles the rows in parallel, and convertPixel picks the conversion at compile time. The colour
 * management is used only between integer and floating types.
 */
#include "color/internal_cms.h"
#include "core/stream/stream_image.h"
#include "render/blend/blender.h"

namespace vlx::VxRenderer {
namespace {

template <class To, class From>
To convertPixel(const From& from, const InternalCMS& cms)
{
    To to{};
    if constexpr (std::is_same_v<To, From>) {
        to = from;
    } else if constexpr (std::is_same_v<To, PixelSigned16>) {
        const auto wide = convertDepth<Pixel16>(from);
        to = std::bit_cast<To>(wide);
        // Halving fits the colours into the signed range, 65535 becoming 32767, while the alpha
        // keeps all its 16 bits from the bit_cast.
        for (const int colour : {channel::blue, channel::green, channel::red})
            to[colour] = static_cast<int16_t>(wide[colour] / 2);
    } else if constexpr (To::isFloating == From::isFloating) {
        // Both types are integer or both floating, so only the depth changes.
        to = convertDepth<To>(from);
    } else if constexpr (To::isFloating) {
        cms.transformToInternal(from, to);
        to.setOpacity(from.opacity());
    } else {
        cms.transformToIntermediateAlpha(from, to);
    }
    return to;
}

template <class To, class From>
void convertRows(const StreamImage& source, StreamImage& result, const InternalCMS& cms, int shift, bool opaque)
{
    const int width = source.width();
    parallelFor(0, source.height(), [&](int y) {
        const LockedRow<const From> from(source, y);
        const LockedRow<To> to(result, y);
        const auto convert = [&](const From& pixel) { return convertPixel<To>(pixel, cms); };
        // Needs 0 <= `shift` < `width`. With width 10 and shift 3, columns 0 to 6 land in 3 to 9,
        // and the next line wraps 7 to 9 round to 0 to 2.
        std::transform(from.data(), from.data() + width - shift, to.data() + shift, convert);
        std::transform(from.data() + width - shift, from.data() + width, to.data(), convert);
        if (opaque && !std::is_same_v<To, PixelSigned16>)
            std::for_each_n(to.data(), width, [](To& pixel) { pixel.setOpaque(); });
    });
}

} // namespace

std::unique_ptr<StreamImage> Blender::convertResult(const StreamImage* source, tPixelType type, const InternalCMS& cms,
                                                    int shift, bool opaque)
{
    if (!source)
        return nullptr;
    auto result = std::make_unique<StreamImage>(source->width(), source->height(), type, /*initialise=*/false,
                                                tDefaultPixel::transparentBlack);
    // The remainder of a negative shift is negative, hence the second step: -3 at width 10 becomes
    // 7.
    const int columns = (shift % source->width() + source->width()) % source->width();
    // Signed sources are read through the unsigned type, which gives the same values as long as
    // none is negative.
    const tPixelType sourceType =
        source->pixelType() == tPixelType::rgbaSigned16 ? tPixelType::rgba16 : source->pixelType();
    dispatchRgba(sourceType, [&]<class From>(From) {
        dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat>(type, [&]<class To>(To) {
            if constexpr (!(From::isFloating && std::is_same_v<To, PixelSigned16>))
                convertRows<To, From>(*source, *result, cms, columns, opaque);
        });
    });
    // A source in error is still converted, and its status passes to the result.
    if (source->getErrorStatus())
        result->setErrorStatus();
    return result;
}

} // namespace vlx::VxRenderer
