/*
 * Answers questions about the size and number format of pixel codes, mostly from one table of
 * layouts. Lookups go through layoutOf(), and callers bring their own fallback for codes without a
 * row, so an unknown code is 1 byte to getPixelProperties() but 4 to getBpp().
 */
#include "core/pixel/pixel.h"

namespace vlx {
namespace {

struct Layout {
    uint32_t codes; ///< every code is one bit, so a set of them is a mask
    int bytes;
    int channels;
};

constexpr Layout imageLayouts[] = {
    {0x1 | 0x2 | 0x10 | 0x20, 3, 3},
    {0x4 | 0x8 | 0x40 | 0x80, 4, 4},
    {0x100 | 0x200, 1, 1},
    {0x400 | 0x800 | 0x4000 | 0x8000, 6, 3},
    {0x1000 | 0x2000 | 0x10000 | 0x20000 | 0x100000, 8, 4},
    {0x40000 | 0x80000, 2, 1},
    {0x400000 | 0x1000000, 16, 4},
    {0x2000000, 2, 1},
    {0x4000000, 4, 1},
};

constexpr uint32_t threeFloatCodes = 0x200000 | 0x800000;
constexpr uint32_t floatCodes = threeFloatCodes | 0x100000 | 0x400000 | 0x1000000 | 0x4000000 | 0x40000000;

bool isAmong(tPixelType type, uint32_t codes)
{
    const auto code = static_cast<uint32_t>(type);
    // The single-bit test turns away none and combined codes: 0x5 would otherwise match the first
    // row through its bit 0x1.
    return std::has_single_bit(code) && (code & codes) != 0;
}

Layout layoutOf(tPixelType type, Layout fallback)
{
    for (const Layout& layout : imageLayouts)
        if (isAmong(type, layout.codes))
            return layout;
    return fallback;
}

} // namespace

void getPixelProperties(tPixelType type, int& bytesPerPixel, int& channels)
{
    const Layout layout = layoutOf(type, {0, 1, 1});
    bytesPerPixel = layout.bytes;
    channels = layout.channels;
}

int getBpp(tPixelType type)
{
    // These codes and rgbHalf have no row in the table, so they are answered before the fallback
    // could apply.
    if (isAmong(type, threeFloatCodes))
        return 12;
    return type == tPixelType::rgbHalf ? 6 : layoutOf(type, {0, 4, 4}).bytes;
}

int getColorDepth(tPixelType type)
{
    return 8 * getBpp(type);
}

int getBitsPerSample(tPixelType type)
{
    const Layout layout = layoutOf(type, {0, 1, 1});
    // The bytes span all channels: rgb16 gives 6 * 8 / 3 = 16.
    return layout.bytes * 8 / layout.channels;
}

bool isFloat(tPixelType type)
{
    return isAmong(type, floatCodes);
}

} // namespace vlx
