#include "registration/matching/coarse_frames.h"

#include <gmock/gmock.h>

#include <memory>

namespace vlx::VxMatching {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// Full frames of 1600 x 1200 see 40 pixels per degree; a copy at a quarter of their pixels, 10; a cut-out of the
/// middle of one, whose file keeps the frame's focal length, passes for the same by its file. A frame at a zoom's
/// shortest setting sees as coarsely with all its pixels.
constexpr FrameSize full{40, 2000};
constexpr FrameSize quarter{10, 500};
constexpr FrameSize shorterSetting{10, 2000};

/// Pairs whose points in the second image lie `shrink` times closer together than in the first, about its centre.
class Pairs {
public:
    Pairs& link(int first, int second, double shrink, int points = 40)
    {
        auto pair =
            std::make_unique<MatchingImgPair>(first, second, tpoint{1600, 1200}, tpoint{1600, 1200}, 1000, 1000);
        for (int i = 0; i < points; ++i) {
            const double x = 900 + 15 * (i % 8), y = 300 + 25 * (i / 8);
            pair->inliers.push_back({.x1 = x, .y1 = y, .x2 = 200 + (x - 900) / shrink, .y2 = 600 + (y - 300) / shrink});
        }
        pair->inlierCount = points;
        list.push_back(pair.get());
        owned.push_back(std::move(pair));
        return *this;
    }

    ImagePairsList list;

private:
    std::vector<std::unique_ptr<MatchingImgPair>> owned;
};

TEST(CoarseFrames, PointsSpreadInTheRatioOfThePixels)
{
    Pairs pairs;
    pairs.link(0, 1, 4);
    EXPECT_NEAR(pointsSpreadOver(*pairs.list.pairs[0], 1), 4, 1e-9);
    EXPECT_NEAR(pointsSpreadOver(*pairs.list.pairs[0], 0), 0.25, 1e-9);
    EXPECT_EQ(pointsSpreadOver(*pairs.list.pairs[0], 2), 0);
    pairs.link(2, 3, 1, /*points=*/2);
    EXPECT_EQ(pointsSpreadOver(*pairs.list.pairs[1], 3), 0);
}

TEST(CoarseFrames, TellsAReducedCopyFromACutOutByItsPoints)
{
    struct Case {
        const char* what;
        std::vector<FrameSize> frames;
        double shrinkOfImage1; ///< 0: image 1 shares no pair
        bool image1Placed;
        std::vector<FinerDetail> expected;
    };
    const Case cases[] = {
        {"a copy placed by a few points", {full, quarter, full}, 4, true, {{1, 4}}},
        {"a copy in a set of its own beside a frame", {full, quarter, full}, 4, false, {{1, 4}}},
        {"a copy left out", {full, quarter, full}, 0, false, {{1, 4}}},
        {"a cut-out placed", {full, quarter, full}, 1, true, {}},
        {"a cut-out matched to a frame outside the set", {full, quarter, full}, 1, false, {}},
        {"a copy at two thirds of the pixels, within the detector's scales", {full, {30, 1500}, full}, 1.5, false, {}},
        {"a copy at 55 % of the pixels placed", {full, {22, 1100}, full}, 1 / 0.55, true, {{1, 2000 / 1100.0}}},
        {"a cut-out of 55 % of the frame placed", {full, {22, 1100}, full}, 1, true, {}},
        {"a zoom's shorter setting placed", {full, shorterSetting, full}, 4, true, {}},
        {"a zoom's shorter setting left out", {full, shorterSetting, full}, 0, false, {}},
        {"a copy of a zoom's shorter setting left out", {full, {2.5, 500}, full}, 0, false, {{1, 4}}},
        {"frames of one size", {full, full, full}, 1, true, {}},
        {"a frame to leave as it is", {full, {}, full}, 0, false, {}},
    };
    for (const Case& c : cases) {
        Pairs pairs;
        pairs.link(0, 2, 1);
        if (c.shrinkOfImage1 > 0)
            pairs.link(c.image1Placed ? 0 : 3, 1, c.shrinkOfImage1);
        ImagePairsList largest;
        for (MatchingImgPair* pair : pairs.list) {
            if (pair->image1 != 3)
                largest.push_back(pair);
        }
        std::vector<FrameSize> frames = c.frames;
        frames.push_back(full);
        EXPECT_EQ(framesToDetectFiner(pairs.list, largest, frames), c.expected) << c.what;
    }
}

TEST(CoarseFrames, AllowsForTheRoundingOfAHalvedSide)
{
    // Frames of 1599 x 1199 halved to 800 x 600: the copy's diagonal is a little more than half theirs.
    constexpr FrameSize odd{40, 1998.6};
    constexpr FrameSize halved{20.01, 1000};
    Pairs pairs;
    pairs.link(0, 1, 2).link(0, 2, 1);
    EXPECT_THAT(framesToDetectFiner(pairs.list, pairs.list, {odd, halved, odd}, /*muchCoarser=*/2),
                ElementsAre(Field(&FinerDetail::image, 1)));
    EXPECT_THAT(framesToDetectFiner(pairs.list, pairs.list, {odd, {20.4, 1020}, odd}, /*muchCoarser=*/2), IsEmpty());
}

TEST(CoarseFrames, WeighsThePairsByTheirPoints)
{
    // A copy whose strong pair shows its coarse pixels and whose weak one, on a repeated pattern, does not.
    Pairs pairs;
    pairs.link(0, 1, 4, /*points=*/60).link(2, 1, 1, /*points=*/8);
    EXPECT_THAT(framesToDetectFiner(pairs.list, pairs.list, {full, quarter, full}), ElementsAre(FinerDetail{1, 4}));
    Pairs weak;
    weak.link(0, 1, 4, /*points=*/8).link(2, 1, 1, /*points=*/60);
    EXPECT_THAT(framesToDetectFiner(weak.list, weak.list, {full, quarter, full}), IsEmpty());
}

} // namespace
} // namespace vlx::VxMatching
