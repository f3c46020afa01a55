/*
 * Builds pairs of images from synthetic matches whose true motion is known, runs the verification
 * on them and counts which matches survive. Each kind of match carries its own mark in `error`, so
 * the inliers can be sorted by origin afterwards. `pairWith` mixes true and random matches for
 * most tests, while `seen` projects points of a small world through a turning camera where depth
 * matters. The later tests thin out points by area and clean pairs by their errors, with hand-made
 * points instead of a motion where that is enough.
 */
#include "registration/matching/area_filtration.h"
#include "registration/matching/bad_cp_cleaner.h"
#include "registration/matching/image_match.h"
#include "registration/matching/ransac.h"
#include "registration/matching/turn_fit.h"

#include "photo/input_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

using namespace vlx;
using namespace vlx::VxMatching;

namespace {

constexpr double trueMark = 0.1; // in `error`, which verification carries along

using Motion = _tpointd (*)(_tpointd);

// A homography close to a shift: (400, 0) lands at about (7.8, 6.8), near the left edge of image
// 2. The divisor varies over the frame, so no single shift or similarity fits all the points
// exactly.
_tpointd perspective(_tpointd p)
{
    return _tpointd{1.02 * p.x + 0.03 * p.y - 400, -0.02 * p.x + p.y + 15} * (1 / (1 + 6e-5 * p.x - 2e-5 * p.y));
}

// Neither turns nor scales, so that even the models that know only a shift can fit it.
_tpointd shifted(_tpointd p)
{
    return {p.x - 400, p.y + 5};
}

/// Image 2 lies to the right of image 1. It has `scale2` times as many pixels on each side, as a copy of a photograph
/// of other size has.
MatchingImgPair pairWith(int trueCount, int falseCount, Motion motion = perspective, double scale2 = 1)
{
    // The fixed seed gives the same matches in every run with one standard library. Distributions
    // and shuffle are not specified to the bit, so another library may draw others.
    std::mt19937 random(3);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const tpoint size2{int(std::lround(1000 * scale2)), int(std::lround(800 * scale2))};
    // The focal length grows with the size, so both images have the same angle of view, as copies
    // do. At a scale of 1/3 image 2 has 333 x 267 pixels and a focal length of 333.3.
    MatchingImgPair pair(0, 1, {1000, 800}, size2, 1000, 1000 * scale2);
    for (int i = 0; i < trueCount; ++i) {
        // Both motions move points about 400 pixels to the left, so matches that start further
        // left would fall outside image 2.
        const _tpointd p{between(400, 1000), between(0, 800)};
        const _tpointd q = motion(p) * scale2;
        // A true match has one angle in both images, as neither motion turns noticeably. Random
        // matches get two unrelated angles, so a check of the angles can tell them apart as well.
        const double angle = between(-3, 3);
        pair.featurePairs.push_back(
            {p.x, p.y, q.x + between(-0.3, 0.3) * scale2, q.y + between(-0.3, 0.3) * scale2, angle, angle, trueMark});
    }
    for (int i = 0; i < falseCount; ++i)
        pair.featurePairs.push_back({between(0, 1000), between(0, 800), between(0, size2.x), between(0, size2.y),
                                     between(-3, 3), between(-3, 3)});
    // Mixes the two kinds, so that no result can rest on the true matches coming first.
    std::ranges::shuffle(pair.featurePairs, random);
    return pair;
}

// Comparing doubles for equality works here because the mark is the same constant, copied and not
// calculated.
int trueInliers(const MatchingImgPair& pair)
{
    return int(std::ranges::count(pair.inliers, trueMark, &_ControlPointPair::error));
}

TEST(Ransac, EveryModelSeparatesTrueMatchesFromRandomOnes)
{
    const std::pair<RansacType, Motion> cases[] = {{RansacType::automatic, perspective},
                                                   {RansacType::similarity, shifted},
                                                   {RansacType::horizontal, shifted},
                                                   {RansacType::vertical, shifted}};
    for (const auto& [type, motion] : cases) {
        MatchingImgPair pair = pairWith(100, 100, motion);
        pair.ransacFiltration(GlobalRegConfig, {.type = type});
        EXPECT_GE(trueInliers(pair), 95) << int(type);
        // Allows one random match among the inliers, since one may fall within the tolerance by
        // chance.
        EXPECT_LE(pair.inliers.size(), trueInliers(pair) + 1u);
        EXPECT_NEAR(pair.overlapPairCount, 160, 15) << "60 % of the random matches start inside the overlap";
        EXPECT_TRUE(ImageMatch::sufficientInliers(pair));
    }
}

TEST(Ransac, VerifiesAPairOfPhotographsWithDifferentResolutions)
{
    for (const double scale2 : {1 / 3.0, 3.0}) {
        MatchingImgPair pair = pairWith(100, 100, perspective, scale2);
        pair.ransacFiltration(GlobalRegConfig);
        EXPECT_GE(trueInliers(pair), 95) << scale2;
        EXPECT_LE(pair.inliers.size(), trueInliers(pair) + 1u) << scale2;
        EXPECT_NEAR(pair.overlapPairCount, 160, 15) << scale2;
        EXPECT_TRUE(ImageMatch::sufficientInliers(pair)) << scale2;
    }

    // A cut-out of a third of the size keeps the scale of the photograph.
    std::mt19937 random(3);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    // The focal length stays at 1000 although the frame shrinks, which sets a cut-out apart from a
    // reduced copy. The points below are chosen to land inside it: x from 420 to 720 becomes 20 to
    // 320 of 333, y from 0 to 260 becomes 5 to 265 of 267.
    MatchingImgPair cutOut(0, 1, {1000, 800}, {333, 267}, 1000, 1000);
    for (int i = 0; i < 60; ++i) {
        const _tpointd p{between(420, 720), between(0, 260)};
        const _tpointd q = shifted(p);
        cutOut.featurePairs.push_back({p.x, p.y, q.x, q.y, 0, 0, trueMark});
    }
    cutOut.ransacFiltration(GlobalRegConfig);
    EXPECT_GE(trueInliers(cutOut), 57);
}

TEST(Ransac, ScansKeepTheMotionAtTheirOwnScaleOverMoreRepeatsAtAnother)
{
    // Words and rules that repeat across two scans of one page agreed on a motion at 0.5 to 0.7 times the scale,
    // which the verification of photographs took, as through a zoom, over the fewer true matches. A scan of a smaller
    // part of the bed, whose diagonal is shorter by the repeats' scale, shows the page at the same scale all the same:
    // it is no reduced copy.
    for (const double size2 : {1.0, 0.7}) {
        std::mt19937 random(5);
        const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
        const tpoint frame2{int(std::lround(1000 * size2)), int(std::lround(800 * size2))};
        MatchingImgPair pair(0, 1, {1000, 800}, frame2, 1000, 1000 * size2);
        for (int i = 0; i < 30; ++i) {
            // The lower limit on y keeps the shifted points inside the smaller frame: at 0.7 it is
            // 560 high, so y ends at 550 and lands at 555 at most.
            const _tpointd p{between(400, 1000), between(0, frame2.y - 10)};
            const _tpointd q = shifted(p);
            const double angle = between(-3, 3);
            pair.featurePairs.push_back(
                {p.x, p.y, q.x + between(-0.3, 0.3), q.y + between(-0.3, 0.3), angle, angle, trueMark});
        }
        for (int i = 0; i < 40; ++i)
            pair.featurePairs.push_back({between(0, 1000), between(0, 800), between(0, frame2.x), between(0, frame2.y),
                                         between(-3, 3), between(-3, 3)});
        // These repeats agree with each other as well as true matches do, but at 0.7 times the
        // scale, and there are 80 of them against 30. They stay inside the smaller frame too: y
        // from 0 to 700 becomes 60 to 550.
        for (int i = 0; i < 80; ++i) {
            const _tpointd p{between(400, 1000), between(0, 700)};
            const double angle = between(-3, 3);
            pair.featurePairs.push_back({p.x, p.y, 0.7 * p.x - 200, 0.7 * p.y + 60, angle, angle});
        }
        std::ranges::shuffle(pair.featurePairs, random);
        // Copied before the first filtration, so that both methods start from the same untouched
        // matches.
        MatchingImgPair scans = pair;
        pair.ransacFiltration(GlobalRegConfig);
        // Secures the premise: if the repeats did not win here, the scan check below would prove
        // nothing.
        EXPECT_LT(trueInliers(pair), 10) << size2 << ": the repeats outnumber the true matches";

        scans.scanFiltration(GlobalRegConfig);
        EXPECT_GE(trueInliers(scans), 28) << size2;
        EXPECT_LE(scans.inliers.size(), trueInliers(scans) + 1u) << size2;
    }
}

TEST(Ransac, ShiftModelsKeepToTheirWindow)
{
    const Ransac ransac(pairWith(50, 0, shifted), {});
    // The true shift is 400 pixels sideways. That is 20 from the window's centre at 380 and inside
    // its radius, but 100 from the centre at 300 and outside.
    Ransac::Pass pass{RansacType::horizontal, 100, 5, 0.3, 1.5, /*windowRadius=*/0.05, {380, 0}};
    EXPECT_GE(ransac.execute(pass).inliers.size(), 45u);
    pass.windowCentre.x = 300;
    EXPECT_TRUE(ransac.execute(pass).inliers.empty());
}

// A draw of two matches is all true with the square of the inlier share as its chance. At a share
// of 0.5 a draw fails with 0.75, and 0.75 to the power of 33 is about 0.00008, the first to drop
// below the 0.0001 left by 99.99 % confidence. At 1/31 some 8,900 draws would be needed, so the
// limit of 2400 ends the search.
TEST(Ransac, StopsDrawingOnceALargerConsensusIsUnlikely)
{
    // (true, random matches, most draws of a similarity): 99.99 % confidence needs 6 draws of two at an inlier share
    // of 0.8, 33 at 0.5 and 1 at 1; a share of 1/31 never gets there.
    const std::array<int, 3> cases[] = {{100, 0, 5}, {100, 25, 20}, {100, 100, 60}, {10, 300, 2400}};
    Ransac::Pass confident{.type = RansacType::similarity,
                           .iterations = 2400,
                           .threshold = 5,
                           .angleTolerance = 0.3,
                           .bound = 1.5,
                           .stopWhenConfident = true};
    for (const auto& [trueCount, randomCount, mostDraws] : cases) {
        const Ransac ransac(pairWith(trueCount, randomCount, shifted), {});
        const Ransac::Consensus consensus = ransac.execute(confident);
        EXPECT_LE(consensus.draws, mostDraws) << trueCount << " of " << trueCount + randomCount;
        EXPECT_GE(consensus.inliers.size(), size_t(trueCount) * 95 / 100)
            << trueCount << " of " << trueCount + randomCount;
    }
    // Random matches give no consensus large enough to stop early.
    EXPECT_EQ(Ransac(pairWith(0, 300), {}).execute(confident).draws, 2400);
    confident.stopWhenConfident = false;
    EXPECT_EQ(Ransac(pairWith(100, 0, shifted), {}).execute(confident).draws, 2400) << "a final pass draws all";
}

TEST(Ransac, TellsATurnFromAShiftByTheSpread)
{
    // The two matches lie 100 apart along x in the first image. In the second they lie apart along
    // x again for a shift, but along y for a quarter turn.
    const IdealMatch first{{0, 0}, {50, 50}, 0};
    EXPECT_FALSE(checkGridRotation(std::array{first, IdealMatch{{100, 0}, {150, 50}, 0}}, 1));
    EXPECT_TRUE(checkGridRotation(std::array{first, IdealMatch{{100, 0}, {50, 150}, 0}}, 99));
}

TEST(Ransac, KeepsASecondMotionOnlyWhereItsMatchesAgreeAsClearlyAsALinksDo)
{
    // The far scene behind a near object that holds most matches moves 25 pixels less between the images.
    constexpr double secondMark = 0.2;
    struct Case {
        const char* matches;
        int second;
        int random;
        bool kept;
    };
    for (const auto& [matches, second, random, kept] :
         {Case{"the far scene above and below a near object", 90, 20, true},
          Case{"random matches alone", 0, 100, false},
          Case{"a few matches of a second motion among random ones", 12, 100, false}}) {
        SCOPED_TRACE(matches);
        MatchingImgPair pair = pairWith(200, random);
        // `random` is the case's number of matches here, so the generator needs another name.
        std::mt19937 random2(4);
        for (int i = 0; i < second; ++i) {
            const _tpointd p{std::uniform_real_distribution(400.0, 1000.0)(random2),
                             std::uniform_real_distribution(0.0, 800.0)(random2)};
            const _tpointd q = perspective(p);
            // Same homography, moved 25 pixels to the right, far beyond the noise of 0.3 pixels on
            // the first motion's matches.
            pair.featurePairs.push_back({p.x, p.y, q.x + 25, q.y, 0, 0, secondMark});
        }
        pair.ransacFiltration(GlobalRegConfig);
        // Taken before addSecondMotion, which extends the inliers in place. The copy shows how
        // many were added, or that a rejected motion left the list exactly as it was.
        const ControlPoints first = pair.inliers;
        const int overlap = pair.overlapPairCount;
        pair.addSecondMotion(GlobalRegConfig);

        EXPECT_GE(trueInliers(pair), 190);
        EXPECT_EQ(pair.overlapPairCount, overlap) << "that of the first motion";
        if (kept) {
            const auto secondInliers = std::ranges::count(pair.inliers, secondMark, &_ControlPointPair::error);
            EXPECT_GE(secondInliers, second - 5);
            EXPECT_EQ(std::ranges::count(pair.inliers, true, &_ControlPointPair::secondMotion),
                      std::ssize(pair.inliers) - std::ssize(first))
                << "the added ones marked";
            EXPECT_LE(pair.inliers.size(), size_t(trueInliers(pair) + secondInliers + 1)) << "hardly a random match";
        } else {
            EXPECT_EQ(pair.inliers, first);
        }
    }
}

/// A hand-held camera, its frames 1000 x 1500 pixels, turning about a point 5 cm behind its lens: where a point of
/// the world (metres; x right, y down, z ahead) lies in the frame of the shot turned `yaw` degrees to the right, seen
/// through a lens of `focal` pixels; none outside the frame.
std::optional<_tpointd> seen(tvec3<double> point, double yaw, double focal = 1000)
{
    constexpr double pivot = 0.05;
    const double turn = yaw * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
    // The lens moves when the camera turns, by about 2.2 cm between 0 and 25 degrees. That shifts
    // a point 1.2 m away by some 18 pixels against the far scene, but one 1000 m away by only
    // about 0.02. Near and far points therefore do not follow one homography exactly, though one
    // turn explains both.
    const tvec3<double> lens{pivot * s, 0, pivot * c};
    const tvec3<double> d = point - lens;
    const tvec3<double> local{c * d.x - s * d.z, d.y, s * d.x + c * d.z};
    // A point behind the lens would be mirrored into the frame by the division below.
    if (local.z <= 0)
        return std::nullopt;
    const _tpointd pixel{500 + focal * local.x / local.z, 750 + focal * local.y / local.z};
    return pixel.x >= 0 && pixel.x < 1000 && pixel.y >= 0 && pixel.y < 1500 ? std::optional(pixel) : std::nullopt;
}

TEST(Ransac, KeepsOnlyAMotionThatOneTurnOfTheCameraExplains)
{
    // Two shots 25 degrees apart. A board 1.2 m ahead fills the lower part of both; its panels repeat every 0.9 m,
    // and its features may match the like panel beside them, which moves as one homography but as no turn.
    constexpr double farMark = 0.2, boardMark = 0.3;
    struct Case {
        const char* scene;
        int far;
        int board;
        double period; ///< metres by which the board's matches land off their place
        double focal2;
        bool farKept; ///< all but a few far matches and none of the board's where the board is not kept
        bool boardKept;
    };
    for (const auto& [scene, far, board, period, focal2, farKept, boardKept] : {
             Case{"the far scene alone", 150, 0, 0, 1000, true, false},
             Case{"the far scene in a frame at 45 mm beside one at 28 mm", 150, 0, 0, 1600, true, false},
             Case{"a board where it is, above it the far scene", 60, 300, 0, 1000, true, true},
             Case{"a board matched a panel off, above it the far scene", 60, 300, 0.9, 1000, true, false},
             Case{"a board matched a panel off, nothing else", 0, 300, 0.9, 1000, false, false},
         }) {
        SCOPED_TRACE(scene);
        std::mt19937 random(5);
        const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
        MatchingImgPair pair(0, 1, {1000, 1500}, {1000, 1500}, 1000, focal2);
        // Draws until `count` matches are visible in both frames. Points outside either frame are
        // skipped without being counted, so the number of matches in a case is exact.
        const auto add = [&](int count, double mark, const auto& drawn) {
            for (int added = 0; added < count;) {
                const auto [first, second] = drawn();
                const std::optional<_tpointd> p = seen(first, 0), q = seen(second, 25, focal2);
                if (!p || !q)
                    continue;
                pair.featurePairs.push_back(
                    {p->x, p->y, q->x + between(-0.3, 0.3), q->y + between(-0.3, 0.3), 0, 0, mark});
                ++added;
            }
        };
        add(far, farMark, [&] {
            // Directions scaled to a depth of 1000 m. In the first frame they fall between rows 50
            // and 550, while the board below starts at about row 793, so the two do not mix there.
            const tvec3<double> point = tvec3<double>{between(-0.3, 0.8), between(-0.7, -0.2), 1} * 1000.0;
            return std::pair(point, point);
        });
        add(board, boardMark, [&] {
            const tvec3<double> point{between(-0.5, 1.2), between(0.05, 0.9), 1.2};
            // With a period of 0.9 the second image shows the like point one panel to the right,
            // so the match is wrong in the world although all the board's matches agree with each
            // other.
            return std::pair(point, point + tvec3<double>{period, 0, 0});
        });
        std::ranges::shuffle(pair.featurePairs, random);

        pair.ransacFiltration(GlobalRegConfig);
        // False also covers the case where another motion takes the first one's place: with the
        // board a panel off, the far scene above it is kept instead.
        EXPECT_EQ(pair.keepMotionOfOneTurn(GlobalRegConfig), period == 0) << "the motion found first kept";

        const auto farInliers = std::ranges::count(pair.inliers, farMark, &_ControlPointPair::error);
        const auto boardInliers = std::ranges::count(pair.inliers, boardMark, &_ControlPointPair::error);
        if (boardKept) {
            EXPECT_GE(boardInliers, board * 9 / 10);
        } else if (farKept) {
            EXPECT_GE(farInliers, far * 9 / 10);
            EXPECT_EQ(boardInliers, 0);
            EXPECT_TRUE(ImageMatch::sufficientInliers(pair));
        } else {
            EXPECT_FALSE(ImageMatch::sufficientInliers(pair));
        }
        // Whatever is left must agree with itself: a pair with enough inliers fits one turn, and a
        // pair without enough does not pass as one.
        EXPECT_EQ(pair.inliersFitOneTurn(GlobalRegConfig), ImageMatch::sufficientInliers(pair));
    }
}

TEST(Ransac, RandomOrRepeatedMatchesMakeNoPair)
{
    MatchingImgPair repeated = pairWith(1, 0);
    // Six entries but a single place, which must not count as six matches that agree.
    repeated.featurePairs.resize(6, repeated.featurePairs[0]);
    for (MatchingImgPair pair : {pairWith(0, 300), pairWith(3, 0), repeated}) {
        pair.ransacFiltration(GlobalRegConfig);
        EXPECT_FALSE(ImageMatch::sufficientInliers(pair));
    }
}

TEST(Ransac, MatchesMustAgreeWithTheGrid)
{
    using enum tGridPair;
    // Image 2 lies 400 of 1000 pixels to the right, so the images share 0.6 of their width. An
    // expected share of 0.6 therefore passes and one of 0.1 does not. With a rotation of 90 the
    // neighbour to the right passes as the one below, and not as the one above.
    const std::pair<GridRestriction, bool> cases[] = {
        {{right}, true},
        {{left}, false},
        {{below}, false},
        {{sameCell}, false},
        {{notAdjacent}, true},
        {{right, {0.6, 0.5}}, true},
        {{right, {0.1, 0.5}}, false},
        {{.relation = below, .rotation = 90}, true},
        {{.relation = above, .rotation = 90}, false},
    };
    for (const double scale2 : {1.0, 1 / 3.0}) {
        for (const auto& [grid, accepted] : cases) {
            MatchingImgPair pair = pairWith(50, 0, shifted, scale2);
            pair.ransacFiltration(GlobalRegConfig, {.grid = grid});
            // All matches are true, so the grid alone decides: the whole pair is kept or nothing
            // of it.
            EXPECT_EQ(trueInliers(pair), accepted ? 50 : 0) << int(grid.relation) << " at " << scale2;
        }
    }
}

TEST(AreaFiltration, KeepsHullCornersAndPrefersFullWeight)
{
    ControlPoints points = pairWith(100, 0).featurePairs;
    // The hull is marked before the low weights are set, so its corners may lie in the half with
    // weight 0.12.
    AreaFiltration::findEnclosingPoints(points);
    for (_ControlPointPair& point : points)
        point.weight = point.y1 < 400 ? 0.12 : 1;
    // The same points in reverse order must give the same selection in the same order.
    ControlPoints again = points;
    std::ranges::reverse(again);

    AreaFiltration::execute(points, 12);
    AreaFiltration::execute(again, 12);
    ASSERT_EQ(points.size(), 12u);
    EXPECT_EQ(points, again);
    for (size_t i = 0; i < points.size(); ++i) {
        // Three of the twelve places go to hull corners, whatever their weight, and come first.
        // The other nine must have full weight.
        EXPECT_EQ(points[i].onHull, i < 3);
        EXPECT_TRUE(i < 3 || points[i].weight == 1);
    }
}

TEST(AreaFiltration, KeepsBothEndsOfALine)
{
    ControlPoints points;
    // Points on one line enclose no area, yet the two ends must still be found and put first.
    for (int i = 0; i < 20; ++i)
        points.push_back({.x1 = 5, .y1 = double(i), .weight = 0.12});
    AreaFiltration::execute(points, 4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].y1, 0);
    EXPECT_EQ(points[1].y1, 19);
}

TEST(BadCPCleaner, RemovesGrossErrorsAndWeakLinksThatRunOutOfPoints)
{
    const InputImages images;
    ImageMatch match(images);
    const auto add = [&](int image, bool weak, const std::vector<double>& errors) {
        MatchingImgPair* pair =
            match.addMatchingImgPair(std::make_unique<MatchingImgPair>(0, image, tpoint{9, 9}, tpoint{9, 9}, 1, 1));
        pair->setWeak(weak);
        for (const double error : errors)
            pair->inliers.push_back({.error = error});
        return pair;
    };
    // Nine points of which only the 30 goes. The poor pair loses two of seven, so at least one of
    // its three large errors stays.
    const MatchingImgPair* good = add(1, false, {1, 1, 1, 1, 30, 1, 1, 1, 1});
    const MatchingImgPair* poor = add(2, false, {1, 1, 1, 1, 20, 29, 30});
    const MatchingImgPair* weakButSound = add(3, true, {1, 1, 1, 1});
    // Loses its 30 and is removed with only three points left. The weak pair above keeps its four
    // and is no longer weak. The result of `add` is not kept here, as the pair does not outlive
    // the cleaning.
    add(4, true, {1, 1, 1, 30});
    match.createSets();

    // Four points are removed: one from the good pair, two from the poor one and the 30 of the
    // pair with image 4.
    EXPECT_EQ(BadCPCleaner::cleanCPs(match.getLargestImgSet(), match, /*hullPass=*/false), 4);
    EXPECT_EQ(good->inliers.size(), 8u);
    EXPECT_EQ(poor->inliers.size(), 5u);
    EXPECT_FALSE(weakButSound->weak());
    EXPECT_EQ(match.getLargestImgSet()->size(), 3);
    EXPECT_EQ(match.getMatchingPair(4, 0), nullptr);
}

} // namespace
