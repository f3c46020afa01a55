#include "registration/detection/feature_extraction.h"

#include "registration/detection/dhip_descriptor.h"
#include "registration/detection/dhip_detector.h"
#include "registration/detection/worb_detector.h"

namespace vlx::VxDetection {

namespace {

/// Where the first pixel of a reduced image has its centre in the full-size one. Left out, it would pass for a shift
/// of the lens and displace every image in the render.
double pixelCentreOffset(double scale)
{
    return (1 / scale - 1) / 2;
}

} // namespace

std::vector<Feature> extractDHIPFeatures(const byteImage& image, const _REGISTRATION_CONFIG& config,
                                         const ExtractionOptions& options)
{
    const DHIPDetector detector(image, config, options.progress);
    std::vector<Feature> features;
    detector.detectAndAddFeatures(features, {0, 0, image.width, image.height});
    DHIPDetector::removeFeaturesCircularCrop(features, options.crop, image.width, image.height);
    DHIPDetector::disableMaskedFeatures(features, options.mask, image.width, image.height);
    detector.filterKeypoints(features);
    DHIPDescriptor(detector.pyramid()).describeFeatures(features, options.progress);

    if (options.scale < 1) {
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
