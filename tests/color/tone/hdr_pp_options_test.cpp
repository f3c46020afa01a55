/*
 * Checks the binary form of the tone options, the flags derived from their values and the
 * different resets. Options are written with BinaryWriter and read back with BinaryReader, where
 * the version decides whether a block is expected at all.
 */
#include "color/tone/hdr_pp_options.h"
#include "core/io/binary_writer.h"

#include <gtest/gtest.h>

namespace vlx::hdr {
namespace {

// The oldest version that carries these options; reading with 47 succeeds without consuming a
// byte.
constexpr int version = 48;

std::vector<uint8_t> stored(const tHdrPPOptions& options)
{
    BinaryWriter writer;
    options.write(writer);
    return writer.bytes();
}

TEST(HdrPPOptions, ReadsAndWritesTheStoredOrder)
{
    BinaryWriter block;
    for (int value = 1; value <= 18; ++value)
        block.writeAs<float>(value);
    // Each curve is a point count followed by its x and y pairs, in the order grey, red, green,
    // blue.
    block.write(1, 0.25f, 0.5f, /*red*/ 0, /*green*/ 1, 0.125f, 1.0f, /*blue*/ 0);
    for (int value = 21; value <= 29; ++value)
        block.writeAs<float>(value);

    tHdrPPOptions o;
    BinaryReader reader(block.bytes());
    ASSERT_TRUE(o.read(reader, version));
    EXPECT_EQ((std::vector{o.efSigma, o.efBrightness, o.efBoostShadows, o.efBoostLights, o.tmExposure, o.tmCompression,
                           o.tmBlackPoint, o.tmWhitePoint, o.clarity, o.contrast, o.basicsReserved, o.saturation,
                           o.vibrance, o.midtones, o.shadows, o.lights, o.temperature, o.tint}),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(o.curveGray, (CurvePoints{{0.25f, 0.5f}}));
    EXPECT_EQ(o.curveGreen, (CurvePoints{{0.125f, 1}}));
    EXPECT_EQ(o.balance.back(), 29);
    EXPECT_FLOAT_EQ(o.efLightsCoefficient, 1.0f / 50);
    EXPECT_EQ(stored(o), block.bytes());
    // 27 plain floats take 108 bytes and four counts take 16, which leaves 64 bytes for eight
    // curve points.
    EXPECT_EQ(stored({}).size(), 188u);
}

TEST(HdrPPOptions, DamagedBlocksFailAndOldVersionsHaveNone)
{
    std::vector<uint8_t> truncated = stored({}), hugeCount = truncated;
    truncated.pop_back();
    // The 18 leading floats fill bytes 0 to 71, so byte 75 is the high byte of the first point
    // count. The block then claims over two billion points.
    hugeCount[75] = 0x7F;
    for (const auto& bytes : {truncated, hugeCount}) {
        BinaryReader reader(bytes);
        EXPECT_TRUE(tHdrPPOptions().read(reader, version - 1));
        EXPECT_EQ(reader.position(), 0u);
        EXPECT_FALSE(tHdrPPOptions().read(reader, version));
    }
}

TEST(HdrPPOptions, FlagsFollowTheValuesAndResetsKeepWhatIsNotTheUsers)
{
    tHdrPPOptions options;
    options.curveBlue.clear();
    EXPECT_FALSE(options.postProcessingActive());
    options.clarity = 0.1f;
    // The middle point lies on the diagonal, yet the curve still counts as active. Resetting red
    // updates the flags.
    options.curveGreen = {{0, 0}, {0.5f, 0.5f}, {1, 1}};
    options.resetCurveRed();
    EXPECT_TRUE(options.rgbCurvesActive);
    options.resetCurveGreen();
    EXPECT_TRUE(options.postProcessingActive());
    EXPECT_FALSE(options.rgbCurvesActive || options.lightBasicsActive);

    options.maxInputExposureIncrease = 4;
    options.tonemapEnabled = false;
    // Resetting the user's parameters leaves the tonemapping switch alone. A full reset turns it
    // on again but keeps the exposure range.
    options.resetUserParams();
    EXPECT_EQ(stored(options), stored({}));
    EXPECT_FALSE(options.tonemapEnabled);
    options.reset();
    EXPECT_TRUE(options.tonemapEnabled);
    EXPECT_EQ(options.maxInputExposureIncrease, 4);
}

} // namespace
} // namespace vlx::hdr
