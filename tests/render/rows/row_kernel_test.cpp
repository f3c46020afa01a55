/*
 * Tests the arithmetic that turns one row of source pixels into target pixels: colour conversion,
 * backgrounds, opacity, photometric correction and the weights for fusion and merging. A test
 * paints a row, sets up its exposure model and settings, renders it through a render path and
 * compares the result with codes computed from the model's own response curve. Many tests render
 * the same row to 8-bit, 16-bit and floating-point targets, since these take different routes, by
 * table or by computation, that must agree. Alpha counts as transparency in the integer formats: 0
 * is opaque and 255 is empty.
 */
#include "color/internal_cms.h"
#include "core/platform/cpuid.h"
#include "geometry/photometric/clipped_light.h"
#include "geometry/photometric/exposure_correction.h"
#include "render/rows/render_path.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace vlx {
namespace {

using enum tmapLineType;
using enum tPixelType;
using test::pixelOf;
using VxRenderer::StreamImage;

// More than one batch of 64 columns, so that a full row also runs through a shorter batch.
constexpr int rowLength = 100;
const InternalCMS& sRGB = InternalCMS::default_sRGB;

/// One source row, sampled at its own pixels, whose radius grows from 0 to 1.
struct Row {
    // The type that pixelAt returns decides the format of the source image, so a test picks it by
    // what its lambda returns.
    template <class PixelAt>
    explicit Row(PixelAt pixelAt) : input(std::make_unique<PanoImage>(rowLength, 1, decltype(pixelAt(0))::type))
    {
        test::paint(*input.fullImage, [&](int x, int) { return pixelAt(x); });
        // The record points to this row's own input, so a Row must stay where it was built and
        // must not be copied or moved.
        records.emplace_back(&input, tInputSize::full, false, tInterpolationMode::nn, nullptr);
        for (int x = 0; x < rowLength; ++x)
            coordinates.push_back({double(x), 0, x / (rowLength - 1.0)});
    }

    // Builds a new path for each call, so changes to the settings, the model or the coordinates
    // count from the next render on. The coordinates are indexed by column from 0 even when x0 is
    // larger: column 5 reads coordinates[5].
    void render(RenderDestination&& target, tmapLineType type, int x0 = 0, int x1 = rowLength)
    {
        RenderPath(records, &target, type, tstripeAction::none, &settings).renderLine(0, 0, x0, x1, coordinates.data());
    }

    // Renders the whole row into a fresh image of type P. As a side effect it replaces `weights`,
    // which hold the weight map of the latest call only.
    template <class P>
    std::vector<P> rendered(tmapLineType type)
    {
        tbaseImageData image(rowLength, 1, P::type), weightMap(rowLength, 1, grayFloat);
        image.fill(tDefaultPixel::transparentBlack);
        weightMap.fill(tDefaultPixel::opaqueBlack);
        render(RenderInImgData(&image, &weightMap), type);
        weights.assign(weightMap.row<float>(0), weightMap.row<float>(0) + rowLength);
        return {image.row<P>(0), image.row<P>(0) + rowLength};
    }

    VxRegistration::ExposureCorrection& model() { return *input.projection.exposure; }
    // Sets how much more light this image got than the common exposure, and keeps the response
    // curve. Correction divides by the factor: with 2, a recorded light of 1 comes out as 0.5.
    void setExposure(float factor) { model().setParameters(nullptr, model().getEMoRParams(), factor, nullptr); }
    /// The 8-bit code with which the model's camera records this much light.
    uint8_t record(double light) { return uint8_t(interpolateLut(model().getEMoRLUT(), float(light)) * 255 + 0.5f); }

    InputImage input;
    std::vector<RenderImage> records;
    std::vector<_t2DR> coordinates;
    tmapLineRecord settings;
    std::vector<float> weights;
};

// Blue rises from 60 to 159 and green falls from 200 to 101 along the row, so a shifted column or
// exchanged channels show up. Column 20 is an empty sample.
Pixel8 colourful(int x)
{
    return {uint8_t(60 + x), uint8_t(200 - x), 120, uint8_t(x == 20 ? 255 : 0)};
}

TEST(RowKernel, CarriesColoursBetweenAllPixelTypesWithOffsets)
{
    for (const tPixelType sourceType : test::photoFormats) {
        for (const tPixelType targetType : test::photoFormats) {
            // Turns the format known at run time into a pixel type, which the lambda receives as
            // its template parameter.
            dispatchRgba(sourceType, [&]<class Source>(Source) {
                Row row([](int x) { return sRGB.convertPixel<Source>(colourful(x)); });
                // Output column x lands in image column x + 3 and row 0 in row 1, hence the image
                // that is 3 columns wider and 2 rows high.
                row.settings.xOffset = 3;
                row.settings.yOffset = 1;
                // A negative position marks a column that has no source pixel.
                row.coordinates[30].x = -1;
                tbaseImageData image(rowLength + 3, 2, targetType);
                image.fill(tDefaultPixel::opaqueBlack);
                row.render(RenderInImgData(&image), plain, 5, 95);

                dispatchRgba(targetType, [&]<class Target>(Target) {
                    for (int x = 0; x < rowLength; ++x) {
                        // Columns outside the range 5 to 94, the empty sample and the column
                        // without a position must keep the opaque black filled in above, which is
                        // all zeros in 8 bits. A plain line type adds no background of its own.
                        const Pixel8 expected = x < 5 || x >= 95 || x == 20 || x == 30 ? Pixel8{} : colourful(x);
                        for (int c = 0; c < 4; ++c)
                            ASSERT_NEAR(sRGB.convertPixel<Pixel8>(pixelOf<Target>(image, x + 3, 1))[c], expected[c], 1)
                                << int(sourceType) << " to " << int(targetType) << " at " << x;
                    }
                });
            });
        }
    }
}

TEST(RowKernel, LineTypesAddBackgroundOpacityTransparencyAndHalving)
{
    // Column 0 is opaque, column 1 partly transparent and the rest empty. Column 3 also loses its
    // position, so the background is reached in two ways.
    Row row([](int x) { return Pixel8{255, 255, 255, uint8_t(x == 0 ? 0 : x == 1 ? 200 : 255)}; });
    row.settings.background8 = {1, 2, 3, 4};
    row.coordinates[3].x = std::nan("");
    const std::vector withBackground = row.rendered<Pixel8>(opaqueWithBackground);
    // This line type makes a partly transparent sample fully opaque, with alpha 200 becoming 0,
    // and leaves its colour unblended.
    EXPECT_EQ(withBackground[1], (Pixel8{255, 255, 255, 0}));
    EXPECT_EQ(withBackground[2], row.settings.background8);
    EXPECT_EQ(withBackground[3], row.settings.background8);

    row.input.projection.transparency = 0.5f;
    // Without transparency in its line type the render ignores the image's setting of 0.5.
    EXPECT_EQ(row.rendered<Pixel8>(corrected)[0][channel::alpha], 0);
    // The colour is halved to 15 bits, 65535 / 2 being 32767, but alpha is not. A transparency of
    // 0.5 is code 128 in 8 bits, and 128 * 257 = 32896 in 16.
    const Pixel16 level = row.rendered<Pixel16>(correctedTransparent15Bit)[0];
    EXPECT_NEAR(level[channel::green], 32767, 128);
    EXPECT_EQ(level[channel::alpha], 128 * 257);

    row.input.projection.transparency = 1;
    // A fully transparent image yields the void pixel rather than a colour with full alpha.
    EXPECT_EQ(row.rendered<Pixel8>(correctedTransparent)[0], Pixel8::invalid());
    // Type 7 writes nothing, so the pixel is still the one that rendered() filled in.
    EXPECT_EQ(row.rendered<Pixel8>(tmapLineType(7))[0], Pixel8::filled(tDefaultPixel::transparentBlack));
}

TEST(RowKernel, ColumnsWithoutPositionsRadiiOrDataGiveTheSameRowsInWideRegisters)
{
    CPUID::init();
    // The flag is global and the kernel chooses its code by it, so the test must put this value
    // back before it ends. On a processor without AVX2 both renders take the plain code and the
    // comparison says nothing new.
    const bool wideRegisters = CPUID::AVX2Support;
    const VxRegistration::VignettingCoeffs vignetting{0, -0.1f, -0.3f};
    // Every eleventh column is an empty sample, starting at 4. The others have alpha 0 to 2, so
    // samples that are nearly but not quite opaque are covered too.
    Row row([](int x) { return Pixel8{uint8_t(2 * x), uint8_t(200 - x), 90, uint8_t(x % 11 == 4 ? 255 : x % 3)}; });
    row.model().setParameters(&vignetting, row.model().getEMoRParams(), 0.6f, nullptr);
    row.settings.background8 = {1, 2, 3, 4};
    row.settings.backgroundHalf = {0.25f, 0.5f, 0.75f, 1};
    // Columns without a position, some whose radius comes from the source's geometry, and empty samples, each alone
    // or several in a row, so that groups of four break at every place.
    for (int x = 0; x < rowLength; ++x) {
        _t2DR& p = row.coordinates[x];
        if (x % 7 == 2 || (x >= 40 && x < 46))
            p.x = x % 2 ? -1 : std::nan("");
        else if (x % 5 == 1 || (x >= 60 && x < 63))
            p.z = -1;
        else if (x == 81)
            p.z = std::nan("");
    }
    const auto rendered = [&](bool wide) {
        CPUID::AVX2Support = wide;
        return std::tuple{row.rendered<Pixel8>(opaqueWithBackground), row.rendered<PixelHalf>(corrected),
                          row.rendered<PixelHalf>(opaqueWithBackground)};
    };
    const auto plain = rendered(false);
    EXPECT_TRUE(rendered(wideRegisters) == plain);
    CPUID::AVX2Support = wideRegisters;
    const std::vector<Pixel8>& bytes = std::get<0>(plain);
    // Column 44 has an opaque enough sample but no position, while column 15 has a position and an
    // empty sample. Both must come out as background.
    EXPECT_EQ(bytes[44], row.settings.background8);
    EXPECT_EQ(bytes[15], row.settings.background8); // an empty sample
    // A radius found from the source's geometry corrects as that radius given.
    for (const int x : {61, 62})
        row.coordinates[x].z = row.input.fullImage->normRadius(row.coordinates[x].x, row.coordinates[x].y);
    EXPECT_TRUE(rendered(wideRegisters) == plain);
    CPUID::AVX2Support = wideRegisters;
}

TEST(RowKernel, UndoesVignettingExposureAndWhiteBalance)
{
    const VxRegistration::VignettingCoeffs vignetting{0, -0.1f, -0.3f};
    const VxRegistration::WhiteBalance cast{1.2f, 1, 0.8f};
    // Painted black at first, as the real pixels depend on the model and the radii that the row
    // only has once it is built.
    Row row([](int) { return Pixel8{}; });
    row.model().setParameters(&vignetting, row.model().getEMoRParams(), 0.6f, &cast);
    row.model().setManualAndGlobalParams(1, 1, 1, 0, 255, VxRegistration::neutralWhiteBalance, true);
    test::paint(*row.input.fullImage, [&](int x, int) {
        // Light 0.3 as this image recorded it, with exposure 0.6 and the falloff towards the
        // corner. At r = 1 the falloff is 1 - 0.3 - 0.1 = 0.6, so the light is 0.3 * 0.6 * 0.6 =
        // 0.108. The coefficients -0.1 and -0.3 belong to the fourth and second power of r.
        const double r = row.coordinates[x].z, light = 0.3 * 0.6 * (1 - 0.3 * r * r - 0.1 * r * r * r * r);
        // Pixels store blue first and the white balance lists red first, so blue gets 0.8 and red
        // 1.2.
        return Pixel8{row.record(light * 0.8), row.record(light), row.record(light * 1.2), 0};
    });

    const std::vector byTable = row.rendered<Pixel8>(corrected);
    const std::vector computed = row.rendered<Pixel16>(corrected);
    const std::vector linear = row.rendered<PixelFloat>(corrected);
    // After correction each channel in each column must be back at light 0.3. Dividing by 257
    // brings 16-bit values to the 8-bit scale, as 65535 / 257 = 255.
    for (int x = 0; x < rowLength; ++x) {
        for (int c = 0; c < 3; ++c) {
            ASSERT_NEAR(byTable[x][c], row.record(0.3), 2) << x;
            ASSERT_NEAR(computed[x][c] / 257.0, row.record(0.3), 2) << x;
            ASSERT_NEAR(sRGB.convertPixel<Pixel8>(linear[x])[c], row.record(0.3), 2) << x;
        }
    }
}

TEST(RowKernel, ADarkeningGainLeavesClippedWhiteWhiteAlsoByTable)
{
    // The image had twice the common exposure; near white its camera may have clipped.
    const std::array<Pixel8, 3> samples{{{255, 255, 255, 0}, {244, 252, 255, 0}, {150, 200, 255, 0}}};
    Row row([&](int x) { return samples[x % samples.size()]; });
    row.setExposure(2);
    const std::vector byTable = row.rendered<Pixel8>(corrected);
    const std::vector computed = row.rendered<Pixel16>(corrected);
    const std::vector halves = row.rendered<PixelHalf>(corrected);
    const std::vector floats = row.rendered<PixelFloat>(corrected);
    for (size_t x = 0; x < samples.size(); ++x) {
        // The 16-bit row is the reference for the other three. Only the fully clipped sample has a
        // fixed expectation: halving its light would turn it grey, so it must stay at 250 or more.
        const std::array<Pixel8, 3> fromTables{byTable[x], sRGB.convertPixel<Pixel8>(halves[x]),
                                               sRGB.convertPixel<Pixel8>(floats[x])};
        for (const Pixel8& pixel : fromTables)
            for (int c = 0; c < 3; ++c) {
                if (x == 0) {
                    EXPECT_GE(pixel[c], 250) << c;
                }
                EXPECT_NEAR(pixel[c], computed[x][c] / 257.0, 1) << x << ' ' << c;
            }
    }
}

TEST(RowKernel, AChannelClippedWhereWhiteBalanceDarkensItComesOutNoDarkerThanTheOthers)
{
    // The white balance darkens red or blue by a factor 1.4, or brightens blue in a frame twice as bright as the
    // panorama. `light` is what the checked channel must come out as, 0 for no darker than the others.
    struct Case {
        // Listed from red to blue, the opposite of the samples, which begin with blue.
        VxRegistration::WhiteBalance cast;
        float exposure;
        Pixel8 sample;
        int channel;
        double light;
    };
    // In the first case, dividing a clipped red of 1 by 1.4 leaves 0.71, below the light of green,
    // and the cloud would turn cyan. In the last, halving the exposure puts green at 0.5 and blue
    // at up to 1 / 0.8 / 2 = 0.625, but green must not follow it.
    const std::array<Case, 4> cases{{
        {{1.4f, 1, 1}, 1, {225, 232, 255, 0}, channel::red, 0},      // a warm frame's cloud, clipped in red
        {{1, 1, 1.4f}, 1, {255, 230, 205, 0}, channel::blue, 0},     // a cool frame's pale sky, clipped in blue
        {{1.4f, 1, 1}, 1, {60, 120, 255, 0}, channel::red, 1 / 1.4}, // an orange lamp, brighter in red anyway
        // A sky clipped in blue and green alike: blue's brightening tells nothing of green's light.
        {{1, 1, 0.8f}, 2, {255, 255, 200, 0}, channel::green, 0.5},
    }};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(i);
        Row row([&](int) { return test.sample; });
        row.model().setParameters(nullptr, row.model().getEMoRParams(), test.exposure, &test.cast);
        row.model().setManualAndGlobalParams(1, 1, 1, 0, 255, VxRegistration::neutralWhiteBalance, true);
        const std::array<Pixel8, 3> results{row.rendered<Pixel8>(corrected)[0],
                                            convertDepth<Pixel8>(row.rendered<Pixel16>(corrected)[0]),
                                            sRGB.convertPixel<Pixel8>(row.rendered<PixelHalf>(corrected)[0])};
        for (const Pixel8& pixel : results) {
            if (test.light > 0) {
                EXPECT_NEAR(pixel[test.channel], row.record(test.light), 2);
            } else {
                // Pale and clipped stays pale, instead of turning cyan or green.
                for (int c = 0; c < 3; ++c)
                    EXPECT_GE(pixel[test.channel], pixel[c] - 1) << c;
            }
        }
    }
}

TEST(RowKernel, AClippedChannelComesUpToWhatOverlapsToldOfItByTableAndByComputationAlike)
{
    // A frame twice as bright as the panorama clipped the sky's blue, which the frame beside it recorded at 2.5 times
    // green; a pure red symbol, clipped in red too, is a colour that no overlap told of.
    const Pixel8 sky{255, 213, 170, 0}, symbol{0, 0, 255, 0};
    Row row([&](int x) { return x % 2 ? symbol : sky; });
    row.setExposure(2);
    const auto linear = [&](uint8_t value) { return row.model().linearise(value); };
    // Taken before the model learns anything, to compare with later.
    const auto byTable = std::tuple{row.rendered<Pixel8>(corrected), row.rendered<Pixel16>(corrected),
                                    row.rendered<PixelHalf>(corrected)};

    std::vector<VxRegistration::ClippedLight::Observation> overlaps;
    for (int step = -3; step <= 3; ++step) {
        // Seven observations around the sky's own codes, with green and red shifted by up to 3
        // steps. Blue is recorded as clipped, while the true light beside it is 2.5 times green,
        // which is what the model must learn.
        const std::array<float, 3> recorded{1, (sky[1] + step) / 255.0f, (sky[2] + step) / 255.0f};
        const float green = interpolateLut(row.model().getInvEMoRLUT(), recorded[1]);
        overlaps.push_back({recorded, {2.5f * green, green, interpolateLut(row.model().getInvEMoRLUT(), recorded[2])}});
    }
    row.model().clippedLight = VxRegistration::ClippedLight::learnedFrom(overlaps);
    const auto raised = std::tuple{row.rendered<Pixel8>(corrected), row.rendered<Pixel16>(corrected),
                                   row.rendered<PixelHalf>(corrected)};

    // Green's light times 2.5 is the blue that was lost, and the exposure of 2 halves it.
    const uint8_t blue = row.record(2.5 * linear(sky[1]) / 2);
    // A clipped blue that is only halved comes out as the code for 0.5. The learnt value must lie
    // well above that, or the checks below couldn't tell the two apart.
    ASSERT_GT(blue, row.record(0.5) + 20);
    const auto eightBit = [](const auto& pixel) {
        if constexpr (std::is_same_v<std::decay_t<decltype(pixel)>, PixelHalf>)
            return sRGB.convertPixel<Pixel8>(pixel);
        else
            return convertDepth<Pixel8>(pixel);
    };
    std::apply(
        [&](const auto&... rows) {
            (
                [&](const auto& rendered) {
                    for (int x = 0; x < 4; ++x) {
                        SCOPED_TRACE(x);
                        // Odd columns hold the symbol, which is checked separately below.
                        if (x % 2)
                            continue;
                        const Pixel8 pixel = eightBit(rendered[x]);
                        EXPECT_NEAR(pixel[channel::blue], blue, 2);
                        EXPECT_NEAR(pixel[channel::green], row.record(linear(sky[1]) / 2), 2);
                    }
                }(rows),
                ...);
        },
        raised);
    // What no overlap told of keeps the bits of the tables.
    for (int x = 1; x < rowLength; x += 2) {
        ASSERT_EQ(std::get<0>(raised)[x], std::get<0>(byTable)[x]) << x;
        // Halves are compared by their bits, without any tolerance, because a colour that was not
        // learnt must take the unchanged path.
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(std::get<2>(raised)[x][c].bits, std::get<2>(byTable)[x][c].bits) << x;
    }
}

TEST(RowKernel, ALoneClippedWhiteSampleStaysWhiteWhereverItLiesInABatch)
{
    // Among grey samples, in the first, a middle and the last group of four of a batch of 64, and in a short batch
    // whose last group is incomplete.
    for (const int lone : {0, 37, 63, 64, 97}) {
        Row row([&](int x) { return x == lone ? Pixel8{250, 252, 255, 0} : Pixel8{120, 130, 140, 0}; });
        row.setExposure(2);
        tbaseImageData image(rowLength, 1, rgbaHalf);
        image.fill(tDefaultPixel::transparentBlack);
        // Rendered directly instead of through rendered(), which would do all 100 columns and
        // leave no incomplete group.
        row.render(RenderInImgData(&image), corrected, 0, rowLength - 1);
        const Pixel8 white = sRGB.convertPixel<Pixel8>(image.row<PixelHalf>(0)[lone]);
        // A grey column other than the lone one; it must still be darkened, so the exception for
        // white may not spread to its neighbours.
        const Pixel8 grey = sRGB.convertPixel<Pixel8>(image.row<PixelHalf>(0)[lone == 0 ? 1 : 0]);
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(white[c], 245) << lone << ' ' << c;
            EXPECT_LT(grey[c], 120) << lone << ' ' << c;
        }
    }
}

TEST(RowKernel, FusionWeightsFavourMidTones)
{
    const std::array<PixelFloat, 3> pixels{{{0.1f, 0.2f, 0.3f, 1}, {0, 0, 0, 1}, {1, 1, 1, 1}}};
    Row row([&](int x) { return pixels[x % 3]; });
    row.settings.hdrMode = hdr::hdrExposureFusion;
    row.settings.hdrOptions.efPerceptualWeights = false;
    // Rendered for its weights alone, so the pixels are dropped.
    row.rendered<PixelFloat>(corrected);

    // Mean 0.2, 0.3 below the target; the channels spread by 0.1 either way.
    EXPECT_NEAR(row.weights[0], 0.5 * std::sqrt(0.02) + std::exp(-0.09 / (2 * 0.18 * 0.18)) / (1 + std::exp(-7)), 1e-4);
    // Black and white have no spread and lie 0.5 from the target. The bell curve alone would give
    // exp(-0.25 / 0.0648), about 0.021, so the limit also needs the falloff at the ends.
    EXPECT_LT(row.weights[1], 0.02);
    EXPECT_LT(row.weights[2], 0.02);
}

TEST(RowKernel, MergingGivesEveryExposureTheSameRadiance)
{
    for (const float exposure : {0.5f, 2.0f}) {
        Row row([](int) { return Pixel8{255, 255, 255, 0}; });
        row.setExposure(exposure);
        // The same radiance of 0.2 is recorded as light 0.1 or 0.4, depending on the exposure.
        // Only column 0 gets this code; the others stay clipped white.
        const uint8_t code = row.record(0.2 * exposure);
        row.input.fullImage->row<Pixel8>(0)[0] = {code, code, code, 0};
        row.settings.hdrMode = hdr::hdrMerge;

        EXPECT_NEAR(row.rendered<PixelFloat>(corrected)[0][channel::green], 0.2, 0.005);
        // The weight is the distance of the code from the nearer end of the scale. The cast keeps
        // both arguments of std::min the same type, since 255 - code is an int.
        EXPECT_NEAR(row.weights[0], std::min(code, uint8_t(255 - code)) / 255.0, 1e-3);
        // Clipped white still has a small weight, so a pixel clipped in every image doesn't end up
        // without any. It is ten times larger for the shorter exposure.
        EXPECT_NEAR(row.weights[1], exposure > 1 ? 1e-5 : 1e-4, 1e-6);
    }
}

/// The three layers, each with its weights, into which single-image fusion renders the normal, half and double
/// exposure.
struct ThreeExposures {
    explicit ThreeExposures(tPixelType type)
        : normal(rowLength, 1, type), darker(rowLength, 1, type), brighter(rowLength, 1, type),
          normalWeights(rowLength, 1, grayFloat), darkerWeights(rowLength, 1, grayFloat),
          brighterWeights(rowLength, 1, grayFloat)
    {
    }

    // Leaves the row in single-image fusion mode. The target only points to the layers, so they
    // must outlive the render.
    void render(Row& row)
    {
        row.settings.hdrMode = hdr::hdrSingleImageFusion;
        RenderInStreamImage target(&normal, &normalWeights);
        // The normal exposure is the target itself, so plane 0 stays null, and planes 1 and 2 are
        // half and double. The weight maps follow the same order.
        target.planes = {nullptr, &darker, &brighter};
        target.planeWeightMaps = {nullptr, &darkerWeights, &brighterWeights};
        row.render(std::move(target), corrected);
    }

    // A structured binding below names these members by position, so their order must not change
    // without it.
    StreamImage normal, darker, brighter;
    StreamImage normalWeights, darkerWeights, brighterWeights;
};

TEST(RowKernel, SingleImageFusionFillsThreeExposures)
{
    Row row([](int) { return PixelFloat{0.4f, 0.4f, 0.4f, 1}; });
    row.setExposure(2);
    ThreeExposures layers(rgbaFloat);
    layers.render(row);
    auto& [normal, darker, brighter, normalWeights, darkerWeights, brighterWeights] = layers;

    // The source light of 0.4 at exposure 2 is 0.2 in the normal layer, 0.1 in the darker and 0.4
    // in the brighter one. Column 70 lies beyond the first batch of 64.
    for (const auto& [layer, weights, light] : {std::tuple{&normal, &normalWeights, 0.2f},
                                                {&darker, &darkerWeights, 0.1f},
                                                {&brighter, &brighterWeights, 0.4f}}) {
        EXPECT_EQ(pixelOf<PixelFloat>(*layer, 70, 0), (PixelFloat{light, light, light, 1}));
        // The weight judges perceived lightness here, not light itself. Light 0.2 is perceived as
        // about 0.55 and weighs 0.96; light 0.1 gives 0.41 and 0.89, and light 0.4 gives 0.72 and
        // 0.46.
        const double perceived = std::sqrt(std::sqrt(2 * light + 0.25) - 0.5);
        EXPECT_NEAR(pixelOf<float>(*weights, 70, 0), std::exp(-std::pow((perceived - 0.5) / 0.18, 2) / 2), 1e-3);
        EXPECT_EQ(layer->sanityCheck() + weights->sanityCheck(), 0);
    }
}

TEST(RowKernel, SingleImageFusionLeavesClippedWhiteWhiteInEveryExposure)
{
    // The image had four times the common exposure and recorded a bright sky as white; the blue one stayed in range.
    const std::array<Pixel8, 2> samples{{{255, 255, 255, 0}, {150, 200, 230, 0}}};
    Row row([&](int x) { return samples[x % samples.size()]; });
    row.setExposure(4);
    ThreeExposures layers(rgba16);
    layers.render(row);

    const auto at = [](StreamImage& layer, int x) { return pixelOf<Pixel16>(layer, x, 0); };
    for (StreamImage* layer : {&layers.normal, &layers.darker, &layers.brighter})
        for (const int c : {channel::blue, channel::green, channel::red})
            EXPECT_GE(at(*layer, 0)[c], 250 * 257) << c;
    // Light that the camera recorded is still darkened, by the exposure and then by half.
    const int blue = channel::blue;
    EXPECT_LT(at(layers.normal, 1)[blue], 200 * 257);
    EXPECT_LT(at(layers.darker, 1)[blue], at(layers.normal, 1)[blue]);
    EXPECT_GT(at(layers.brighter, 1)[blue], at(layers.normal, 1)[blue]);
}

} // namespace
} // namespace vlx
