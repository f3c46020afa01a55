#pragma once

#include "color/color_spaces.h"
#include "core/pixel/float4.h"

namespace vlx {

/// Linear light from one RGB space into another.
struct tColorspaceTransform {
    tColorspaceTransform(const ProfilePrimaries& source, const ProfilePrimaries& destination);

    /// Takes and gives blue, green, red; the fourth lane of the result has no meaning.
    Float4 apply(Float4 color) const
    {
        return identity ? color
                        : fromRed * color[channel::red] + fromGreen * color[channel::green] +
                              fromBlue * color[channel::blue];
    }

    bool identity;      ///< the spaces are equal
    ColorMatrix matrix; ///< acts on (R, G, B)

private:
    Float4 fromRed, fromGreen, fromBlue; ///< the matrix's columns in pixel order
};

/// Reads a 256-entry table at value / 256, so 65280 and above give the last entry.
inline float getInt8ToFltLut(uint16_t value, const float* table)
{
    const int knot = value >> 8;
    if (knot == 255)
        return table[255];
    return table[knot] + (table[knot + 1] - table[knot]) * (static_cast<float>(value & 255) / 256);
}

/// Encoded values of one space into linear light of another.
struct DecodingTransform : tColorspaceTransform {
    DecodingTransform(const ProfilePrimaries& source, const ProfilePrimaries& destination);

    Float4 decode(const Pixel8& pixel) const
    {
        return apply(Float4{decode8[pixel[0]], decode8[pixel[1]], decode8[pixel[2]], 0});
    }

    Float4 decode(const Pixel16& pixel) const
    {
        const float* table = decode8.data();
        return apply(Float4{getInt8ToFltLut(pixel[0], table), getInt8ToFltLut(pixel[1], table),
                            getInt8ToFltLut(pixel[2], table), 0});
    }

    TransferCurve curve; ///< of the source
    std::array<float, 256> decode8;
    std::array<half, 65536> decode16;
};

/// Linear light of one space into encoded values of another. Negative values and NaN give 0; 1 and above, up to
/// infinity, the highest code.
struct EncodingTransform : tColorspaceTransform {
    EncodingTransform(const ProfilePrimaries& source, const ProfilePrimaries& destination);

    /// Writes the three colour channels of a Pixel8 or Pixel16.
    template <class Target>
    void encode(Float4 color, Target& target) const
    {
        // Infinities would cancel to NaN in the matrix, whose rows mix signs.
        const Float4 beyondHalf = splat(65536);
        color = apply(color > beyondHalf ? beyondHalf : color);
        const auto code = [this](half linear) {
            if constexpr (std::is_same_v<Target, Pixel8>)
                return encode8[linear.bits];
            else
                return encode16[linear.bits];
        };
        const auto blue = code(color[0]), green = code(color[1]), red = code(color[2]);
        target[0] = blue;
        target[1] = green;
        target[2] = red;
    }

    // Indexed by the bit pattern of a half.
    std::array<uint8_t, 65536> encode8;
    std::array<uint16_t, 65536> encode16;
};

} // namespace vlx
