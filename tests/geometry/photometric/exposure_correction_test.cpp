/*
 * Checks the exposure and colour model from its response curves up to its stored records. The
 * curve tests pin the tables that byteLuts and getLinear_ are later expected to agree with, on the
 * same pixel given as bytes and as 16 bit values. The record tests write a model's fields by hand,
 * read them back under several version numbers and compare what the model writes with what it was
 * given.
 */
#include "core/io/binary_writer.h"
#include "core/pixel/srgb.h"
#include "geometry/photometric/exposure_correction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vlx::VxRegistration {
namespace {

TEST(InverseResponse, TheDefaultIsSRGBAndWildCoefficientsStillRiseFromBlack)
{
    // The default curve may stray 0.002 from sRGB; index i of the 1024 entries stands for the byte
    // value i * 255 / 1023.
    const InvEMoR<float> standard(default_emor);
    for (int i = 0; i < 1024; ++i)
        EXPECT_NEAR(standard.inverse[i], sRGB8ToLinear(i * 255.0f / 1023), 0.002);

    for (const EmorParams& params :
         {EmorParams{}, EmorParams{5.5, 1, 0.7, 0.375, 0.175}, EmorParams{-40, 30, NAN, 0, 0}}) {
        // Rising order is what makes one table the inverse of the other, so a look-up there and
        // back must return to 700 / 1023 even for a NaN coefficient.
        const InvEMoR<double> curves(params);
        EXPECT_TRUE(std::ranges::is_sorted(curves.inverse) && std::ranges::is_sorted(curves.response));
        EXPECT_LT(curves.response[0], 0.1);
        EXPECT_NEAR(interpolateLut(curves.response, curves.inverse[700]), 700 / 1023.0, 0.005);
    }
}

TEST(ExposureCorrection, ANewModelChangesNoByte)
{
    const ExposureCorrection model;
    for (const auto& table : model.byteLuts(0.7f))
        for (int value = 0; value < 256; ++value)
            EXPECT_NEAR(table[value], value, 1);
}

TEST(ExposureCorrection, DividesOutExposureVignettingAndWhiteBalance)
{
    // The third coefficient acts on the squared radius: 1 - 0.8 * 0.5 * 0.5 = 0.8.
    const VignettingCoeffs vignetting{0, 0, -0.8f};
    const WhiteBalance reddish{1.25f, 1, 1};
    ExposureCorrection model;
    model.setParameters(&vignetting, default_emor, 2, &reddish);
    model.setManualAndGlobalParams(1, 1, 1, 0, 255, neutralWhiteBalance, /*imageWhiteBalanceEnabled=*/true);

    // At half the radius 80 % of the light arrives.
    const float green = sRGB8ToLinear(200) / 2 / 0.8f, red = green / 1.25f;
    PixelFloat linear;
    // 51400 is 200 * 257, the 16 bit form of byte 200, so this path and the byte tables below must
    // give the same light.
    model.getLinear_(Pixel16{51400, 51400, 51400, 0}, linear, 0.5f);
    EXPECT_NEAR(linear[channel::blue], green, 0.002);
    EXPECT_NEAR(linear[channel::red], red, 0.002);
    EXPECT_NEAR(model.byteLuts(0.5f)[channel::green][200], linearTosRGB_8(green), 1);
    EXPECT_NEAR(model.byteLuts(0.5f)[channel::red][200], linearTosRGB_8(red), 1);
    model.getLinear_(Pixel8{9, 9, 9, 255}, linear, 0.5f);
    EXPECT_EQ(linear, PixelFloat{});

    // With a strength of 0 only the levels act: (110 - 50) / (150 - 50) * 255 = 153.
    model.setManualAndGlobalParams(1, /*correctionStrength=*/0, 1, 50, 150, neutralWhiteBalance, false);
    EXPECT_NEAR(model.byteLuts(1.5f)[channel::red][110], 153, 2);
}

TEST(ExposureCorrection, DamagedValuesStayInsideTheTables)
{
    ExposureCorrection model;
    for (const float exposure : {-1.0f, NAN}) {
        model.setManualAndGlobalParams(exposure, 1, 1, 300, 0, {0, 0, -1}, false);
        EXPECT_EQ(model.byteLuts(NAN)[channel::green][200], 0);
    }
    // Levels of 300 and 0 end as 0 and 1, so white stays above black.
    EXPECT_EQ(std::pair(model.blackPoint(), model.whitePoint()), std::pair(0, 1));
}

std::vector<uint8_t> record(int version)
{
    // One flag byte, eleven doubles and two 4 byte levels make 97 bytes; version 39 adds four
    // doubles for 129, version 40 six more for 177.
    BinaryWriter writer;
    writer.write(true, /*exposure*/ 2.0, /*vignetting*/ 0.25, 0.5, -0.5, /*response*/ 3.0, -0.5, 0.1, 0.2);
    if (version >= 39)
        writer.write(0.05);
    writer.write(/*manual*/ 3.0, /*strength*/ 0.5, /*global*/ 4.0, /*levels*/ 10, 240);
    if (version >= 39)
        writer.write(1.5, 1.0, 0.75);
    if (version >= 40)
        writer.write(1.25, 1.0, 0.5, 2.0, 1.0, 0.25);
    return writer.bytes();
}

TEST(ExposureCorrection, ReadsTheRecordsOfEveryVersion)
{
    for (const auto& [version, size] :
         {std::pair(38, 97u), std::pair(39, 129u), std::pair(40, 177u), std::pair(42, 177u)}) {
        const std::vector<uint8_t> bytes = record(version);
        BinaryReader reader(bytes);
        const ExposureCorrection model(reader, version);
        EXPECT_TRUE(reader.ok());
        EXPECT_EQ(reader.position(), size);
        // Half the strength takes the exposure of 2 half of the way to 1, and 1.5 * 3 * 4 = 18.
        EXPECT_FLOAT_EQ(model.totalExposure(), 18);
        EXPECT_EQ(model.imageExposure(), version < 42 ? 1 : 2);
        EXPECT_EQ(model.totalWB(whiteBalanceBlue), version < 40 ? 1 : 2);

        BinaryWriter writer;
        model.writeParams(writer);
        // Versions 40 and 42 get identical bytes here, so only the version number makes them read
        // differently; writing uses the newest form.
        EXPECT_EQ(writer.bytes() == bytes, version == 42);
    }
}

TEST(ExposureParams, StartValuesAreRelativeToTheMeanKnownExposureValue)
{
    // The known values average 11, which gives 2^(11 - 10) = 2 and 2^(11 - 12) = 0.5; an image
    // without one starts at 1, whatever it held.
    std::vector<_ImgExposureParams> images{{.metadataEV = 10}, {.metadataEV = 12}, {.exposure = 7}};
    initFromMetadataEV(images);
    EXPECT_EQ((std::array{images[0].exposure, images[1].exposure, images[2].exposure}), (std::array{2.0f, 0.5f, 1.0f}));
}

} // namespace
} // namespace vlx::VxRegistration
