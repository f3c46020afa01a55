#pragma once

#include "core/pixel/pixel.h"

#include <cstdint>

namespace vlx {

/// The format ID of no format.
constexpr int kNoFormat = -1;

/// How a camera RAW or DNG file is developed. Project files store the eight fields in this order, four bytes each.
struct _RawLoadOptions {
    int32_t depthMode = 1; ///< 0: 8-bit (DNG: as the file), 1: 16-bit, 2: half float, above: float
    int32_t cameraWB = 1;
    int32_t autoWB = 1;
    float exposure = 1.0f;    ///< EV
    int32_t colorProfile = 1; ///< 1 sRGB, 2 Adobe RGB, 3 wide gamut, 4 ProPhoto, 7 DCI-P3 D65, 8 Rec. 2020
    int32_t param5 = 1;
    uint32_t highlights = 0;    ///< reconstruction levels 0 to 9: RAW in the low half, DNG in the high half
    uint32_t preprocessing = 1; ///< which files get the adjustments: low four bits RAW, next four bits DNG

    uint16_t rawHighlights() const { return static_cast<uint16_t>(highlights); }
    uint16_t dngHighlights() const { return static_cast<uint16_t>(highlights >> 16); }
    void setHighlights(uint16_t raw, uint16_t dng) { highlights = uint32_t{dng} << 16 | raw; }

    bool operator==(const _RawLoadOptions&) const = default;
};

/// What a load found out about a file.
struct ImageLoadOptions {
    int width = 0;
    int height = 0;
    int xResolution = 0; ///< dots per inch, 16.16 fixed point
    int yResolution = 0;
    tPixelType originalPixelType{};
    int loadInfoA = 0;
    int loadInfoB = 0;
    int formatId = kNoFormat;    ///< the loader that read the file
    bool damaged = false;        ///< after a failed load: a loader knew the format but could not read the file
    bool outOfMemory = false;    ///< after a failed load: a loader ran out of memory
    bool reportedDamage = false; ///< after a load: the decoder reported damage that cost no pixels
    bool hasRaw = false;         ///< `raw` is to be used for the next load; set by the caller, never by a load
    _RawLoadOptions raw;         ///< the options that a RAW or DNG load really used
};

} // namespace vlx
