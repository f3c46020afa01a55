#pragma once

#include "core/pixel/clipping.h"
#include "geometry/photometric/exposure_params.h"
#include "geometry/photometric/exposure_sample.h"
#include "geometry/solver/minimize_task.h"

#include <memory>
#include <mutex>

namespace vlx::VxRegistration {

/// What one stage of the photometric fit changes.
struct ExposureStage {
    enum class Vignetting { none, given, fitted }; ///< given: the first image's, if it has one

    bool fitExposures = false;
    bool fitResponse = false; ///< from the default curve; otherwise the first image's is held
    bool fitWhiteBalance = false;
    Vignetting vignetting = Vignetting::none;
    bool boundLastImage = false;
    bool boundResponse = true;
    float clippedFrom = clipping::clipped; ///< the recorded value, 0..1, from which on a channel counts as clipped
};

/// One residual per sample: how much its two images disagree once each is predicted from the other. The parameters
/// are the shared vignetting, the shared response, then every free image's exposure and white balance.
class MinimizeExposureTask : public MinimizeTask {
public:
    /// Borrows the samples and the images, of which there must be at least one, and which hold both images of every
    /// sample.
    MinimizeExposureTask(std::span<_ImgExposureParams> images, std::span<const _ExposureSample> samples,
                         const ExposureStage& stage);

    void evaluate(std::span<const double> point, std::span<double> residuals) override;
    void evaluateColumn(std::span<const double> point, std::span<double> residuals, int changedParameter,
                        std::span<const samplesRange> rows) const override;
    void getBounds(ParameterBounds& bounds) const override;
    bool isConstrained() const override { return true; }

    /// The root mean square of the residuals at `parameters`.
    double totalRMSER();
    /// True when setDetectedParameters() gives the images the fitted response.
    bool changesResponse() const;
    /// Writes `parameters` into the images. A response that came to rest against its bounds is left out, and the
    /// images keep the curve they had: the samples asked for more contrast in some tones than real cameras have (a
    /// camera that shapes the tones of each picture by itself, moving content), and the curve the basis then bends into
    /// elsewhere, in the highlights above all, belongs to no camera. A small gain on it turns white into grey.
    void setDetectedParameters() const;

private:
    /// In single precision the tables would not notice the solver's finite differences.
    using Curves = InvEMoR<double>;

    /// How an image scales the light.
    struct Gains {
        double exposure, red, blue;
    };

    /// What the curves make of a sample's brightness, for the fit of exposures alone.
    struct Brightness {
        double luma1 = 0, luma2 = 0;
        double linear1 = 0, linear2 = 0;
        bool counts = false; ///< both well exposed and nothing clipped
    };

    /// What the curves make of a sample's colours, for the fit of white balance.
    struct Colours {
        std::array<double, 3> linear1{}, linear2{};
        bool counts = false; ///< nothing clipped
    };

    static Brightness brightnessOf(const _ExposureSample& sample, const Curves& curves, float clippedFrom);
    static Colours coloursOf(const _ExposureSample& sample, const Curves& curves, float clippedFrom);
    static double exposureFitFunction(const _ExposureSample& sample, const Brightness& brightness, double ratio,
                                      const Curves& curves);
    static double exposureWhiteBalanceFitFunction(const Colours& colours, const std::array<double, 3>& ratios);
    static double falloff(double radius, const std::array<double, 3>& coeffs);

    void initParameters();
    /// Keeps what stays the same at every point of the stage, so that the many evaluations need not find it again.
    void prepareSamples();
    /// Gathers the residuals of every image in one pass, so that the columns cost no more than the samples.
    void findRowsOfImages();
    RowRuns encodeJacobiColumn(int column) const override;
    EmorParams emorParams(std::span<const double> point) const;
    bool responseOnBound(std::span<const double> point) const;
    std::array<double, 3> vignetting(std::span<const double> point) const;
    Gains gains(int image, std::span<const double> point) const;
    /// The curves at a point that differs from that of the last evaluate() in one response parameter. Made once for
    /// the parts of its column, which several threads difference at once; valid until the next evaluate().
    const Curves& curvesAt(std::span<const double> point) const;
    void evaluateRun(samplesRange run, std::span<const double> point, const Curves& curves,
                     std::span<double> residuals) const;

    std::span<_ImgExposureParams> images;
    std::span<const _ExposureSample> samples;
    ExposureStage stage;

    // Where each block starts among the parameters; -1 for what is held.
    int vignettingParam = -1;
    int responseParam = -1;
    std::vector<int> imageParam;
    std::vector<int> paramImage;      ///< by parameter; -1 for shared ones
    std::vector<RowRuns> rowsOfImage; ///< the residuals that each image takes part in

    VignettingCoeffs givenVignetting{};
    Curves curves; ///< at the point of the last evaluate()

    // By sample, where the stage holds the curves or the vignetting; empty otherwise.
    std::vector<Brightness> brightness;
    std::vector<Colours> colours;
    std::vector<std::array<double, 2>> falloffs; ///< of the two pixels

    struct ColumnCurves {
        EmorParams params;
        Curves curves;
    };
    mutable std::mutex columnCurvesMutex;
    mutable std::vector<std::unique_ptr<const ColumnCurves>> columnCurves;
};

} // namespace vlx::VxRegistration
