/*
 * Checks how a quality level fills the registration settings and which settings are refused. A
 * config can be initialised at a level or changed to one later, and the two ways can give
 * different numbers for the same level. The change also reports whether features found earlier are
 * outdated, and check() names the first problem as text or returns an empty string.
 */
#include "photo/options/registration_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TEST(RegistrationConfig, OnlyAChangeOfLevelOutdatesTheFeatures)
{
    _REGISTRATION_CONFIG config;
    // The steps share one config, so each result depends on the step before. Quality 1 reports no
    // change on a default config, and 4 directly after 2 reports none either, so both land on the
    // same level.
    for (const auto& [quality, outdated] :
         {std::pair(1, false), {2, true}, {2, false}, {4, false}, {-1, true}, {1, true}})
        EXPECT_EQ(SetRegistrationQuality(&config, quality), outdated) << quality;
    // Coming back to quality 1 must restore every field, with nothing left over from the levels
    // between.
    EXPECT_EQ(config, _REGISTRATION_CONFIG());
}

TEST(RegistrationConfig, TheLowestLevelIsCoarserWhenItIsTheFirst)
{
    _REGISTRATION_CONFIG config;
    config.detectorType = _REGISTRATION_CONFIG::fastDetector;
    SetRegistrationQuality(&config, -1);
    EXPECT_EQ(std::tuple(config.maxFeatures, config.featuresPerCell, config.dhipScaleStep), std::tuple(1400, 21, 1));
    // The same quality is now set by initialising, which must replace the 1400 features of the
    // change above with 1000.
    InitRegistrationConfig(&config, -1);
    EXPECT_EQ(std::tuple(config.maxFeatures, config.featuresPerCell, config.dhipScaleStep), std::tuple(1000, 15, 2));
}

TEST(RegistrationConfig, EveryLevelPassesItsCheck)
{
    for (const int detector : {_REGISTRATION_CONFIG::hessianDetector, _REGISTRATION_CONFIG::fastDetector})
        for (int quality = _REGISTRATION_CONFIG::lowestQuality; quality <= _REGISTRATION_CONFIG::highestQuality + 1;
             ++quality) {
            _REGISTRATION_CONFIG first;
            first.detectorType = detector;
            InitRegistrationConfig(&first, quality);
            _REGISTRATION_CONFIG changed = first;
            // Going through the lowest level first makes the second call a real change for the
            // other levels, so values reached by changing are checked as well as initial ones.
            SetRegistrationQuality(&changed, _REGISTRATION_CONFIG::lowestQuality);
            SetRegistrationQuality(&changed, quality);
            EXPECT_EQ(first.check(), "") << detector << " " << quality;
            EXPECT_EQ(changed.check(), "") << detector << " " << quality;
        }
}

TEST(RegistrationConfig, NamesTheValueThatNoDetectionMatchOrVerificationCanWorkWith)
{
    using Config = _REGISTRATION_CONFIG;
    struct Case {
        std::function<void(Config&)> spoil;
        const char* reason;
    };
    // Each entry spoils a single value, often right at the limit, such as 0 for a count. NAN
    // matters because it compares false with everything, so a test for "not above zero" written as
    // value <= 0 would let it pass.
    const Case cases[] = {
        {[](Config& c) { c.detectorType = 2; }, "the detector is unknown"},
        {[](Config& c) { c.worbDetectionSize = 0; }, "a detection size or stride is not positive"},
        {[](Config& c) { c.dhipScaleStep = 0; }, "a detection size or stride is not positive"},
        {[](Config& c) { c.gridCells = 0; }, "a count of features or points is not positive"},
        {[](Config& c) { c.maxControlPointsPerPair = -1; }, "a count of features or points is not positive"},
        {[](Config& c) { c.refineEdgeRatio = NAN; }, "a detector threshold is not a positive number"},
        {[](Config& c) { c.bbfChecksMin = c.bbfChecksMax + 1; },
         "the search tree's leaf budget is not positive and in order"},
        {[](Config& c) { c.similarNNRatio = 1.2; }, "a neighbour ratio is not a share"},
        {[](Config& c) { c.hammingLimit = 257; }, "a descriptor distance is out of range"},
        {[](Config& c) { c.skyWeight = -0.1; }, "the sky weight is negative or not a number"},
        {[](Config& c) { c.projectiveIterationsStrong = 0; }, "a RANSAC iteration count is not positive"},
        {[](Config& c) { c.projectiveThreshold = 0; }, "a RANSAC threshold is not a positive number"},
        {[](Config& c) { c.ransacMaxScale = 0.9; }, "a RANSAC scale or w range is below 1"},
        {[](Config& c) { c.distortionBoundsStrong[3] = INFINITY; }, "a lens bound is negative or not a number"},
        {[](Config& c) { c.exposureSampleFraction = 0; }, "an exposure sampling limit is out of range"},
    };
    for (const auto& [spoil, reason] : cases) {
        // A fresh default config for each case keeps an earlier spoiled value from giving the
        // reason.
        Config config;
        spoil(config);
        EXPECT_EQ(config.check(), reason);
    }
}

} // namespace
