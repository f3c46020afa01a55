#include "geometry/photometric/clipped_light.h"

#include "core/pixel/clipping.h"
#include "core/pixel/pixel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx::VxRegistration {
namespace {

using Observation = ClippedLight::Observation;

/// Recorded values 0..1 of a camera with a plain gamma of 2.2, and their light.
float recordedOf(float light)
{
    return std::min(std::pow(light, 1 / 2.2f), 1.0f);
}

/// A frame's sky from the horizon up, its blue clipped at the top of the range while the frame beside it recorded it
/// at twice the light of green, and red at half of it.
std::vector<Observation> clippedSky()
{
    std::vector<Observation> sky;
    for (float green = 0.52f; green <= 0.8f; green += 0.01f) {
        const std::array<float, 3> light{2 * green, green, 0.5f * green};
        sky.push_back({{1, recordedOf(light[1]), recordedOf(light[2])}, light});
    }
    return sky;
}

std::array<float, 3> sharesOf(const std::array<float, 3>& recorded)
{
    return {clipping::shareOf(recorded[0]), clipping::shareOf(recorded[1]), clipping::shareOf(recorded[2])};
}

/// The light that `learned` gives a sample of the light `green` and `red` whose blue was recorded as `blue`.
Float4 raisedAt(const ClippedLight& learned, float green, float red, float blue = 1)
{
    const std::array<float, 3> recorded{blue, recordedOf(green), recordedOf(red)};
    const Float4 light{std::pow(recorded[0], 2.2f), std::pow(recorded[1], 2.2f), std::pow(recorded[2], 2.2f), 0};
    return learned.raised(light, recorded, sharesOf(recorded));
}

TEST(ClippedLight, RaisesAClippedChannelToWhatOtherFramesRecordedOfLikeColoursAndNothingElse)
{
    const std::shared_ptr<const ClippedLight> learned = ClippedLight::learnedFrom(clippedSky());
    ASSERT_TRUE(learned);
    // Between the observations and a little beside them: blue comes up to twice green.
    for (const float green : {0.52f, 0.645f, 0.79f, 0.81f}) {
        SCOPED_TRACE(green);
        const Float4 raised = raisedAt(*learned, green, 0.5f * green);
        EXPECT_NEAR(raised[channel::blue] / (2 * green), 1, 0.03);
        EXPECT_FLOAT_EQ(raised[channel::green], green);
        EXPECT_FLOAT_EQ(raised[channel::red], 0.5f * green);
    }
    // A pale cloud and a yellow sign, clipped in blue too, are colours that no other frame told of.
    for (const auto& [green, red] : {std::pair{0.8f, 0.78f}, std::pair{0.7f, 0.05f}}) {
        SCOPED_TRACE(red);
        EXPECT_EQ(raisedAt(*learned, green, red)[channel::blue], 1);
    }
    // Recorded below the doubtful level, blue is light as it stands; clipped in all three, nothing is known.
    EXPECT_FLOAT_EQ(raisedAt(*learned, 0.4f, 0.2f, 0.8f)[channel::blue], std::pow(0.8f, 2.2f));
    const std::array<float, 3> white{1, 1, 1};
    EXPECT_EQ(learned->raised(Float4{1, 1, 1, 0}, white, sharesOf(white))[channel::blue], 1);
}

TEST(ClippedLight, RaisesBlueSmoothlyAsASkyGradientNearsWhiteInGreen)
{
    // Green runs up to clipped and beyond, so that the sample passes from blue clipped alone to blue and green.
    std::vector<Observation> sky;
    for (float green = 0.3f; green <= 1.6f; green += 0.01f) {
        const std::array<float, 3> light{2 * green, green, 0.5f * green};
        sky.push_back({{1, recordedOf(light[1]), recordedOf(light[2])}, light});
    }
    const std::shared_ptr<const ClippedLight> learned = ClippedLight::learnedFrom(sky);
    ASSERT_TRUE(learned);
    float last = 0;
    for (float green = 0.5f; green <= 1.2f; green += 0.002f) {
        SCOPED_TRACE(green);
        const float blue = raisedAt(*learned, green, 0.5f * green)[channel::blue];
        EXPECT_NEAR(blue / (2 * green), 1, 0.06);
        if (last > 0) {
            EXPECT_LT(std::abs(blue - last), 0.02f);
        }
        last = blue;
    }
}

TEST(ClippedLight, ObservationsThatDisagreeOrTellLessThanWasRecordedRaiseNothing)
{
    std::vector<Observation> disagreeing = clippedSky(), darker = clippedSky();
    for (size_t i = 0; i < disagreeing.size(); ++i) {
        // Every other place of the same recorded colour held a quarter as much blue: a cloud that moved.
        if (i % 2 == 0)
            disagreeing[i].light[channel::blue] /= 4;
        darker[i].light[channel::blue] = 0.9f;
    }
    for (const auto& observations : {disagreeing, darker}) {
        const std::shared_ptr<const ClippedLight> learned = ClippedLight::learnedFrom(observations);
        ASSERT_TRUE(learned);
        EXPECT_EQ(raisedAt(*learned, 0.65f, 0.325f)[channel::blue], 1);
    }
    // Observations that clipped nothing, or all three channels, tell nothing at all.
    EXPECT_FALSE(ClippedLight::learnedFrom(
        std::vector<Observation>{{{0.5f, 0.5f, 0.5f}, {0.2f, 0.2f, 0.2f}}, {{1, 1, 1}, {2, 2, 2}}}));
}

} // namespace
} // namespace vlx::VxRegistration
