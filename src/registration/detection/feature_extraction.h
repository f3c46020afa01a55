#pragma once

#include "photo/features/byte_image.h"
#include "photo/features/feature.h"
#include "photo/options/registration_config.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vlx {
struct _CircularCrop;
class BinaryImage;
} // namespace vlx

namespace vlx::VxDetection {

struct ExtractionOptions {
    double scale = 1.0;                     ///< Detection image over full-size image; above 1 for an enlarged copy.
    const _CircularCrop* crop = nullptr;    ///< Features outside the image circle are dropped.
    bool keepRim = false;                   ///< Features in the circle's outer ring, where blur and flare gather, are
                                            ///< kept too: lenses that overlap only there need them.
    const BinaryImage* mask = nullptr;      ///< Features on masked pixels are disabled.
    std::function<void(double)> progress{}; ///< Called with -1 now and then, as a sign of life.

    /// Why no features can be extracted with these options; empty when they can: the scale is a number above 0.
    std::string check() const;
};

/// The whole road of the Hessian-determinant detector: search, crop, mask, thinning and description. Positions come
/// back in full-size pixels. Safe to run for several images at once. Options or settings that fail their check() give
/// no features, with the reason in the developer console, before the image is read.
std::vector<Feature> extractDHIPFeatures(const byteImage& image, const _REGISTRATION_CONFIG& config,
                                         const ExtractionOptions& options = {});

/// The same for the FAST-based detector with binary descriptors, which knows neither crop nor mask; `scale` is
/// checked as the options' is.
std::vector<Feature> extractWORBFeatures(const byteImage& image, const _REGISTRATION_CONFIG& config, double scale);

/// The most features that one of the extractions above keeps for an image.
int mostFeatures(const _REGISTRATION_CONFIG& config, bool fastDetector);

/// The most memory in bytes that the features of one image take once they are found and while the images are
/// matched, which copies their descriptors into a search tree: what every image of a panorama keeps beside its work
/// image from detection on.
int64_t keptFeatureBytes(const _REGISTRATION_CONFIG& config, bool fastDetector);

/// The most memory in bytes that one of the extractions above holds at a time for a `width` x `height` image, beside
/// the image itself: for the Hessian detector mostly its response maps and the grid that merges them, for the
/// FAST-based one its pyramid, and for either the features it keeps. Several extractions at once need as much each.
int64_t extractionBytes(int width, int height, const _REGISTRATION_CONFIG& config, bool fastDetector);

} // namespace vlx::VxDetection
