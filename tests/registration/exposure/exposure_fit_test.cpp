#include "color/unit_lut.h"
#include "geometry/solver/trust_region_lm.h"
#include "registration/exposure/exposure_fit.h"
#include "registration/exposure/minimize_exposure_task.h"

#include <gtest/gtest.h>

#include <random>

namespace vlx::VxRegistration {
namespace {

constexpr double trueExposures[] = {1, 0.5, 2};
constexpr VignettingCoeffs trueVignetting{0, 0, -0.3f};

double srgb(double linear)
{
    return linear < 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

double srgbInverse(double recorded)
{
    return recorded < 0.04045 ? recorded / 12.92 : std::pow((recorded + 0.055) / 1.055, 2.4);
}

/// Three images that all overlap, the last with a gain on red. Without a response they are floating-point images.
std::vector<_ExposureSample> overlapSamples(double redGain, double (*response)(double))
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit;
    std::vector<_ExposureSample> samples;
    for (int i = 0; i < 600; ++i) {
        const double light = 0.04 + 0.35 * unit(random);
        const auto record = [&](int image, double radius) {
            const double arriving = light * trueExposures[image] * (1 - 0.3 * radius * radius);
            const auto value = [&](double linear) {
                return float((response ? response(linear) : linear) + 0.002 * (unit(random) - 0.5));
            };
            return std::array{value(arriving * 0.8), value(arriving), value(arriving * (image == 2 ? redGain : 1)),
                              1.0f};
        };
        const int a = i / 200, b = (a + 1) % 3;
        const double radiusA = unit(random), radiusB = unit(random);
        samples.push_back({radiusA, radiusB, record(a, radiusA), record(b, radiusB), a, b, !response, !response});
    }
    return samples;
}

std::vector<_ImgExposureParams> fitted(const std::vector<_ExposureSample>& samples, const ExposureFitOptions& options,
                                       _ImgExposureParams first = {})
{
    first.referenceImage = true;
    std::vector<_ImgExposureParams> images{first, {}, {}};
    minimizeParameters(samples, images, options);
    return images;
}

/// How much more of `channel` image 2 records than image 0, as the fit found it.
double whiteBalanceOfLastToFirst(const std::vector<_ImgExposureParams>& images, int channel)
{
    return images[2].whiteBalance[channel] / images[0].whiteBalance[channel];
}

double geometricMean(const std::vector<_ImgExposureParams>& images, int channel)
{
    double sum = 0;
    for (const _ImgExposureParams& image : images)
        sum += std::log(image.whiteBalance[channel]);
    return std::exp(sum / double(images.size()));
}

TEST(ExposureFit, RecoversExposuresVignettingAndWhiteBalance)
{
    for (double (*response)(double) : {&srgb, static_cast<double (*)(double)>(nullptr)}) {
        const auto images =
            fitted(overlapSamples(1.2, response),
                   {.fitVignetting = true, .keepResponse = response != nullptr, .fitWhiteBalance = true});
        EXPECT_EQ(images[0].exposure, 1);
        EXPECT_NEAR(images[1].exposure, 0.5, 0.015);
        EXPECT_NEAR(images[2].exposure, 2, 0.06);
        EXPECT_NEAR(whiteBalanceOfLastToFirst(images, whiteBalanceRed), 1.2, 0.03);
        EXPECT_NEAR(whiteBalanceOfLastToFirst(images, whiteBalanceBlue), 1, 0.03);
        EXPECT_NEAR(geometricMean(images, whiteBalanceRed), 1, 1e-6);
        EXPECT_NEAR(geometricMean(images, whiteBalanceBlue), 1, 1e-6);
        EXPECT_EQ(images[2].emorParams, default_emor);
        for (const double radius : {0.5, 0.9})
            EXPECT_NEAR(vignettingFalloff(radius, images[1].vignettingCoeffs),
                        vignettingFalloff(radius, trueVignetting), 0.02);
    }
}

TEST(ExposureFit, AFreeResponseMakesAContrastyCameraAgreeBetter)
{
    const auto samples = overlapSamples(1, [](double linear) { return 1.3 * linear / (linear + 0.3); });
    const auto overlapError = [&](const std::vector<_ImgExposureParams>& images) {
        const InvEMoR<float> curves(images[0].emorParams);
        const auto corrected = [&](int image, float value, float radius) {
            const float gain = images[image].exposure * vignettingFalloff(radius, images[image].vignettingCoeffs);
            return interpolateLut(curves.response, interpolateLut(curves.inverse, value) / gain);
        };
        double sum = 0;
        for (const _ExposureSample& s : samples)
            sum +=
                std::abs(corrected(s.image1, s.colour1[1], s.radius1) - corrected(s.image2, s.colour2[1], s.radius2));
        return sum / samples.size();
    };
    EXPECT_LT(overlapError(fitted(samples, {.fitVignetting = true})),
              overlapError(fitted(samples, {.fitVignetting = true, .keepResponse = true})) / 2);
}

TEST(ExposureFit, KeptVignettingSurvivesTheWhiteBalanceStage)
{
    const auto images =
        fitted(overlapSamples(1, srgb), {.keepVignetting = true, .keepResponse = true, .fitWhiteBalance = true},
               {.vignettingCoeffs = trueVignetting, .vignettingValid = true});
    EXPECT_TRUE(images[2].vignettingValid);
    EXPECT_EQ(images[2].vignettingCoeffs, trueVignetting);
}

TEST(ExposureFit, ClippedSkyInTheBrighterImageDoesNotCount)
{
    // A blue sky that the brightest image records with blue, or every channel, at the top of its range.
    auto samples = overlapSamples(1.2, srgb);
    for (int i = 0; i < 400; ++i) {
        const double light = 0.9 + 0.4 * (i % 20) / 20.0;
        const auto recorded = [&](int image, double share, double gain) {
            return float(srgb(std::min(1.0, light * share * gain * trueExposures[image])));
        };
        const auto sky = [&](int image) {
            const double redGain = image == 2 ? 1.2 : 1;
            return std::array{recorded(image, 0.6, 1), recorded(image, 0.4, 1), recorded(image, 0.3, redGain), 1.0f};
        };
        samples.push_back({0, 0, sky(2), sky(1), 2, 1, false, false});
    }
    const auto images = fitted(samples, {.fitVignetting = true, .keepResponse = true, .fitWhiteBalance = true});
    EXPECT_NEAR(images[1].exposure, 0.5, 0.015);
    EXPECT_NEAR(images[2].exposure, 2, 0.06);
    EXPECT_NEAR(whiteBalanceOfLastToFirst(images, whiteBalanceRed), 1.2, 0.03);
    EXPECT_NEAR(whiteBalanceOfLastToFirst(images, whiteBalanceBlue), 1, 0.03);
}

/// A closed ring of shots, each overlapping the next, each with its own exposure and its own gains on red and blue.
struct Shot {
    double exposure, red, blue;
};

std::vector<_ExposureSample> ringSamples(const std::vector<Shot>& shots)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit;
    std::vector<_ExposureSample> samples;
    const int count = int(shots.size());
    for (int i = 0; i < 300 * count; ++i) {
        const int a = i % count, b = (a + 1) % count;
        const std::array<double, 3> light{0.03 + 0.3 * unit(random), 0.03 + 0.3 * unit(random),
                                          0.03 + 0.3 * unit(random)};
        const auto record = [&](const Shot& shot) {
            const auto value = [&](double linear) {
                return float(srgb(std::min(1.0, linear * shot.exposure)) + 0.002 * (unit(random) - 0.5));
            };
            return std::array{value(light[0] * shot.blue), value(light[1]), value(light[2] * shot.red), 1.0f};
        };
        samples.push_back({0, 0, record(shots[a]), record(shots[b]), a, b, false, false});
    }
    return samples;
}

std::vector<_ImgExposureParams> fittedRing(const std::vector<Shot>& shots)
{
    std::vector<_ImgExposureParams> images(shots.size());
    images[0].referenceImage = true;
    minimizeParameters(ringSamples(shots), images, {.keepResponse = true, .fitWhiteBalance = true});
    return images;
}

TEST(ExposureFit, TheShotsTogetherGiveTheColourOfTheSceneWhereTheReferenceHasACast)
{
    // The gains of red and blue multiply to 1 over the ring; the reference is the warmest shot.
    const std::vector<Shot> shots{
        {1, 1.25, 0.8}, {2, 0.8, 1.25}, {0.5, 1.1, 1.15}, {1.4, 1 / 1.1, 1}, {0.7, 1, 1 / 1.15}};
    const std::vector<_ImgExposureParams> images = fittedRing(shots);
    for (size_t i = 0; i < shots.size(); ++i) {
        // What remains of each shot's cast once its white balance is divided out.
        EXPECT_NEAR(shots[i].red / images[i].whiteBalance[whiteBalanceRed], 1, 0.02) << i;
        EXPECT_NEAR(shots[i].blue / images[i].whiteBalance[whiteBalanceBlue], 1, 0.02) << i;
    }
}

TEST(ExposureFit, ShotsOfOneWhiteBalanceKeepTheReferencesColourExactly)
{
    // All equally warm: the fit sees no cast between them and has nothing to go by but the reference.
    const std::vector<Shot> shots{{1, 1.2, 0.9}, {2, 1.2, 0.9}, {0.5, 1.2, 0.9}, {1.4, 1.2, 0.9}, {0.7, 1.2, 0.9}};
    const std::vector<_ImgExposureParams> images = fittedRing(shots);
    EXPECT_EQ(images[0].whiteBalance, neutralWhiteBalance);
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_NEAR(images[i].whiteBalance[whiteBalanceRed], 1, 0.01) << i;
        EXPECT_NEAR(images[i].whiteBalance[whiteBalanceBlue], 1, 0.01) << i;
    }
}

/// A camera that lifts the shadows of the darker frames and deepens those of the brighter ones, shooting the frames
/// of `exposures` with those `shaping`s. Each sample joins two of them, by turns the pairs of `pairs`.
std::vector<_ExposureSample> shapedShots(std::span<const double> exposures, std::span<const double> shaping,
                                         std::span<const std::pair<int, int>> pairs)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit;
    std::vector<_ExposureSample> samples;
    const int perPair = 300;
    for (int i = 0; i < perPair * std::ssize(pairs); ++i) {
        const auto [a, b] = pairs[size_t(i / perPair)];
        const double light = 0.005 * std::pow(200.0, unit(random));
        const auto record = [&](int image) {
            const auto value = [&](double share) {
                const double tone = srgb(std::min(1.0, light * share * exposures[size_t(image)]));
                const double shaped = tone + shaping[size_t(image)] * tone * (1 - tone) * (1 - tone);
                return float(std::min(1.0, shaped + 0.004 * (unit(random) - 0.5)));
            };
            return std::array{value(1.1), value(1), value(0.8), 1.0f};
        };
        samples.push_back({0, 0, record(a), record(b), a, b, false, false});
    }
    return samples;
}

/// A bracket two stops apart from that camera. No one response explains its frames; the fit presses its curve
/// against the bounds and bends the highlights.
std::vector<_ExposureSample> shapedBracket()
{
    constexpr double exposures[] = {1, 0.25, 4};
    constexpr double shaping[] = {0, 0.5, -0.5};
    constexpr std::pair<int, int> pairs[] = {{0, 1}, {1, 2}, {2, 0}};
    return shapedShots(exposures, shaping, pairs);
}

std::vector<_ImgExposureParams> bracketImages()
{
    return {{.metadataEV = 10, .referenceImage = true}, {.metadataEV = 12}, {.metadataEV = 8}};
}

TEST(ExposureFit, ACameraThatShapesTheTonesOfEachFrameKeepsTheHighlightsOfItsCurve)
{
    const std::vector<_ExposureSample> samples = shapedBracket();
    std::vector<_ImgExposureParams> images = bracketImages();
    minimizeParameters(samples, images, {.fitWhiteBalance = true});

    // The sky of the dark frame a sixth of a stop darker, as the fusion of a bracket renders it. Up there the camera
    // shapes nothing, and its curve is sRGB.
    const double gain = std::exp2(-0.18);
    const InvEMoR<double> curves(images[1].emorParams);
    for (const double sky : {240.0 / 255, 249.0 / 255})
        EXPECT_NEAR(interpolateLut(curves.response, interpolateLut(curves.inverse, sky) * gain),
                    srgb(srgbInverse(sky) * gain), 1.5 / 255)
            << sky * 255;
}

TEST(ExposureFit, ACurveTheImagesRefuseEndsTheTurnsWithTheFirstExposureFit)
{
    // Had the refused stage left its vignetting behind, or had the turns gone on, the exposures would differ.
    const std::vector<_ExposureSample> samples = shapedBracket();
    std::vector<_ImgExposureParams> images = bracketImages();
    minimizeParameters(samples, images, {.fitVignetting = true});

    // The frames of a bracket show every place at one radius, so no vignetting is fitted.
    std::vector<_ImgExposureParams> once = bracketImages();
    initFromMetadataEV(once);
    MinimizeExposureTask exposures(once, samples, {.fitExposures = true});
    TrustRegionLM::solve(exposures, {.useRobustLoss = true});
    exposures.setDetectedParameters();

    for (size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].exposure, once[i].exposure) << i;
        EXPECT_EQ(images[i].vignettingCoeffs, once[i].vignettingCoeffs) << i;
        EXPECT_EQ(images[i].emorParams, default_emor) << i;
    }
}

TEST(ExposureFit, ATaggedBracketKeepsTheStepsOfItsExposureValues)
{
    // The camera shapes the tones of each frame, which the fit would take partly into the exposures.
    const std::vector<_ExposureSample> samples = shapedBracket();
    std::vector<_ImgExposureParams> images = bracketImages();
    for (_ImgExposureParams& image : images)
        image.bracket = 0;
    minimizeParameters(samples, images, {.fitVignetting = true, .fitWhiteBalance = true});
    EXPECT_EQ(images[0].exposure, 1);
    EXPECT_FLOAT_EQ(images[1].exposure, 0.25f);
    EXPECT_FLOAT_EQ(images[2].exposure, 4);
}

TEST(ExposureFit, AFrameBesideATaggedBracketFollowsTheFrameOfItsOwnExposure)
{
    // The frames of the bracket above and one more beside it, shot at the exposure of one of them and shaped alike.
    // The fit alone puts the bracket's frames a good part of a stop off their tags; the bracket keeps its tags, and
    // the frame beside it must keep to the frame it matches, or it would render brighter or darker than the bracket.
    const struct {
        int twin; ///< the frame of the bracket that the one beside it was shot as
        ExposureFitOptions options;
    } cases[] = {{1, {}}, {2, {}}, {0, {}}, {1, {.fitVignetting = true, .fitWhiteBalance = true}}};
    for (const auto& c : cases) {
        const double bracket[] = {1, 0.25, 4}, shaping[] = {0, 0.5, -0.5};
        const double exposures[] = {bracket[0], bracket[1], bracket[2], bracket[c.twin]};
        const double shapings[] = {shaping[0], shaping[1], shaping[2], shaping[c.twin]};
        constexpr std::pair<int, int> pairs[] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
        const std::vector<_ExposureSample> samples = shapedShots(exposures, shapings, pairs);
        const double ev[] = {10, 12, 8};
        std::vector<_ImgExposureParams> images{{.metadataEV = ev[0], .referenceImage = true, .bracket = 0},
                                               {.metadataEV = ev[1], .bracket = 0},
                                               {.metadataEV = ev[2], .bracket = 0},
                                               {.metadataEV = ev[c.twin]}};
        minimizeParameters(samples, images, c.options);
        const auto stops = [&](int from, int to) {
            return std::log2(images[size_t(to)].exposure / images[size_t(from)].exposure);
        };
        EXPECT_NEAR(stops(0, 1), -2, 1e-6) << c.twin;
        EXPECT_NEAR(stops(0, 2), 2, 1e-6) << c.twin;
        EXPECT_NEAR(stops(c.twin, 3), 0, 0.05) << c.twin;
    }
}

TEST(ExposureFit, AFrameBetweenTheStepsOfATaggedBracketKeepsToItsTag)
{
    // The bracket above and one more frame shot between two of its steps, shaped as a frame of that exposure would
    // be. Placed against one neighbouring frame alone, it takes the error of the curve there into its exposure.
    const struct {
        double exposure, ev, shaping;
    } cases[] = {{2, 9, -0.25}, {0.5, 11, 0.25}, {1.4, 9.5, -0.1}, {0.35, 11.5, 0.35}};
    for (const auto& c : cases) {
        const double exposures[] = {1, 0.25, 4, c.exposure}, shapings[] = {0, 0.5, -0.5, c.shaping};
        constexpr std::pair<int, int> pairs[] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
        const std::vector<_ExposureSample> samples = shapedShots(exposures, shapings, pairs);
        std::vector<_ImgExposureParams> images{{.metadataEV = 10, .referenceImage = true, .bracket = 0},
                                               {.metadataEV = 12, .bracket = 0},
                                               {.metadataEV = 8, .bracket = 0},
                                               {.metadataEV = c.ev}};
        minimizeParameters(samples, images, {});
        // No one curve explains these frames, so the fit cannot place them exactly; a tenth of a stop hardly shows.
        EXPECT_NEAR(std::log2(images[3].exposure / images[0].exposure), 10 - c.ev, 0.1) << c.ev;
    }
}

TEST(ExposureFit, FramesThatBarelyShiftLeaveTheVignettingAlone)
{
    // Three frames of one scene, each a few pixels beside the last, under a lens that loses a quarter of its light in
    // the corners, recorded by a camera whose curve is not the fit's. The falloff changes the ratios of a sample's two
    // pixels by a percent or two; the rest of its brightness the fit cannot explain either way.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit;
    std::vector<_ExposureSample> samples;
    constexpr double exposures[] = {1, 0.25, 4};
    for (int i = 0; i < 900; ++i) {
        const int a = i / 300, b = (a + 1) % 3;
        const double light = 0.01 * std::pow(60.0, unit(random));
        const double radiusA = unit(random), radiusB = std::clamp(radiusA + 0.04 * (unit(random) - 0.5), 0.0, 1.0);
        const auto record = [&](int image, double radius) {
            const double arriving = std::min(1.0, light * exposures[image] * (1 - 0.25 * radius * radius));
            const double tone = std::pow(arriving, 1 / 1.8) + 0.01 * (unit(random) - 0.5);
            const float value = float(std::clamp(tone, 0.0, 1.0));
            return std::array{value, value, value, 1.0f};
        };
        samples.push_back({radiusA, radiusB, record(a, radiusA), record(b, radiusB), a, b, false, false});
    }
    std::vector<_ImgExposureParams> images = bracketImages();
    minimizeParameters(samples, images, {.fitVignetting = true});
    for (const _ImgExposureParams& image : images)
        EXPECT_FALSE(image.vignettingValid);
}

TEST(ExposureFit, EveryKindOfStageSeesAtAMovedPointAndNearItWhatAStageStartedThereSees)
{
    // A stage may keep what it holds fixed of the samples, but nothing that the solver moves.
    using enum ExposureStage::Vignetting;
    struct Case {
        const char* name;
        ExposureStage stage;
        bool floatImages;
    };
    const Case cases[] = {
        {"exposures and vignetting", {.fitExposures = true, .vignetting = fitted}, false},
        {"exposures under the first image's vignetting", {.fitExposures = true, .vignetting = given}, false},
        {"response and vignetting", {.fitResponse = true, .vignetting = fitted}, false},
        {"white balance", {.fitExposures = true, .fitWhiteBalance = true, .vignetting = given}, false},
        {"exposures of float images", {.fitExposures = true}, true},
    };
    for (const Case& test : cases) {
        const std::vector<_ExposureSample> samples = overlapSamples(1.2, test.floatImages ? nullptr : srgb);
        std::vector<_ImgExposureParams> images(3, {.vignettingCoeffs = {0.01f, 0.02f, -0.1f}, .vignettingValid = true});
        images[0].referenceImage = true;

        MinimizeExposureTask moved(images, samples, test.stage);
        std::vector<double> point = moved.parameters;
        // Values that the images store exactly, well inside the bounds.
        for (double& value : point)
            value = float(value * 1.25 + 0.0625);
        std::vector<double> seen(samples.size());
        moved.evaluate(point, seen);

        moved.parameters = point;
        moved.setDetectedParameters();
        MinimizeExposureTask startedThere(images, samples, test.stage);
        ASSERT_EQ(startedThere.parameters.size(), point.size()) << test.name;
        std::vector<double> expected(samples.size());
        startedThere.evaluate(point, expected);
        EXPECT_EQ(seen, expected) << test.name;

        // Each column a step or two away in its own parameter, as the Jacobian takes them, many at once.
        for (size_t column = 0; column < point.size(); ++column) {
            for (const double step : {1e-3, 2e-3}) {
                std::vector<double> nudged = point;
                nudged[column] += step;
                std::vector<double> whole(samples.size()), byColumn(samples.size());
                startedThere.evaluate(nudged, whole);
                moved.evaluateColumn(nudged, byColumn, int(column), moved.validEntries[column]);
                for (const samplesRange& run : moved.validEntries[column])
                    for (int row = run.first; row < run.first + run.count; ++row)
                        ASSERT_EQ(byColumn[row], whole[row]) << test.name << ", parameter " << column;
            }
        }
    }
}

TEST(ExposureFit, WithoutSamplesTheMetadataDecides)
{
    std::vector<_ImgExposureParams> images{{.metadataEV = 10}, {.metadataEV = 12}};
    minimizeParameters({}, images, {.fitVignetting = true, .fitWhiteBalance = true});
    EXPECT_EQ(images[0].exposure, 2);
    EXPECT_EQ(images[1].exposure, 0.5);
}

TEST(ExposureFit, StopsAtASampleOfAnImageOutsideTheList)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<_ImgExposureParams> images(2);
    for (const auto& [image1, image2] : {std::pair(0, 2), {-1, 1}}) {
        const _ExposureSample sample{.image1 = image1, .image2 = image2};
        EXPECT_DEATH(minimizeParameters(std::span(&sample, 1), images, {}), "precondition broken") << image1 << image2;
    }
}

} // namespace
} // namespace vlx::VxRegistration
