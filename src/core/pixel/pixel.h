#pragma once

#include "core/pixel/half.h"

#include <cstdint>
#include <type_traits>

namespace vlx {

/// The layout of a pixel. Images in memory use the types that have a ttPixel alias below; the others describe
/// lines exchanged with the format plug-ins. The values are stored in files.
enum class tPixelType : uint32_t {
    none = 0,
    rgb8 = 0x1,
    rgba8 = 0x4,
    gray8 = 0x100,
    rgb16 = 0x400,
    rgba16 = 0x1000,
    rgbaSigned16 = 0x2000, ///< Laplace pyramid levels
    gray16 = 0x40000,
    rgbaHalf = 0x100000,
    rgbFloat = 0x200000,
    rgbaFloat = 0x400000,
    grayHalf = 0x2000000,
    grayFloat = 0x4000000,
    rgbHalf = 0x40000000,
};

/// Storage of one pixel of an image; 1 byte and 1 channel for codes that no image can have.
void getPixelProperties(tPixelType type, int& bytesPerPixel, int& channels);
/// Bytes per pixel for file limits and memory estimates; 4 for unknown codes.
int getBpp(tPixelType type);
int getColorDepth(tPixelType type);
int getBitsPerSample(tPixelType type);
/// True for the half and float layouts, except grayHalf.
bool isFloat(tPixelType type);

/// What new pixels of an image are filled with.
enum class tDefaultPixel : int32_t { opaqueBlack = 0, opaqueWhite = 1, transparentBlack = 2, transparentWhite = 3 };

/// Positions of the channels in a four-channel pixel.
namespace channel {
inline constexpr int blue = 0;
inline constexpr int green = 1;
inline constexpr int red = 2;
inline constexpr int alpha = 3;
} // namespace channel

/// One pixel: N components in the order blue, green, red, alpha, written `Pixel8{b, g, r, a}`.
///
/// Integer alpha is *transparency*: 0 is opaque and EMPTY marks a pixel without data.
/// Half and float alpha is *opacity*: 1 is opaque and 0 is empty.
template <class C, int B, int N, tPixelType T, int MIN, int MAX, int EMPTY>
struct ttPixel {
    static_assert(sizeof(C) * N == B);

    using Component = C;
    static constexpr int bytes = B;
    static constexpr int channels = N;
    static constexpr tPixelType type = T;
    static constexpr int minValue = MIN;
    static constexpr int maxValue = MAX;
    static constexpr bool isFloating = !std::is_integral_v<C>;
    static constexpr int emptyAlpha = EMPTY;
    static constexpr int opaqueAlpha = isFloating ? 1 : 0;
    /// Integer types: the largest alpha of a pixel that still has data.
    static constexpr int maxPartialAlpha = T == tPixelType::rgba16 ? 65279 : EMPTY - 1;

    C c[N];

    constexpr C& operator[](int index) { return c[index]; }
    constexpr const C& operator[](int index) const { return c[index]; }
    constexpr bool operator==(const ttPixel& other) const
    {
        for (int i = 0; i < N; ++i)
            if (c[i] != other.c[i])
                return false;
        return true;
    }

    constexpr bool isEmpty() const requires(N == 4)
    {
        if constexpr (std::is_same_v<C, half>)
            return uint16_t(c[3].bits - 1) >= 0x7BFF; // zero, negative, infinite or not a number
        else if constexpr (isFloating)
            return !(c[3] > 0);
        else
            return c[3] > maxPartialAlpha;
    }
    void setEmpty() requires(N == 4) { c[3] = C(EMPTY); }
    void setOpaque() requires(N == 4) { c[3] = C(opaqueAlpha); }

    /// Alpha as opacity, whatever the type stores: 1 is opaque, 0 is empty.
    float opacity() const requires(N == 4)
    {
        if constexpr (isFloating)
            return c[3];
        else
            return c[3] == 0 ? 1.0f : isEmpty() ? 0.0f : float(maxPartialAlpha + 1 - c[3]) / float(maxPartialAlpha + 1);
    }

    /// Stores an opacity in the type's own convention. Any positive opacity leaves an integer pixel with data.
    void setOpacity(float opacity) requires(N == 4)
    {
        if constexpr (isFloating)
            c[3] = opacity;
        else if (!(opacity > 0))
            c[3] = EMPTY;
        else
            c[3] = opacity >= 1 ? C(0) : C((1 - opacity) * maxPartialAlpha + 0.5f);
    }

    static ttPixel filled(tDefaultPixel fill)
    {
        const bool white = fill == tDefaultPixel::opaqueWhite || fill == tDefaultPixel::transparentWhite;
        const bool opaque = fill == tDefaultPixel::opaqueBlack || fill == tDefaultPixel::opaqueWhite;
        ttPixel pixel;
        for (C& component : pixel.c)
            component = C(white ? MAX : 0);
        // Pyramid levels are filled with all alpha bits set, which is -1 and not their EMPTY.
        if constexpr (N == 4)
            pixel.c[3] = C(opaque ? opaqueAlpha : (MIN < 0 ? -1 : EMPTY));
        return pixel;
    }

    /// Empty white: the result of sampling where an image has no data.
    static ttPixel invalid() requires(N == 4) { return {C(MAX), C(MAX), C(MAX), C(EMPTY)}; }
};

using Pixel8 = ttPixel<uint8_t, 4, 4, tPixelType::rgba8, 0, 255, 255>;
using Pixel16 = ttPixel<uint16_t, 8, 4, tPixelType::rgba16, 0, 65535, 65535>;
using PixelHalf = ttPixel<half, 8, 4, tPixelType::rgbaHalf, 0, 1, 0>;
using PixelFloat = ttPixel<float, 16, 4, tPixelType::rgbaFloat, 0, 1, 0>;
using PixelSigned16 = ttPixel<int16_t, 8, 4, tPixelType::rgbaSigned16, -32768, 32767, 32767>;
using Gray8 = ttPixel<uint8_t, 1, 1, tPixelType::gray8, 0, 255, 255>;
using Gray16 = ttPixel<uint16_t, 2, 1, tPixelType::gray16, 0, 65535, 65535>;
using GrayHalf = ttPixel<half, 2, 1, tPixelType::grayHalf, 0, 1, 0>;
using GrayFloat = ttPixel<float, 4, 1, tPixelType::grayFloat, 0, 1, 0>;

/// Calls `action` with a zero pixel of whichever of `Pixels` has the code `type`; false when none has.
template <class... Pixels, class Action>
bool dispatchAmong(tPixelType type, Action&& action)
{
    return ((type == Pixels::type && (static_cast<void>(action(Pixels{})), true)) || ...);
}

/// Chooses among the four photo formats, once per image or row:
/// `dispatchRgba(image.pixelType(), [&]<class P>(P) { invert(image.row<P>(y)); });`
template <class Action>
bool dispatchRgba(tPixelType type, Action&& action)
{
    return dispatchAmong<Pixel8, Pixel16, PixelHalf, PixelFloat>(type, action);
}

/// Converts between two integer or two floating-point photo formats. Crossing from one family to the other changes
/// the transfer curve and is the colour engine's job, with opacity() and setOpacity() for the alpha.
template <class To, class From>
To convertDepth(const From& from)
{
    static_assert(To::isFloating == From::isFloating && To::channels == From::channels);
    To to;
    for (int i = 0; i < To::channels; ++i) {
        if constexpr (To::isFloating || To::bytes == From::bytes)
            to[i] = from[i];
        else if constexpr (To::bytes > From::bytes)
            to[i] = uint16_t(from[i] * 257);
        else
            to[i] = uint8_t(from[i] >> 8);
    }
    return to;
}

} // namespace vlx
