#pragma once

#include "color/colorspace_transform.h"

namespace vlx {

template <class P>
concept EncodedPixel = std::is_same_v<P, Pixel8> || std::is_same_v<P, Pixel16>;
template <class P>
concept LinearPixel = std::is_same_v<P, PixelHalf> || std::is_same_v<P, PixelFloat>;

/// The built-in colour engine. It converts between integer pixels, which are encoded in its LDR ("intermediate")
/// space, and half or float pixels, which are linear in the internal working space.
///
/// The tables of a space are built once and shared, so an engine is cheap to create and copy. Any number of threads
/// may convert at once, as long as none changes the engine's space. Arrays hold blue, green, red.
class InternalCMS {
public:
    static constexpr tColorSpaceType internalWorkingSpace = colorSpaceACEScg;
    static const std::array<ProfilePrimaries, builtInColorSpaceCount> internalPrimaries;
    /// For everything that wants sRGB whatever a panorama's profile is.
    static InternalCMS default_sRGB;

    explicit InternalCMS(tColorSpaceType space = colorSpaceSRGB) { setLDRColorSpace(space); }

    /// A number that names no built-in space selects sRGB.
    void setLDRColorSpace(tColorSpaceType space);
    tColorSpaceType ldrColorSpace() const { return ldrSpace; }

    const DecodingTransform& intermediateToInternal() const { return *decoding; }
    const EncodingTransform& internalToIntermediate() const { return *encoding; }
    static const DecodingTransform& sRGBToLinear() { return default_sRGB.intermediateToInternal(); }
    static const EncodingTransform& linearTosRGB() { return default_sRGB.internalToIntermediate(); }

    /// Writes the colour and leaves the target's alpha alone.
    template <EncodedPixel Source, LinearPixel Target>
    void transformToInternal(const Source& source, Target& target) const
    {
        storeColor(decoding->decode(source), target.c);
    }
    /// The source is linear already, in the primaries of the LDR space.
    void transformToInternal(const PixelFloat& source, PixelFloat& target) const
    {
        transformToInternal(source.c, target.c);
    }
    void transformToInternal(const float* source, float* target) const
    {
        storeColor(decoding->apply(loadColor(source)), target);
    }
    void transformToInternal(const uint16_t* source, float* target) const;
    void transformToInternal(const uint8_t* source, half* target) const;

    /// Decodes encoded floats with the exact curve, after limiting them to 1 in place.
    void transformPerceptiveToInternal(float* source, float* target) const;
    /// Decodes encoded floats by table; values outside 0..1 count as linear.
    void transformPerceptiveToInternal_GL(const float* source, float* target) const
    {
        storeColor(
            decoding->apply(Float4{decodeByTable(source[0]), decodeByTable(source[1]), decodeByTable(source[2]), 0}),
            target);
    }

    /// The same on the first three lanes of a vector, whose fourth lane is ignored. Returns the colour in the first
    /// three lanes.
    Float4 transformPerceptiveToInternal_GL(Float4 encoded) const
    {
        Float4 decoded = decodeByTable(encoded);
        decoded[3] = 0;
        return decoding->apply(decoded);
    }

    /// Only the curve of the table decoding, on all four lanes, each on its own: still in the LDR space's primaries.
    Float4 decodeByTable(Float4 encoded) const
    {
        const Int4 inside = (encoded >= 0) & (encoded < 1);
        const Float4 position = inside ? encoded * 255 : splat(0); // where the table is not read
        const Int4 knot = __builtin_convertvector(position, Int4);
        const float* table = decoding->decode8.data();
        const Float4 low{table[knot[0]], table[knot[1]], table[knot[2]], table[knot[3]]};
        const Float4 high{table[knot[0] + 1], table[knot[1] + 1], table[knot[2] + 1], table[knot[3] + 1]};
        return inside ? low + (high - low) * (position - __builtin_convertvector(knot, Float4)) : encoded;
    }

    /// Writes the colour, and the alpha only when asked to.
    template <LinearPixel Source, EncodedPixel Target>
    void transformToIntermediate(const Source& source, Target& target, bool alpha) const
    {
        encoding->encode(toFloat4(source), target);
        if (alpha)
            target.setOpacity(source.opacity());
    }
    template <LinearPixel Source, EncodedPixel Target>
    void transformToIntermediateAlpha(const Source& source, Target& target) const
    {
        transformToIntermediate(source, target, /*alpha=*/true);
    }
    template <EncodedPixel Target>
    void transformToIntermediate(const float* source, Target& target) const
    {
        encoding->encode(loadColor(source), target);
    }

    /// Any of the four photo formats into any other, alpha included.
    template <class Target, class Source>
    Target convertPixel(const Source& source) const
    {
        if constexpr (std::is_same_v<Source, Target>) {
            return source;
        } else if constexpr (Source::isFloating == Target::isFloating) {
            return convertDepth<Target>(source);
        } else {
            Target target;
            if constexpr (Source::isFloating)
                encoding->encode(toFloat4(source), target);
            else
                transformToInternal(source, target);
            target.setOpacity(source.opacity());
            return target;
        }
    }

    /// Only the matrix; the alpha is carried over.
    template <LinearPixel Source, LinearPixel Target>
    static void applyTransformMatrix(const tColorspaceTransform& transform, const Source& source, Target& target)
    {
        storeColor(transform.apply(toFloat4(source)), target.c);
        target[channel::alpha] = source[channel::alpha];
    }

    static void transformsRGBToInternal(const Pixel8& source, PixelHalf& target, bool alpha);
    template <LinearPixel Source>
    static void transformInternalTosRGB(const Source& source, Pixel8& target)
    {
        default_sRGB.transformToIntermediateAlpha(source, target);
    }

    /// Converts `count` pixels from source[sourceOffset] on into the start of `target`.
    void transformLineToIntermediate(const PixelHalf* source, Pixel8* target, int sourceOffset, int count,
                                     bool alpha) const;

    /// Converts the pixels x0 to x1 - 1 into the same positions of `target`. Takes the five RGBA types, and rgb8 as a
    /// target; other pairs convert nothing. `opaque` then overwrites the target's alpha in either case.
    void convertLine(const void* source, tPixelType sourceType, void* target, tPixelType targetType, int x0, int x1,
                     bool opaque) const;

    /// Fills 65536 entries: the 16-bit linear value of every 16-bit code of the space.
    static void getInverseGamma(const ProfilePrimaries& space, uint16_t* table);

private:
    static Float4 loadColor(const float* color) { return Float4{color[0], color[1], color[2], 0}; }

    template <class Component>
    static void storeColor(Float4 color, Component* target)
    {
        target[0] = color[0];
        target[1] = color[1];
        target[2] = color[2];
    }

    float decodeByTable(float encoded) const
    {
        if (!(encoded >= 0 && encoded < 1))
            return encoded;
        const float position = encoded * 255;
        const int knot = static_cast<int>(position);
        const float* table = &decoding->decode8[knot];
        return table[0] + (table[1] - table[0]) * (position - static_cast<float>(knot));
    }

    tColorSpaceType ldrSpace;
    const DecodingTransform* decoding;
    const EncodingTransform* encoding;
};

// Defined here so that it is ready before the static objects of every file that can name it.
inline InternalCMS InternalCMS::default_sRGB;

/// Makes the pixels x0 to x1 - 1 of a line opaque. Types without alpha are left alone.
void setLineOpaque(void* line, tPixelType type, int x0, int x1);

/// Between 16-bit pixels and pyramid levels, which have one bit less and share the alpha's bit pattern.
inline PixelSigned16 toSigned16(const Pixel16& pixel)
{
    return {int16_t(pixel[0] >> 1), int16_t(pixel[1] >> 1), int16_t(pixel[2] >> 1), int16_t(pixel[3])};
}

inline Pixel16 fromSigned16(const PixelSigned16& pixel)
{
    const auto widen = [](int value) { return uint16_t(value < 0 ? 0 : 2 * value); };
    return {widen(pixel[0]), widen(pixel[1]), widen(pixel[2]), uint16_t(pixel[3])};
}

} // namespace vlx
