#pragma once

#include <cstdint>

namespace vlx::hdr {

/// How overlapping exposures are weighted. The numbers are stored in projects and presets.
enum tHdrMode : int32_t {
    hdrOff = 0,
    hdrExposureFusion = 1,
    hdrMerge = 2,
    hdrSingleImageFusion = 3, ///< three exposures are derived from every image and fused
    hdrLaplaceFusion = 4,     ///< single-image fusion done on the pyramid levels; rendered without weights
    hdrUnweighted = 5,
    hdrUnweightedToneMapped = 6,
};

constexpr bool isToneMapped(tHdrMode mode)
{
    return mode == hdrMerge || mode == hdrUnweightedToneMapped;
}

} // namespace vlx::hdr
