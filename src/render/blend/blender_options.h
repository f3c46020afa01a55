#pragma once

#include "color/tone/hdr_pp_options.h"
#include "core/pixel/pixel.h"
#include "photo/options/blend_tuning.h"

#include <array>
#include <string>

namespace vlx {

class ColorManagement;

/// What becomes of the output pixels that no image covers.
enum class tInpaintMethod : int32_t { none = 0, completionColor = 1, inpaint = 2 };

} // namespace vlx

namespace vlx::VxRenderer {

/// The settings of one blend. Drivers start from the defaults.
struct BlenderOptions {
    hdr::tHdrMode hdrMode = hdr::hdrOff;
    hdr::tHdrPPOptions hdrPP;
    bool adaptive = false;      ///< merge along the seam creator's masks instead of by alpha
    bool groupByOverlap = true; ///< false gives every image, with its stack, a projection step of its own
    tPixelType levelPixelType = tPixelType::rgbaSigned16;
    int renderLevel = 0;        ///< the pyramid level into which the images are projected; above 0 for quick previews
    bool interpolation = false; ///< interpolate source positions between grid points instead of mapping every pixel
    tInpaintMethod fillGaps = tInpaintMethod::completionColor;
    Pixel16 completionColor{0, 0, 0, 0};
    ColorManagement* colorManagement = nullptr; ///< borrowed; null stands for sRGB
    std::array<int, 2> minLevelSize{16, 8};     ///< the shortest side of the coarsest level, indexed by `adaptive`
    bool noPreload = false;                     ///< do not load sources ahead of use and in parallel
    bool stripeMode = true;                     ///< work in stripes of bounded height
    int minStripeHeight = 128;                  ///< for the widest outputs
    int maxStripeHeight = 2048;                 ///< for ordinary ones
    bool poleAdjust = true;                     ///< mark the rows at a covered pole
    bool poleBlur = true;                       ///< pull the rows near a covered pole toward their mean
    BlendTuning tuning{};                       ///< the project's, for seam steepness, seam energy and fusion

    /// Why no blend can be made with these values; empty when one can. The render level must be a level a pyramid
    /// can have, the coarsest level's sides and the stripe heights positive, the shortest stripe no higher than the
    /// tallest, and the way of filling gaps one of the known ones.
    std::string check() const;
};

} // namespace vlx::VxRenderer
