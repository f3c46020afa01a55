#include "render/rows/clipped_colour.h"

#include "core/pixel/clipping.h"
#include "core/pixel/pixel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

constexpr int width = 96, height = 24;

/// Light of a surface, blue, green and red, as Float4 in pixel order.
Float4 lightOf(float blue, float green, float red)
{
    return Float4{blue, green, red, 0};
}

/// What a camera with a plain 2.2 curve records of `light`, 0..1, channel by channel.
std::array<float, 3> recordedOf(Float4 light)
{
    return {std::pow(std::min(light[0], 1.0f), 1 / 2.2f), std::pow(std::min(light[1], 1.0f), 1 / 2.2f),
            std::pow(std::min(light[2], 1.0f), 1 / 2.2f)};
}

/// The spread about column `x` of a frame whose column c shows `scene(c)`, read as the row kernel reads it: clipped
/// light held at white, only pixels that clipped nothing telling.
template <class Scene>
ColourSpread spreadOf(const Scene& scene, int x)
{
    const ClippedColour colour(width, height, [&](int, std::span<ClippedColour::Reading> row) {
        for (int c = 0; c < width; ++c) {
            const Float4 light = scene(c);
            const std::array<float, 3> recorded = recordedOf(light);
            row[size_t(c)] = {};
            if (std::ranges::any_of(recorded, [](float v) { return clipping::shareOf(v) > 0; }))
                continue;
            row[size_t(c)] = {light, ClippedColour::tellingShare(std::max({recorded[0], recorded[1], recorded[2]}))};
        }
    });
    return colour.around(float(x), height / 2.0f);
}

/// The sample at column `x` as recorded, with its clipped channels raised.
template <class Scene>
Float4 raisedAt(const Scene& scene, int x)
{
    const Float4 light = scene(x);
    const std::array<float, 3> recorded = recordedOf(light);
    const Float4 held = lightOf(std::min(light[0], 1.0f), std::min(light[1], 1.0f), std::min(light[2], 1.0f));
    return withClippedChannelsRaised(
        held, {clipping::shareOf(recorded[0]), clipping::shareOf(recorded[1]), clipping::shareOf(recorded[2])},
        spreadOf(scene, x));
}

float stopsOff(float value, float truth)
{
    return std::log2(value / truth);
}

TEST(ClippedColour, AClippedChannelRisesAlongTheLineOfItsUnclippedRim)
{
    // Left of the middle a surface, right of it the same one ever brighter, clipped in red from a third of the way
    // on: a skin tone lit from one side, and a lamp's glow over a grey wall that fades out to the left. Held at white,
    // red is most of a stop short of the light there; the pixels left of the clipped part show how it goes on.
    const auto skin = [](int x) {
        const float light = 0.3f * std::exp2(2.2f * float(x) / width);
        return lightOf(0.28f * light, 0.4f * light, 0.62f * light * 2);
    };
    const auto glow = [](int x) {
        const float share = std::clamp(float(x) / width * 1.6f, 0.0f, 1.0f);
        return (1 - share) * lightOf(0.2f, 0.2f, 0.2f) + share * lightOf(0.08f, 0.45f, 1.6f);
    };
    struct Case {
        const char* name;
        std::function<Float4(int)> scene;
        int x;
    };
    for (const Case& tone : {Case{"skin", skin, 88}, Case{"glow", glow, 80}}) {
        const Float4 truth = tone.scene(tone.x), raised = raisedAt(tone.scene, tone.x);
        ASSERT_GT(truth[channel::red], 1.3f) << tone.name;
        EXPECT_LT(std::abs(stopsOff(raised[channel::red], truth[channel::red])),
                  std::abs(stopsOff(1, truth[channel::red])) / 3)
            << tone.name;
        EXPECT_EQ(raised[channel::green], truth[channel::green]) << tone.name;
        EXPECT_EQ(raised[channel::blue], truth[channel::blue]) << tone.name;
    }
}

TEST(ClippedColour, NeitherAnotherSurfaceNorNeutralWhiteIsTintedByTheColourBesideIt)
{
    // A white card's edge that clipped blue beside a blue sign, and a cloud's rim in a blue sky: the sign's light
    // lies far from the card's in red and green, and the sky's line runs into the cloud's white, so blue may rise
    // only as far as the cloud's rim is bluer than white.
    const auto cardBesideSign = [](int x) {
        return x < 60 ? lightOf(0.9f, 0.15f, 0.03f) * (0.3f + float(x) / 100) : lightOf(1.1f, 0.6f, 0.55f);
    };
    const auto cloudInSky = [](int x) {
        const float share = std::clamp(float(x - 20) / 60, 0.0f, 1.0f);
        return (1 - share) * lightOf(0.8f, 0.6f, 0.45f) + share * lightOf(1.63f, 1.6f, 1.6f);
    };
    const Float4 card = raisedAt(cardBesideSign, 70);
    EXPECT_LT(card[channel::blue], 1.05f);
    int clipping = 0;
    while (recordedOf(cloudInSky(clipping))[0] < clipping::clipped)
        ++clipping;
    for (int x = clipping; x < clipping + 6; ++x) {
        const Float4 truth = cloudInSky(x), raised = raisedAt(cloudInSky, x);
        if (truth[channel::green] >= 0.75f)
            break;
        EXPECT_LT(stopsOff(raised[channel::blue], truth[channel::blue]), 0.05f) << x;
    }
}

TEST(ClippedColour, WithoutTellingPixelsOrKeptChannelsTheLightStaysAsRecorded)
{
    const auto dark = [](int x) { return x < 80 ? lightOf(0.01f, 0.01f, 0.01f) : lightOf(0.3f, 0.5f, 1.5f); };
    const Float4 alone = raisedAt(dark, 88);
    EXPECT_EQ(alone[channel::red], 1.0f);

    const auto skin = [](int x) { return lightOf(0.28f, 0.4f, 0.62f) * std::exp2(3.0f * float(x) / width); };
    const Float4 white = raisedAt(skin, 95);
    ASSERT_GT(skin(95)[channel::blue], 1.0f);
    EXPECT_EQ(white[channel::red], 1.0f);
    EXPECT_EQ(white[channel::blue], 1.0f);
}

} // namespace
} // namespace vlx
