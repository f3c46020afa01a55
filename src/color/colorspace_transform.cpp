/*
 * Prepares a conversion between two spaces once, so that pixels need just table look-ups and a
 * matrix: decoding tables come from the source curve, encoding tables from the destination curve.
 */
#include "color/colorspace_transform.h"

#include <algorithm>

namespace vlx {

// `matrix` reads `identity`, which is declared, and therefore set, before it.
tColorspaceTransform::tColorspaceTransform(const ProfilePrimaries& source, const ProfilePrimaries& destination)
    : identity(source == destination), matrix(identity ? identityColorMatrix : conversionMatrix(source, destination))
{
    // Matrix rows run red, green, blue but pixel lanes blue, green, red, so row 2 fills lane 0.
    const auto column = [this](int index) { return Float4{matrix[2][index], matrix[1][index], matrix[0][index], 0}; };
    fromRed = column(0);
    fromGreen = column(1);
    fromBlue = column(2);
}

DecodingTransform::DecodingTransform(const ProfilePrimaries& source, const ProfilePrimaries& destination)
    : tColorspaceTransform(source, destination), curve(source.curve)
{
    const auto fill = [this](auto& table) {
        const auto highestCode = static_cast<float>(table.size() - 1);
        for (size_t code = 0; code < table.size(); ++code)
            table[code] = std::clamp(curve.decode(static_cast<float>(code) / highestCode), 0.0f, 1.0f);
    };
    fill(decode8);
    fill(decode16);
}

EncodingTransform::EncodingTransform(const ProfilePrimaries& source, const ProfilePrimaries& destination)
    : tColorspaceTransform(source, destination)
{
    for (size_t pattern = 0; pattern < encode8.size(); ++pattern) {
        const float linear = half::fromBits(static_cast<uint16_t>(pattern));
        // NaN fails both comparisons and becomes 0, so the casts below stay in range.
        const double encoded = linear >= 1 ? 1 : linear > 0 ? destination.curve.encode(linear) : 0;
        // Rounds to nearest: linear 0.5 in sRGB encodes to 0.735, and 187.5 + 0.5 is cut to 188.
        encode8[pattern] = static_cast<uint8_t>(encoded * 255 + 0.5);
        encode16[pattern] = static_cast<uint16_t>(encoded * 65535 + 0.5);
    }
}

} // namespace vlx
