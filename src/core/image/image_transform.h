#pragma once

#include <cstdint>

namespace vlx {

/// How an image is sampled between its pixels. The values are stored in settings and project files.
enum class tInterpolationMode : int32_t {
    bilinear = 0,
    bicubicNormal = 1,
    pixelBilinearAlphaRGBAi = 2, ///< bicubic that leaves empty pixels out
    bicubicSharper = 3,
    bicubicSofter = 4,
    sinc16 = 5,
    sinc36 = 6,
    sinc64 = 7,
    sinc256 = 8,
    spline16 = 9,
    spline36 = 10,
    spline64 = 11,
    nn = 12,
    sobel3x3 = 101,
    sobel5x5 = 102,
};

/// False for a stored number that names no mode.
constexpr bool isInterpolationMode(tInterpolationMode mode)
{
    using enum tInterpolationMode;
    return (mode >= bilinear && mode <= nn) || mode == sobel3x3 || mode == sobel5x5;
}

template <class P, class Image>
class Sampler;

/// The base that lets an image remember an interpolation mode, bilinear at first, and hand out samplers for it. Making
/// a sampler takes core/resample/interpolation.h.
template <class Image>
class tImageTransform {
public:
    tInterpolationMode interpolationMode() const { return mode_; }

    /// A value that is no mode leaves the selection as it was. Existing samplers keep their kernel.
    void setInterpolator(tInterpolationMode mode)
    {
        if (isInterpolationMode(mode))
            mode_ = mode;
    }

    template <class P>
    Sampler<P, Image> sampler(bool wrapX = false) const
    {
        return sampler<P>(mode_, wrapX);
    }

    /// For another mode than the selected one; leaves the image untouched.
    template <class P>
    Sampler<P, Image> sampler(tInterpolationMode mode, bool wrapX = false) const
    {
        return {static_cast<const Image&>(*this), mode, wrapX};
    }

private:
    tInterpolationMode mode_ = tInterpolationMode::bilinear;
};

} // namespace vlx
