#include "photo/options/registration_config.h"

#include <tuple>

namespace {

using Config = _REGISTRATION_CONFIG;

constexpr Config defaults;

struct Preset {
    int dhipDetectionSize, worbDetectionSize, maxFeatures, featuresPerCell;
    int bbfChecksMin, bbfChecksMax, maxControlPointsPerPair;
};

/// By quality, from the lowest.
constexpr Preset presets[] = {
    {480, 500, 1000, 15, 120, 225, 12},  {540, 960, 1500, 25, 200, 480, 15},   {600, 1280, 2560, 48, 200, 780, 30},
    {640, 1440, 3200, 48, 200, 960, 32}, {680, 1600, 4000, 64, 200, 1440, 48},
};

auto settingsThatShapeFeatures(const Config& config)
{
    return std::tuple(config.dhipDetectionSize, config.worbDetectionSize, config.maxControlPointsPerPair,
                      config.maxFeatures);
}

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
    config.featuresPerCell = config.maxFeatures / (config.gridCells * config.gridCells);
    config.ransacIterations = 1200;
    config.projectiveIterations = 650;
    config.similarNNRatio = 0.775;
}

void tuneForAccuracy(Config& config)
{
    config.dhipScaleStep = defaults.dhipScaleStep;
    for (const auto value : {&Config::dhipThreshold, &Config::similarNNRatio, &Config::refineMinResponse,
                             &Config::refineEdgeRatio, &Config::refineMaxOffset})
        config.*value = defaults.*value;
}

} // namespace

void InitRegistrationConfig(_REGISTRATION_CONFIG* config, int quality)
{
    *config = defaults;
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
    const auto before = settingsThatShapeFeatures(*config);
    config->quality = quality;
    config->gridCells = defaults.gridCells;
    resetVerification(*config);
    if (quality < Config::lowestQuality || quality > Config::highestQuality)
        return false;

    applyPreset(*config, presets[quality - Config::lowestQuality]);
    if (quality == Config::lowestQuality)
        tuneForSpeed(*config);
    else
        tuneForAccuracy(*config);
    return settingsThatShapeFeatures(*config) != before;
}
