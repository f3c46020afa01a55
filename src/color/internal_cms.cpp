/*
 * Converts pixels between encoded integer formats and linear half or float formats in the working
 * space. An engine holds its space's number and pointers to decoding and encoding tables, which
 * transformsOf() builds on the first request for a space and then shares between engines. Whole
 * lines enter through convertLine(), which settles the two pixel types once and then lets
 * convertRun() loop over the pixels with convertAny() inlined.
 */
#include "color/internal_cms.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace vlx {

namespace {

struct SpaceTransforms {
    SpaceTransforms(const ProfilePrimaries& space, const ProfilePrimaries& working)
        : decoding(space, working), encoding(working, space)
    {
    }

    DecodingTransform decoding;
    EncodingTransform encoding;
};

// The space must be a built-in one, because its number indexes the arrays unchecked. An entry is
// not replaced once built, so the reference outlives the lock and engines can keep pointers into
// it. Being local, the statics are also ready for engines constructed before main(), such as
// default_sRGB.
const SpaceTransforms& transformsOf(tColorSpaceType space)
{
    static std::mutex mutex;
    static std::array<std::unique_ptr<SpaceTransforms>, builtInColorSpaceCount> built;

    const std::lock_guard lock(mutex);
    if (!built[space])
        built[space] = std::make_unique<SpaceTransforms>(
            InternalCMS::internalPrimaries[space], InternalCMS::internalPrimaries[InternalCMS::internalWorkingSpace]);
    return *built[space];
}

struct PixelRgb8 {
    static constexpr tPixelType type = tPixelType::rgb8;
    uint8_t blue, green, red;
};

/// Pyramid levels take the way through 16 bits, and pixels without alpha the way through 8 bits.
template <class Target, class Source>
[[gnu::always_inline]] inline Target convertAny(const InternalCMS& cms, const Source& source)
{
    // Equal types must be caught first: a pyramid level sent through fromSigned16() and back would
    // lose its negative values, which become 0 there.
    if constexpr (std::is_same_v<Source, Target>) {
        return source;
    } else if constexpr (std::is_same_v<Source, PixelSigned16>) {
        return convertAny<Target>(cms, fromSigned16(source));
    } else if constexpr (std::is_same_v<Target, PixelSigned16>) {
        // Halves the colour codes, so 65535 ends as 32767, while the alpha keeps its bits.
        return toSigned16(cms.convertPixel<Pixel16>(source));
    } else if constexpr (std::is_same_v<Target, PixelRgb8>) {
        const auto pixel = cms.convertPixel<Pixel8>(source);
        return {pixel[0], pixel[1], pixel[2]};
    } else {
        return cms.convertPixel<Target>(source);
    }
}

/// The engine comes by value, so that its table pointers stay in registers while bytes are written.
template <class Source, class Target>
[[gnu::flatten]] void convertRun(const InternalCMS cms, const Source* source, Target* target, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
        target[x] = convertAny<Target>(cms, source[x]);
}

} // namespace

void InternalCMS::setLDRColorSpace(tColorSpaceType space)
{
    const SpaceTransforms& transforms = transformsOf(builtInOrSRGB(space));
    ldrSpace = builtInOrSRGB(space);
    decoding = &transforms.decoding;
    encoding = &transforms.encoding;
}

void InternalCMS::transformToInternal(const uint16_t* source, float* target) const
{
    // The table is indexed by the code itself, and the matrix follows because it needs linear
    // values.
    const auto& table = decoding->decode16;
    storeColor(decoding->apply(Float4{table[source[0]], table[source[1]], table[source[2]], 0}), target);
}

void InternalCMS::transformToInternal(const uint8_t* source, half* target) const
{
    storeColor(decoding->decode(Pixel8{source[0], source[1], source[2], 0}), target);
}

void InternalCMS::transformPerceptiveToInternal(float* source, float* target) const
{
    Float4 linear{};
    for (int i = 0; i < 3; ++i) {
        // The limit is written back, so a source value of 1.3 reads 1 afterwards. Negative values
        // reach the curve unchanged.
        source[i] = std::min(source[i], 1.0f);
        linear[i] = decoding->curve.decode(source[i]);
    }
    storeColor(decoding->apply(linear), target);
}

void InternalCMS::transformsRGBToInternal(const Pixel8& source, PixelHalf& target, bool alpha)
{
    default_sRGB.transformToInternal(source, target);
    if (alpha)
        target.setOpacity(source.opacity());
}

void InternalCMS::transformLineToIntermediate(const PixelHalf* source, Pixel8* target, int sourceOffset, int count,
                                              bool alpha) const
{
    for (int x = 0; x < count; ++x)
        transformToIntermediate(source[sourceOffset + x], target[x], alpha);
}

void InternalCMS::convertLine(const void* source, tPixelType sourceType, void* target, tPixelType targetType, int x0,
                              int x1, bool opaque) const
{
    // The lambda arguments only carry types, giving each pair its own loop. rgb8 is missing from
    // the outer list, so it matches nothing as a source.
    dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat>(sourceType, [&]<class Source>(Source) {
        dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat, PixelRgb8>(
            targetType, [&]<class Target>(Target) {
                convertRun(*this, static_cast<const Source*>(source), static_cast<Target*>(target), x0, x1);
            });
    });
    if (opaque)
        setLineOpaque(target, targetType, x0, x1);
}

void InternalCMS::getInverseGamma(const ProfilePrimaries& space, uint16_t* table)
{
    // The counter has to be wider than 16 bits, or it could never pass 65535 and end the loop.
    for (int code = 0; code <= 65535; ++code) {
        const float linear = space.curve.decode(static_cast<float>(code) / 65535);
        // Adding 0.5 rounds to nearest. The limit keeps a curve result slightly above 1 from
        // overflowing the cast.
        table[code] = static_cast<uint16_t>(std::min(linear * 65535 + 0.5, 65535.0));
    }
}

void setLineOpaque(void* line, tPixelType type, int x0, int x1)
{
    dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat>(type, [&]<class P>(P) {
        const typename P::Component opaque(P::opaqueAlpha);
        for (int x = x0; x < x1; ++x)
            static_cast<P*>(line)[x][channel::alpha] = opaque;
    });
}

} // namespace vlx
