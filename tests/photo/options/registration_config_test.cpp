#include "photo/options/registration_config.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistrationConfig, OnlyAChangeOfLevelOutdatesTheFeatures)
{
    _REGISTRATION_CONFIG config;
    for (const auto& [quality, outdated] :
         {std::pair(1, false), {2, true}, {2, false}, {4, false}, {-1, true}, {1, true}})
        EXPECT_EQ(SetRegistrationQuality(&config, quality), outdated) << quality;
    EXPECT_EQ(config, _REGISTRATION_CONFIG());
}

TEST(RegistrationConfig, TheLowestLevelIsCoarserWhenItIsTheFirst)
{
    _REGISTRATION_CONFIG config;
    config.detectorType = _REGISTRATION_CONFIG::fastDetector;
    SetRegistrationQuality(&config, -1);
    EXPECT_EQ(std::tuple(config.maxFeatures, config.featuresPerCell, config.dhipScaleStep), std::tuple(1400, 21, 1));
    InitRegistrationConfig(&config, -1);
    EXPECT_EQ(std::tuple(config.maxFeatures, config.featuresPerCell, config.dhipScaleStep), std::tuple(1000, 15, 2));
}

} // namespace
