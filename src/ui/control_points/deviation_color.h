#pragma once

#include <algorithm>
#include <cstdint>

namespace vlx {

/// Green for a small deviation, fading to red for a large one; 0xRRGGBB.
constexpr uint32_t getRMSERColor(double deviation)
{
    constexpr double good = 0.4, fadingRange = 1.6;
    constexpr double roundUp = 0.5 + 1e-9; // a half that arithmetic has left just short still rounds up
    const double badness = std::clamp((deviation - good) / fadingRange, 0.0, 1.0);
    return uint32_t(255 * badness + roundUp) << 16 | uint32_t(160 * (1 - badness) + roundUp) << 8;
}

} // namespace vlx
