/*
 * Checks the stored form of panorama options and where new options get their values. The
 * configuration is written to a byte buffer, probed at fixed offsets, then read back and written
 * again. New options take values from the global preferences, so that test changes them briefly
 * and puts them back. The HDR block depends on the file version passed to its reader.
 */
#include "photo/options/panorama_options.h"

#include "core/io/binary_writer.h"
#include "photo/options/global_config.h"

#include <gtest/gtest.h>

#include <utility>

namespace vlx {
namespace {

// Reads a value straight from the bytes without StoredPanoConfig::read, so a field that writing
// and reading misplace alike is still noticed.
template <class Field>
Field fieldAt(const BinaryWriter& out, size_t offset)
{
    return BinaryReader(std::span(out.bytes()).subspan(offset)).get<Field>();
}

TEST(PanoramaOptions, TheConfigurationBlockKeepsItsStoredOffsets)
{
    const StoredPanoConfig config{.is360 = true,
                                  .focalLength = 28,
                                  .spherical = true,
                                  .focalMode = FocalMode::fixed,
                                  .cameraType = CameraType::otherFilm,
                                  .converterFactor = 1400,
                                  .vFov = 70,
                                  .expCorr = false,
                                  .expCorrFactor = 1.5,
                                  .configValid = true,
                                  .oldBarrelDistortion = -7,
                                  .interpolation = tInterpolationMode::sinc36};
    BinaryWriter out;
    config.write(out);
    // The probes below reach up to byte 127, so a block of the wrong size ends the test here.
    ASSERT_EQ(out.position(), 128u);
    for (const auto& [offset, value] :
         {std::pair(0, 1), {40, 1}, {44, 2}, {48, 30}, {52, 5}, {96, 1}, {97, 0}, {104, 255}, {120, 1}, {127, 6}})
        EXPECT_EQ(fieldAt<uint8_t>(out, offset), value) << offset;
    // Some expected numbers, such as 36, 24 and 100, are set nowhere above. The block must hold
    // them all the same.
    for (const auto& [offset, value] :
         {std::pair(8, 28.0), {16, 36}, {24, 24}, {32, 0.5}, {72, 70}, {88, 100}, {112, 1.5}})
        EXPECT_EQ(fieldAt<double>(out, offset), value) << offset;
    EXPECT_EQ(fieldAt<uint16_t>(out, 62), 1400);
    EXPECT_EQ(fieldAt<int16_t>(out, 124), -7);

    StoredPanoConfig back;
    BinaryReader in(out.bytes());
    back.read(in);
    BinaryWriter again;
    back.write(again);
    // Comparing the second output covers every stored field at once, including those not probed
    // above.
    EXPECT_EQ(again.bytes(), out.bytes());
}

TEST(PanoramaOptions, NewOnesFollowThePreferences)
{
    const _CONFIG saved = globalConfig;
    globalConfig.fillGaps = FillMethod::color;
    globalConfig.exposureAutoMatch = false;
    PanoramaOptions options;
    // The preferences are shared by the whole program, so they are restored before any expectation
    // is checked. The reset below thus no longer sees the changed values.
    globalConfig = saved;
    EXPECT_EQ(options.config.fillMethod, FillMethod::color);
    EXPECT_FALSE(options.config.expMatch);
    options.reset();
    EXPECT_TRUE(options.config.expMatch);
}

TEST(PanoramaOptions, TheHdrBlockIsReadOnlyFromFilesThatHaveIt)
{
    PanoramaOptions options, back;
    options.hdrMode = hdr::hdrMerge;
    BinaryWriter out;
    options.writeHdrPP(out);
    BinaryReader in(out.bytes());
    EXPECT_TRUE(back.readHdrPP(in, 47));
    // Version 47 succeeds without taking a byte, which leaves the reader at the start for version
    // 53 to read the whole block.
    EXPECT_EQ(in.position(), 0u);
    EXPECT_TRUE(back.readHdrPP(in, 53));
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(back.hdrMode, hdr::hdrMerge);
}

} // namespace
} // namespace vlx
