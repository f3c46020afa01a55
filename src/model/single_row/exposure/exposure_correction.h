#pragma once

#include "model/single_row/overlap/overlap.h"

#include <span>

namespace vlx {

class InputImage;
class InputImages;
struct _panoconfig;

/// The exposure of one image in old project files: levels and gamma instead of a response curve.
struct _matchinfo {
    int32_t brightness = 0; ///< Hundredths of the brightness slider's steps.
    int32_t amount = 100;   ///< Percent of the correction that is applied.
    int32_t inBlack = 0;
    int32_t inWhite = 255;
    int32_t outBlack = 0;
    int32_t outWhite = 255;
    double factor = 1;
};

namespace singlerow {

/// The exposure correction of single rows and documents. Every image is shown through one table, which divides its
/// light by a total exposure and then stretches the row's levels. User-interface thread only.
class OldSRExposureCorrection {
public:
    using Lut8 = std::array<uint8_t, 256>;

    /// Matches each image to its corrected left neighbour, by the brightness of their warped overlap.
    static void exposureMatch(const _panoconfig& config, const InputImages& images,
                              std::span<const std::unique_ptr<Overlap>> overlaps);
    /// Sets overall exposure, black level and white level from all images together.
    static void overallExposureCorrection(_panoconfig& config, const InputImages& images);

    /// What the image's light is divided by, all settings included.
    static double totalExposure(const _panoconfig& config, const InputImage* image);
    static double totalEV(const _panoconfig& config, const InputImage* image);

    /// The image's table with 256 or 65536 entries; the identity for an image without a photometric model.
    static Lut8 imgLUT(const _panoconfig& config, const InputImage* image);
    static std::vector<uint16_t> imgLUT_16(const _panoconfig& config, const InputImage* image);
    /// Renews `exposureLut` of all work images.
    static void updateImgLUTsOld(const _panoconfig& config, const InputImages& images);

    /// Replaces the gamma settings of an old project by the exposures that look most like them. There is one record
    /// per image.
    static void convertOldGammaToEmoRExposure(_panoconfig& config, const InputImages& images,
                                              std::span<const _matchinfo> records);
};

} // namespace singlerow
} // namespace vlx
