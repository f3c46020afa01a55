/*
 * Turns a quality level into a full set of registration tuning values and checks such a set for
 * usability. Both entry points end in SetRegistrationQuality(), which resets the verification
 * limits, copies one row of the preset table and then adjusts it for speed or accuracy. The order
 * matters, because the later steps overwrite values of the earlier ones. Nothing here calls
 * check(), so a caller that edits fields by hand has to ask for it.
 */
#include "photo/options/registration_config.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using Config = _REGISTRATION_CONFIG;

constexpr Config defaults;

// One row of the table below. The row for quality 1 repeats the defaults of _REGISTRATION_CONFIG,
// so a change to either has to be made in both.
struct Preset {
    int dhipDetectionSize, worbDetectionSize, maxFeatures, featuresPerCell;
    int bbfChecksMin, bbfChecksMax, maxControlPointsPerPair;
};

/// By quality, from the lowest.
constexpr Preset presets[] = {
    {480, 500, 1000, 15, 120, 225, 12},  {540, 960, 1500, 25, 200, 480, 15},   {600, 1280, 2560, 48, 200, 780, 30},
    {640, 1440, 3200, 48, 200, 960, 32}, {680, 1600, 4000, 64, 200, 1440, 48},
};

// The values whose change makes SetRegistrationQuality() report outdated features. A setting left
// out of this tuple can change without the caller being told to detect again.
auto settingsThatShapeFeatures(const Config& config)
{
    return std::tuple(config.dhipDetectionSize, config.worbDetectionSize, config.maxControlPointsPerPair,
                      config.maxFeatures);
}

// Undoes what tuneForSpeed() did to the iteration counts, and any manual change to the limits. It
// has to run before the tuning step, which would otherwise lose its reduced counts. The
// ransacProjective switch is not touched.
void resetVerification(Config& config)
{
    for (const auto count :
         {&Config::ransacIterations, &Config::projectiveIterations, &Config::projectiveIterationsStrong})
        config.*count = defaults.*count;
    for (const auto limit :
         {&Config::ransacThreshold, &Config::ransacAngleTolerance, &Config::ransacMaxScale, &Config::projectiveWRange,
          &Config::projectiveAngleTolerance, &Config::projectiveThreshold, &Config::projectiveWRangeStrong,
          &Config::projectiveAngleToleranceStrong, &Config::projectiveThresholdStrong})
        config.*limit = defaults.*limit;
    config.projectiveSinglePass = defaults.projectiveSinglePass;
}

void applyPreset(Config& config, const Preset& preset)
{
    config.dhipDetectionSize = preset.dhipDetectionSize;
    config.worbDetectionSize = preset.worbDetectionSize;
    config.maxFeatures = preset.maxFeatures;
    config.featuresPerCell = preset.featuresPerCell;
    config.bbfChecksMin = preset.bbfChecksMin;
    config.bbfChecksMax = preset.bbfChecksMax;
    config.maxControlPointsPerPair = preset.maxControlPointsPerPair;
}

/// The lowest level leaves the detector's own thresholds as they are.
void tuneForSpeed(Config& config)
{
    if (config.detectorType == Config::fastDetector)
        config.maxFeatures = 1400;
    // Spreads the feature limit evenly over the coarse grid, rounding down. With 8 cells per side,
    // 1400 features give 1400 / 64 = 21 per cell and the preset's 1000 give 15. It must follow the
    // line that may raise maxFeatures.
    config.featuresPerCell = config.maxFeatures / (config.gridCells * config.gridCells);
    config.ransacIterations = 1200;
    config.projectiveIterations = 650;
    config.similarNNRatio = 0.775;
}

// Restores what the lowest level may have changed: the ratio set by tuneForSpeed() and the coarser
// stride and limits set by InitRegistrationConfig(). Without it they would survive a switch to a
// higher level.
void tuneForAccuracy(Config& config)
{
    config.dhipScaleStep = defaults.dhipScaleStep;
    for (const auto value : {&Config::dhipThreshold, &Config::similarNNRatio, &Config::refineMinResponse,
                             &Config::refineEdgeRatio, &Config::refineMaxOffset})
        config.*value = defaults.*value;
}

bool isPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

// NaN fails both comparisons and infinity fails the second, so no separate finiteness test is
// needed.
bool isShare(double value)
{
    return value > 0 && value <= 1;
}

// Unlike isPositive(), this accepts 0.
bool isBound(double value)
{
    return std::isfinite(value) && value >= 0;
}

} // namespace

std::string _REGISTRATION_CONFIG::check() const
{
    const auto allOf = [](std::initializer_list<double> values, bool (*fine)(double)) {
        return std::all_of(values.begin(), values.end(), fine);
    };
    const auto bounds = [&](const std::array<double, 4>& coefficients, double shift) {
        return std::all_of(coefficients.begin(), coefficients.end(), isBound) && isBound(shift);
    };
    // All conditions are evaluated while the table is built, so none may rely on an earlier one
    // having passed. The order of the rows only decides which reason is reported when several
    // fail.
    const struct {
        bool fine;
        const char* reason;
    } rules[] = {
        {detectorType == hessianDetector || detectorType == fastDetector, "the detector is unknown"},
        {dhipDetectionSize > 0 && worbDetectionSize > 0 && dhipScaleStep > 0,
         "a detection size or stride is not positive"},
        {maxFeatures > 0 && gridCells > 0 && featuresPerCell > 0 && maxControlPointsPerPair > 0,
         "a count of features or points is not positive"},
        {allOf({dhipThreshold, refineMinResponse, refineEdgeRatio, refineMaxOffset}, isPositive),
         "a detector threshold is not a positive number"},
        {bbfChecksMin > 0 && bbfChecksMin <= bbfChecksMax,
         "the search tree's leaf budget is not positive and in order"},
        {allOf({similarNNRatio, guidedRatio, nnRatioBitstring}, isShare), "a neighbour ratio is not a share"},
        {allOf({maxVectorDistance, guidedMaxDistance}, isPositive) && hammingLimit > 0 && hammingLimit <= 256,
         "a descriptor distance is out of range"},
        {isBound(skyWeight), "the sky weight is negative or not a number"},
        {ransacIterations > 0 && projectiveIterations > 0 && projectiveIterationsStrong > 0,
         "a RANSAC iteration count is not positive"},
        {allOf({ransacThreshold, ransacAngleTolerance, projectiveAngleTolerance, projectiveThreshold,
                projectiveAngleToleranceStrong, projectiveThresholdStrong},
               isPositive),
         "a RANSAC threshold is not a positive number"},
        {allOf({ransacMaxScale, projectiveWRange, projectiveWRangeStrong},
               [](double limit) { return std::isfinite(limit) && limit >= 1; }),
         "a RANSAC scale or w range is below 1"},
        {bounds(distortionBoundsLow, shiftBoundLow) && bounds(distortionBoundsFisheye, shiftBoundFisheye) &&
             bounds(distortionBoundsStrong, shiftBoundStrong),
         "a lens bound is negative or not a number"},
        {exposureSampleSize > 0 && exposureSamplesPerPair >= 0 && exposureSampleBudget >= 0 &&
             isShare(exposureSampleFraction),
         "an exposure sampling limit is out of range"},
    };
    // A single reason is returned, that of the first failing row.
    for (const auto& [fine, reason] : rules)
        if (!fine)
            return reason;
    return {};
}

void InitRegistrationConfig(_REGISTRATION_CONFIG* config, int quality)
{
    *config = defaults;
    // These coarser values must follow the reset to defaults, which would overwrite them. They
    // outlast the call below because tuneForSpeed() leaves them alone. SetRegistrationQuality(-1)
    // on its own does not set them: a configuration at quality 1 keeps its stride of 1.
    if (quality < 0) {
        config->dhipScaleStep = 2;
        config->refineEdgeRatio = 2.9;
        config->refineMaxOffset = 1.5;
        config->exposureSampleSize = 36;
        config->exposureSamplesPerPair = 12;
    }
    SetRegistrationQuality(config, quality);
}

bool SetRegistrationQuality(_REGISTRATION_CONFIG* config, int quality)
{
    // Taken before anything is written, so that the comparison at the end sees the caller's
    // previous values.
    const auto before = settingsThatShapeFeatures(*config);
    config->quality = quality;
    config->gridCells = defaults.gridCells;
    resetVerification(*config);
    // Guards the table index below. The level has been recorded by now and the grid and
    // verification values are back at their defaults, but no preset is applied.
    if (quality < Config::lowestQuality || quality > Config::highestQuality)
        return false;

    // Quality -1 picks row 0 and quality 3 picks row 4, so the two limits and the length of the
    // table have to change together.
    applyPreset(*config, presets[quality - Config::lowestQuality]);
    if (quality == Config::lowestQuality)
        tuneForSpeed(*config);
    else
        tuneForAccuracy(*config);
    return settingsThatShapeFeatures(*config) != before;
}
