#include "registration/matching/image_match.h"

#include "core/threads/thread_pool.h"
#include "registration/grid/grid_align.h"
#include "registration/matching/feature_links.h"
#include "registration/matching/link_selection.h"
#include "registration/neighbours/feature_match.h"
#include "registration/photo_set.h"

#include <gmock/gmock.h>

using namespace vlx;
using namespace vlx::VxMatching;
using testing::ElementsAre;

namespace {

class Matching : public testing::Test {
protected:
    void shoot(double yaw, double pitch = 0, double exposure = 0, uint32_t world = 1)
    {
        photos.addFeaturesOf(
            test::Scene(world),
            {.width = 320, .height = 240, .yaw = yaw, .pitch = pitch, .hfov = 40, .exposure = exposure});
    }

    std::vector<ControlPoints> run(const GridAlign* grid = nullptr)
    {
        FeatureMatch(GlobalRegConfig).matchImageListFeatures(photos);
        match.matchImages(grid, 30, /*fisheye=*/false, GlobalRegConfig);
        std::vector<ControlPoints> points;
        for (const MatchingImgPair* pair : match.getPairsList())
            points.push_back(pair->inliers);
        return points;
    }

    test::PhotoSet photos;
    ImageMatch match{photos};
};

TEST_F(Matching, CountsALinkFoundFromBothSidesOnce)
{
    for (int i = 0; i < 3; ++i)
        photos.add().features.features.resize(2);
    const auto link = [&](int from, int fromFeature, int to, int toFeature) {
        photos[from]->features.features[fromFeature].nn[0] = {&photos[to]->features.features[toFeature], to};
    };
    link(0, 0, 2, 0);
    link(2, 0, 0, 0);
    link(2, 1, 0, 1);

    EXPECT_EQ(countCommonFeaturesOneWay(photos, 0, 2), 1);
    EXPECT_EQ(countCommonFeaturesOneWay(photos, 2, 0), 2);
    EXPECT_THAT(createCommonFeaturesMatrix(photos, /*sortRows=*/true)[0],
                ElementsAre(testing::FieldsAre(2, 0, 2), testing::FieldsAre(0, 0, 1)));
    EXPECT_THAT(findLinkedPairs(photos), ElementsAre(testing::Pair(0, 2)));

    link(1, 1, 2, 1);
    EXPECT_THAT(findLinkedPairs(photos), ElementsAre(testing::Pair(0, 2), testing::Pair(1, 2)));
    EXPECT_THAT(countLinkedPairs(photos), ElementsAre(LinkedPair{0, 2, 3}, LinkedPair{1, 2, 1}));
}

TEST(CandidatePairs, EachImageKeepsItsStrongestAndTheSetsStayJoined)
{
    // Two rows of three, 0-1-2 and 3-4-5, that only weak links join, and a pair of their own.
    const std::vector<LinkedPair> pairs{{0, 1, 50}, {0, 2, 30}, {0, 5, 4},  {1, 2, 40},
                                        {2, 3, 5},  {3, 4, 50}, {4, 5, 40}, {6, 7, 9}};
    EXPECT_THAT(strongestLinkedPairs(pairs, 8, 1),
                ElementsAre(LinkedPair{0, 1, 50}, LinkedPair{1, 2, 40}, LinkedPair{2, 3, 5}, LinkedPair{3, 4, 50},
                            LinkedPair{4, 5, 40}, LinkedPair{6, 7, 9}));
    EXPECT_EQ(strongestLinkedPairs(pairs, 8, 3), pairs);
    EXPECT_THAT(strongestLinkedPairs(pairs, 8, 1, /*bridges=*/2),
                ElementsAre(LinkedPair{0, 1, 50}, LinkedPair{0, 5, 4}, LinkedPair{1, 2, 40}, LinkedPair{2, 3, 5},
                            LinkedPair{3, 4, 50}, LinkedPair{4, 5, 40}, LinkedPair{6, 7, 9}));
}

TEST(CandidatePairs, RowsThatMeetAtTheirEndsAreBridgedAlongTheirLength)
{
    // Two rows of six, 0-5 and 6-11, each image beside the one above or below it. At the rows' ends an image has too
    // few neighbours in its row to fill its four candidates, so the pairs at the ends join the rows.
    std::vector<LinkedPair> pairs;
    for (const int row : {0, 6})
        for (int shot = 0; shot < 6; ++shot) {
            if (shot + 1 < 6)
                pairs.push_back({row + shot, row + shot + 1, 50});
            if (shot + 2 < 6)
                pairs.push_back({row + shot, row + shot + 2, 40});
        }
    for (int shot = 0; shot < 6; ++shot)
        pairs.push_back({shot, shot + 6, 30});

    std::vector<int> across;
    for (const LinkedPair& pair : strongestLinkedPairs(pairs, 12, 4, /*bridges=*/6))
        if (pair.second - pair.first == 6)
            across.push_back(pair.first);
    EXPECT_THAT(across, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(Matching, ShuffledViewsFormOneSetWithoutTheStrangerOnAnyNumberOfThreads)
{
    for (const int place : {3, 0, 5})
        shoot(22 * place);
    shoot(0, 0, 0, /*world=*/2);
    for (const int place : {1, 4, 2})
        shoot(22 * place);

    const std::vector<ControlPoints> parallel = run();
    ASSERT_NE(match.getLargestImgSet(), nullptr);
    EXPECT_THAT(match.getLargestImgSet()->imageIndices(), ElementsAre(0, 1, 2, 4, 5, 6));
    EXPECT_EQ(parallel.size(), 5u);
    for (const MatchingImgPair* pair : match.getPairsList()) {
        EXPECT_EQ(pair->inliers.size(), 30u);
        EXPECT_GT(pair->inlierCount, 30);
        EXPECT_FALSE(pair->stacked);
    }

    exitMultiThreading();
    EXPECT_EQ(run(), parallel);
    initMultiThreading();
}

TEST_F(Matching, ShotsOfADenseRowAreNoExposureStack)
{
    // Neighbours lie 4 % of the diagonal apart, as in a dense row; every second one twice as far.
    for (int shot = 0; shot < 6; ++shot)
        shoot(2 * shot);
    run();

    ASSERT_NE(match.getLargestImgSet(), nullptr);
    EXPECT_EQ(ImageMatch::numberOfImagesInSet(*match.getLargestImgSet()), photos.size());
    for (const MatchingImgPair* pair : match.getPairsList())
        EXPECT_FALSE(pair->stacked) << pair->image1 << "-" << pair->image2;
}

/// Two rows a fifth of the view apart: degrees between neighbours, shots in each row.
class DenseRows : public Matching, public testing::WithParamInterface<std::pair<double, int>> {};
// Neighbours in a row share 90 % of the view, so every image's strongest links stay in its row; at 1.5 degrees each
// image overlaps more shots of its own row than it has candidates, so its strongest candidates stay there too.
INSTANTIATE_TEST_SUITE_P(Matching, DenseRows, testing::Values(std::pair(4.0, 9), std::pair(1.5, 24)));

TEST_P(DenseRows, StayJoinedByMoreThanOnePair)
{
    const auto [step, shots] = GetParam();
    for (const double pitch : {0, 24})
        for (int shot = 0; shot < shots; ++shot)
            shoot(step * shot, pitch);
    run();

    ASSERT_NE(match.getLargestImgSet(), nullptr);
    EXPECT_EQ(ImageMatch::numberOfImagesInSet(*match.getLargestImgSet()), photos.size());
    int betweenRows = 0;
    for (const MatchingImgPair* pair : match.getPairsList())
        betweenRows += pair->image1 < shots && pair->image2 >= shots;
    EXPECT_GE(betweenRows, 2) << "a row that hangs on one pair is lost when the alignment rejects it";
}

TEST_F(Matching, ABracketBesideAnotherViewStaysOneStack)
{
    for (const double exposure : {0, -1, -2})
        shoot(0, 0, exposure);
    shoot(22);
    run();

    int stackedPairs = 0;
    for (const MatchingImgPair* pair : match.getPairsList()) {
        EXPECT_EQ(pair->stacked, pair->image2 < 3) << pair->image1 << "-" << pair->image2;
        stackedPairs += pair->stacked;
    }
    EXPECT_EQ(stackedPairs, 3);
}

TEST_F(Matching, OneImageGivesNoSet)
{
    shoot(0);
    run();
    EXPECT_EQ(match.getLargestImgSet(), nullptr);
}

TEST_F(Matching, KeepsTheSetThatPlacesMostImages)
{
    for (int i = 0; i < 12; ++i)
        photos.add();
    // Each set as the pairs of its images, in the order that they are listed.
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> pairs;
        std::vector<int> kept;
    } cases[] = {
        // A short row whose frames each overlap three others has more pairs than a long row of neighbours only.
        {"more images, fewer pairs",
         {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}},
         {4, 5, 6, 7, 8, 9}},
        {"as many images, more pairs", {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {3, 5}}, {3, 4, 5}},
        {"as many images and pairs", {{3, 4}, {4, 5}, {0, 1}, {1, 2}}, {3, 4, 5}},
    };
    for (const auto& [name, pairs, kept] : cases) {
        SCOPED_TRACE(name);
        match.clearMatchingImgPairs();
        for (const auto& [a, b] : pairs)
            match.addMatchingImgPair(std::make_unique<MatchingImgPair>(a, b, tpoint{}, tpoint{}, 1, 1));
        match.createSets();
        ASSERT_NE(match.getLargestImgSet(), nullptr);
        EXPECT_EQ(match.getLargestImgSet()->imageIndices(), kept);
    }
}

class GridMatching : public Matching, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(StackSize, GridMatching, testing::Values(1, 2));

TEST_P(GridMatching, TwoByTwoLinksCompletely)
{
    const int stackSize = GetParam();
    for (const double pitch : {8, -8})
        for (const double yaw : {0, 22})
            for (int shot = 0; shot < stackSize; ++shot)
                shoot(yaw, pitch, -shot);
    GridAlign grid;
    grid.setParams(
        {.gridEnabled = true, .rows = 2, .columns = 2, .hdrStacksEnabled = true, .exposureStackSize = stackSize});
    run(&grid);

    ASSERT_NE(match.getLargestImgSet(), nullptr);
    EXPECT_EQ(ImageMatch::numberOfImagesInSet(*match.getLargestImgSet()), photos.size());
    int sideways = 0;
    for (const MatchingImgPair* pair : match.getPairsList()) {
        const int cell1 = pair->image1 / stackSize;
        const int cell2 = pair->image2 / stackSize;
        EXPECT_TRUE(pair->gridNeighbours);
        EXPECT_EQ(pair->stacked, cell1 == cell2);
        sideways += cell1 != cell2 && cell1 / 2 == cell2 / 2;
    }
    EXPECT_EQ(sideways, 2) << "one link per row, however large the stacks";
}

/// A verified pair of images whose strength is its number of inliers.
MatchingImgPair link(int a, int b, int strength, bool stacked = false)
{
    MatchingImgPair pair(a, b, {}, {}, 1, 1);
    pair.inlierCount = strength;
    pair.stacked = stacked;
    return pair;
}

TEST(LinkSelection, APairSurvivesWhileOneOfItsImagesHoldsIt)
{
    EXPECT_THAT(selectLinks(std::array{link(0, 1, 10), link(0, 2, 30), link(1, 2, 20), link(1, 3, 5)}, 4, 1, 1),
                ElementsAre(1, 2, 3));
    EXPECT_THAT(selectLinks(std::array{link(0, 1, 99, true), link(0, 2, 10), link(1, 2, 20)}, 3, 4, 6),
                ElementsAre(2, 0));
}

TEST(LinkSelection, GroupsThatTheStrongestLinksLeaveApartAreJoinedByTheirStrongestFewPairs)
{
    // Two rows, 0-1 and 2-3, with one slot an image; four weak pairs between them, and none to image 4.
    const std::array pairs{link(0, 1, 50), link(2, 3, 50), link(0, 2, 5), link(1, 3, 7), link(0, 3, 6), link(1, 2, 4)};
    EXPECT_THAT(selectLinks(pairs, 5, 4, 1), ElementsAre(0, 1, 3, 4, 2));
}

TEST(LinkSelection, RowsThatMeetAtTheirEndsAreBridgedAlongTheirLength)
{
    // Two rows of six, 0-5 and 6-11, each image beside the one above or below it. Within a row an image holds its
    // neighbours up to three shots away; at the rows' ends that leaves a slot of its four, which the weak pair to the
    // other row's end takes, while the stronger pairs along the rows' length fill no image's slots.
    std::vector<MatchingImgPair> pairs;
    for (const int row : {0, 6})
        for (int shot = 0; shot < 6; ++shot)
            for (int apart = 1; apart <= 3 && shot + apart < 6; ++apart)
                pairs.push_back(link(row + shot, row + shot + apart, 60 - 10 * apart));
    const std::array betweenRows{10, 18, 25, 22, 15, 10};
    for (int shot = 0; shot < 6; ++shot)
        pairs.push_back(link(shot, shot + 6, betweenRows[shot]));

    std::vector<int> across;
    for (const int index : selectLinks(pairs, 12, 4, 4))
        if (pairs[index].image2 - pairs[index].image1 == 6)
            across.push_back(pairs[index].image1);
    std::ranges::sort(across);
    EXPECT_THAT(across, ElementsAre(0, 1, 2, 3, 5)) << "rows held at their ends alone bend between them";
}

TEST(LinkSelection, RowsThatATwinsWeakPairJoinsAreBridgedAlongTheirLength)
{
    // Two rows of six, 0-5 and 6-11, each image beside the one above or below it and holding its two nearest
    // neighbours in its row. Images 10 and 11 at the second row's end are twins of one stack, whose links to the row
    // image 10 holds; image 11 holds only the weak pair to the other row's end, and that alone must not join the rows.
    std::vector<MatchingImgPair> pairs;
    for (const int row : {0, 6})
        for (int shot = 0; shot < 6; ++shot)
            for (int apart = 1; apart <= 2 && shot + apart < 6; ++apart)
                if (row + shot != 10)
                    pairs.push_back(link(row + shot, row + shot + apart, 70 - 10 * apart));
    pairs.push_back(link(10, 11, 90, /*stacked=*/true));
    for (const auto& [shot, strength] : {std::pair(0, 20), std::pair(2, 20), std::pair(4, 20), std::pair(5, 10)})
        pairs.push_back(link(shot, shot + 6, strength));
    // As the matcher hands them over.
    std::ranges::sort(pairs, {}, [](const MatchingImgPair& pair) {
        return std::array{pair.image1, -pair.inlierCount, pair.image2};
    });

    std::vector<int> across;
    for (const int index : selectLinks(pairs, 12, 4, 2))
        if (pairs[index].image2 - pairs[index].image1 == 6)
            across.push_back(pairs[index].image1);
    std::ranges::sort(across);
    EXPECT_THAT(across, ElementsAre(0, 2, 4, 5)) << "rows held at their ends alone bend between them";
}

} // namespace
