#include "registration/detection/feature_extraction.h"

#include "core/interface/debug_message.h"
#include "registration/detection/dhip_descriptor.h"
#include "registration/detection/dhip_detector.h"
#include "registration/detection/worb_detector.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxDetection {

namespace {

/// Where the first pixel of a reduced or enlarged image has its centre in the full-size one. Left out, it would pass
/// for a shift of the lens and displace every image in the render.
double pixelCentreOffset(double scale)
{
    return (1 / scale - 1) / 2;
}

/// Whether an extraction may start, saying why not in the developer console.
bool mayExtract(const _REGISTRATION_CONFIG& config, const ExtractionOptions& options)
{
    std::string reason = options.check();
    if (reason.empty())
        reason = config.check();
    if (!reason.empty())
        debug_message2("Feature extraction refused: %s", reason.c_str());
    return reason.empty();
}

} // namespace

std::string ExtractionOptions::check() const
{
    return std::isfinite(scale) && scale > 0 ? std::string() : "the scale is not a positive number";
}

int mostFeatures(const _REGISTRATION_CONFIG& config, bool fastDetector)
{
    return fastDetector ? config.maxFeatures : config.gridCells * config.gridCells * config.featuresPerCell;
}

int64_t keptFeatureBytes(const _REGISTRATION_CONFIG& config, bool fastDetector)
{
    // The tree keeps a float descriptor, the feature's address and its image's index for each.
    constexpr int64_t searchTreeBytes = sizeof(FloatDescriptor) + sizeof(Feature*) + sizeof(int);
    return mostFeatures(config, fastDetector) * (int64_t(sizeof(Feature)) + searchTreeBytes);
}

int64_t extractionBytes(int width, int height, const _REGISTRATION_CONFIG& config, bool fastDetector)
{
    // Measured on photographs and generated scenes. The Hessian detector keeps some 17 bytes a pixel of levels and
    // response maps, merges the maps in a grid of 8 and holds each level as floats while it filters it; its
    // candidates before thinning add a few. Beside its levels, the FAST detector holds the full-size thresholds and
    // level, and corners of a byte a pixel at most.
    constexpr int64_t hessianBytesPerPixel = 30;
    constexpr int64_t fastBytesPerPixel = 3;
    const int64_t pixels = int64_t(std::max(width, 0)) * std::max(height, 0);
    const int64_t features = mostFeatures(config, fastDetector) * int64_t(sizeof(Feature));
    if (fastDetector)
        return WORBDetector::pyramidBytes(width, height, {.nFeatures = config.maxFeatures}) +
               pixels * fastBytesPerPixel + features;
    return pixels * hessianBytesPerPixel + features;
}

std::vector<Feature> extractDHIPFeatures(const byteImage& image, const _REGISTRATION_CONFIG& config,
                                         const ExtractionOptions& options)
{
    if (!mayExtract(config, options))
        return {};
    const DHIPDetector detector(image, config, options.progress);
    std::vector<InterestPoint> points = detector.detectInterestPoints({0, 0, image.width, image.height});
    DHIPDetector::removeFeaturesCircularCrop(points, options.crop, image.width, image.height, options.keepRim);
    // Thinning passes over masked points like any other, so they are disabled only once they are features.
    detector.filterKeypoints(points);
    std::vector<Feature> features = DHIPDetector::makeFeatures(points);
    points = {};
    DHIPDetector::disableMaskedFeatures(features, options.mask, image.width, image.height);
    DHIPDescriptor(detector.pyramid()).describeFeatures(features, options.progress);

    if (options.scale != 1) {
        for (Feature& feature : features) {
            feature.x = float(feature.x / options.scale + pixelCentreOffset(options.scale));
            feature.y = float(feature.y / options.scale + pixelCentreOffset(options.scale));
        }
    }
    features.shrink_to_fit();
    return features;
}

std::vector<Feature> extractWORBFeatures(const byteImage& image, const _REGISTRATION_CONFIG& config, double scale)
{
    if (!mayExtract(config, {.scale = scale}))
        return {};
    WORBDetector detector(image, {.nFeatures = config.maxFeatures});
    const std::vector<_fKeypoint> keypoints = detector.computeKeyPoints();
    std::vector<Feature> features = detector.describeFeaturesBRIEF(keypoints, float(scale));
    for (Feature& feature : features) {
        feature.x += float(pixelCentreOffset(scale));
        feature.y += float(pixelCentreOffset(scale));
    }
    return features;
}

} // namespace vlx::VxDetection
