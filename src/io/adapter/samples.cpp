/*
 * Translates rows between the engine's pixels, blue first, and the samples of files, red first.
 * The public functions take untyped pointers and a pixel type, and dispatch once per row to
 * templates written for that type. Unpacking sets colours and alpha first and then undoes
 * premultiplication; packing is the reverse order of channels without premultiplying. PinnedLine
 * and reportRows() serve the loops that fetch and count the rows.
 */
#include "io/adapter/samples.h"

#include "io/bytes.h"

#include <cmath>
#include <cstring>

namespace vlx::io {

namespace {

/// Blending leaves rounding noise in floating-point alpha, which is no reason for an alpha channel.
constexpr float kOpaque = 0.998f;

/// Integer pixels hold transparency where files hold opacity; the step is its own inverse.
template <class P>
typename P::Component otherAlpha(typename P::Component alpha)
{
    // Floating-point alpha is opacity already. With a maxValue of 255, a transparency of 55
    // becomes an opacity of 200, and 200 becomes 55 again.
    if constexpr (P::isFloating)
        return alpha;
    else
        return typename P::Component(P::maxValue - alpha);
}

template <class P>
void unpremultiply(P& pixel)
{
    const float opacity = float(otherAlpha<P>(pixel[channel::alpha])) / P::maxValue;
    // An opacity of 0 cannot be divided by and 1 changes nothing. Written as a negation, the test
    // also turns away an undefined opacity.
    if (!(opacity > 0 && opacity < 1))
        return;
    for (int i = 0; i < 3; ++i) {
        const float value = pixel[i] / opacity;
        // With a maxValue of 255 and an opacity of 100, a sample of 40 becomes 102, while 120
        // would become 306 and is held at 255. Floating-point colours are not limited, as they may
        // exceed 1.
        pixel[i] = typename P::Component(P::isFloating ? value : std::min<float>(value + 0.5f, P::maxValue));
    }
}

/// Pixels of `colors` colours, followed by alpha where `alpha` is set, and by `layout.unused` samples unless `packed`.
/// A stride that the compiler knows takes a fifth off the loop, which a large PNG's decoding spends a tenth of its
/// time in.
template <class P, int colors, bool alpha, bool packed>
void unpackAs(const typename P::Component* samples, const SampleLayout& layout, P* pixels, int count)
{
    const int stride = packed ? colors + alpha : layout.samplesPerPixel();
    // With a step of 0 the three colours all read the one grey sample; alpha is then samples[1].
    constexpr ptrdiff_t step = colors == 1 ? 0 : 1;
    const typename P::Component opaque(P::opaqueAlpha);
    for (int x = 0; x < count; ++x, samples += stride)
        pixels[x] = {samples[2 * step], samples[step], samples[0], alpha ? otherAlpha<P>(samples[colors]) : opaque};
}

// Turns the flags of the layout into template arguments, so that they are tested once per row and
// not for each pixel.
template <class P, int colors>
void unpackColors(const typename P::Component* samples, const SampleLayout& layout, P* pixels, int count)
{
    if (layout.hasAlpha)
        (layout.unused ? unpackAs<P, colors, true, false> : unpackAs<P, colors, true, true>)(samples, layout, pixels,
                                                                                             count);
    else
        (layout.unused ? unpackAs<P, colors, false, false> : unpackAs<P, colors, false, true>)(samples, layout, pixels,
                                                                                               count);
}

template <class P>
void unpack(const typename P::Component* samples, const SampleLayout& layout, P* pixels, int count)
{
    (layout.colors == 1 ? unpackColors<P, 1> : unpackColors<P, 3>)(samples, layout, pixels, count);
    // Comes after unpacking because unpremultiply() expects alpha as the engine stores it.
    if (layout.hasAlpha && layout.premultiplied)
        std::for_each_n(pixels, count, unpremultiply<P>);
}

template <class P>
void pack(const P* pixels, bool withAlpha, typename P::Component* samples, int count)
{
    const typename P::Component transparent(0);
    for (const P& pixel : std::span(pixels, count)) {
        *samples++ = pixel[channel::red];
        *samples++ = pixel[channel::green];
        *samples++ = pixel[channel::blue];
        // A pixel that isEmpty() gets an opacity of 0, whatever its alpha component would give.
        if (withAlpha)
            *samples++ = pixel.isEmpty() ? transparent : otherAlpha<P>(pixel[channel::alpha]);
    }
}

/// False when the two types are not both integer or both floating-point.
bool convertWithinFamily(const void* source, tPixelType sourceType, void* target, tPixelType targetType, int count)
{
    // Stays false, with the target untouched, when the families differ; convertPixels() then turns
    // to the colour engine.
    bool converted = false;
    dispatchRgba(sourceType, [&]<class From>(From) {
        dispatchRgba(targetType, [&]<class To>(To) {
            if constexpr (From::isFloating == To::isFloating) {
                const auto* pixels = static_cast<const From*>(source);
                std::transform(pixels, pixels + count, static_cast<To*>(target),
                               [](const From& pixel) { return convertDepth<To>(pixel); });
                converted = true;
            }
        });
    });
    return converted;
}

} // namespace

void unpackSamples(const void* samples, const SampleLayout& layout, void* pixels, int count)
{
    dispatchRgba(layout.depth, [&]<class P>(P) {
        unpack(static_cast<const typename P::Component*>(samples), layout, static_cast<P*>(pixels), count);
    });
}

void packSamples(const void* pixels, tPixelType type, bool withAlpha, void* samples, int count)
{
    dispatchRgba(type, [&]<class P>(P) {
        pack(static_cast<const P*>(pixels), withAlpha, static_cast<typename P::Component*>(samples), count);
    });
}

bool hasTransparency(const void* pixels, tPixelType type, int count)
{
    bool found = false;
    dispatchRgba(type, [&]<class P>(P) {
        // Stops at the first pixel found. An opacity of 0.9985 passes as opaque and 0.996 does
        // not; the negated comparison counts an undefined opacity as transparent.
        found = std::ranges::any_of(std::span(static_cast<const P*>(pixels), count),
                                    [](const P& pixel) { return !(pixel.opacity() >= kOpaque); });
    });
    return found;
}

void invertAlpha(void* pixels, tPixelType type, int count)
{
    // Pixels of other types are left alone. A second call restores the first state.
    dispatchAmong<Pixel8, Pixel16>(type, [&]<class P>(P) {
        for (P& pixel : std::span(static_cast<P*>(pixels), count))
            pixel[channel::alpha] = otherAlpha<P>(pixel[channel::alpha]);
    });
}

void limitToHalfRange(std::span<PixelFloat> pixels)
{
    constexpr float kLargestHalf = 65504;
    for (PixelFloat& pixel : pixels)
        for (float& value : pixel.c)
            value = std::isnan(value) ? 0 : std::clamp(value, -kLargestHalf, kLargestHalf);
}

void convertPixels(const _FormatRecord& record, const void* source, tPixelType sourceType, void* target,
                   tPixelType targetType, int count)
{
    // Equal types are copied without any engine, even a type that dispatchRgba() does not handle.
    // The two buffers must not overlap.
    if (sourceType == targetType) {
        std::memcpy(target, source, size_t(count) * getBpp(sourceType));
    } else if (!convertWithinFamily(source, sourceType, target, targetType, count)) {
        // A tone mapper alone is enough only from floating-point to integer pixels; the other way
        // needs internalCMS.
        require(record.internalCMS || (record.tonemapper && isFloat(sourceType)), "there is no colour engine");
        record.convertLineProc(const_cast<void*>(source), sourceType, target, targetType, 0, count, /*opaque=*/false,
                               record.internalCMS, record.tonemapper);
    }
}

PinnedLine::PinnedLine(GetLineProc getLine, UnlockLineProc unlockLine, void* image, int y, bool readOnly)
    : unlockLine_(unlockLine), image_(image), y_(y), data_(getLine ? getLine(image, y, readOnly) : nullptr)
{
    // A missing procedure and a row that the host does not give both end here. As the constructor
    // throws, the destructor does not run, and no row is unlocked that was never obtained.
    require(data_, "a row is missing");
}

PinnedLine::~PinnedLine()
{
    if (unlockLine_)
        unlockLine_(image_, y_);
}

void reportRows(const _FormatRecord& record, int done, int total)
{
    // With 3000 rows the divisor is 31, which makes 96 reports and a last one at 3000. Below 100
    // rows it is 1, and each row is reported.
    if (record.progressProc && (done == total || done % (total / 100 + 1) == 0))
        record.progressProc(done, total);
}

} // namespace vlx::io
