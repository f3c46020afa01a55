#pragma once

#include "core/math/rect.h"
#include "core/pixel/pixel.h"
#include "geometry/mapping_transform.h"

#include <memory>
#include <vector>

namespace vlx {

class tbaseImageProperties;
class tImageProjection;
struct _panoconfig;

namespace VxRegistration {
class ExposureCorrection;
}

namespace singlerow {

/// How the images of a row were taken.
struct PlaneSettings {
    /// The geometry of `config` at a focal length, without any correction of the lens.
    static PlaneSettings uncorrected(const _panoconfig& config, double focalLength, bool oldModel);
    /// All that `config` and, unless the model is the old one, the image's own record say.
    static PlaneSettings of(const _panoconfig& config, const tImageProjection& image, bool oldModel);

    bool oldModel = false;    ///< the approximations that old projects were aligned with
    double focalLength = 40;  ///< millimetres
    double filmDiagonal = 43; ///< millimetres
    double horizon = 0.5;     ///< share of the height above it
    bool spherical = false;   ///< rows are even in angle rather than in height on the cylinder

    const VxRegistration::ImageDistortion* lens = nullptr;        ///< borrowed for the projection's lifetime
    const VxRegistration::ExposureCorrection* exposure = nullptr; ///< only its vignetting is corrected

    // The corrections set by hand. They apply where there is no fitted model.
    double radialAmount = 0;     ///< -100..100
    double vignettingAmount = 0; ///< percent
    double vignettingShape = 0;
};

/// Unrolls one photograph onto the upright cylinder whose radius is its focal length. The result is as high as the
/// photograph and narrower. Once made, it may be asked from any number of threads.
class SRPlaneProjection {
public:
    SRPlaneProjection(const tbaseImageProperties& source, const PlaneSettings& settings);
    ~SRPlaneProjection();

    int getNewWidth() const { return newWidth_; }
    /// Where the source shows a pixel of the result; may lie outside it.
    _tpointd getPixel(double x, double y) const;

    /// Corrects an 8-bit or 16-bit pixel that was sampled at `source`.
    template <class P>
    P applyVignetting(const P& pixel, _tpointd source) const
    {
        return (exposure_ || !contrastCurve_.empty()) && !pixel.isEmpty() ? brightened(pixel, source) : pixel;
    }

private:
    void findValidColumns(int width);
    void prepareVignetting(tPixelType type);
    double horizonColumn(double offset) const;
    _tpointd radiallyCorrected(_tpointd offset) const;
    _tpointd getPixel_old(double x, double y) const;
    template <class P>
    P brightened(P pixel, _tpointd source) const;
    template <class P>
    P brightenedByHand(P pixel, double radius) const;

    PlaneSettings settings_;
    double focal_; ///< pixels
    _tpointd centre_;
    double halfDiagonal_;
    double horizonRow_;
    double tanTilt_; ///< positive when the camera looked down
    double cosTilt_;

    int columnOffset_ = 0;
    int newWidth_ = 0;
    double radialK_ = 0;
    double radialNorm_ = 1;
    VxRenderer::mappingTransform mapping_; ///< the source, for its lens

    std::unique_ptr<VxRegistration::ExposureCorrection> exposure_; ///< null unless it has vignetting
    std::vector<uint16_t> contrastCurve_;                          ///< empty unless vignetting is corrected by hand
};

} // namespace singlerow
} // namespace vlx
