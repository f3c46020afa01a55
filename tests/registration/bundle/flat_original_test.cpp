#include "registration/bundle/flat_original.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace vlx::VxRegistration {
namespace {

constexpr tpoint frame{600, 800};

/// Scans of a page placed as two rows of two, each a little turned; the page at the same scale in all.
struct Quarters {
    /// The points of the pair of scans `first` and `second` within `area` of the first, about where the second
    /// lies on it, each point `scatter` pixels off at random along each axis. The first of them are matched to
    /// another stretch of a rule across the page, as many pixels along it as `strays` gives for each. The candidates
    /// are the points.
    VxMatching::MatchingImgPair pair(int first, int second, QRectF area, double scatter, unsigned seed,
                                     const std::vector<double>& strays = {}) const
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> across(area.left(), area.right()), down(area.top(), area.bottom());
        std::normal_distribution<double> off(0, scatter);
        VxMatching::MatchingImgPair pair(first, second, frame, frame, 0, 0);
        const double turn = turns[size_t(second)] - turns[size_t(first)];
        const double c = std::cos(turn), s = std::sin(turn);
        for (int k = 0; k < 40; ++k) {
            const _tpointd p{across(random), down(random)};
            const _tpointd q = _tpointd{c * p.x - s * p.y, s * p.x + c * p.y} - shifts[size_t(second)] +
                               shifts[size_t(first)] + _tpointd{size_t(k) < strays.size() ? strays[size_t(k)] : 0, 0};
            pair.inliers.push_back(
                {.x1 = p.x + off(random), .y1 = p.y + off(random), .x2 = q.x + off(random), .y2 = q.y + off(random)});
        }
        pair.featurePairs = pair.inliers;
        return pair;
    }

    std::array<double, 4> turns{0, 0.01, -0.008, 0.005};                      ///< radians
    std::array<_tpointd, 4> shifts{{{0, 0}, {420, 0}, {0, 620}, {400, 600}}}; ///< of each scan on the page
};

/// A pair whose points in the first image lie in a square and those in the second `factor` times as far apart, each
/// `scatter` pixels off at random along each axis, as where a teaser repeats a photograph at another size.
VxMatching::MatchingImgPair pairAtScale(int first, int second, double factor, double scatter, unsigned seed)
{
    VxMatching::MatchingImgPair pair(first, second, frame, frame, 0, 0);
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(100, 500), down(100, 500);
    std::normal_distribution<double> off(0, scatter);
    for (int k = 0; k < 30; ++k) {
        const double x = across(random), y = down(random);
        pair.inliers.push_back(
            {.x1 = x, .y1 = y, .x2 = factor * x + 150 + off(random), .y2 = factor * y + 90 + off(random)});
    }
    pair.featurePairs = pair.inliers;
    return pair;
}

TEST(FlatOriginalScales, APairOfScansOverlappingAtACornerTellsNeitherWayWherePointsMissByTheirOwnError)
{
    // Its points spread so little that their error alone missed a flat original by more than the share of their
    // spread allowed, and the scans were aligned as photographs, their text doubled. How far points lie off depends
    // on the scans: a corner that missed by a little more than a quarter of a pixel, where the other pairs missed by
    // as much, or by a few thousandths of a spread of a few dozen pixels, still counted as perspective.
    const Quarters page;
    const struct {
        const char* corner;
        double scatter;       ///< pixels, of the other pairs' points
        QRectF area;          ///< of the corner pair in the first of its scans
        double cornerScatter; ///< pixels
        bool flat;
    } corners[] = {
        {"placed as well as the others", 0.1, {0, 640, 120, 120}, 0.1, true},
        {"missing by more than points are placed", 0.1, {0, 640, 120, 120}, 0.6, false},
        {"in noisier scans, placed as well as the others", 0.2, {0, 640, 120, 120}, 0.2, true},
        {"in noisier scans, missing by more than points are placed", 0.2, {0, 640, 120, 120}, 0.8, false},
        {"small, placed as well as the others", 0.1, {0, 640, 40, 40}, 0.1, true},
        // As through a long lens, whose turns show no perspective: the share tells.
        {"as wide as the others, missing by a little more than the share", 0.22, {0, 0, 120, 500}, 0.25, false}};
    for (const auto& [corner, scatter, area, cornerScatter, flat] : corners) {
        std::vector<VxMatching::MatchingImgPair> pairs{
            page.pair(0, 1, {440, 0, 160, 800}, scatter, 1), page.pair(0, 2, {0, 640, 600, 160}, scatter, 2),
            page.pair(1, 3, {0, 620, 580, 180}, scatter, 3), page.pair(2, 3, {420, 0, 180, 800}, scatter, 4),
            page.pair(1, 2, area, cornerScatter, 5)};
        VxMatching::ImagePairsList list;
        for (VxMatching::MatchingImgPair& pair : pairs)
            list.push_back(&pair);
        const std::optional<FlatOriginal> scans = flatOriginalScales(list, 4);
        ASSERT_EQ(scans.has_value(), flat) << corner;
        for (const double scale : scans ? scans->scales : std::vector<double>{})
            EXPECT_NEAR(scale, 1, 0.001) << corner;
    }
}

TEST(FlatOriginalScales, ScansWhosePointsAreMatchedAlongARuleBeyondTheShareOfStraysStayFlat)
{
    // A double rule under the masthead matched to far stretches of itself, and a word or two to its neighbour, more
    // than a quarter of a pair's points together, left the nearest of those in the fit, and the pair showed
    // perspective.
    const Quarters page;
    std::vector<double> alongTheRule(9, 640);
    alongTheRule.insert(alongTheRule.end(), {8, 6});
    for (const std::vector<double>& strays : {std::vector<double>{}, alongTheRule}) {
        std::vector<VxMatching::MatchingImgPair> pairs{
            page.pair(0, 1, {440, 0, 160, 800}, 0.1, 1, strays), page.pair(0, 2, {0, 640, 600, 160}, 0.1, 2),
            page.pair(1, 3, {0, 620, 580, 180}, 0.1, 3), page.pair(2, 3, {420, 0, 180, 800}, 0.1, 4)};
        VxMatching::ImagePairsList list;
        for (VxMatching::MatchingImgPair& pair : pairs)
            list.push_back(&pair);
        const std::optional<FlatOriginal> scans = flatOriginalScales(list, 4);
        ASSERT_TRUE(scans.has_value()) << strays.size() << " strays";
        for (const double scale : scans->scales)
            EXPECT_NEAR(scale, 1, 0.001) << strays.size() << " strays";
    }
}

TEST(FlatOriginalScales, ACornerThatToldNeitherWayKeepsScansFlatWhereTheirOtherPairsAreGone)
{
    // A refinement that set aside the points of the pairs within the share had nothing to judge the corner by, took it
    // for perspective and aligned the scans as photographs through a lens of thousands of millimetres. A corner that
    // misses by more than the points of the first look did still shows perspective. The points left may spread
    // wider than those there, but the overlap is the same.
    const Quarters page;
    std::vector<VxMatching::MatchingImgPair> pairs{
        page.pair(0, 1, {440, 0, 160, 800}, 0.2, 1), page.pair(0, 2, {0, 640, 600, 160}, 0.2, 2),
        page.pair(1, 3, {0, 620, 580, 180}, 0.2, 3), page.pair(2, 3, {420, 0, 180, 800}, 0.2, 4),
        page.pair(1, 2, {0, 640, 120, 120}, 0.3, 5)};
    VxMatching::ImagePairsList all;
    for (VxMatching::MatchingImgPair& pair : pairs)
        all.push_back(&pair);
    const std::optional<FlatOriginal> first = flatOriginalScales(all, 4);
    ASSERT_TRUE(first.has_value());
    EXPECT_GT(first->pointError.miss, 0);

    const struct {
        const char* corner;
        double scatter; ///< pixels
        QRectF area;    ///< of the points left, in the first of its scans
        bool flat;
    } corners[] = {{"placed as well as the others", 0.3, {0, 640, 120, 120}, true},
                   {"missing by more than points are placed", 0.8, {0, 640, 120, 120}, false},
                   {"its points left spreading wider", 0.3, {0, 540, 360, 260}, true}};
    for (const auto& [corner, scatter, area, flat] : corners) {
        VxMatching::MatchingImgPair left = page.pair(1, 2, area, scatter, 5);
        VxMatching::ImagePairsList alone;
        alone.push_back(&left);
        // Judged by its own miss alone, the corner shows perspective.
        EXPECT_FALSE(flatOriginalScales(alone, 4).has_value()) << corner;
        const std::optional<FlatOriginal> later = flatOriginalScales(alone, 4, first->pointError);
        ASSERT_EQ(later.has_value(), flat) << corner;
        if (later) {
            EXPECT_DOUBLE_EQ(later->pointError.miss, first->pointError.miss) << corner;
            // A corner alone tells the scale less surely than the pairs along the sides.
            EXPECT_NEAR(later->scales[2] / later->scales[1], 1, 0.003) << corner;
        }
    }
}

TEST(FlatOriginalScales, APairMatchedToRepeatsOfThePageTakesTheCandidatesThatTheOtherScansPlace)
{
    // Repeated words and rules of a narrow overlap agreed on a motion at another scale, which no flat original shows,
    // and the scans were aligned as photographs, the page scrambled. The pair's points were all matched to them, or
    // some were, beside the true matches and a few words matched to the same words a little along their line; the fit
    // kept one of those, and missed by as much as photographs do. The true matches were among the candidates.
    // The scans lie unturned, so that the pairs around the page place the true ones exactly.
    const Quarters page{.turns = {0, 0, 0, 0}};
    const struct {
        const char* points;
        int repeats;
        std::vector<double> strays; ///< pixels along their line, of the first true matches
        size_t placed;              ///< candidates within a few pixels of where the other pairs place them
        bool fitsNoSimilarity;
    } cases[] = {{"all matched to repeats", 30, {}, 40, true},
                 {"true matches among repeats and words matched nearby", 12, {4, 11, 20, 25}, 37, false}};
    for (const auto& [points, repeatCount, strays, placedCount, fitsNoSimilarity] : cases) {
        const VxMatching::MatchingImgPair truth = page.pair(0, 1, {440, 0, 160, 800}, 0.1, 1, strays);
        VxMatching::MatchingImgPair repeats(0, 1, frame, frame, 0, 0);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> across(0, 600), down(0, 800);
        for (int k = 0; k < repeatCount; ++k) {
            const double x = across(random), y = down(random);
            repeats.inliers.push_back({.x1 = x, .y1 = y, .x2 = 0.6 * x + across(random) / 4, .y2 = 0.6 * y + 40});
        }
        if (!fitsNoSimilarity)
            repeats.inliers.insert(repeats.inliers.end(), truth.inliers.begin(), truth.inliers.end());
        repeats.featurePairs = repeats.inliers;
        if (fitsNoSimilarity)
            repeats.featurePairs.insert(repeats.featurePairs.end(), truth.inliers.begin(), truth.inliers.end());
        std::vector<VxMatching::MatchingImgPair> others{page.pair(0, 2, {0, 640, 600, 160}, 0.1, 2),
                                                        page.pair(1, 3, {0, 620, 580, 180}, 0.1, 3),
                                                        page.pair(2, 3, {420, 0, 180, 800}, 0.1, 4)};
        VxMatching::ImagePairsList list;
        list.push_back(&repeats);
        for (VxMatching::MatchingImgPair& pair : others)
            list.push_back(&pair);
        ASSERT_FALSE(flatOriginalScales(list, 4).has_value()) << points;
        const std::vector<PairAtOdds> atOdds{{&repeats, fitsNoSimilarity}};
        EXPECT_EQ(pairsAtOddsWithFlatOriginal(list), atOdds) << points;
        // One scan pair beside it shows too little of a flat original, and none joins the images of a pair alone.
        const VxMatching::ImagePairsList few{{&repeats, &others.front()}};
        EXPECT_TRUE(pairsAtOddsWithFlatOriginal(few).empty()) << points;
        EXPECT_FALSE(candidatesPlacedByFlatNeighbours(repeats, few).has_value()) << points;

        const std::optional<VxMatching::ControlPoints> placed = candidatesPlacedByFlatNeighbours(repeats, list);
        ASSERT_TRUE(placed.has_value()) << points;
        EXPECT_EQ(placed->size(), placedCount) << points;
        EXPECT_TRUE(std::ranges::all_of(*placed, [&](const VxMatching::_ControlPointPair& point) {
            return std::ranges::find(truth.inliers, point) != truth.inliers.end();
        })) << points;
        repeats.inliers = *placed;
        const std::optional<FlatOriginal> scans = flatOriginalScales(list, 4);
        ASSERT_TRUE(scans.has_value()) << points;
        for (const double scale : scans->scales)
            EXPECT_NEAR(scale, 1, 0.001) << points;
    }
}

TEST(FlatOriginalScales, APairMatchedWhollyToARepeatAtHalfItsScaleLiesOffWhereTheOtherScansPlaceIt)
{
    // A teaser repeating the page's photograph at half its size matched the photograph, and the pair's points came
    // as near to a shift, turn and scale as the true matches of scans among a few strays do. They were kept, showed
    // the scans as photographs, and the page came out at two scales, its masthead cut.
    const Quarters page;
    VxMatching::MatchingImgPair teaser(0, 3, frame, frame, 0, 0);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> across(100, 500), down(100, 500);
    std::normal_distribution<double> off(0, 0.3);
    for (int k = 0; k < 30; ++k) {
        const double x = across(random), y = down(random);
        teaser.inliers.push_back(
            {.x1 = x, .y1 = y, .x2 = 0.5 * x + 150 + off(random), .y2 = 0.5 * y + 90 + off(random)});
    }
    teaser.featurePairs = teaser.inliers;
    std::vector<VxMatching::MatchingImgPair> others{
        page.pair(0, 1, {440, 0, 160, 800}, 0.1, 1), page.pair(0, 2, {0, 640, 600, 160}, 0.1, 2),
        page.pair(1, 3, {0, 620, 580, 180}, 0.1, 3), page.pair(2, 3, {420, 0, 180, 800}, 0.1, 4)};
    // The true matches of a pair of scans, the first few matched to the same words a little along their line.
    VxMatching::MatchingImgPair strayed = page.pair(0, 3, {400, 580, 200, 220}, 0.1, 5, {4, 11, 20, 25});
    for (VxMatching::MatchingImgPair* pair : {&teaser, &strayed}) {
        VxMatching::ImagePairsList list;
        list.push_back(pair);
        for (VxMatching::MatchingImgPair& other : others)
            list.push_back(&other);
        EXPECT_EQ(matchedToRepeat(*pair, list), pair == &teaser) << (pair == &teaser ? "teaser" : "strays");
        // Where no pairs of scans join its images, nothing tells where they lie.
        const VxMatching::ImagePairsList alone{{pair, &others.front()}};
        EXPECT_FALSE(matchedToRepeat(*pair, alone));
    }
}

TEST(FlatOriginalScales, AScanJoinedOnlyByNoisyOverlapsIsPlacedAlongThemWhereTheyKeepThePagesScale)
{
    // The two links of a scan overlapped so noisily that neither plainly showed a flat original, so that nothing
    // placed the scan: a teaser matched to the photograph at half its size was kept as a link, the pairs of the
    // scan were not looked at again, and the page came out at two scales. Links that come near a shift and turn at
    // the page's own scale carry the places; links at another scale, as of words matched to smaller ones, do not.
    // The scans lie square, so that places carried round the page meet.
    Quarters page;
    page.turns = {};
    VxMatching::MatchingImgPair teaser = pairAtScale(0, 3, 0.5, 1.5, 11);
    for (const bool pageScale : {true, false}) {
        std::vector<VxMatching::MatchingImgPair> pairs{page.pair(0, 1, {440, 0, 160, 800}, 0.1, 1),
                                                       page.pair(0, 2, {0, 640, 600, 160}, 0.1, 2)};
        if (pageScale) {
            pairs.push_back(page.pair(1, 3, {0, 620, 580, 180}, 0.4, 3));
            pairs.push_back(page.pair(2, 3, {420, 0, 180, 800}, 0.4, 4));
        } else {
            pairs.push_back(pairAtScale(1, 3, 0.7, 0.5, 3));
            pairs.push_back(pairAtScale(2, 3, 0.7, 0.5, 4));
        }
        VxMatching::ImagePairsList list;
        list.push_back(&teaser);
        for (VxMatching::MatchingImgPair& pair : pairs)
            list.push_back(&pair);
        // Neither link of the scan shows a flat original plainly, and the teaser links it at another scale.
        ASSERT_FALSE(flatOriginalScales(list, 4).has_value());
        EXPECT_EQ(matchedToRepeat(teaser, list), pageScale) << pageScale;
        const std::optional<VxMatching::ControlPoints> placed = candidatesPlacedByFlatNeighbours(pairs[2], list);
        ASSERT_EQ(placed.has_value(), pageScale);
        if (placed) {
            EXPECT_GE(placed->size(), pairs[2].inliers.size() - 2);
        }
    }
}

TEST(FlatOriginalScales, PairsMatchedToRepeatsOfThePageDoNotOutnumberThoseThatPlainlyShowIt)
{
    // Two pairs matched to a teaser repeating the photograph at half its size and a noisy overlap outnumbered the
    // pairs that plainly showed a flat original, so that none was looked at again and the page came out scrambled.
    // Where the other scans place them, the pairs matched to a repeat do not count against those; true overlaps,
    // however noisy, still do.
    Quarters page;
    page.turns = {};
    for (const bool repeats : {true, false}) {
        std::vector<VxMatching::MatchingImgPair> pairs{
            page.pair(0, 1, {440, 0, 160, 800}, 0.1, 1), page.pair(0, 2, {0, 640, 600, 160}, 0.1, 2),
            page.pair(1, 3, {0, 620, 580, 180}, 0.1, 3), page.pair(2, 3, {420, 0, 180, 800}, 0.5, 4)};
        if (repeats) {
            pairs.push_back(pairAtScale(0, 3, 0.5, 1.5, 5));
            pairs.push_back(pairAtScale(1, 2, 0.5, 1.5, 6));
        } else {
            pairs.push_back(page.pair(0, 3, {400, 580, 200, 220}, 0.5, 5));
            pairs.push_back(page.pair(1, 2, {0, 600, 180, 200}, 0.5, 6));
        }
        VxMatching::ImagePairsList list;
        for (VxMatching::MatchingImgPair& pair : pairs)
            list.push_back(&pair);
        EXPECT_EQ(pairsAtOddsWithFlatOriginal(list).size(), repeats ? 3U : 0U) << repeats;
    }
}

TEST(FlatOriginalScales, PairsThatEachTellNeitherWayShowNoFlatOriginalAlone)
{
    // A row of photographs through a 200 mm lens, cut to unequal sizes and with frames that nothing joined to the
    // others, left two narrow overlaps that each missed a flat original by no more than points are placed, and the
    // row was laid flat. A pair beside them that plainly shows one still lets them count.
    const Quarters page;
    for (const bool plainPair : {false, true}) {
        std::vector<VxMatching::MatchingImgPair> pairs{page.pair(0, 1, {500, 0, 100, 200}, 0.1, 1),
                                                       page.pair(2, 3, {480, 0, 100, 200}, 0.1, 2)};
        if (plainPair)
            pairs.push_back(page.pair(1, 3, {0, 620, 580, 180}, 0.05, 3));
        VxMatching::ImagePairsList list;
        for (VxMatching::MatchingImgPair& pair : pairs)
            list.push_back(&pair);
        EXPECT_EQ(flatOriginalScales(list, 4).has_value(), plainPair);
    }
}

TEST(FlatOriginalScales, APairThatTheOtherScansPlaceTellsNeitherWayByTheErrorOfItsPoints)
{
    // A pair of a page scanned as a grid, whose points were taken among its candidates where the other scans place
    // its images, still missed a shift, turn and scale by half a pixel, twice what the others missed by: the error of
    // points matched on small print, not perspective. Judged by that miss alone, it showed the scans as photographs
    // and the page came out scrambled. Placed by the others, it counts with them, and a later look keeps it so.
    const Quarters page;
    for (const bool placed : {false, true}) {
        std::vector<VxMatching::MatchingImgPair> pairs{
            page.pair(0, 1, {440, 0, 160, 800}, 0.1, 1), page.pair(0, 2, {0, 640, 600, 160}, 0.1, 2),
            page.pair(1, 3, {0, 620, 580, 180}, 0.1, 3), page.pair(2, 3, {420, 0, 180, 800}, 0.5, 4)};
        VxMatching::ImagePairsList list;
        for (VxMatching::MatchingImgPair& pair : pairs)
            list.push_back(&pair);
        ScanPointError earlier;
        if (placed)
            earlier.placedPairs.emplace_back(2, 3);
        const std::optional<FlatOriginal> scans = flatOriginalScales(list, 4, earlier);
        ASSERT_EQ(scans.has_value(), placed);
        if (!scans)
            continue;
        for (const double scale : scans->scales)
            EXPECT_NEAR(scale, 1, 0.001);
        EXPECT_TRUE(flatOriginalScales(list, 4, scans->pointError).has_value());
    }
}

} // namespace
} // namespace vlx::VxRegistration
