/*
 * Converts colours between RGB and hue, saturation and brightness, in floating point or packed
 * 8-bit form. Both ways back from a hue find its sixth of the wheel and the position inside it,
 * then share one table that hands the computed levels to red, green and blue.
 */
#include "color/hsb.h"

#include "color/unit_lut.h"

#include <algorithm>

namespace vlx {

namespace {

constexpr int degreesPerSector = 60;
constexpr int sectorCount = 6;

/// Red, green and blue in one sixth of the colour wheel, where one channel is rising or falling between the other two.
template <class T>
std::array<T, 3> channelsInSector(int sector, T highest, T lowest, T falling, T rising)
{
    const std::array<T, 3> wheel[sectorCount] = {{highest, rising, lowest}, {falling, highest, lowest},
                                                 {lowest, highest, rising}, {lowest, falling, highest},
                                                 {rising, lowest, highest}, {highest, lowest, falling}};
    // Numbers outside the wheel give black.
    return sector >= 0 && sector < sectorCount ? wheel[sector] : std::array<T, 3>{};
}

uint32_t pack(int red, int green, int blue)
{
    return uint32_t(red | green << 8 | blue << 16);
}

} // namespace

_tHSB rgb2hsb(_tRGBF colour)
{
    const auto [r, g, b] = colour;
    const float brightness = std::max({r, g, b});
    const double range = brightness - std::min({r, g, b});
    // Greys have no hue, and leaving here keeps 0 out of both divisions below.
    if (brightness == 0 || range == 0)
        return {0, 0, brightness};

    // The position on the wheel in sixths. With red highest it can be negative and is wrapped: (1,
    // 0, 0.5) gives -0.5, then 5.5, which is 330 degrees.
    const double sectors = r == brightness   ? (g - b) / range
                           : g == brightness ? 2 + (b - r) / range
                                             : 4 + (r - g) / range;
    return {float((sectors < 0 ? sectors + sectorCount : sectors) * degreesPerSector), float(range / brightness),
            brightness};
}

_tRGBF hsb2rgb(_tHSB colour)
{
    const double s = colour.s, v = colour.b;
    if (s == 0)
        return {colour.b, colour.b, colour.b};
    // 360 degrees would be sector 6, one past the table. The negated test below also turns away
    // NaN.
    const double position = colour.h == 360 ? 0 : double(colour.h) / degreesPerSector;
    if (!(position > -1 && position < sectorCount))
        return {};

    const int sector = static_cast<int>(position);
    const double f = position - sector;
    // Hue 90 at full saturation and brightness is position 1.5, so sector 1 with f = 0.5, and
    // gives (0.5, 1, 0).
    const auto [r, g, b] = channelsInSector(sector, v, (1 - s) * v, (1 - s * f) * v, (1 - (1 - f) * s) * v);
    return {float(r), float(g), float(b)};
}

uint32_t hsb2rgbi(_tHSB colour)
{
    constexpr int full = 255;
    // Cuts where rgbf2rgb() rounds: 0.5 becomes 127 here and 128 there.
    const int v = static_cast<int>(colour.b * full), s = static_cast<int>(colour.s * full);
    if (s == 0)
        return pack(v, v, v);

    // The hue counts in 255ths of a degree. 90 degrees is 22950, which gives sector 1 and f = 382
    // - 255 = 127, so red falls to 128.
    const int hue = static_cast<int>(colour.h * full) % (360 * full);
    const int sector = hue / (degreesPerSector * full), f = hue / degreesPerSector - full * sector;
    const auto lowered = [&](int share) { return (full - share * s / full) * v / full; };
    const auto [r, g, b] = channelsInSector(sector, v, lowered(full), lowered(f), lowered(full - f));
    return pack(r, g, b);
}

uint32_t rgbf2rgb(_tRGBF colour)
{
    const auto code = [](double value) { return static_cast<int>(clampToUnit(value) * 255 + 0.5); };
    return pack(code(colour.r), code(colour.g), code(colour.b));
}

_tRGBF rgb2rgbf(uint32_t packed)
{
    const auto byte = [&](int index) { return float(packed >> 8 * index & 0xFF) / 255; };
    return {byte(0), byte(1), byte(2)};
}

} // namespace vlx
