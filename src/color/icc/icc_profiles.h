#pragma once

#include "color/color_profile.h"
#include "color/color_spaces.h"
#include "core/pixel/pixel.h"

#include <memory>
#include <string>

// Profiles and transforms of Little CMS. A plain void* borrows one; null always means "none".
namespace vlx {

struct ProfileCloser {
    void operator()(void* profile) const;
};
struct TransformDeleter {
    void operator()(void* transform) const;
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;
using TransformHandle = std::unique_ptr<void, TransformDeleter>;

enum class ProfileText { description = 0, manufacturer = 1, model = 2, copyright = 3 };

/// Null for an empty or damaged profile.
ProfileHandle openProfile(const ColorProfile& profile);
/// Empty on failure. The bytes carry their creation time.
ColorProfile hCMSProfileToColorProfile(void* profile);

ProfileHandle createsRGBProfile();
ProfileHandle createAdobeRGBProfile();
/// A built-in space, named, with its own curve or a linear one.
ProfileHandle createLCMSProfile(tColorSpaceType space, bool linear);
/// `xy`: the chromaticities of red, green, blue and white.
ProfileHandle createLCMSProfile(const float* xy, const TransferCurve& curve, bool linear);

/// The shared profile of a built-in space, and the bytes that saved files embed for it; sRGB for other numbers.
void* gammaProfile(tColorSpaceType space);
const ColorProfile& gammaProfileICC(tColorSpaceType space);

/// A perceptual transform between pixels of the four photo formats; it never writes the alpha. It does not need the
/// profiles afterwards and may run on several threads at once.
TransformHandle createTransform(void* source, void* destination, tPixelType type);
TransformHandle createTransform(void* source, tPixelType sourceType, void* destination, tPixelType destinationType);

/// A text of the profile in the user's language, or empty. For no profile, the translated "keines (sRGB)".
std::wstring getProfileInfo(void* profile, ProfileText text);

/// The same as createTransform(), made once for each pair of profiles with the same contents and shared, such as the
/// sRGB transforms that every panorama starts with. `sourceBytes` and `destinationBytes` are the profiles' own; the
/// time of their making does not count.
std::shared_ptr<void> sharedTransform(const ColorProfile& sourceBytes, void* source,
                                      const ColorProfile& destinationBytes, void* destination, tPixelType type);

/// The built-in space nearest to a profile. `error` is the mean squared change, in 8-bit codes, of a colour cube sent
/// there plus that of one sent back; huge when the profile cannot be used. The spaces are measured on the helper pool.
tColorSpaceType detectStandardProfile(const ColorProfile& profile, double& error);

/// What a file is written through.
struct OutputTransforms {
    tColorSpaceType space; ///< the one really used
    TransformHandle for8Bit;
    TransformHandle for16Bit; ///< both null when there is nothing to convert
};

/// From `source` to a built-in space or, for colorSpaceCustom, to `customTarget`. Falls back to sRGB when the target
/// cannot be reached.
OutputTransforms createLDRTransforms(void* source, tColorSpaceType target, void* customTarget);

} // namespace vlx
