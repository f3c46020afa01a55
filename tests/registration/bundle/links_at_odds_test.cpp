#include "registration/bundle/shoot.h"

#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/image_angles.h"

#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace vlx::VxRegistration {
namespace {

TEST(LinksAtOdds, FindsThePairsOfALongAndAShortLensWhosePointsTellAClearlyLongerLens)
{
    // Pairs of a long lens beside a short one: their scales spread by two percent, their points gain by their own
    // lengths about as much as noise gives.
    const std::vector<double> scales{1.005, 0.972, 1.023, 0.999, 1.009, 0.988,
                                     0.993, 1.015, 0.985, 1.006, 1.012, 0.986};
    const std::vector<double> gains{7.3, 1.7, 3.2, 0.1, 1.2, 1.6, 0.9, 0.6, 3.1, 0.4, 1.7, 6.9};
    const auto with = [](std::vector<double> values, double extra) {
        values.push_back(extra);
        return values;
    };
    struct Case {
        const char* pairs;
        std::vector<double> scales, gains;
        std::vector<size_t> longer;
        std::vector<bool> judged = {};
    };
    for (const auto& [pairs, caseScales, caseGains, longer, judged] :
         {Case{"a near object", with(scales, 1.045), with(gains, 54), {12}},
          Case{"its points tell no more than chance", with(scales, 1.045), with(gains, 6), {}},
          Case{"they tell what chance gives in one ring of a hundred", with(scales, 1.045), with(gains, 15), {}},
          Case{"they tell a length hardly longer", with(scales, 1.006), with(gains, 54), {}},
          Case{"all pairs gain far more than noise gives",
               with(scales, 1.045),
               with(std::vector<double>(gains.size(), 30), 54),
               {}},
          Case{"not to be judged",
               with(scales, 1.045),
               with(gains, 54),
               {},
               std::vector<bool>(scales.size() + 1, false)},
          Case{"too few pairs to tell the lens", {1.0, 0.98, 1.045}, {1, 2, 54}, {}}}) {
        SCOPED_TRACE(pairs);
        EXPECT_EQ(clearlyToldLongerScales(caseScales, caseGains, judged, caseScales.size()), longer);
    }
}

TEST(LinksAtOdds, FindsThePairsThatCallForAClearlyLongerLens)
{
    struct Case {
        const char* pairs;
        std::vector<double> scales;
        std::vector<size_t> longer;
        std::vector<bool> byChance = {};
        std::vector<double> shares = {};
    };
    const std::vector<double> ring{0.997, 1.002, 0.999, 1.003, 0.998, 1.001, 1.0, 0.996, 1.002, 0.999, 1.001};
    const auto with = [&](std::vector<double> extra) {
        std::vector<double> scales = ring;
        scales.insert(scales.end(), extra.begin(), extra.end());
        return scales;
    };
    for (const auto& [pairs, scales, longer, byChance, shares] :
         {Case{"a ring's ordinary pairs", with({1.004}), {}},
          Case{"a near object filling one overlap", with({1.032}), {11}}, Case{"one a metre off", with({1.021}), {11}},
          Case{"one 1.5 m off, a little over the least excess", with({1.013}), {11}},
          Case{"two of them, the longest first", with({1.032, 1.04}), {12, 11}},
          Case{"one calling for a shorter lens", with({0.968}), {}},
          Case{"a ring of photographs whose pairs spread several percent",
               {1.07, 0.96, 1.02, 0.94, 1.05, 1.11, 0.98},
               {}},
          // Each pair holds a 70 mm frame beside a 35 mm one: the farthest pairs lie outside the middle ones' spread
          // on both sides alike.
          Case{"a ring of alternating lengths whose long lens tells each pair's length only roughly",
               {1.0005, 1.0218, 1.138, 0.9791, 0.9944, 0.8859, 1.0459, 1.0262, 0.9824, 1.0241, 1.0049, 1.026, 1.027,
                1.0436, 1.0036, 0.978, 0.9468},
               {}},
          Case{"a near object beside pairs that call for a little shorter lens", with({0.99, 1.032}), {12}},
          Case{"too few pairs to tell the lens", {1.0, 1.001, 1.04, 0.999}, {}},
          // The pair at odds beside the near object, its points on the object and on the far scene alike, calls for
          // a lens several percent shorter: that tells nothing of chance.
          Case{"a near object beside a pair at odds that calls for a shorter lens",
               with({0.958, 1.035}),
               {12},
               {true, true, true, true, true, true, true, true, true, true, true, false, false}},
          Case{"the same, the short one taken for chance", with({0.958, 1.035}), {}},
          // Shots that overlap their second neighbours: such a thin overlap at the frames' edges calls for a lens
          // some percent shorter by the lens model's fit there, which says nothing of how far chance spreads the
          // lengths of the wide overlaps beside it.
          Case{"a near object beside a thin overlap that calls for a shorter lens",
               with({0.97, 1.035}),
               {12},
               {},
               {0.5, 0.52, 0.49, 0.5, 0.51, 0.48, 0.5, 0.5, 0.53, 0.5, 0.49, 0.09, 0.47}},
          Case{"the same, the short one as wide as the others",
               with({0.97, 1.035}),
               {},
               {},
               {0.5, 0.52, 0.49, 0.5, 0.51, 0.48, 0.5, 0.5, 0.53, 0.5, 0.49, 0.3, 0.47}},
          // Judged against the thin ones as well, a thin overlap that calls for a longer lens is not clearly longer.
          Case{"a thin overlap beside one that calls for a shorter lens",
               with({0.97, 1.035}),
               {},
               {},
               {0.5, 0.52, 0.49, 0.5, 0.51, 0.48, 0.5, 0.5, 0.53, 0.5, 0.49, 0.09, 0.1}}}) {
        SCOPED_TRACE(pairs);
        EXPECT_EQ(clearlyLongerScales(scales, byChance, shares), longer);
    }
}

TEST(LinksAtOdds, FindsDistantBoardsWhosePairsMissTheOthers)
{
    // The lengths that the pairs of rings of twelve 28 mm shots call for, the lens 3-5 cm ahead of the point that it
    // turned about, and whether each pair misses the alignment of all by more than half as much again as the pairs
    // do. Boards 1.6 and 2 m away fill most of the overlaps 6-7 and 0-1 and call for 0.9 and 0.7 % more.
    const std::vector<double> boards{0.99566, 1.00347, 0.99818, 0.99752, 0.99688, 0.99487,
                                     0.99355, 1.00619, 0.99568, 0.99775, 0.99615, 0.99692};
    const std::vector<bool> boardsMiss{false, true, true, true, false, false, false, true, true, false, false, false};
    // The same ring without the boards: its pairs miss as far here and there, by chance.
    const std::vector<double> plain{1.00034, 0.99864, 0.99963, 0.99948, 0.99978, 0.99906,
                                    0.99840, 0.99676, 0.99770, 1.00072, 1.00091, 0.99977};
    const std::vector<bool> plainMiss{false, false, true, false, false, true, true, false, false, false, false, false};
    // A ring of photographs: a pair calls for 0.8 % more by the lens model's fit alone and fits the others closely,
    // while two others miss them.
    const std::vector<double> photographs{0.9990, 1.0007, 0.9975, 0.9998, 0.9993, 1.0041, 0.9989,
                                          1.0047, 0.9985, 1.0083, 1.0001, 1.0041, 0.9978};
    // A ring of sixteen 50 mm shots, a board 1.5 m away filling shot 11: its pairs, 10 and 11 here, call for 1.5 and
    // 1.9 % more and miss, while chance put the thin overlap of pair 4 at 1.5 % less.
    const std::vector<double> filled{0.9971, 0.9953, 0.9901, 1.0003, 0.9810, 0.9963, 0.9970, 0.9968,
                                     0.9936, 0.9961, 1.0115, 1.0149, 0.9943, 0.9931, 0.9887, 0.9972};
    const std::vector<bool> filledMiss{false, true,  false, true, false, true,  true,  false,
                                       false, false, true,  true, false, false, false, false};
    struct Case {
        const char* pairs;
        const std::vector<double>& scales;
        std::vector<bool> missing;
        std::vector<size_t> longer;
    };
    for (const auto& [pairs, scales, missing, longer] :
         {Case{"two distant boards whose pairs miss the others", boards, boardsMiss, {7, 1}},
          Case{"a board filling a shot beside a thin overlap short by chance", filled, filledMiss, {11}},
          Case{"the same boards, no pair missing", boards, {}, {}},
          Case{"a ring without the boards whose pairs miss by chance", plain, plainMiss, {}},
          Case{"a pair of photographs that calls for a longer lens and fits the others",
               photographs,
               {true, false, false, false, true, false, false, false, false, false, false, false, false},
               {}}}) {
        SCOPED_TRACE(pairs);
        EXPECT_EQ(clearlyLongerScales(scales, {}, {}, 5, missing), longer);
    }
}

TEST(LinksAtOdds, FindsThePairWhoseTurnBendsTheLengthOfASparseRing)
{
    // Six shots round a ring, each overlapping only its neighbours; a person near the camera fills the thin overlap of
    // the fourth pair. The scales and errors are those that such a ring gives.
    const std::vector<double> farScales{0.9769, 0.9748, 0.9788, 0.9788, 0.9747};
    const std::vector<double> farErrors{0.033, 0.029, 0.032, 0.031, 0.027};
    constexpr double typical = 0.032;
    const auto with = [](std::vector<double> values, double extra) {
        values.insert(values.begin() + 3, extra);
        return values;
    };
    struct Case {
        const char* ring;
        std::vector<double> scales, errors;
        std::optional<size_t> bending;
    };
    for (const auto& [ring, scales, errors, bending] :
         {Case{"a person filling a thin overlap", with(farScales, 0.9113), with(farErrors, 0.261), 3},
          Case{"its own points calling for a longer lens", with(farScales, 1.04), with(farErrors, 0.261), 3},
          Case{"the far pairs calling for the length of all", with({0.998, 1.002, 0.999, 1.001, 1.0}, 0.97),
               with(farErrors, 0.261), std::nullopt},
          Case{"one far pair calling for the length of all", with({0.9769, 0.9748, 0.9988, 0.9788, 0.9747}, 0.9113),
               with(farErrors, 0.261), std::nullopt},
          Case{"no pair missing by far", with(farScales, 0.9113), with(farErrors, 0.11), std::nullopt},
          Case{"two pairs missing by far", with(farScales, 0.9113), with({0.033, 0.029, 0.032, 0.031, 0.2}, 0.261),
               std::nullopt},
          Case{"too few pairs to tell the lens",
               {0.9769, 0.9748, 0.9113, 0.9788},
               {0.033, 0.029, 0.261, 0.031},
               std::nullopt}}) {
        SCOPED_TRACE(ring);
        EXPECT_EQ(pairBendingTheLength(scales, errors, typical), bending);
    }
}

TEST(LinksAtOdds, TellsHowMuchOfItsFramesAnOverlapCovers)
{
    struct Case {
        const char* overlap;
        trect inFirst, inSecond; ///< where the points lie, in full-size pixels
        tpoint second;           ///< size of the second frame; the first is 640 x 480
        double share;
    };
    for (const auto& [overlap, inFirst, inSecond, second, share] :
         {Case{"a neighbour's, half of each frame", {320, 0, 640, 480}, {0, 0, 320, 480}, {640, 480}, 0.5},
          Case{"a second neighbour's, a strip at the edges", {576, 0, 640, 480}, {0, 0, 64, 480}, {640, 480}, 0.1},
          Case{"a quarter of a frame of twice the size", {320, 0, 640, 480}, {0, 0, 640, 480}, {1280, 960}, 0.375},
          Case{"along one line", {0, 240, 640, 240}, {0, 240, 640, 240}, {640, 480}, 0.0}}) {
        SCOPED_TRACE(overlap);
        MatchingImgPair pair(0, 1, tpoint{640, 480}, second, 550, 550);
        // Cell centres of a grid, which spread a little less than points strewn evenly.
        constexpr int cells = 12;
        const auto at = [&](const trect& rect, int column, int row) {
            return _tpointd{rect.left + rect.width() * (column + 0.5) / cells,
                            rect.top + rect.height() * (row + 0.5) / cells};
        };
        for (int row = 0; row < cells; ++row)
            for (int column = 0; column < cells; ++column) {
                const _tpointd first = at(inFirst, column, row), onSecond = at(inSecond, column, row);
                pair.inliers.push_back({.x1 = first.x, .y1 = first.y, .x2 = onSecond.x, .y2 = onSecond.y});
            }
        EXPECT_NEAR(overlapShare(pair), share, 0.02 * share + 0.001);
    }
    EXPECT_EQ(overlapShare(MatchingImgPair(0, 1, tpoint{640, 480}, tpoint{640, 480}, 550, 550)), 0.0);
}

TEST(LinksAtOdds, TellsAnOverlapThatLiesWhereAnotherDoesInTheImageThatTheyShare)
{
    // Shots 0, 1 and 2 of a ring, 640 x 480. The pair of shots 0 and 1 has points over the left half of shot 1, on
    // a 5 x 5 grid from 0 to 320 across and from 40 to 440 down, so that they lie 80 and 100 pixels apart.
    MatchingImgPair object(0, 1, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            object.inliers.push_back(
                {.x1 = 320.0 + 80 * column, .y1 = 40.0 + 100 * row, .x2 = 80.0 * column, .y2 = 40.0 + 100 * row});
    struct Case {
        const char* where;
        int first, second;      ///< the images of the other pair
        _tpointd inShot1, more; ///< where two of its points lie in shot 1
        bool among;
    };
    for (const auto& [where, first, second, inShot1, more, among] :
         {Case{"in the middle of the points", 1, 2, {100, 200}, {250, 300}, true},
          Case{"past the last column by less than the points lie apart", 1, 2, {380, 200}, {100, 20}, true},
          Case{"one point in the other half", 1, 2, {100, 200}, {500, 300}, false},
          Case{"with shot 1 as its second image", 15, 1, {100, 200}, {250, 300}, true},
          Case{"in a shot that the pair does not share", 2, 3, {100, 200}, {250, 300}, false}}) {
        SCOPED_TRACE(where);
        MatchingImgPair pair(first, second, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
        for (const _tpointd& at : {inShot1, more})
            pair.inliers.push_back(first == 1
                                       ? VxMatching::_ControlPointPair{.x1 = at.x, .y1 = at.y, .x2 = 0, .y2 = 0}
                                       : VxMatching::_ControlPointPair{.x1 = 0, .y1 = 0, .x2 = at.x, .y2 = at.y});
        EXPECT_EQ(liesAmong(pair, object, 1), among);
    }
    // A strip down shot 1 inside the columns, eight points from 40 to 440 down, against the middle rows of the pair's
    // points: two of them lie past the rows, above and below, as far as a quarter of the strip may.
    MatchingImgPair middle(0, 1, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    for (const VxMatching::_ControlPointPair& point : object.inliers)
        if (point.y2 >= 140 && point.y2 <= 340)
            middle.inliers.push_back(point);
    MatchingImgPair strip(1, 2, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    for (int row = 0; row < 8; ++row)
        strip.inliers.push_back({.x1 = 160, .y1 = 40 + 400 / 7.0 * row, .x2 = 0, .y2 = 0});
    EXPECT_FALSE(liesAmong(strip, middle, 1));
    EXPECT_TRUE(liesAmong(strip, middle, 1, /*strays=*/0.25));
    EXPECT_FALSE(liesAmong(strip, middle, 1, /*strays=*/0.2));
}

TEST(LinksAtOdds, AFitMustBeClearlyBetterByMoreWhereItFreesMoreOrIsOneOfManyComparisons)
{
    // With a noise of 1 in both fits, the chi-square is twice the drop in the squares. Bounds worked by hand: 3.84 and
    // 5.99 for one comparison of one and of two degrees of freedom; for one in 16 of two, -2 ln(1 - 0.95^(1/16)) =
    // 11.48; for one in 12 of one, 8.19.
    struct Case {
        const char* comparison;
        double chiSquare;
        int freed;
        size_t comparisons;
        bool better;
    };
    for (const auto& [comparison, chiSquare, freed, comparisons, better] :
         {Case{"one of one length, as clearlyBetter", 3.9, 1, 1, true},
          Case{"one of one length, a little less", 3.8, 1, 1, false}, Case{"one of two lengths", 5.0, 2, 1, false},
          Case{"one of two lengths, clearly", 6.1, 2, 1, true},
          Case{"the pair of a 35 and a 70 mm frame that closes a ring of 16", 7.45, 2, 16, false},
          Case{"one of 16 pairs of two lengths, clearly", 11.6, 2, 16, true},
          Case{"one of 12 pairs of one length, just not", 8.1, 1, 12, false},
          Case{"one of 12 pairs of one length, just", 8.3, 1, 12, true},
          Case{"a near object filling an overlap of a ring of 12", 120, 1, 12, true}}) {
        SCOPED_TRACE(comparison);
        const OthersFit own{.squares = 100, .noise = 1}, held{.squares = 100 + chiSquare / 2, .noise = 1};
        EXPECT_EQ(clearlyBetterAmong(own, held, freed, comparisons), better);
        if (freed == 1 && comparisons == 1) {
            EXPECT_EQ(clearlyBetter(own, held), better);
        }
    }
}

TEST(LinksAtOdds, TellsWhetherAFewOtherPairsJoinThoseOfAPair)
{
    // A ring of six images, and a link across from 0 to 3.
    std::vector<MatchingImgPair> ring;
    for (int image = 0; image < 6; ++image)
        ring.emplace_back(image, (image + 1) % 6, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    VxMatching::ImagePairsList pairs;
    for (MatchingImgPair& pair : ring)
        pairs.push_back(&pair);
    EXPECT_TRUE(joinedWithin(pairs, ring[0], 5));
    EXPECT_FALSE(joinedWithin(pairs, ring[0], 4));
    MatchingImgPair across(0, 3, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    pairs.push_back(&across);
    EXPECT_TRUE(joinedWithin(pairs, ring[0], 3)) << "by way of 0-3, 3-2 and 2-1";
    EXPECT_FALSE(joinedWithin(pairs, ring[0], 2));
    VxMatching::ImagePairsList alone;
    alone.push_back(&ring[0]);
    EXPECT_FALSE(joinedWithin(alone, ring[0], 5)) << "a pair alone joins its images by no other";
}

TEST(LinksAtOdds, GroupsThePairsThatMeetInAnImageAlsoByWayOfAThird)
{
    // 3-4 meets 1-2 only through 2-3, which comes after both.
    std::vector<MatchingImgPair> pairs;
    for (const auto& [a, b] : {std::pair(1, 2), {3, 4}, {7, 8}, {2, 3}, {9, 8}})
        pairs.emplace_back(a, b, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
    std::vector<MatchingImgPair*> odd;
    for (MatchingImgPair& pair : pairs)
        odd.push_back(&pair);
    EXPECT_EQ(meetingGroups(odd), (std::vector<std::vector<size_t>>{{0, 1, 3}, {2, 4}}));
    EXPECT_TRUE(meetingGroups({}).empty());
}

TEST(LinksAtOdds, NeedsManyFeaturesOfAPairToMissNotAFewStrayMatches)
{
    // A closed ring of six pairs, whose points miss by about 0.03 but for those of the third pair that miss by 2.
    struct Case {
        const char* points;
        size_t missing;
        size_t count;
        size_t features; ///< of the second image among those that miss; 0 where each has its own
        bool atOdds;
    };
    for (const auto& [points, missing, count, features, atOdds] :
         {Case{"two stray matches", 2, 30, 0, false}, Case{"three stray matches of a short pair", 3, 10, 0, false},
          Case{"eight stray matches of many", 8, 90, 0, false},
          Case{"eight matches of two features at the edge of a sliver", 8, 20, 2, false},
          Case{"a near object", 12, 30, 0, true}, Case{"a near object in few points", 4, 12, 0, true}}) {
        SCOPED_TRACE(points);
        std::vector<MatchingImgPair> ring;
        for (int image = 0; image < 6; ++image) {
            MatchingImgPair& pair =
                ring.emplace_back(image, (image + 1) % 6, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
            pair.inliers.resize(image == 2 ? count : 30);
            for (size_t i = 0; i < pair.inliers.size(); ++i) {
                const bool misses = image == 2 && i < missing;
                const size_t feature = misses && features > 0 ? i % features : i;
                pair.inliers[i] = {.x1 = 400 + 2.0 * double(i),
                                   .y1 = 10.0 * double(i),
                                   .x2 = 2.0 * double(feature),
                                   .y2 = 10.0 * double(feature),
                                   .error = misses ? 2.0 : 0.02 + 0.002 * double(i % 10)};
            }
        }
        VxMatching::ImagePairsList pairs;
        for (MatchingImgPair& pair : ring)
            pairs.push_back(&pair);
        pairs.updateRmsErrors();
        ASSERT_GT(ring[2].rmsError, 0.25) << "as far off as a near object makes it";

        EXPECT_EQ(pairsAtOdds(pairs), atOdds ? std::vector{&ring[2]} : std::vector<MatchingImgPair*>{});
    }
}

TEST(LinksAtOdds, ALinkFitsTheAlignmentOnlyWhereNearlyAllOfItsPointsDo)
{
    // Pairs whose points miss by about 0.03, beside a link of thirty points of which some miss by 2: a walker's few
    // points, or a seam torn at nearly half of them.
    std::vector<MatchingImgPair> ring;
    for (int image = 0; image < 6; ++image) {
        MatchingImgPair& pair = ring.emplace_back(image, (image + 1) % 6, tpoint{640, 480}, tpoint{640, 480}, 550, 550);
        pair.inliers.resize(30);
        for (size_t i = 0; i < pair.inliers.size(); ++i)
            pair.inliers[i] = {
                .x1 = 400 + 2.0 * double(i), .y1 = 10.0 * double(i), .error = 0.02 + 0.002 * double(i % 10)};
    }
    VxMatching::ImagePairsList pairs;
    for (MatchingImgPair& pair : ring)
        pairs.push_back(&pair);
    pairs.updateRmsErrors();
    for (const auto& [link, missing, fits] :
         {std::tuple("all points fit", 0, true), std::tuple("a walker's few points", 4, true),
          std::tuple("a quarter of them", 7, true), std::tuple("a torn seam", 13, false),
          std::tuple("a copy of the scene", 30, false)}) {
        SCOPED_TRACE(link);
        VxMatching::ControlPoints points(30);
        for (int i = 0; i < 30; ++i)
            points[size_t(i)].error = i < missing ? 2.0 : 0.03;
        EXPECT_EQ(mostlyFitsAmongOthers(pairs, points), fits);
    }
    EXPECT_FALSE(mostlyFitsAmongOthers(pairs, {}));
}

TEST(LinksAtOdds, TakesTheGroupThatTurnsTheImagesLessForTheFarScene)
{
    // A far scene that turns the images by 30 degrees about the vertical, and another group of points.
    struct Case {
        const char* other;
        _ImageOrientation turn;
        bool farAndNear;
    };
    const _ImageOrientation far{.yaw = 30};
    for (const auto& [other, turn, farAndNear] :
         {Case{"a near object, 1.5 degrees further about the same axis", {.yaw = 31.5}, true},
          Case{"the same, with the camera held crooked", {.yaw = 31.5, .pitch = 0.3, .roll = 0.4}, true},
          Case{"a group that turns the images less", {.yaw = 28.5}, false},
          Case{"a group within the noise of the far scene", {.yaw = 30.05}, false},
          Case{"a group that turns them across the axis", {.yaw = 30, .pitch = 1.5}, false},
          Case{"a wrong match of one of several like things, half a frame away", {.yaw = 45}, false}}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(turnsAsFarAndNear(rotationOf(far), rotationOf(turn)), farAndNear);
        if (farAndNear) {
            EXPECT_FALSE(turnsAsFarAndNear(rotationOf(turn), rotationOf(far)))
                << "the near object is not the far scene";
        }
    }
    EXPECT_FALSE(turnsAsFarAndNear(rotationOf({.yaw = 0.5}), rotationOf({.yaw = 0.6})))
        << "images that nearly coincide turn about no axis to go by";
}

} // namespace
} // namespace vlx::VxRegistration
