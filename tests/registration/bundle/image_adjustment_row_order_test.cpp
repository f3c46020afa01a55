#include "registration/bundle/shoot.h"
#include "registration/bundle/shooting_order_doubt.h"
#include "registration/neighbours/feature_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <utility>

namespace vlx::VxRegistration {
namespace {

/// A row shot in order along `scene`, `step` degrees from shot to shot, matched by its features as the program
/// matches photographs, and aligned from scratch through the lens that the files name.
struct MatchedRow {
    MatchedRow(const test::Scene& scene, double hfov, double step, int count, unsigned seed)
        : MatchedRow(scene, shakenRow({.width = 300, .height = 400, .hfov = hfov}, count, step, seed))
    {
    }

    /// The same, shot by `shots` in turn; `matched`, where given, changes the matches or the photographs before the
    /// alignment.
    MatchedRow(const test::Scene& scene, std::vector<Camera> shots,
               const std::function<void(VxMatching::ImageMatch&, test::PhotoSet&)>& matched = {})
        : cameras(std::move(shots))
    {
        for (size_t i = 0; i < cameras.size(); ++i) {
            photos.addFeaturesOf(scene, cameras[i]);
            photos[int(i)]->projection.orientation = {};
            photos[int(i)]->dateIndex = int(i);
        }
        lenses = {{tLens::regular, cameras.front().focalDistance()}};
        lenses.front().namedFocalLength = cameras.front().focalDistance();
        VxMatching::FeatureMatch(GlobalRegConfig).matchImageListFeatures(photos);
        match.matchImages(nullptr, 30, /*fisheye=*/false, GlobalRegConfig);
        match.createSets();
        if (matched)
            matched(match, photos);
        std::vector<int> order(cameras.size());
        std::iota(order.begin(), order.end(), 0);
        doubted = shootingOrderInDoubt(photos, order, *match.getLargestImgSet());
        for (const MatchingImgPair* pair : *match.getLargestImgSet())
            matchedCounts.push_back({pair->image1, pair->image2, pair->inlierCount, pair->overlapPairCount});
        ImageAdjustment adjustment(&photos, &lenses, nullptr);
        adjustment.bundleAdjust(match.getLargestImgSet(), nullptr, {}, match, {.checkLinks = true});
        leftOut = adjustment.repeatedSceneLeftOut();
        untold = adjustment.repeatedSceneUntold();
    }

    /// Aligns the largest set of the matches again from where the alignment left it, as a refinement does.
    void alignAgain()
    {
        match.createSets();
        ImageAdjustment adjustment(&photos, &lenses, nullptr);
        adjustment.bundleAdjust(match.getLargestImgSet(), nullptr, {}, match, {.reAdjustOnly = true});
    }

    /// Degrees: how far the turn between two neighbours lies from the true one, at most.
    double worstStepError() const
    {
        double worst = 0;
        for (int a = 0; a + 1 < photos.size(); ++a)
            worst = std::max(worst, std::abs(test::angleBetween(photos.axis(a), photos.axis(a + 1)) -
                                             test::angleBetween(cameras[size_t(a)].ray(150, 200),
                                                                cameras[size_t(a) + 1].ray(150, 200))));
        return worst;
    }

    /// The pairs, of the links that the alignment kept, whose counts of points differ from those that the matching
    /// gave.
    std::vector<std::pair<int, int>> countsChanged() const
    {
        std::vector<std::pair<int, int>> changed;
        for (const MatchingImgPair* pair : *match.getLargestImgSet())
            for (const auto& [a, b, inliers, overlap] : matchedCounts)
                if (pair->joins(a, b) && (pair->inlierCount != inliers || pair->overlapPairCount != overlap))
                    changed.emplace_back(a, b);
        return changed;
    }

    std::vector<Camera> cameras;
    test::PhotoSet photos;
    VxMatching::ImageMatch match{photos};
    std::vector<lensImageGroup> lenses;
    std::vector<std::pair<int, int>> leftOut; ///< as links of copies of a part of the scene
    bool doubted = false;                     ///< whether the matched links gave a reason to search along the row
    std::vector<int> untold;                  ///< images whose links were in doubt and nothing told the true ones
    /// Of each pair as the matching found it: its images, inlierCount and overlapPairCount.
    std::vector<std::array<int, 4>> matchedCounts;
};

TEST(RowAlongAFence, ASearchAlongTheRowThatFindsNothingLeavesTheLinksAsTheMatchingFoundThem)
{
    // Four degrees from shot to shot through a 46-degree lens, and no exposures in the files to tell the shots from the
    // frames of stacks: the matching gives reason to doubt the order, and the search along the row, which lays the
    // links it finds in place of those matched, finds none that stand. The alignment goes on from the links as the
    // matching found them.
    const MatchedRow row(test::Scene(1), 46, 4, 14, 3);
    ASSERT_TRUE(row.doubted);
    EXPECT_TRUE(row.leftOut.empty());
    EXPECT_EQ(row.countsChanged(), (std::vector<std::pair<int, int>>{}));
    EXPECT_LT(row.worstStepError(), 0.3);
}

TEST(RowAlongAFence, EachShotLiesOneStepBesideTheOneBeforeWhereThePeriodIsNoWholeNumberOfSteps)
{
    // The fence fills the middle of every frame and repeats one and a half or two and a half steps on: the copy beside
    // each overlap shares more of the fence with the next shot than the overlap itself does. The last row goes once
    // round.
    struct Case {
        double hfov;
        double step;
        double period;
        int count;
        unsigned seed;
    };
    for (const Case& row : {Case{40, 20, 30, 6, 3}, Case{40, 16, 40, 6, 8}, Case{60, 40, 60, 9, 5}}) {
        SCOPED_TRACE(row.period);
        const MatchedRow fence(test::Scene(1, {.period = row.period, .lowestPitch = -16, .highestPitch = 16}), row.hfov,
                               row.step, row.count, row.seed);
        EXPECT_EQ(fence.match.getLargestImgSet()->imageIndices().size(), size_t(row.count));
        EXPECT_LT(fence.worstStepError(), 0.3);
        EXPECT_FALSE(fence.leftOut.empty());
        EXPECT_TRUE(fence.doubted);
        EXPECT_TRUE(fence.untold.empty()) << "the row laid in order told the links";

        const MatchedRow twin(test::Scene(1), row.hfov, row.step, row.count, row.seed);
        EXPECT_LT(twin.worstStepError(), 0.3);
        EXPECT_TRUE(twin.leftOut.empty());
        EXPECT_FALSE(twin.doubted);
    }
}

/// Each camera of `places` `frames` times in turn, as for a stack of exposures, held by hand: a tenth of a degree of
/// shake about every axis between the frames.
std::vector<Camera> stacksAt(const std::vector<Camera>& places, int frames, unsigned seed)
{
    std::mt19937 shake(seed);
    std::normal_distribution degrees(0.0, 0.1);
    std::vector<Camera> cameras;
    for (const Camera& place : places)
        for (int frame = 0; frame < frames; ++frame) {
            cameras.push_back(place);
            cameras.back().yaw += degrees(shake);
            cameras.back().pitch += degrees(shake);
            cameras.back().roll += degrees(shake);
        }
    return cameras;
}

TEST(RowAlongAFence, StacksOfExposuresLieEachAtOnePlaceAndOneStepBesideTheStackBefore)
{
    // The fence repeats every two steps, so that each shot matches the one two places on as strongly as its
    // neighbour. The frames of a stack share their place; the row is laid by its places, not frame by frame.
    struct Case {
        double hfov;
        double step;
        int places;
        int frames;
        unsigned seed;
    };
    for (const Case& row : {Case{40, 20, 6, 2, 3}, Case{60, 30, 5, 3, 5}}) {
        SCOPED_TRACE(row.frames);
        const std::vector<Camera> cameras =
            stacksAt(shakenRow({.width = 300, .height = 400, .hfov = row.hfov}, row.places, row.step, row.seed),
                     row.frames, row.seed);
        const MatchedRow fence(test::Scene(1, {.period = 2 * row.step, .lowestPitch = -16, .highestPitch = 16}),
                               cameras);
        EXPECT_TRUE(fence.doubted);
        EXPECT_EQ(fence.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_LT(fence.worstStepError(), 0.3);
        EXPECT_FALSE(fence.leftOut.empty());
    }
}

TEST(RowAlongAFence, StacksShotByAShakyHandLieOneStepBesideTheStackBeforeWhereNoLikeStepLinksEveryView)
{
    // Two degrees of shake round and up from one place to the next take some true overlap beyond the search wherever
    // the views are laid one like step apart, while the fence, repeating every two steps, links every view laid a step
    // the other way round. Each view is looked for about where the step lays it.
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        std::vector<Camera> places = test::row({.width = 300, .height = 400, .hfov = 50}, 8, 25);
        std::mt19937 shake(seed);
        std::normal_distribution degrees(0.0, 2.0);
        for (Camera& place : places) {
            place.yaw += degrees(shake);
            place.pitch += degrees(shake);
        }
        const std::vector<Camera> cameras = stacksAt(places, 3, seed);
        const MatchedRow fence(test::Scene(1, {.period = 50, .lowestPitch = -16, .highestPitch = 16}), cameras);
        EXPECT_TRUE(fence.doubted);
        EXPECT_EQ(fence.match.getLargestImgSet()->imageIndices().size(), cameras.size());
        EXPECT_LT(fence.worstStepError(), 0.3);
    }
}

TEST(RowAlongAFence, ARingWhoseViewRepeatsHalfARoundAwayKeepsItsLinksToTheCopiesOutWhenAlignedAgain)
{
    // Along the horizon the view repeats half a round on, as where two like boards stand across the ring: each shot
    // matches the one six further on. Where the row laid in the order of capture is tried first and gives way to the
    // ring, the links it laid go again, and every link to a copy stays out of the matches, also for the alignment
    // that refines this one.
    for (const unsigned seed : {1u, 4u}) {
        SCOPED_TRACE(seed);
        MatchedRow ring(test::Scene(1, {.period = 180, .lowestPitch = -8, .highestPitch = 8}), 60, 30, 12, seed);
        EXPECT_TRUE(ring.doubted);
        EXPECT_EQ(ring.match.getLargestImgSet()->imageIndices().size(), 12);
        const VxMatching::ImagePairsList& set = *ring.match.getLargestImgSet();
        for (const VxMatching::MatchingImgPair* pair : ring.match.getPairsList()) {
            const int apart = std::abs(pair->image1 - pair->image2);
            EXPECT_EQ(std::min(apart, 12 - apart), 1) << pair->image1 << "-" << pair->image2;
            EXPECT_TRUE(std::ranges::find(set, pair) != set.end()) << pair->image1 << "-" << pair->image2;
        }
        ring.alignAgain();
        EXPECT_LT(ring.worstStepError(), 0.3);
    }
}

TEST(RowAlongAFence, ARingOfStacksLeavesOutTheSecondMotionOfLinksBetweenViewsThatMatchesTheCopies)
{
    // A ring of three-frame stacks along a fence that repeats every step and a half, so that the ring is laid by its
    // views. The last frames of neighbouring views, as the brightest exposures whose features lie on the fence alone,
    // link the true overlap and, as a second motion, the copy a period on. Left in, those points pull the views onto
    // the copies and the ring opens.
    constexpr int places = 12, frames = 3;
    constexpr double hfov = 60, step = 30, period = 1.5 * step;
    const Camera frame{.width = 300, .height = 400, .hfov = hfov};
    const std::vector<Camera> cameras = stacksAt(shakenRow(frame, places, step, 2), frames, 2);
    const double periodPixels = period / hfov * frame.width;
    const auto copiesAdded = [&](VxMatching::ImageMatch& match, test::PhotoSet&) {
        for (VxMatching::MatchingImgPair* pair : *match.getLargestImgSet()) {
            const auto [low, high] = std::minmax(pair->image1, pair->image2);
            const int apart = high / frames - low / frames;
            if (low % frames != frames - 1 || high % frames != frames - 1 || (apart != 1 && apart != places - 1))
                continue;
            const VxMatching::ControlPoints points = pair->inliers;
            for (size_t k = 0; k < points.size(); k += 3) {
                VxMatching::_ControlPointPair copy = points[k];
                copy.x2 += copy.x2 > periodPixels ? -periodPixels : periodPixels;
                copy.secondMotion = true;
                if (copy.x2 >= 0 && copy.x2 < frame.width)
                    pair->inliers.push_back(copy);
            }
            pair->inlierCount = int(pair->inliers.size());
        }
    };
    const MatchedRow fence(test::Scene(1, {.period = period, .lowestPitch = -16, .highestPitch = 16}), cameras,
                           copiesAdded);
    ASSERT_TRUE(fence.doubted);
    EXPECT_EQ(fence.match.getLargestImgSet()->imageIndices().size(), cameras.size());
    EXPECT_LT(fence.worstStepError(), 0.3);
    for (const VxMatching::MatchingImgPair* pair : *fence.match.getLargestImgSet())
        EXPECT_TRUE(std::ranges::none_of(pair->inliers, &VxMatching::_ControlPointPair::secondMotion))
            << pair->image1 << "-" << pair->image2;
}

TEST(RowAlongAFence, AStackWhoseNeighbouringExposuresShareNoPointsIsLaidWithoutThatLink)
{
    // Stacks of three found in the files, along a fence that repeats every two steps, where the first two exposures
    // of each stack share no points, as a dark and a middle exposure far apart may not: they lie at one place, but
    // nothing links them directly. Here the first frame is turned up so that it overlaps only the third.
    constexpr int places = 6, frames = 3;
    constexpr double hfov = 60, step = 30;
    const Camera frame{.width = 300, .height = 400, .hfov = hfov};
    std::vector<Camera> cameras = stacksAt(shakenRow(frame, places, step, 4), frames, 4);
    for (size_t k = 0; k < cameras.size(); k += frames)
        cameras[k].pitch += 25;
    const auto stacked = [&](VxMatching::ImageMatch& match, test::PhotoSet& photos) {
        for (int number = 0; number < photos.size(); ++number)
            photos[number]->stackIndex = number / frames;
        std::vector<VxMatching::MatchingImgPair*> unlinked;
        for (VxMatching::MatchingImgPair* pair : *match.getLargestImgSet())
            if (pair->image1 / frames == pair->image2 / frames && pair->image1 % frames + pair->image2 % frames == 1)
                unlinked.push_back(pair);
        for (VxMatching::MatchingImgPair* pair : unlinked)
            match.deletePair(pair);
    };
    const MatchedRow fence(test::Scene(3, {.period = 2 * step, .lowestPitch = -16, .highestPitch = 16}), cameras,
                           stacked);
    EXPECT_EQ(fence.match.getLargestImgSet()->imageIndices().size(), cameras.size());
}

TEST(TwoRowsAlongAFacade, ShotColumnByColumnTheirImagesAreNamedWhereNothingTellsTheTrueLinks)
{
    // Two rows along a facade that repeats one and a half steps on, shot column by column, up and down in turn or
    // up, down, down, up: the order of capture alternates the rows, so that no step along one row lays shot after
    // shot, and the links that the matching found, some to the copies, stay. The alignment says so for every image.
    // The same shooting of a view that does not repeat leaves nothing untold.
    for (const bool snake : {false, true}) {
        SCOPED_TRACE(snake);
        std::vector<Camera> cameras;
        const std::vector<Camera> columns = shakenRow({.width = 300, .height = 400, .hfov = 40}, 6, 20, 3);
        for (size_t column = 0; column < columns.size(); ++column)
            for (const double pitch : {-15.0, 15.0}) {
                cameras.push_back(columns[column]);
                cameras.back().pitch += snake && column % 2 ? -pitch : pitch;
            }
        const MatchedRow facade(test::Scene(1, {.period = 30, .lowestPitch = -45, .highestPitch = 45}), cameras);
        EXPECT_TRUE(facade.doubted);
        EXPECT_TRUE(facade.leftOut.empty());
        std::vector<int> all(cameras.size());
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(facade.untold, all);

        const MatchedRow twin(test::Scene(1), cameras);
        EXPECT_LT(twin.worstStepError(), 0.3);
        EXPECT_TRUE(twin.untold.empty());
    }
}

} // namespace
} // namespace vlx::VxRegistration
