/*
 * Packs the choice of free parameters into bit masks, so that counting them is a popcount and
 * switching a set of them is one mask operation. The bundle adjustment compares the count with its
 * number of residuals before it frees the viewpoint, then takes from the bits which pose values
 * become variables.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace vlx {

using tAlignFlags = uint32_t;
inline constexpr tAlignFlags alignYaw = 0x1;
inline constexpr tAlignFlags alignPitch = 0x2;
inline constexpr tAlignFlags alignRoll = 0x4;
inline constexpr tAlignFlags alignRotation = alignYaw | alignPitch | alignRoll;
// Five bits, none of them in alignRotation: with both masks set, alignParameterCount() gives 8 for
// `all` and 3 otherwise.
inline constexpr tAlignFlags alignViewpoint = 0x1d8;

using tExposureFlags = uint32_t;
inline constexpr tExposureFlags exposureAuto = 0x1;

namespace VxRegistration {

/// Which parameters of one image the optimisation may change.
class tImgStitchParameters {
public:
    void copy(const tImgStitchParameters& other) { *this = other; }

    tAlignFlags alignFlags() const { return alignFlags_; }
    void setAlignFlags(tAlignFlags flags) { alignFlags_ = flags; }
    /// Counts only the rotation unless `all` is set.
    int alignParameterCount(bool all) const { return std::popcount(all ? alignFlags_ : alignFlags_ & alignRotation); }
    // One rotation bit is enough: 0x1, yaw alone, already counts as automatic.
    bool alignAutomatic() const { return (alignFlags_ & alignRotation) != 0; }
    void enableAlignAutomatic(bool on)
    {
        alignFlags_ = on ? alignFlags_ | alignRotation : alignFlags_ & ~alignRotation;
    }
    bool alignViewpointCorrection() const { return (alignFlags_ & alignViewpoint) != 0; }
    void enableAlignViewpointCorrection(bool on)
    {
        // Switching off keeps nothing but rotation bits: 0x1df becomes 0x7.
        alignFlags_ = on ? alignFlags_ | alignViewpoint : alignFlags_ & alignRotation;
    }

    tExposureFlags exposureFlags() const { return exposureFlags_; }
    void setExposureFlags(tExposureFlags flags) { exposureFlags_ = flags; }
    int exposureParameterCount() const { return std::popcount(exposureFlags_); }
    bool exposureAutomatic() const { return (exposureFlags_ & exposureAuto) != 0; }
    void enableExposureAutomatic(bool on)
    {
        exposureFlags_ = on ? exposureFlags_ | exposureAuto : exposureFlags_ & ~exposureAuto;
    }

    // Indexes the lens groups given to MinimizePanoFeaturesTask, which throws std::out_of_range
    // for a number past their end.
    int32_t alignGroup = 0;    ///< Images taken with the same lens share a group.
    int32_t exposureGroup = 0; ///< Carried through project files.

private:
    tAlignFlags alignFlags_ = alignRotation;
    tExposureFlags exposureFlags_ = exposureAuto;
};

} // namespace VxRegistration
} // namespace vlx
