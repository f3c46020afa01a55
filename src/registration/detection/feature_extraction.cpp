#include "registration/detection/feature_extraction.h"

#include "registration/detection/dhip_descriptor.h"
#include "registration/detection/dhip_detector.h"
#include "registration/detection/worb_detector.h"

namespace vlx::VxDetection {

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
            feature.x = float(feature.x / options.scale);
            feature.y = float(feature.y / options.scale);
        }
    }
    features.shrink_to_fit();
    return features;
}

std::vector<Feature> extractWORBFeatures(const byteImage& image, const _REGISTRATION_CONFIG& config, double scale)
{
    WORBDetector detector(image, {.nFeatures = config.maxFeatures});
    const std::vector<_fKeypoint> keypoints = detector.computeKeyPoints();
    return detector.describeFeaturesBRIEF(keypoints, float(scale));
}

} // namespace vlx::VxDetection
