#pragma once

#include <array>
#include <string>

/// The tuning values of feature detection, matching, alignment and exposure sampling. The defaults are those of
/// quality 1. Every multi-row panorama has a copy of its own; it is not stored in projects.
struct _REGISTRATION_CONFIG {
    static constexpr int hessianDetector = 0; ///< float descriptors
    static constexpr int fastDetector = 1;    ///< binary descriptors
    static constexpr int lowestQuality = -1;
    static constexpr int defaultQuality = 1;
    static constexpr int highestQuality = 3;

    int quality = defaultQuality; ///< the level last applied

    // Detection
    int detectorType = hessianDetector;
    /// Pixels of the Hessian detector's image along an image's longer side, or, in a panorama, along twice its
    /// shorter side where that is less: a strip more than twice as long as wide gets half this size across, as a 2:1
    /// frame does, and more along its length. The images of a panorama share the smallest scale that this gives any of
    /// them, and none is enlarged. The focal fit of a single row takes the longer side alone.
    int dhipDetectionSize = 600;
    int worbDetectionSize = 1280; ///< the same for the FAST-based detector
    double dhipThreshold = 60;    ///< smallest response of a scale-space maximum
    int dhipScaleStep = 1;        ///< pixel stride of the response grid
    int maxFeatures = 2560;       ///< per image, for the FAST-based detector
    int gridCells = 8;            ///< cells per side of the coarse thinning grid
    int featuresPerCell = 48;
    double refineMinResponse = 8;
    double refineEdgeRatio = 2.87;
    double refineMaxOffset = 1; ///< grid steps

    // Neighbour search
    int bbfChecksMin = 200; ///< limits of the k-d tree's leaf budget
    int bbfChecksMax = 780;
    double maxVectorDistance = 0.4;
    double similarNNRatio = 0.74; ///< largest ratio of best to second-best distance
    double guidedMaxDistance = 0.34;
    double guidedRatio = 0.79;
    int hammingLimit = 69;
    double nnRatioBitstring = 0.78;
    double skyWeight = 0.12; ///< twice the weight of a sky-coloured feature

    // Pair verification. Thresholds are fractions of the first image's diagonal, tolerances degrees;
    // scales and the homogeneous coordinate w must lie in [1 / limit, limit].
    int maxControlPointsPerPair = 30;
    bool ransacProjective = true; ///< a projective pass follows the similarity pass
    int ransacIterations = 2400;
    double ransacThreshold = 0.015;
    double ransacAngleTolerance = 18;
    double ransacMaxScale = 1.5;
    bool projectiveSinglePass = false; ///< skip the similarity pass
    int projectiveIterations = 1200;
    double projectiveWRange = 1.5;
    double projectiveAngleTolerance = 60;
    double projectiveThreshold = 0.015;
    int projectiveIterationsStrong = 2500; ///< "strong": for strongly distorting lenses
    double projectiveWRangeStrong = 2;
    double projectiveAngleToleranceStrong = 60;
    double projectiveThresholdStrong = 0.03;

    // Bundle adjustment; always read from GlobalRegConfig. Bounds of the coefficients a, b, c, d and centre shifts.
    bool badLinkHeuristic = true;
    std::array<double, 4> distortionBoundsLow{0.1, 0.1, 0.1, 0.1};
    double shiftBoundLow = 0.02;
    std::array<double, 4> distortionBoundsFisheye{0.5, 0.5, 0.5, 0.5};
    double shiftBoundFisheye = 0.1;
    std::array<double, 4> distortionBoundsStrong{0.8, 0.8, 0.8, 0.8};
    double shiftBoundStrong = 0.1;

    // Exposure sampling
    int exposureSampleSize = 64; ///< shortest side of the sampling copies, pixels
    int exposureSamplesPerPair = 100;
    double exposureSampleFraction = 0.2; ///< share of a pair's common pixels that may become samples
    int exposureSampleBudget = 10000;

    bool operator==(const _REGISTRATION_CONFIG&) const = default;

    /// Why no features can be found, matched or verified with these values; empty when they can. The detector is one
    /// of the two; sizes, strides, feature and point counts, iteration limits, thresholds and distances are positive,
    /// the leaf budget's limits in order, the neighbour ratios and the sample share lie in (0, 1], the Hamming limit
    /// within 256 bits, the largest RANSAC scale and w range at least 1, the exposure samples' counts and the lens
    /// bounds not negative, and every number finite. Each quality level gives values that pass.
    std::string check() const;
};

/// The program-wide settings, from which every new panorama takes its copy.
inline constinit _REGISTRATION_CONFIG GlobalRegConfig;

/// Sets every field to its default, then applies `quality`.
void InitRegistrationConfig(_REGISTRATION_CONFIG* config, int quality);

/// Applies a quality level, -1 to 3; any other number is only recorded. True when features detected with the
/// previous settings are outdated.
bool SetRegistrationQuality(_REGISTRATION_CONFIG* config, int quality);
