/*
 * Exercises ICC profile handling from recognising a profile, through building and sharing Little
 * CMS transforms, to converting images, output files and display pixels. Profiles travel either as
 * bytes in a ColorProfile or as open Little CMS handles. The expected values come from a slower
 * reference measurement, from transforms built separately, or from known conversions such as sRGB
 * red to Adobe RGB red, 219. The monitor profile and the display switch are static state of
 * ColorManagement, so the display tests set and restore them in a fixture.
 */
#include "color/icc/color_management.h"
#include "core/image/image_data.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <lcms2.h>

namespace vlx {
namespace {

// Channels are stored blue, green, red, alpha. The unusual alpha of 7 shows whether a conversion
// carries alpha through, and the same four bytes serve below as a profile that cannot be read.
constexpr Pixel8 red{0, 0, 255, 7};

// Colour channels may differ by one code of rounding, but alpha must match exactly.
void expectNear(const Pixel8& actual, const Pixel8& expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1) << "channel " << i;
    EXPECT_EQ(actual[channel::alpha], expected[channel::alpha]);
}

TEST(IccProfiles, EveryBuiltInProfileIsRecognisedAfterSaving)
{
    for (int space = 0; space < builtInColorSpaceCount; ++space) {
        double error = -1;
        EXPECT_EQ(detectStandardProfile(gammaProfileICC(tColorSpaceType(space)), error), space);
        EXPECT_LT(error, 0.1) << space;
    }
}

/// The distance as first defined: both ways to every space, the first of the nearest chosen.
tColorSpaceType nearestByMeasuringEverySpace(const ColorProfile& profile, double& error)
{
    // Sixteen levels per channel, 0 to 240, give 16 * 16 * 16 = 4096 sample colours.
    std::vector<Pixel8> cube;
    for (int red = 0; red < 256; red += 16)
        for (int green = 0; green < 256; green += 16)
            for (int blue = 0; blue < 256; blue += 16)
                cube.push_back({uint8_t(blue), uint8_t(green), uint8_t(red), 0});
    // Gives the squared change summed over the three colour channels and averaged per pixel, so a
    // transform that moved just red, by 2 in each pixel, would score 4. The sums are whole numbers
    // and the divisor is 4096, so the result is exact in a double and can be compared for
    // equality.
    const auto change = [&](void* transform) {
        std::vector<Pixel8> changed(cube.size());
        cmsDoTransform(transform, cube.data(), changed.data(), static_cast<cmsUInt32Number>(cube.size()));
        double sum = 0;
        for (size_t x = 0; x < cube.size(); ++x)
            for (int channel = 0; channel < 3; ++channel)
                sum += (changed[x][channel] - cube[x][channel]) * (changed[x][channel] - cube[x][channel]);
        return sum / static_cast<double>(cube.size());
    };

    tColorSpaceType nearest = colorSpaceSRGB;
    error = 1e14;
    for (int space = 0; space < builtInColorSpaceCount; ++space) {
        const ProfileHandle own = openProfile(profile);
        const ProfileHandle standard = createLCMSProfile(tColorSpaceType(space), /*linear=*/false);
        const TransformHandle there = createTransform(own.get(), standard.get(), tPixelType::rgba8);
        const TransformHandle back = createTransform(standard.get(), own.get(), tPixelType::rgba8);
        const double wayIn = there ? change(there.get()) : 0;
        // With both directions the two changes are added. If the way back is missing, the way in
        // counts twice; if the way in is missing, it adds 0. With neither, the distance equals the
        // starting error, which the strict comparison below rejects, so such a profile ends as
        // sRGB with an error of 1e14.
        const double distance = !there && !back ? 1e14 : wayIn + (back ? change(back.get()) : wayIn);
        // Being strict, this keeps the earlier space when two are equally near.
        if (distance < error) {
            error = distance;
            nearest = tColorSpaceType(space);
        }
    }
    return nearest;
}

/// A camera's copy of a space: its curve as a table of 1024 points, as such profiles often carry it.
ColorProfile tabulatedCopyOf(tColorSpaceType space, double gammaChange = 1)
{
    const TransferCurve& curve = InternalCMS::internalPrimaries[space].curve;
    const std::unique_ptr<cmsToneCurve, void (*)(cmsToneCurve*)> exact(
        cmsBuildParametricToneCurve(nullptr, curve.curveType, curve.curveParams.data()), cmsFreeToneCurve);
    std::vector<cmsUInt16Number> table(1024);
    for (size_t i = 0; i < table.size(); ++i) {
        // A gammaChange of 1 samples the space's own curve. A value of 1.3 bends it: the middle
        // input 0.5 is looked up at about 0.406 instead.
        const double encoded = std::pow(double(i) / double(table.size() - 1), gammaChange);
        table[i] = cmsUInt16Number(std::lround(65535 * cmsEvalToneCurveFloat(exact.get(), float(encoded))));
    }
    const std::unique_ptr<cmsToneCurve, void (*)(cmsToneCurve*)> tabulated(
        cmsBuildTabulatedToneCurve16(nullptr, cmsUInt32Number(table.size()), table.data()), cmsFreeToneCurve);
    const ProfilePrimaries& primaries = InternalCMS::internalPrimaries[space];
    const auto xyY = [](const tCIExyY& color) { return cmsCIExyY{color.x, color.y, color.Y}; };
    const cmsCIExyY white = xyY(primaries.white);
    const cmsCIExyYTRIPLE rgb{xyY(primaries.red), xyY(primaries.green), xyY(primaries.blue)};
    // One curve serves red, green and blue. Little CMS copies it into the profile, so the owners
    // above may free their curves when the function returns.
    cmsToneCurve* const curves[] = {tabulated.get(), tabulated.get(), tabulated.get()};
    const ProfileHandle profile(cmsCreateRGBProfile(&white, &rgb, curves));
    return hCMSProfileToColorProfile(profile.get());
}

TEST(IccProfiles, TheNearestSpaceAndItsErrorAreThoseOfMeasuringEverySpace)
{
    ColorProfile garbage;
    garbage.setProfile(red.c, 4);
    const float between[] = {0.66f, 0.33f, 0.25f, 0.69f, 0.15f, 0.06f, 0.3127f, 0.329f};
    const ProfileHandle lab(cmsCreateLab4Profile(nullptr));
    // Beside near copies of known spaces, the list holds a profile with primaries of its own, a
    // linear one, one that is not RGB, one with unreadable bytes and an empty one, so the paths
    // without a usable transform are compared too.
    const std::vector<std::pair<const char*, ColorProfile>> cases{
        {"camera sRGB", tabulatedCopyOf(colorSpaceSRGB)},
        {"camera Adobe RGB", tabulatedCopyOf(colorSpaceAdobeRGB)},
        {"bent curve", tabulatedCopyOf(colorSpaceProPhoto, 1.3)},
        {"primaries between spaces",
         hCMSProfileToColorProfile(
             createLCMSProfile(between, InternalCMS::internalPrimaries[colorSpaceSRGB].curve, false).get())},
        {"linear sRGB", hCMSProfileToColorProfile(createLCMSProfile(colorSpaceSRGB, /*linear=*/true).get())},
        {"Lab", hCMSProfileToColorProfile(lab.get())},
        {"garbage", garbage},
        {"none", ColorProfile()},
    };
    for (const auto& [name, profile] : cases) {
        double expectedError = -1;
        const tColorSpaceType expected = nearestByMeasuringEverySpace(profile, expectedError);
        // The second call gets the same profile again and must repeat both the answer and the
        // error exactly, whether it measures anew or uses a stored result.
        for (const char* time : {"measured", "remembered"}) {
            double error = -1;
            EXPECT_EQ(detectStandardProfile(profile, error), expected) << name << ", " << time;
            EXPECT_EQ(error, expectedError) << name << ", " << time;
        }
    }
}

TEST(IccProfiles, CopiesOfAProfileMadeAtOtherTimesShareTheirTransforms)
{
    const ProfileHandle sRGB = createsRGBProfile(), adobe = createAdobeRGBProfile();
    const ColorProfile sRGBBytes = hCMSProfileToColorProfile(sRGB.get()),
                       adobeBytes = hCMSProfileToColorProfile(adobe.get());
    std::vector<uint8_t> later(sRGBBytes.profileData(), sRGBBytes.profileData() + sRGBBytes.length());
    // Bytes 24 to 35 of an ICC header hold the creation date and time, the year first with its
    // high byte leading. Flipping this bit changes the bytes but not the colours, so a lookup
    // comparing whole profiles would miss the match expected below.
    later[24] ^= 1; // another year
    ColorProfile laterBytes;
    laterBytes.setProfile(later.data(), static_cast<uint32_t>(later.size()));
    const ProfileHandle laterCopy = openProfile(laterBytes);

    const auto shared = [](const ColorProfile& fromBytes, void* from, const ColorProfile& toBytes, void* to,
                           tPixelType type = tPixelType::rgba8) {
        return sharedTransform(fromBytes, from, toBytes, to, type);
    };
    const std::shared_ptr<void> first = shared(sRGBBytes, sRGB.get(), adobeBytes, adobe.get());
    ASSERT_TRUE(first);
    // Equality of the shared pointers proves that the same transform object was handed out. The
    // next two lines show that direction and pixel type must tell transforms apart.
    EXPECT_EQ(shared(laterBytes, laterCopy.get(), adobeBytes, adobe.get()), first);
    EXPECT_NE(shared(adobeBytes, adobe.get(), sRGBBytes, sRGB.get()), first);
    EXPECT_NE(shared(sRGBBytes, sRGB.get(), adobeBytes, adobe.get(), tPixelType::rgba16), first);

    const TransformHandle own = createTransform(sRGB.get(), adobe.get(), tPixelType::rgba8);
    Pixel8 viaShared = red, viaOwn = red;
    // The pixel is converted in place, with the same address as input and output.
    cmsDoTransform(first.get(), &viaShared, &viaShared, 1);
    cmsDoTransform(own.get(), &viaOwn, &viaOwn, 1);
    EXPECT_EQ(viaShared, viaOwn);
    // Guards against both transforms agreeing merely because neither changes anything.
    EXPECT_NE(viaShared, red);
}

TEST(IccProfiles, LittleCmsAgreesWithTheBuiltInEngine)
{
    const PixelFloat linear{0.1f, 0.3f, 0.4f, 1};
    PixelFloat encoded{};
    // The temporary transform handle lives until the end of this statement, which is long enough
    // for the call that uses its raw pointer.
    cmsDoTransform(ColorManagement::createLinearTosRGBTransform(tPixelType::rgbaFloat).get(), &linear, &encoded, 1);
    const auto builtIn = InternalCMS().convertPixel<Pixel8>(linear);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(encoded[i] * 255, builtIn[i], 1);
}

TEST(IccProfiles, OutputTransformsFallBackToSRGB)
{
    const ProfileHandle source = createAdobeRGBProfile();
    const ProfileHandle lab(cmsCreateLab4Profile(nullptr));
    // No RGB output can be made for a Lab profile, so sRGB is used and both transforms exist. The
    // unknown space number 99 takes the same way out.
    const OutputTransforms unreachable = createLDRTransforms(source.get(), colorSpaceCustom, lab.get());
    EXPECT_EQ(unreachable.space, colorSpaceSRGB);
    EXPECT_TRUE(unreachable.for8Bit && unreachable.for16Bit);
    EXPECT_EQ(createLDRTransforms(source.get(), tColorSpaceType(99), nullptr).space, colorSpaceSRGB);

    // Source and target are the same profile here. The custom space is kept and both transforms
    // are null, which means that pixels need no conversion; null alone is therefore not a sign of
    // failure.
    const OutputTransforms same = createLDRTransforms(source.get(), colorSpaceCustom, source.get());
    EXPECT_EQ(same.space, colorSpaceCustom);
    EXPECT_FALSE(same.for8Bit || same.for16Bit);
}

TEST(ColorManagement, FilesInTheWorkingProfileAreWrittenWithoutConversion)
{
    struct Case {
        ColorProfile given;
        std::vector<tColorSpaceType> unconverted; ///< the input's own space, and the built-in one of the same bytes
        tColorSpaceType converted;
    };
    const std::vector<Case> cases{
        {ColorProfile(), {colorSpaceCustom}, colorSpaceAdobeRGB},
        {gammaProfileICC(colorSpaceSRGB), {colorSpaceCustom, colorSpaceSRGB}, colorSpaceAdobeRGB},
        {gammaProfileICC(colorSpaceAdobeRGB), {colorSpaceCustom, colorSpaceAdobeRGB}, colorSpaceSRGB},
    };
    for (const Case& test : cases) {
        ColorManagement cms;
        // The given profile becomes the working one, so asking for it as the custom space, or by
        // the built-in name with the same bytes, must yield null transforms.
        cms.setAsLDRProfile(test.given);
        for (const tColorSpaceType space : test.unconverted) {
            const OutputTransforms none = cms.createOutputTransforms(space);
            EXPECT_EQ(none.space, space);
            EXPECT_FALSE(none.for8Bit || none.for16Bit) << space;
        }
        const OutputTransforms converting = cms.createOutputTransforms(test.converted);
        EXPECT_EQ(converting.space, test.converted);
        ASSERT_TRUE(converting.for8Bit && converting.for16Bit);
        const Pixel8 teal{200, 120, 40, 7};
        Pixel8 pixel = teal;
        ColorManagement::applyBGRA8iTransformLine(converting.for8Bit.get(), pixel.c, 0, 1);
        // A transform that exists must also alter a colour; teal differs between sRGB and Adobe
        // RGB.
        EXPECT_NE(pixel, teal);
    }
}

TEST(ColorManagement, UnfitProfilesAreKeptAsInputButNotWorkedIn)
{
    ColorProfile garbage;
    garbage.setProfile(red.c, 4);
    // The unreadable profile is replaced by sRGB. The readable but linear one is replaced by the
    // gamma profile of the space that internalCMS settled on. In both cases the input profile
    // stays available as given.
    for (const ColorProfile& given :
         {garbage, hCMSProfileToColorProfile(createLCMSProfile(colorSpaceSRGB, /*linear=*/true).get())}) {
        ColorManagement cms;
        cms.setAsLDRProfile(given);
        EXPECT_TRUE(cms.ldrProfileReplaced());
        EXPECT_EQ(cms.getInputProfile(), given);
        EXPECT_EQ(cms.getLDRProfile(),
                  gammaProfileICC(given == garbage ? colorSpaceSRGB : cms.internalCMS.ldrColorSpace()));
    }
}

TEST(ColorManagement, AStandardProfileUnderACodedNameGetsItsPlainName)
{
    // Two underscores leave the description as it is, while three make it count as coded, and the
    // name of the recognised space is reported instead. The profile itself is not replaced in
    // either case.
    for (const auto& [name, expected] : {std::pair("a_b_c", "a_b_c"), std::pair("a_b_c_d", "Rec.2020")}) {
        const ProfileHandle profile = createLCMSProfile(colorSpaceRec2020, /*linear=*/false);
        cmsMLU* text = cmsMLUalloc(nullptr, 1);
        cmsMLUsetASCII(text, "en", "US", name);
        // Writing the tag stores a copy of the text, so it can be freed before the profile is
        // saved.
        cmsWriteTag(profile.get(), cmsSigProfileDescriptionTag, text);
        cmsMLUfree(text);

        ColorManagement cms;
        cms.setAsLDRProfile(hCMSProfileToColorProfile(profile.get()));
        EXPECT_EQ(cms.getLDRProfileInfo(), expected);
        EXPECT_FALSE(cms.ldrProfileReplaced());
    }
}

TEST(ColorManagement, UntaggedImagesAreConvertedFromSRGBAndRetagged)
{
    ColorManagement cms;
    cms.setAsLDRProfile(gammaProfileICC(colorSpaceAdobeRGB));
    EXPECT_EQ(cms.internalCMS.ldrColorSpace(), colorSpaceAdobeRGB);

    tbaseImageData image(1, 2, tPixelType::rgba8), deep(1, 1, tPixelType::rgba16), linear(1, 1, tPixelType::rgbaHalf);
    *image.row<Pixel8>(0) = red;
    *image.row<Pixel8>(1) = {0, 255, 0, 0};
    *deep.row<Pixel16>(0) = convertDepth<Pixel16>(red);
    // The tags start empty, which makes the pixels count as sRGB. Converting the 8-bit and 16-bit
    // images changes their pixels; the half-float image is linear, and its tag must remain empty.
    ColorProfile tag, deepTag, linearTag;
    cms.convertToLDRProfile(tag, &image);
    cms.convertToLDRProfile(deepTag, &deep);
    cms.convertToLDRProfile(linearTag, &linear);

    expectNear(*image.row<Pixel8>(0), {0, 0, 219, 7});
    expectNear(*image.row<Pixel8>(1), {60, 255, 144, 0});
    expectNear(convertDepth<Pixel8>(*deep.row<Pixel16>(0)), {0, 0, 219, 7});
    // The argument has red in its third byte and 0xFF on top. The result has the same byte order,
    // but its alpha is 0.
    expectNear(std::bit_cast<Pixel8>(cms.convertFrom_sRGB(0xFFFF0000)), {0, 0, 219, 0});
    EXPECT_TRUE(cms.compareWithLDRProfile(tag));
    EXPECT_TRUE(linearTag.empty());
}

// Gives each test an Adobe RGB monitor, on which sRGB red must be shown as 219.
class WideGamutDisplay : public testing::Test {
protected:
    WideGamutDisplay() { ColorManagement::setMonitorProfile(gammaProfileICC(colorSpaceAdobeRGB)); }
    ~WideGamutDisplay() override
    {
        // Both the monitor profile and the switch outlive a test object, so without this cleanup
        // they would influence tests that run later.
        ColorManagement::exit();
        ColorManagement::displayTransformEnabled = true;
    }
};

TEST_F(WideGamutDisplay, OnlyTheAreaIsTransformedWhetherInParallelOrNot)
{
    const ColorManagement cms;
    QImage serial(40, 50, QImage::Format_RGB32);
    serial.fill(Qt::red);
    // Copies of a QImage share their pixels until one detaches. The call of the non-const bits()
    // below detaches this pair if it is still shared, so the raw writes to one image cannot reach
    // the other.
    QImage parallel = serial;
    // The area is given as left, top, right and bottom, the last two exclusive. It reaches outside
    // the 40 by 50 image and must be clipped to the area of the serial call. Pixel (29, 49) is the
    // last one converted, while (30, 49) and (0, 9) lie just outside.
    cms.applyRGBA8iDisplayTransform(&parallel, {-5, 10, 30, 99}, /*parallel=*/true);
    cms.applyRGBA8iDisplayTransform(serial.bits(), 40, 50, {0, 10, 30, 50}, /*parallel=*/false);

    EXPECT_EQ(parallel, serial);
    expectNear(std::bit_cast<Pixel8>(parallel.pixel(29, 49)), {0, 0, 219, 255});
    EXPECT_EQ(parallel.pixel(30, 49), 0xFFFF0000);
    EXPECT_EQ(parallel.pixel(0, 9), 0xFFFF0000);
}

TEST_F(WideGamutDisplay, LinesAreCopiedWhenThereIsNothingToApply)
{
    const auto shown = [](const ColorManagement& cms) {
        Pixel8 result{};
        cms.applyLDRGammaToDisplayTransformLine(red.c, result.c, 0, 1);
        return result;
    };
    const ColorManagement managed;
    expectNear(shown(managed), {0, 0, 219, 7});

    // No display transform can be made for a Lab monitor, so a ColorManagement created now must
    // copy its input, alpha included.
    ColorManagement::setMonitorProfile(hCMSProfileToColorProfile(ProfileHandle(cmsCreateLab4Profile(nullptr)).get()));
    EXPECT_EQ(shown(ColorManagement()), red);

    // Switching the transform off also affects the object created earlier, which converted red a
    // moment ago.
    ColorManagement::displayTransformEnabled = false;
    EXPECT_EQ(shown(managed), red);
}

} // namespace
} // namespace vlx
