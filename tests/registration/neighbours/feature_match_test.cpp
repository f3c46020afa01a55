/*
 * Matches features between two synthetic photos whose cameras are known, so that the truth of each
 * match can be computed instead of stored. The fixture fills both photos with features of one
 * scene; the tests then run a matcher on them and read the links back, or take the points it
 * returns, and judge them by the angle between the rays of their two ends. The last test needs no
 * pair: it paints tiny images in one colour and looks at the weight of a feature.
 */
#include "registration/neighbours/feature_match.h"

#include "registration/matching/feature_links.h"
#include "registration/neighbours/kd_tree.h"
#include "registration/photo_set.h"

#include <gtest/gtest.h>

#include <set>

using namespace vlx;
using namespace vlx::VxMatching;

namespace {

class TwoViews : public testing::Test {
protected:
    TwoViews()
    {
        for (const test::Camera& camera : cameras)
            photos.addFeaturesOf(test::Scene(), camera);
    }

    /// The share of matches that lie within two pixels of the truth.
    double shareCorrect(const ControlPoints& points) const
    {
        const auto correct = std::ranges::count_if(points, [&](const _ControlPointPair& point) {
            const double degrees =
                test::angleBetween(cameras[0].ray(point.x1, point.y1), cameras[1].ray(point.x2, point.y2));
            // For small angles, the angle in radians times the focal distance in pixels is close
            // to the distance in pixels.
            return toRadians(degrees) * cameras[0].focalDistance() < 2;
        });
        // Without points this is 0/0, which is NaN, and every comparison with it is false.
        return double(correct) / double(points.size());
    }

    ControlPoints guided() const
    {
        return FeatureMatch::findMostSimilarFeatureListProjection(*photos[0], *photos[1], nullptr, nullptr, 0.018,
                                                                  GlobalRegConfig);
    }

    const std::vector<test::Camera> cameras = test::row({.width = 400, .height = 300, .hfov = 40}, 2, 16);
    test::PhotoSet photos;
    const FeatureMatch matcher{GlobalRegConfig};
};

TEST_F(TwoViews, AreasAndMasksKeepFeaturesOut)
{
    const trect upperHalf{0, 0, 400, 150};
    for (VxDetection::Feature& feature : photos[1]->features.features)
        feature.disabled = feature.x < 100;
    matcher.matchImageListFeatures(photos, {&upperHalf, nullptr});

    const ControlPoints points = findFeatureLinks(photos, 0, 1);
    // The loop below would pass on an empty list, so the count has to be checked first.
    EXPECT_GT(points.size(), 20u);
    for (const _ControlPointPair& point : points) {
        EXPECT_LT(point.y1, 150);
        EXPECT_GE(point.x2, 100);
    }
}

TEST_F(TwoViews, GuidedMatchesFollowTheGeometryAndUseNoFeatureTwice)
{
    const ControlPoints points = guided();
    EXPECT_GT(points.size(), 100u);
    EXPECT_GT(shareCorrect(points), 0.93);
    // The leading 1 or 2 keeps the photos apart, and the angle tells features at the same spot
    // from each other.
    std::set<std::tuple<int, double, double, double>> used;
    for (const _ControlPointPair& point : points) {
        EXPECT_TRUE(used.emplace(1, point.x1, point.y1, point.angle1).second);
        EXPECT_TRUE(used.emplace(2, point.x2, point.y2, point.angle2).second);
    }

    for (VxDetection::Feature& feature : photos[1]->features.features)
        feature.descriptor.reset();
    EXPECT_TRUE(guided().empty()) << "binary features cannot be matched this way";
}

TEST_F(TwoViews, PlanarSearchLooksOnlyInsideItsWindow)
{
    matcher.matchFeaturesOfPlanarImagePair(*photos[0], *photos[1], {}, 0.3, {-0.5, -0.3, -0.1, 0.1});
    EXPECT_GT(shareCorrect(findFeatureLinks(photos, 0, 1)), 0.85);
    // The photos still hold the links of the first search, so this one must also clear them to
    // pass.
    matcher.matchFeaturesOfPlanarImagePair(*photos[0], *photos[1], {}, 0.3, {0, 0.3, -0.1, 0.1});
    // Written as a negated comparison so that finding no links at all, a share of NaN, passes too.
    EXPECT_FALSE(shareCorrect(findFeatureLinks(photos, 0, 1)) > 0);
}

TEST(SkyHeuristic, LowersTheWeightOnSkyBlueOnly)
{
    // Sand is the sky colour with its first and third channels swapped, so mixing up the channel
    // order fails here.
    const std::pair<Pixel8, float> cases[] = {
        {{235, 180, 130, 0}, 0.06f}, // sky
        {{235, 120, 20, 0}, 0.5f},   // too saturated
        {{235, 140, 130, 0}, 0.5f},  // violet
        {{130, 180, 235, 0}, 0.5f},  // sand
    };
    for (const auto& [colour, weight] : cases) {
        test::PhotoSet photos;
        InputImage& image = photos.add({.width = 4, .height = 1});
        std::fill_n(image.workImage->row<Pixel8>(0), 4, colour);
        image.features.features.resize(1);
        FeatureMatch(GlobalRegConfig).cloudySkyHeuristic(photos);
        EXPECT_FLOAT_EQ(image.features.features[0].weight, weight);
    }
}

} // namespace
