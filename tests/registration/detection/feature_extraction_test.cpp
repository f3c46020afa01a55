/*
 * Checks two feature extractors, and the matching built on them, on pictures made in memory, so
 * that the right answer is known beforehand. Thin wrappers give both extractors one signature,
 * which lets the parametrised tests run one body for either; the other tests call the extractors
 * with their own settings or read the response maps directly. Pictures come either from a rendered
 * scene or from noise with a fixed seed, so a run can be repeated. Places are compared in pixels
 * of the full-size image, with its first pixel's centre at 0.
 */
#include "registration/photo_set.h"
#include "support/heap_peak.h"

#include "core/threads/thread_pool.h"
#include "registration/detection/dhip_detector.h"
#include "registration/matching/feature_links.h"
#include "registration/neighbours/feature_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace vlx;
using namespace vlx::VxDetection;
using namespace vlx::VxMatching;

namespace {

using Extractor = std::vector<Feature> (*)(const byteImage&);

// A wrapper is needed since default arguments are not part of a function pointer's type:
// `Extractor` could not hold the extractor itself.
std::vector<Feature> hessian(const byteImage& image)
{
    return extractDHIPFeatures(image, {});
}

std::vector<Feature> fast(const byteImage& image)
{
    return extractWORBFeatures(image, {}, 1);
}

// The crop tests below build on the default size: they take (200, 150) as the centre and 150 as
// the circle's radius.
byteImage view(const test::Camera& from = {.width = 400, .height = 300, .hfov = 50})
{
    return test::greyImage(test::Scene().photograph(from));
}

// The fixture holds no state; its parameter is the extractor, so `GetParam()(image)` runs the
// detector under test.
class EitherDetector : public testing::TestWithParam<Extractor> {};
INSTANTIATE_TEST_SUITE_P(Detection, EitherDetector, testing::Values(hessian, fast));

TEST_P(EitherDetector, MatchesATurnedAndZoomedCopy)
{
    // Smooth noise: unlike the patches of the scene, no two of its corners look alike.
    byteImage noise(100, 100);
    std::ranges::generate(noise.data, std::minstd_rand(1));
    const byteImage original = noise.resize(400, 400);
    // Maps from the copy back to the original, so that the loop below gives every pixel of the
    // copy a value without gaps. A point 120 pixels from the centre of the copy is fetched from
    // 100 pixels off it, turned by 30 degrees.
    const auto toOriginal = [](double x, double y) {
        constexpr _tpointd centre{200, 200};
        return rotatePoint(centre + (_tpointd{x, y} - centre) * (1 / 1.2), centre, toRadians(30));
    };
    byteImage copy(400, 400);
    for (int y = 0; y < copy.height; ++y)
        for (int x = 0; x < copy.width; ++x)
            copy.at(x, y) = original.interpol(float(toOriginal(x, y).x), float(toOriginal(x, y).y));

    // The order of adding fixes the sides of a pair: image 0 is the original, so `x1`, `y1` lie in
    // it and `x2`, `y2` in the copy.
    test::PhotoSet photos;
    photos.add().features.features = GetParam()(original);
    photos.add().features.features = GetParam()(copy);
    FeatureMatch(GlobalRegConfig).matchImageListFeatures(photos);
    const ControlPoints matches = findFeatureLinks(photos, 0, 1);
    const auto correct = std::ranges::count_if(matches, [&](const _ControlPointPair& point) {
        const _tpointd expected = toOriginal(point.x2, point.y2);
        return std::hypot(point.x1 - expected.x, point.y1 - expected.y) < 3;
    });
    // The count keeps a handful of lucky matches from passing, the share keeps many wrong ones
    // from hiding among the right. Up to 125 matches the first decides; of 200, more than 160 must
    // be right.
    EXPECT_GT(correct, 100);
    EXPECT_GT(correct, 0.8 * matches.size());
}

TEST_P(EitherDetector, FindsNothingInUniformOrTinyImages)
{
    // The ramp of values makes sure that nothing is found for want of room, not for want of
    // contrast. The largest size is one pixel short, each way, of the 11 x 11 window used in the
    // kernel test below.
    for (const tpoint size : {tpoint{0, 0}, {1, 40}, {40, 1}, {3, 3}, {10, 10}}) {
        byteImage image(size.x, size.y);
        std::iota(image.data.begin(), image.data.end(), 0);
        EXPECT_TRUE(GetParam()(image).empty()) << size.x << " x " << size.y;
    }
    byteImage black(200, 150);
    EXPECT_TRUE(GetParam()(black).empty());
    std::ranges::fill(black.data, 120);
    // The body runs only if a feature turns up, and then reports where each one lies instead of a
    // bare count.
    for (const Feature& feature : GetParam()(black))
        ADD_FAILURE() << "feature at " << feature.x << ", " << feature.y << " of scale " << feature.scaleIndex;
}

TEST(Extraction, RefusesAScaleOrSettingsNoDetectionCanWorkWith)
{
    const byteImage image = view();
    // Shows first that this image does yield features, as otherwise the empty results below would
    // prove nothing about the refusal.
    ASSERT_FALSE(extractDHIPFeatures(image, {}, {.scale = 1}).empty());
    ASSERT_FALSE(extractWORBFeatures(image, {}, 1).empty());
    _REGISTRATION_CONFIG noCells;
    noCells.gridCells = 0;
    // NaN compares false with everything, so a plain test for `scale <= 0` would let it through.
    // `check` answers with a message, which is empty when the options are accepted.
    for (const double scale : {0.0, -0.5, double(NAN), double(INFINITY)}) {
        EXPECT_NE(ExtractionOptions{.scale = scale}.check(), "") << scale;
        EXPECT_TRUE(extractDHIPFeatures(image, {}, {.scale = scale}).empty()) << scale;
        EXPECT_TRUE(extractWORBFeatures(image, {}, scale).empty()) << scale;
    }
    EXPECT_EQ(ExtractionOptions{.scale = 0.25}.check(), "");
    EXPECT_EQ(ExtractionOptions{.scale = 2.5}.check(), "") << "an enlarged copy";
    EXPECT_TRUE(extractDHIPFeatures(image, noCells).empty());
    EXPECT_TRUE(extractWORBFeatures(image, noCells, 1).empty());
}

TEST(Extraction, HoldsAtMostWhatItIsSaidToNeed)
{
    // Smooth noise is busier than most photographs: before thinning, the Hessian detector's candidates came to as
    // much as its pyramid. The FAST detector's corners follow the content more, so it takes only the scene.
    // Counted on the heap: the resident memory of a busy machine falls and rises as the system drops the program's
    // own code and reads it back, by more than the margins here.
    if (!test::HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    for (const tpoint size : {tpoint{600, 400}, {1280, 853}}) {
        byteImage noise(size.x / 4, size.y / 4);
        std::ranges::generate(noise.data, std::minstd_rand(1));
        const byteImage scene = view({.width = size.x, .height = size.y, .hfov = 50});
        const std::tuple<const char*, Extractor, bool, byteImage> cases[] = {
            {"Hessian, scene", hessian, false, scene},
            {"Hessian, noise", hessian, false, noise.resize(size.x, size.y)},
            {"FAST, scene", fast, true, scene},
        };
        for (const auto& [what, extract, fastDetector, image] : cases) {
            SCOPED_TRACE(testing::Message() << what << ", " << size.x << " x " << size.y);
            // The flag must name the same detector as `extract`, or the estimate of one is held
            // against the use of the other.
            const int64_t estimate = extractionBytes(size.x, size.y, {}, fastDetector);
            // Created after the pictures and just before the extraction, so that their memory is
            // not put down to the detector.
            const test::HeapPeak peak;
            EXPECT_GT(extract(image).size(), 1000u);
            EXPECT_LE(peak.growth(), estimate);
            // Keeps the estimate from being needlessly high: at a peak of 30 MB it may lie between
            // 30 and 40 MB.
            EXPECT_GE(peak.growth() * 4 / 3, estimate);
        }
    }
}

TEST(Extraction, FindsTheSameFeaturesWithIdleWorkersAsAlone)
{
    // On a worker of the pool the idle others take part; elsewhere the calling thread does all the work.
    byteImage noise(160, 107);
    std::ranges::generate(noise.data, std::minstd_rand(3));
    const byteImage scene = view({.width = 700, .height = 460, .hfov = 50});
    for (const int step : {1, 2}) {
        _REGISTRATION_CONFIG config;
        config.dhipScaleStep = step;
        for (const byteImage& image : {scene, noise.resize(640, 427)}) {
            const std::vector<Feature> alone = extractDHIPFeatures(image, config);
            std::vector<Feature> shared;
            // The task writes to `shared` by reference, so the wait must come before it is read or
            // goes out of scope.
            ThreadPool::pool.addTask([&] { shared = extractDHIPFeatures(image, config); });
            ThreadPool::pool.waitForAll();
            ASSERT_GT(alone.size(), 300u);
            ASSERT_EQ(shared.size(), alone.size()) << "step " << step;
            for (size_t i = 0; i < alone.size(); ++i) {
                const auto fields = [](const Feature& f) {
                    return std::tuple(f.scaleIndex, f.x, f.y, f.scale, f.response, f.orientation, f.descriptor);
                };
                // Exact equality, floating-point fields included, and in the same order: how the
                // work is divided must leave no trace in the result.
                ASSERT_EQ(fields(shared[i]), fields(alone[i])) << "feature " << i << ", step " << step;
            }
        }
    }
}

TEST(HessianDetector, ResponsesEqualTheSquareKernels)
{
    // The larger image is worked on in pieces; its points lie on both sides of their borders.
    const std::tuple<tpoint, int, std::vector<tpoint>> cases[] = {
        {{41, 30}, 1, {{5, 5}, {20, 13}, {35, 24}}},
        {{300, 290}, 1, {{5, 5}, {68, 132}, {69, 133}, {133, 260}, {200, 261}, {294, 284}}},
        {{300, 290}, 2, {{6, 6}, {68, 132}, {70, 134}, {134, 262}, {294, 284}}},
    };
    constexpr int radius = 5;
    constexpr double variance = 2.56;
    // Cutting the Gaussian off at the window's edge leaves the weights of `xx` and `yy` with a sum
    // of about -0.0404. Spread over 121 pixels, this shift brings it back to zero, so that an even
    // area gives no response. The weights of `xy` cancel by symmetry.
    constexpr double shift = 0.000333994;
    for (const auto& [size, step, points] : cases) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y << ", step " << step);
        const byteImage image = view({.width = size.x, .height = size.y});
        const DHIPPyramid pyramid(image, step);
        for (const tpoint at : points) {
            double xx = 0, yy = 0, xy = 0;
            for (int y = -radius; y <= radius; ++y) {
                for (int x = -radius; x <= radius; ++x) {
                    const double gauss = std::exp(-(x * x + y * y) / (2 * variance)) / (variance * variance);
                    const double level = image.at(at.x + x, at.y + y);
                    xx += level * ((x * x - variance) * gauss + shift);
                    yy += level * ((y * y - variance) * gauss + shift);
                    xy += level * x * y * gauss;
                }
            }
            // The response is the determinant of the matrix of second derivatives.
            EXPECT_NEAR(pyramid.responseMap(1).at(at.x, at.y), xx * yy - xy * xy, 0.1) << at.x << ", " << at.y;
            if (step > 1) {
                EXPECT_EQ(pyramid.responseMap(1).at(at.x + 1, at.y), 0) << "between the steps";
                EXPECT_EQ(pyramid.responseMap(1).at(at.x, at.y + 1), 0) << "between the steps";
            }
        }
        // At `size.x - radius` the window would reach column `size.x`, one past the last. The
        // points (294, 284) above are the last that fit in 300 x 290.
        EXPECT_EQ(pyramid.responseMap(1).at(size.x - radius, size.y - radius - 1), 0) << "the window does not fit";
        EXPECT_EQ(pyramid.responseMap(1).at(size.x - radius - 1, size.y - radius), 0) << "the window does not fit";
    }
}

TEST(HessianDetector, LocatesABlobBetweenPixelsInFullSizeCoordinates)
{
    byteImage image(81, 63);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.at(x, y) = uint8_t(200 * std::exp(-(std::pow(x - 40.3, 2) + std::pow(y - 30.6, 2)) / 4));
    // (detection image over full-size image, where the blob lies in the full-size image, within how many of its
    // pixels): reduced and enlarged. The first pixel of the copy enlarged twice has its centre a quarter pixel before
    // that of the full-size image's first.
    const struct {
        // `x` and `y` follow from (place + 0.5) / scale - 0.5, as pixel centres lie half a pixel
        // in: 40.3 becomes 40.8 / 0.5 - 0.5 = 81.1 at half size and 40.8 / 2 - 0.5 = 19.9 at
        // double size.
        double scale, x, y, within;
    } cases[] = {{0.5, 81.1, 61.7, 0.3}, {2, 19.9, 15.05, 0.1}};
    for (const auto& [scale, x, y, within] : cases) {
        const std::vector<Feature> features = extractDHIPFeatures(image, {}, {.scale = scale});
        ASSERT_FALSE(features.empty()) << scale;
        const Feature blob = std::ranges::max(features, {}, &Feature::response);
        EXPECT_NEAR(blob.x, x, within) << scale;
        EXPECT_NEAR(blob.y, y, within) << scale;
        // The product of the descriptor with itself is its squared length, so this asks for a unit
        // vector.
        EXPECT_NEAR(std::inner_product(blob.descriptor->begin(), blob.descriptor->end(), blob.descriptor->begin(), 0.0),
                    1, 1e-5);
    }
}

TEST(HessianDetector, RespectsCropMaskAndCellBudget)
{
    const _CircularCrop crop{0.5, 0.5, 1};
    BinaryImage leftHalf(16, 12);
    for (int y = 0; y < leftHalf.getHeight(); ++y) {
        // Each line has 16 bits in two bytes, so this marks columns 0 to 7, each standing for 25
        // pixels of the image.
        leftHalf.getBinLine(y)[0] = 0xFF;
        leftHalf.getBinLine(y)[1] = 0;
    }
    const std::vector<Feature> features =
        extractDHIPFeatures(view(), {.featuresPerCell = 3}, {.crop = &crop, .mask = &leftHalf});
    EXPECT_GT(features.size(), 40u);
    EXPECT_LE(features.size(), 3u * 48) << "the circle touches 48 cells";
    for (const Feature& feature : features) {
        EXPECT_LT(std::hypot(feature.x - 200, feature.y - 150), 0.97 * 150);
        // Masked features are still returned, only flagged. The border is at 7.5 mask pixels of
        // 25, as for a place rounded to the nearest mask pixel: 187 / 25 = 7.48 falls on the
        // marked column 7, 188 / 25 = 7.52 on the clear column 8.
        EXPECT_EQ(feature.disabled, feature.x < 187.5);
    }
}

TEST(HessianDetector, KeepsTheRingAtTheCirclesRimOnlyWhereAsked)
{
    const _CircularCrop crop{0.5, 0.5, 1};
    // Counts what lies 145.5 pixels or more from the centre, the outer 3 % of the radius that the
    // usual extraction leaves out.
    const auto inRing = [](const std::vector<Feature>& features) {
        return std::ranges::count_if(features, [](const Feature& feature) {
            return std::hypot(feature.x - 200, feature.y - 150) >= 0.97 * 150;
        });
    };
    const std::vector<Feature> usual = extractDHIPFeatures(view(), {.featuresPerCell = 3}, {.crop = &crop});
    const std::vector<Feature> withRim =
        extractDHIPFeatures(view(), {.featuresPerCell = 3}, {.crop = &crop, .keepRim = true});
    EXPECT_EQ(inRing(usual), 0);
    EXPECT_GT(inRing(withRim), 0);
    // Keeping the rim widens the area only up to the circle itself; beyond it nothing may be found
    // either way.
    for (const Feature& feature : withRim)
        EXPECT_LT(std::hypot(feature.x - 200, feature.y - 150), 150);
}

} // namespace
