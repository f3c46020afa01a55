#include "registration/bundle/shoot.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <tuple>

namespace vlx::VxRegistration {
namespace {

/// A ring of 12 shots.
std::vector<Camera> ringOfTwelve()
{
    return shakenRow({.hfov = 70}, 12, 30, 3);
}

/// Gives `shoot`, a ringOfTwelve(), a part of the scene that shots 0 and 1 see repeated 180 degrees away: shots 6 and 7
/// see the copy where those see the original, and their pairs hold twice the points of a true overlap. The shots are
/// numbered in the order of capture where `ordered`, and carry no order otherwise.
void repeatPartOfRing(Shoot& shoot, bool ordered)
{
    for (const int original : {0, 1})
        for (const int copy : {6, 7}) {
            Camera onCopy = shoot.cameras[size_t(copy)];
            onCopy.yaw -= 180;
            EXPECT_TRUE(shoot.link(original, copy, shoot.cameras[size_t(original)], onCopy, 60));
        }
    for (int i = 0; i < shoot.images.size(); ++i)
        shoot.images[i]->dateIndex = ordered ? i : -1;
}

TEST(BundleAdjustment, ARingShotInOrderLeavesOutTheLinksOfARepeatedPartOfTheScene)
{
    Shoot shoot(ringOfTwelve());
    repeatPartOfRing(shoot, /*ordered=*/true);
    shoot.match.createSets();
    ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
    adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

    for (const int original : {0, 1})
        for (const int copy : {6, 7})
            EXPECT_FALSE(shoot.match.getMatchingPair(original, copy)) << original << "-" << copy;
    EXPECT_EQ(adjustment.repeatedSceneLeftOut().size(), 4);
    EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), 12);
    EXPECT_LT(shoot.worstAngleError(), 0.15);
    EXPECT_TRUE(adjustment.strongLinksDropped().empty());
}

TEST(BundleAdjustment, ARingShotInOrderLeavesOutTheLinksOfTwoLikeNearObjectsAcrossIt)
{
    // Two like boards stand half a round apart before a camera that turns behind its lens, one where shots 0 and 1
    // overlap, the other where shots 6 and 7 do: each board's shots match the other board's. The links of the
    // boards' own overlaps miss the rest of the ring by the boards' parallax, and still the ring tells which links
    // are false: it comes out as where the boards were not alike.
    for (const double distance : {1.0, 0.7}) {
        SCOPED_TRACE(distance);
        Shoot alike(ringOfTwelve()), unlike(ringOfTwelve());
        for (Shoot* shoot : {&alike, &unlike}) {
            for (const size_t first : {0u, 6u}) {
                const Board board{.yaw = std::midpoint(shoot->cameras[first].yaw, shoot->cameras[first + 1].yaw),
                                  .distance = distance};
                MatchingImgPair& pair = *shoot->match.getMatchingPair(int(first), int(first) + 1);
                pair.inliers.clear();
                shoot->addPoints(pair, shoot->cameras[first], shoot->cameras[first + 1], 30, board);
            }
            for (int i = 0; i < shoot->images.size(); ++i)
                shoot->images[i]->dateIndex = i;
        }
        repeatPartOfRing(alike, /*ordered=*/true);
        alike.match.createSets();
        ImageAdjustment adjustment(&alike.images, &alike.lenses, nullptr);
        adjustment.bundleAdjust(alike.match.getLargestImgSet(), nullptr, {}, alike.match, {.checkLinks = true});
        unlike.align({.checkLinks = true});

        for (const int original : {0, 1})
            for (const int copy : {6, 7})
                EXPECT_FALSE(alike.match.getMatchingPair(original, copy)) << original << "-" << copy;
        EXPECT_EQ(adjustment.repeatedSceneLeftOut().size(), 4);
        EXPECT_EQ(alike.match.getLargestImgSet()->imageIndices().size(), 12);
        EXPECT_NEAR(alike.worstAngleError(), unlike.worstAngleError(), 0.05);
    }
}

TEST(BundleAdjustment, ARingWithoutAShootingOrderTellsOfTheStrongLinksThatARepeatedPartMadeItDrop)
{
    Shoot shoot(ringOfTwelve());
    repeatPartOfRing(shoot, /*ordered=*/false);
    shoot.match.createSets();
    ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
    adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

    EXPECT_TRUE(adjustment.repeatedSceneLeftOut().empty());
    EXPECT_GT(shoot.worstAngleError(), 90) << "folded onto the copy, as nothing tells which links are true";
    EXPECT_FALSE(adjustment.strongLinksDropped().empty());
}

/// Gives `shoot`, a row of shots 20 degrees apart whose fields of 36 degrees overlap their neighbours' alone, a part
/// of the scene that repeats every 30 degrees along its middle, as a fence does: shots two apart among shots 1-6 see
/// one copy where the other sees the next, and their pairs hold twice the points of a true overlap; the pairs of
/// neighbours among them hold a second motion of such points beside their own. The shots are numbered in the order of
/// capture.
void repeatAlongRow(Shoot& shoot)
{
    constexpr double period = 30;
    for (int a = 1; a < 6; ++a) {
        Camera onCopy = shoot.cameras[size_t(a) + 1];
        onCopy.yaw -= period;
        MatchingImgPair* neighbours = shoot.match.getMatchingPair(a, a + 1);
        ASSERT_TRUE(neighbours);
        const size_t own = neighbours->inliers.size();
        shoot.addPoints(*neighbours, shoot.cameras[size_t(a)], onCopy, own + 12);
        for (size_t k = own; k < neighbours->inliers.size(); ++k)
            neighbours->inliers[k].secondMotion = true;
        if (a + 2 <= 6) {
            onCopy = shoot.cameras[size_t(a) + 2];
            onCopy.yaw -= period;
            EXPECT_TRUE(shoot.link(a, a + 2, shoot.cameras[size_t(a)], onCopy, 60)) << a << "-" << a + 2;
        }
    }
    for (int i = 0; i < shoot.images.size(); ++i)
        shoot.images[i]->dateIndex = i;
}

TEST(BundleAdjustment, ARowShotInOrderLeavesOutTheLinksOfARepeatedPartOfTheScene)
{
    for (const unsigned seed : {4u, 9u}) {
        SCOPED_TRACE(seed);
        Shoot shoot(shakenRow({.hfov = 36}, 8, 20, seed), 1.0);
        shoot.lenses.front().namedFocalLength = shoot.cameras.front().focalDistance();
        repeatAlongRow(shoot);
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        EXPECT_EQ(adjustment.repeatedSceneLeftOut().size(), 4);
        EXPECT_EQ(shoot.match.getLargestImgSet()->imageIndices().size(), 8);
        EXPECT_LT(shoot.worstAngleError(), 0.15);
        for (const MatchingImgPair* pair : shoot.match.getPairsList())
            EXPECT_LT(pair->rmsError, 1) << pair->image1 << "-" << pair->image2;
    }
}

TEST(BundleAdjustment, TwoRowsShotOneAfterTheOtherKeepTheLinksBetweenThemThatNoRingPlaces)
{
    // A row along the horizon from 130 to 354 degrees, then one 30 degrees above from 0 to 203, overlapping the first
    // over about 74 degrees: with the step back from the last shot to the first, the order turns about once round,
    // but no link joins those two, so nothing holds the length that places the rows' far ends. Through a strongly
    // barrelled lens the links of the order alone let the rows' lengths drift, the true links between their far ends
    // looked too far apart to share a view and were left out as those of a repeated part, and the rows came out
    // apart.
    const Camera frame{.width = 300, .height = 400, .hfov = 27, .distortion = 0.04};
    std::vector<Camera> cameras = shakenRow(frame, 36, 6.4, 5);
    for (Camera& camera : cameras)
        camera.yaw += 130;
    for (Camera camera : shakenRow(frame, 28, 7.5, 6)) {
        camera.pitch += 30;
        cameras.push_back(camera);
    }
    Shoot shoot(cameras, 1.0);
    shoot.lenses.front().namedFocalLength = shoot.cameras.front().focalDistance();
    for (int i = 0; i < shoot.images.size(); ++i)
        shoot.images[i]->dateIndex = i;
    shoot.alignKeepingEveryPair({.checkLinks = true});
    EXPECT_LT(shoot.worstAngleError(), 0.1);
}

TEST(BundleAdjustment, ARowWhoseLinksFromShotToShotMatchACopyKeepsTheLinksThatContradictThem)
{
    // Shots 20 degrees apart along a wall whose marks repeat every 18: from shot 1 to 6 each shot matches the copy
    // beside its neighbour's more strongly than the overlap itself, which is left to a second motion. Those links
    // alone place the shots 2 degrees apart, where the true links of shots two apart miss by most of a frame though
    // both frames would see one place: they are the copies' links, not those of the shots two apart.
    constexpr double period = 18;
    for (const unsigned seed : {4u, 9u}) {
        SCOPED_TRACE(seed);
        Shoot shoot(shakenRow({.hfov = 50}, 8, 20, seed), 1.0);
        shoot.lenses.front().namedFocalLength = shoot.cameras.front().focalDistance();
        std::vector<std::pair<int, size_t>> trueOverlaps;
        for (int a = 1; a < 6; ++a) {
            MatchingImgPair* neighbours = shoot.match.getMatchingPair(a, a + 1);
            ASSERT_TRUE(neighbours);
            for (VxMatching::_ControlPointPair& point : neighbours->inliers)
                point.secondMotion = true;
            trueOverlaps.emplace_back(a, neighbours->inliers.size());
            Camera onCopy = shoot.cameras[size_t(a) + 1];
            onCopy.yaw -= period;
            shoot.addPoints(*neighbours, shoot.cameras[size_t(a)], onCopy, 2 * neighbours->inliers.size() + 10);
        }
        for (int i = 0; i < shoot.images.size(); ++i)
            shoot.images[i]->dateIndex = i;
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match, {.checkLinks = true});

        EXPECT_TRUE(adjustment.repeatedSceneLeftOut().empty());
        for (int a = 1; a + 2 <= 6; ++a)
            EXPECT_TRUE(shoot.match.getMatchingPair(a, a + 2)) << a << "-" << a + 2;
        for (const auto& [a, overlap] : trueOverlaps) {
            const MatchingImgPair* neighbours = shoot.match.getMatchingPair(a, a + 1);
            ASSERT_TRUE(neighbours);
            EXPECT_EQ(
                std::ranges::count_if(neighbours->inliers,
                                      [](const VxMatching::_ControlPointPair& point) { return point.secondMotion; }),
                std::ptrdiff_t(overlap))
                << a << "-" << a + 1;
        }
    }
}

TEST(BundleAdjustment, ALinkOfTwoCopiesOfARepeatedPartIsLeftOutThoughItsPointsHoldTwoMotions)
{
    // Links whose points hold two motions are kept while the images are added, as those of the still scene and an
    // object that moved; but where neither motion fits, as where shots that share no view matched two copies of a
    // repeated part, one beside the other, the link is as false as one of a single motion.
    struct Case {
        int original, copy;
        double apart; ///< degrees between the copy and the part that `original` sees
    };
    for (const auto& [original, copy, apart] : {Case{2, 8, 180}, Case{1, 5, 120}, Case{3, 10, 210}}) {
        SCOPED_TRACE(testing::Message() << original << "-" << copy);
        Shoot shoot(ringOfTwelve());
        Camera onCopy = shoot.cameras[size_t(copy)];
        onCopy.yaw -= apart;
        MatchingImgPair* pair = shoot.link(original, copy, shoot.cameras[size_t(original)], onCopy, 12);
        ASSERT_TRUE(pair);
        onCopy.yaw += 12;
        shoot.addPoints(*pair, shoot.cameras[size_t(original)], onCopy, 24);
        for (size_t k = 12; k < pair->inliers.size(); ++k)
            pair->inliers[k].secondMotion = true;
        ASSERT_EQ(pair->inliers.size(), 24);
        shoot.align({.checkLinks = true});

        const MatchingImgPair* left = shoot.match.getMatchingPair(original, copy);
        EXPECT_TRUE(!left || left->standing == LinkStanding::outvoted);
        EXPECT_LT(shoot.worstAngleError(), 0.15);
    }
}

TEST(BundleAdjustment, ANearObjectLeavesThePlacesOfTheImagesToTheFarScene)
{
    // A board 1 m from a camera that turns about a point 5 cm behind its lens: shots 1 and 2, 30 degrees apart, see it
    // 1.5 degrees apart. It has most of their control points.
    struct Case {
        const char* shooting;
        std::vector<Camera> cameras;
        size_t farPoints;
        double largestError;
        double boardDistance = 1;
        bool verifiedApart = false; ///< the verification found the board's points by a motion of their own
    };
    const std::vector<Case> cases{
        {"a closed ring, whose far scene decides", rings({}, 12, {0}), 12, 0.05},
        // The pair goes by the board, and only the others can tell that its few other points are right.
        {"a closed ring, the board filling nearly all of the overlap", rings({}, 12, {0}), 3, 0.1},
        // The focal length takes up the board's smaller turn so nearly that the others tell neither group apart; the
        // far scene is the one that turns the images less.
        {"a closed ring, the board farther off", rings({}, 12, {0}), 10, 0.1, 1.5},
        {"a closed ring, the board farther off filling all but a few points", rings({}, 12, {0}), 4, 0.1, 1.5},
        {"the same, nearer", rings({}, 12, {0}), 4, 0.1, 1.2},
        // So many others hold the pair's images that the board's points miss even where they are all the pair has.
        {"three rings", rings({}, 12, {-25, 0, 25}), 12, 0.05},
        // The alignment lies between the groups, and their errors show no clear step.
        {"a closed ring, the board holding half the points", rings({}, 12, {0}), 15, 0.1, 1, true},
        // Nothing but the pair itself joins its images, so nothing can tell which of its points show the far scene.
        {"an open row", test::row({}, 4, 30), 12, 1.5},
    };
    for (const auto& [shooting, cameras, farPoints, largestError, boardDistance, verifiedApart] : cases) {
        SCOPED_TRACE(shooting);
        Shoot shoot(cameras);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.resize(farPoints);
        shoot.addPoints(pair, cameras[1], cameras[2], 30,
                        Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = boardDistance});
        for (size_t i = farPoints; i < pair.inliers.size(); ++i)
            pair.inliers[i].secondMotion = verifiedApart;
        const int links = shoot.match.getPairsList().size();
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(shoot.match.getPairsList().size(), links);
        EXPECT_LT(shoot.worstAngleError(), largestError);
        EXPECT_EQ(pair.standing, LinkStanding::placing);
    }
}

TEST(BundleAdjustment, AFewPointsOfTheFarSceneDecideAlsoWhereANearObjectHoldsSoManyThatThePairSeemsToFit)
{
    // Points a pixel off everywhere, and a board 1 m away with most of the points of shots 1 and 2: the alignment
    // follows the board, and the few of the far scene miss by far more than any other pair's, but the pair's mean
    // error, over so many points that fit, stays within what the others' noise allows.
    struct Case {
        const char* shooting;
        size_t farPoints, points;
        double boardDistance;
    };
    for (const auto& [shooting, farPoints, points, boardDistance] :
         {Case{"4 of 60 points far", 4, 60, 1.0}, Case{"6 of 60, the board at 0.8 m", 6, 60, 0.8},
          Case{"8 of 40", 8, 40, 1.0}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot shoot(cameras);
        for (MatchingImgPair* other : shoot.match.getPairsList()) {
            other->inliers.clear();
            shoot.addPoints(*other, cameras[other->image1], cameras[other->image2], 30, std::nullopt,
                            /*noisePixels=*/1);
        }
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(pair, cameras[1], cameras[2], farPoints, std::nullopt, /*noisePixels=*/1);
        shoot.addPoints(pair, cameras[1], cameras[2], points,
                        Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = boardDistance},
                        /*noisePixels=*/1);
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        // The same ring without the board comes out within 0.2 degrees; following the board, 1.4-1.8.
        EXPECT_LT(shoot.worstAngleError(), 0.3);
        EXPECT_LE(pair.inliers.size(), farPoints);
        EXPECT_EQ(pair.standing, LinkStanding::placing);
    }
}

TEST(BundleAdjustment, ARingBesideNearObjectsIsAlignedAgainWithItsLensCentreKeptWhereTheFarSceneStillPlacesThem)
{
    // A board 1 m away in the overlap of shots 7 and 8, and a wider one farther off in that of shots 1 and 2, before
    // a camera that turns behind its lens; each pair keeps a few points of the far scene beside its board. Aligned
    // again with the lens's centre kept, the nearer board's pair kept just its far points, one more than the first
    // alignment had left it, and that alignment was given up for the first, whose centre lays the ring as a cone.
    struct Case {
        double distance;  ///< of the farther board, metres
        size_t onBoard;   ///< of that pair's 30 points
        double lensAhead; ///< metres
    };
    for (const auto& [distance, onBoard, lensAhead] :
         {Case{2.5, 22, 0.06}, Case{2.2, 24, 0.05}, Case{2.5, 26, 0.06}, Case{2.0, 22, 0.08}}) {
        SCOPED_TRACE(testing::Message() << "a board at " << distance << " m holding " << onBoard << " points, the lens "
                                        << lensAhead << " m ahead");
        const std::vector<Camera> cameras = rings({.width = 480, .height = 640, .hfov = 46}, 12, {0});
        Shoot ring(cameras), twin(cameras);
        for (const auto& [a, boardDistance, points] :
             {std::tuple{1, distance, onBoard}, std::tuple{7, 1.0, size_t(22)}}) {
            MatchingImgPair& pair = *ring.match.getMatchingPair(a, a + 1);
            pair.inliers.clear();
            const Board board{.yaw = std::midpoint(cameras[size_t(a)].yaw, cameras[size_t(a) + 1].yaw),
                              .distance = boardDistance,
                              .lensAhead = lensAhead};
            ring.addPoints(pair, cameras[size_t(a)], cameras[size_t(a) + 1], points, board);
            ring.addPoints(pair, cameras[size_t(a)], cameras[size_t(a) + 1], 30);
        }
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        for (const int a : {1, 7})
            EXPECT_LE(ring.match.getMatchingPair(a, a + 1)->inliers.size(), 8u) << a << "-" << a + 1;
        // Laid as a cone, opposite images were 0.16 degrees off against 0.04 without the boards.
        EXPECT_LT(ring.worstCentreAngleError(), 2 * std::max(twin.worstCentreAngleError(), 0.02));
    }
}

TEST(BundleAdjustment, ANearObjectFillingAWholeOverlapOfARingIsOutvoted)
{
    // No point of the far scene is left in the overlap of shots 1 and 2: only the perspective of the overlap shows
    // that the board shifts across them further than their turn does. Round the ring the focal length would take up
    // the board's extra turn, bending every link a little. Round a ring of five the way from one image of the pair
    // to the other runs through all the other images, and shows nothing of where the pair's turn is wrong.
    struct Case {
        const char* shooting;
        std::optional<double> boardDistance;
        LinkStanding standing;
        int shots = 12;
        double hfov = 60;
    };
    for (const auto& [shooting, boardDistance, standing, shots, hfov] :
         {Case{"a board at 0.8 m", 0.8, LinkStanding::outvoted}, Case{"a board at 1 m", 1.0, LinkStanding::outvoted},
          Case{"a board at 1.5 m", 1.5, LinkStanding::outvoted}, Case{"a board at 2 m", 2.0, LinkStanding::outvoted},
          Case{"no board", std::nullopt, LinkStanding::placing},
          Case{"a ring of five, a board at 0.8 m", 0.8, LinkStanding::outvoted, 5, 90},
          Case{"a ring of five, no board", std::nullopt, LinkStanding::placing, 5, 90}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({.hfov = hfov}, shots, {0});
        Shoot shoot(cameras);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        if (boardDistance) {
            pair.inliers.clear();
            shoot.addPoints(pair, cameras[1], cameras[2], 30,
                            Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = *boardDistance});
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, standing);
        for (const MatchingImgPair* other : shoot.match.getPairsList()) {
            if (other != &pair) {
                EXPECT_EQ(other->standing, LinkStanding::placing) << other->image1 << "-" << other->image2;
            }
        }
        if (!boardDistance) {
            EXPECT_LT(shoot.worstAngleError(), 0.05);
        }
    }
}

TEST(BundleAdjustment, ANearObjectFillingAWholeOverlapOfABracketedRingIsOutvoted)
{
    // As above, each view shot at three exposures on a tripod that wobbles by some hundredths of a degree between
    // them, so that every frame of a view meets every frame of its neighbours. Each pair between two views has a
    // short way over another pair between the same views and a pair within a view, which checks nothing: taken for
    // one, it left no pair judged, and the board bent the ring unseen.
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board ? "a board at 1 m" : "no board");
        std::vector<Camera> cameras;
        for (const Camera& view : rings({}, 12, {0}))
            for (const auto& [yaw, pitch, roll] :
                 {std::tuple{0.0, 0.0, 0.0}, {0.03, -0.02, 0.01}, {-0.02, 0.03, -0.02}}) {
                Camera& frame = cameras.emplace_back(view);
                frame.yaw += yaw;
                frame.pitch += pitch;
                frame.roll += roll;
            }
        Shoot shoot(cameras);
        constexpr int frames = 3;
        std::vector<MatchingImgPair*> onBoard;
        for (MatchingImgPair* pair : shoot.match.getPairsList()) {
            const int firstView = pair->image1 / frames, secondView = pair->image2 / frames;
            pair->stacked = firstView == secondView;
            if (board && std::min(firstView, secondView) == 1 && std::max(firstView, secondView) == 2) {
                pair->inliers.clear();
                const Camera &first = cameras[size_t(pair->image1)], &second = cameras[size_t(pair->image2)];
                shoot.addPoints(*pair, first, second, 30,
                                Board{.yaw = std::midpoint(cameras[frames].yaw, cameras[2 * frames].yaw)});
                onBoard.push_back(pair);
            }
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        for (const MatchingImgPair* pair : onBoard) {
            EXPECT_NE(pair->standing, LinkStanding::placing) << pair->image1 << "-" << pair->image2;
        }
        // Judged by no one, the board turned two of the shots 1.4 degrees off one another.
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, NamesTheLinksWhosePointsLieOnANearObject)
{
    // A refinement goes by them to tell a link that the alignment from scratch dropped for a near object's extra turn
    // from one dropped as a copy of a repeated part of the scene, which may have folded the panorama.
    for (const std::optional<double> boardDistance : {std::optional<double>(1.0), std::optional<double>()}) {
        SCOPED_TRACE(boardDistance ? "a board at 1 m" : "no board");
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot shoot(cameras);
        if (boardDistance) {
            MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
            pair.inliers.clear();
            shoot.addPoints(pair, cameras[1], cameras[2], 30,
                            Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = *boardDistance});
        }
        shoot.match.createSets();
        ImageAdjustment adjustment(&shoot.images, &shoot.lenses, nullptr);
        adjustment.bundleAdjust(shoot.match.getLargestImgSet(), nullptr, {}, shoot.match,
                                {.checkLinks = true, .cleanControlPoints = true});

        const std::vector<std::pair<int, int>> named =
            boardDistance ? std::vector<std::pair<int, int>>{{1, 2}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(adjustment.linksOnNearObjects(), named);
    }
}

TEST(BundleAdjustment, TheErrorOfAPlacementLeavesOutThePairsThatOnlyANearObjectPlaces)
{
    // Such a pair misses by the object's extra turn, as a line tells; counted, two large boards made a ring that came
    // out whole warned of as matching poorly. Where only such pairs place the images, they are what there is.
    Shoot shoot(rings({}, 12, {0}));
    VxMatching::ImagePairsList pairs;
    for (const auto& [a, b, error] : {std::tuple{0, 1, 0.5}, std::tuple{1, 2, 0.5}, std::tuple{2, 3, 8.0}}) {
        MatchingImgPair& pair = *shoot.match.getMatchingPair(a, b);
        for (VxMatching::_ControlPointPair& point : pair.inliers)
            point.error = error;
        pair.nearObjectAlone = error > 1;
        pairs.push_back(&pair);
    }
    EXPECT_NEAR(placingError(pairs), 0.5, 1e-9);
    for (MatchingImgPair* pair : pairs)
        pair->nearObjectAlone = true;
    EXPECT_GT(placingError(pairs), 0.5);
}

TEST(BundleAdjustment, ANearObjectThatAloneJoinsTwoPartsOfAnOpenRowIsTold)
{
    // Shots 5 and 6 of an open row share only points on the board. Nothing else joins the two parts of the row, so
    // the board's link places them as it is, and is marked for the report; the far scene's links are not.
    struct Case {
        const char* shooting;
        std::optional<double> boardDistance;
    };
    for (const auto& [shooting, boardDistance] :
         {Case{"a board at 0.8 m", 0.8}, Case{"a board at 1 m", 1.0}, Case{"no board", std::nullopt}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot shoot(cameras);
        const std::vector<MatchingImgPair*> links(shoot.match.getPairsList().begin(), shoot.match.getPairsList().end());
        for (MatchingImgPair* link : links)
            if (link->image2 - link->image1 != 1)
                shoot.match.deletePair(link);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(5, 6);
        if (boardDistance) {
            pair.inliers.clear();
            shoot.addPoints(pair, cameras[5], cameras[6], 30,
                            Board{.yaw = std::midpoint(cameras[5].yaw, cameras[6].yaw), .distance = *boardDistance});
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        for (const MatchingImgPair* link : shoot.match.getPairsList()) {
            EXPECT_EQ(link->standing, LinkStanding::placing) << link->image1 << "-" << link->image2;
            EXPECT_EQ(link->nearObjectAlone, boardDistance && link == &pair) << link->image1 << "-" << link->image2;
        }
    }
}

TEST(BundleAdjustment, AnOpenRowOfALongLensTellsOfNoNearObjectWhereItsPairsCallForLengthsApartByChance)
{
    // Frames as through a 300 mm lens, 7 degrees wide, each overlapping the next by half, their length given right.
    // Each pair's points tell its own length only loosely, and along an open row nothing else bears one out: among
    // eleven pairs one may call for a longer length by chance, which told no near object in any of these rows.
    for (const uint32_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        SCOPED_TRACE(seed);
        std::vector<Camera> cameras = test::row({.width = 900, .height = 600, .hfov = 7, .distortion = 0.01}, 12, 3.5);
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].pitch = 0.2 * std::sin(double(i));
            cameras[i].roll = std::cos(double(i));
        }
        Shoot shoot(cameras, 1);
        lensImageGroup& lens = shoot.lenses.front();
        lens.namedFocalLength = lens.focalLength;
        lens.focalMin = 0.7 * lens.namedFocalLength;
        lens.focalMax = 1.3 * lens.namedFocalLength;
        shoot.random.seed(seed);
        for (MatchingImgPair* pair : shoot.match.getPairsList()) {
            // Thirty control points thinned from some two hundred matches, by which the pair's own length is judged.
            pair->inliers.clear();
            shoot.addPoints(*pair, cameras[size_t(pair->image1)], cameras[size_t(pair->image2)], 200);
            pair->featurePairs = pair->inliers;
            pair->inliers.resize(30);
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        for (const MatchingImgPair* pair : shoot.match.getPairsList())
            EXPECT_FALSE(pair->nearObjectAlone) << pair->image1 << "-" << pair->image2;
    }
}

TEST(BundleAdjustment, ANearObjectInAShortOpenRowLeavesItsPairToTheFarSceneBesideIt)
{
    // A row of four shots holds three pairs, fewer than a ring needs to tell its lens's length by a majority; along an
    // open row the far pairs beside the board's agree on it closely all the same. Left unjudged, the board's pair kept
    // its points and turned one part of the row against the other.
    const std::vector<Camera> cameras = test::row({}, 4, 30);
    Shoot shoot(cameras), twin(cameras);
    MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
    pair.inliers.resize(12);
    shoot.addPoints(pair, cameras[1], cameras[2], 30, Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw)});
    pair.featurePairs = pair.inliers;
    for (Shoot* aligned : {&shoot, &twin})
        aligned->align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(pair.standing, LinkStanding::placing);
    EXPECT_TRUE(pair.nearObjectLeftOut);
    EXPECT_LT(shoot.worstAngleError(), 3 * std::max(twin.worstAngleError(), 0.02));
}

TEST(BundleAdjustment, ANearObjectInAnOpenRowLeavesItsPairToTheFarSceneBesideIt)
{
    // The overlap of shots 2 and 3 of an open row shows a board 1 m away and the far scene above or below it. Only
    // that pair joins the two parts of the row, so only the board's extra turn about the same axis tells its points
    // from the far scene's: kept, they turned one part of the row by a degree and a half against the other.
    struct Case {
        const char* shooting;
        size_t farPoints;  ///< of the pair's control points
        size_t farMatches; ///< among the matches that the verification left out, beside ten stray ones
    };
    for (const auto& [shooting, farPoints, farMatches] :
         {Case{"the far scene among the control points", 12, 0}, Case{"a few of them", 6, 0},
          Case{"the far scene only among the matches left out", 0, 10}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = test::row({}, 6, 30);
        Shoot shoot(cameras), twin(cameras);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(2, 3);
        pair.inliers.resize(farPoints);
        const Board board{.yaw = std::midpoint(cameras[2].yaw, cameras[3].yaw)};
        shoot.addPoints(pair, cameras[2], cameras[3], 30, board);
        const VxMatching::ControlPoints controlPoints = pair.inliers;
        MatchingImgPair far(shoot.images, 2, 3), strays(shoot.images, 2, 3);
        shoot.addPoints(far, cameras[2], cameras[3], farMatches);
        if (farMatches > 0) {
            shoot.addPoints(strays, cameras[2], cameras[3], 10);
            for (VxMatching::_ControlPointPair& point : strays.inliers) {
                point.x2 += double(shoot.random() % 200) - 100;
                point.y2 += double(shoot.random() % 200) - 100;
            }
        }
        pair.featurePairs = pair.inliers;
        for (const MatchingImgPair* more : {&far, &strays})
            pair.featurePairs.insert(pair.featurePairs.end(), more->inliers.begin(), more->inliers.end());
        for (Shoot* aligned : {&shoot, &twin})
            aligned->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::placing);
        EXPECT_FALSE(pair.nearObjectAlone);
        EXPECT_TRUE(pair.nearObjectLeftOut);
        const auto farScene = [&](const VxMatching::_ControlPointPair& point) {
            const auto same = [&](const VxMatching::_ControlPointPair& of) { return of.x1 == point.x1; };
            return std::ranges::any_of(controlPoints.begin(), controlPoints.begin() + std::ptrdiff_t(farPoints),
                                       same) ||
                   std::ranges::any_of(far.inliers, same);
        };
        EXPECT_TRUE(std::ranges::all_of(pair.inliers, farScene));
        // Fewer points than the twin's thirty hold the length along the row there, and a little less closely.
        EXPECT_LT(shoot.worstAngleError(), 3 * std::max(twin.worstAngleError(), 0.02));
    }
}

TEST(BundleAdjustment, ANearObjectFillingANarrowOverlapOfARingIsOutvoted)
{
    // Portrait shots of a long normal lens overlap by about a fifth. Each pair keeps 30 control points thinned from
    // some 300 matches found to 0.6 pixels, and so few across so narrow an overlap tell the board's perspective no
    // better than chance spreads the far pairs': the focal length took up the board's extra turn and bent the ring,
    // silently. With a second board across the ring, outvoting both leaves two rows of far pairs; the second was kept
    // and bent the ring by its own turn.
    struct Case {
        const char* shooting;
        std::vector<int> boardsAfter; ///< the first shot of each overlap that a board fills
        double boardDistance = 1;
        double lensAhead = 0.05;
        double largestError = 0.08;
    };
    for (const auto& [shooting, boardsAfter, boardDistance, lensAhead, largestError] :
         {Case{"a board at 0.8 m", {4}, 0.8}, Case{"a board at 1 m", {4}},
          Case{"a board at 1.3 m, 4 cm ahead", {4}, 1.3, 0.04}, Case{"no board", {}},
          // The boards' pairs alone place the two rows between them, and their extra turns cancel only in part.
          Case{"two boards across the ring", {4, 10}, 1, 0.05, 0.2}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = shakenRow({.width = 960, .height = 1280, .hfov = 38}, 12, 30, 4);
        Shoot shoot(cameras);
        shoot.lenses.front().namedFocalLength = cameras.front().focalDistance();
        const auto boardOf = [&](const MatchingImgPair& pair) -> std::optional<Board> {
            for (const int first : boardsAfter)
                if (pair.joins(first, first + 1))
                    return Board{.yaw = std::midpoint(cameras[size_t(first)].yaw, cameras[size_t(first) + 1].yaw),
                                 .distance = boardDistance,
                                 .lensAhead = lensAhead};
            return std::nullopt;
        };
        std::uniform_real_distribution<double> across(0, 960), down(0, 1280);
        for (MatchingImgPair* pair : shoot.match.getPairsList()) {
            pair->inliers.clear();
            for (int round = 0; round < 40 && pair->inliers.size() < 300; ++round)
                shoot.addPoints(*pair, cameras[size_t(pair->image1)], cameras[size_t(pair->image2)], 300,
                                boardOf(*pair), 0.6);
            pair->featurePairs = pair->inliers;
            for (int stray = 0; stray < 40; ++stray)
                pair->featurePairs.push_back({.x1 = across(shoot.random),
                                              .y1 = down(shoot.random),
                                              .x2 = across(shoot.random),
                                              .y2 = down(shoot.random)});
            pair->areaFiltration(30);
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        for (const MatchingImgPair* pair : shoot.match.getPairsList()) {
            EXPECT_EQ(pair->standing, boardOf(*pair) ? LinkStanding::outvoted : LinkStanding::placing)
                << pair->image1 << "-" << pair->image2;
        }
        EXPECT_LT(shoot.worstAngleError(), largestError);
    }
}

TEST(BundleAdjustment, ANearObjectIsOutvotedAlsoBesideAPairThatStrayMatchesPullToAShorterLength)
{
    // A ring of twelve upright frames of about 32 mm, a board 1 m away filling the overlap of shots 3 and 4. Five
    // stray matches among the points of the far pair 9-10, each showing its point 10 % nearer the middle of the second
    // frame, pull that pair's own fit to a length some 4 % short, which its other points fit worse than the ring's.
    // Taken for how far chance spreads the pairs' lengths below the middle, it hid the board's pair, and the board
    // bent the ring by degrees.
    struct Case {
        const char* shooting;
        bool board;
        int strays;
        LinkStanding standing;
        double worstError;
    };
    const Camera frame{.width = 480, .height = 640, .hfov = 41.1};
    const std::vector<Camera> cameras = rings(frame, 12, {0});
    for (const auto& [shooting, board, strays, standing, worstError] :
         {Case{"a board", true, 0, LinkStanding::outvoted, 0.2},
          Case{"a board and stray matches beside it", true, 5, LinkStanding::outvoted, 0.2},
          Case{"stray matches alone", false, 5, LinkStanding::placing, 0.05}}) {
        SCOPED_TRACE(shooting);
        Shoot shoot(cameras);
        MatchingImgPair& object = *shoot.match.getMatchingPair(3, 4);
        if (board) {
            object.inliers.clear();
            shoot.addPoints(object, cameras[3], cameras[4], 30,
                            Board{.yaw = std::midpoint(cameras[3].yaw, cameras[4].yaw), .distance = 1.0});
        }
        MatchingImgPair& far = *shoot.match.getMatchingPair(9, 10);
        const _tpointd middle{frame.width / 2.0, frame.height / 2.0};
        for (int k = 0; k < strays; ++k) {
            const auto& point = far.inliers[size_t(k)];
            far.addInlier(point.x1, point.y1, middle.x + (point.x2 - middle.x) * 0.9,
                          middle.y + (point.y2 - middle.y) * 0.9);
        }
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(object.standing, standing);
        EXPECT_LT(shoot.worstAngleError(), worstError);
    }
}

/// 16 shots round a ring, slightly shaken, alternating between a lens of `wideView` degrees and one 1.6 times as long.
std::vector<Camera> alternatingRing(double wideView)
{
    const double longView = toDegrees(2 * std::atan(std::tan(toRadians(wideView / 2)) / 1.6));
    std::vector<Camera> cameras;
    for (int i = 0; i < 16; ++i)
        cameras.push_back(
            {.yaw = 22.5 * i, .pitch = std::sin(i), .roll = std::cos(i), .hfov = i % 2 ? longView : wideView});
    return cameras;
}

TEST(BundleAdjustment, ANearObjectInARingOfAlternatingLensesIsOutvoted)
{
    // 16 shots alternating between a lens and one 1.6 times as long, the short ones overlapping each other too. A
    // board 1 m away fills the overlap of shots 0 and 1 and half that of shots 0 and 2. The pairs of two short lenses
    // call for a lens some percent shorter than those of a long one beside a short one, and the pair of shots 0 and
    // 2, at odds, for one shorter still: taken for chance, both hid how much longer the board's pair calls for.
    const std::vector<Camera> cameras = alternatingRing(54);
    Shoot shoot(cameras, 1.0);
    ASSERT_NE(shoot.match.getMatchingPair(0, 2), nullptr) << "the short lenses overlap";
    fileUnderTwoLenses(shoot);
    const Board board{.yaw = std::midpoint(cameras[0].yaw, cameras[1].yaw), .distance = 1};
    MatchingImgPair& onBoard = *shoot.match.getMatchingPair(0, 1);
    onBoard.inliers.clear();
    shoot.addPoints(onBoard, cameras[0], cameras[1], 30, board);
    MatchingImgPair& halfOnBoard = *shoot.match.getMatchingPair(0, 2);
    halfOnBoard.inliers.clear();
    shoot.addPoints(halfOnBoard, cameras[0], cameras[2], 15);
    shoot.addPoints(halfOnBoard, cameras[0], cameras[2], 30, board);
    shoot.align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(onBoard.standing, LinkStanding::outvoted);
    for (const MatchingImgPair* other : shoot.match.getPairsList()) {
        if (other != &onBoard && other != &halfOnBoard) {
            EXPECT_EQ(other->standing, LinkStanding::placing) << other->image1 << "-" << other->image2;
        }
    }
}

TEST(BundleAdjustment, ARingOfAlternatingLensesBeforeAFarSceneAFewMetresOffHasNoNearObject)
{
    // 16 shots alternating between a lens and one 1.6 times as long, the lens 2.4 cm ahead of the point that it turns
    // about and the whole scene 5 m away: every pair truly calls for a length a little of its own. The pair that
    // closes the ring called for a lens 2.6 % longer than the middle, beyond twice the farthest shortfall, and its
    // points fit their own lengths better than the alignment's by more than chance gives at 95 % in one of 16 pairs,
    // though not better than the middle lengths by what chance gives at 99 %: it was outvoted and the ring came out
    // open by 7 degrees.
    const std::vector<Camera> cameras = alternatingRing(44);
    Shoot shoot(cameras, 1.0);
    fileUnderTwoLenses(shoot);
    shoot.random.seed(11);
    for (MatchingImgPair* pair : shoot.match.getPairsList()) {
        const size_t points = pair->inliers.size();
        pair->inliers.clear();
        const Camera &first = cameras[pair->image1], &second = cameras[pair->image2];
        // A plane 5 m away facing the middle of the pair stands for the scene there.
        const double middle = std::midpoint(first.yaw, second.yaw) + (second.yaw - first.yaw > 180 ? 180 : 0);
        shoot.addPoints(*pair, first, second, points, Board{.yaw = middle, .distance = 5, .lensAhead = 0.024});
    }
    shoot.align({.checkLinks = true, .cleanControlPoints = true});

    for (const MatchingImgPair* pair : shoot.match.getPairsList()) {
        EXPECT_EQ(pair->standing, LinkStanding::placing) << pair->image1 << "-" << pair->image2;
        EXPECT_FALSE(pair->nearObjectLeftOut) << pair->image1 << "-" << pair->image2;
    }
    EXPECT_LT(shoot.worstAngleError(), 0.05);
}

TEST(BundleAdjustment, APostInARingOfAlternatingLensesIsOutvotedAlsoWhereItBendsTheirRatio)
{
    // 16 shots alternating between a lens and one 1.6 times as long, turning about a point 8 cm behind the lens, and
    // a post about 1 m away in the overlap of shots 3 and 4. Its extra turn bends the ratio of the two lengths that
    // the alignment of all gives, so that every pair's points fit lengths of their own better by several times what
    // noise gives; held at that ratio, the post's pair gained no more than the others and was left placing, and the
    // ring came out bent by 1.7 degrees.
    struct Case {
        const char* shooting;
        double yaw, halfWidth; // of the post, degrees from the middle of shot 0 and metres; none where 0
        unsigned seed;
    };
    const std::vector<Camera> cameras = alternatingRing(46.4);
    for (const auto& [shooting, yaw, halfWidth, seed] :
         {Case{"a thin post", 74.6, 0.12, 9}, Case{"a thick post", 78, 0.22, 7}, Case{"no post", 0, 0, 7}}) {
        SCOPED_TRACE(shooting);
        Shoot shoot(cameras, 1.0);
        fileUnderTwoLenses(shoot);
        shoot.random.seed(seed);
        if (halfWidth > 0)
            shoot.shootPast(Board{.yaw = yaw, .distance = 1.05, .lensAhead = 0.08, .halfWidth = halfWidth});
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        for (const MatchingImgPair* pair : shoot.match.getPairsList()) {
            const bool onPost = halfWidth > 0 && pair->joins(3, 4);
            EXPECT_EQ(pair->standing == LinkStanding::placing, !onPost) << pair->image1 << "-" << pair->image2;
        }
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

/// A ring of 12 whose shots 1 and 2 see only a board 1 m away in their overlap, and the board's pair.
struct RingWithBoard {
    /// `boardPointsBeside` of the points of the overlaps of shots 0 and 1 and of 2 and 3 lie on the board too.
    explicit RingWithBoard(size_t boardPointsBeside = 0)
    {
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(pair, cameras[1], cameras[2], 30, board);
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
            MatchingImgPair& beside = *shoot.match.getMatchingPair(a, b);
            beside.inliers.resize(beside.inliers.size() - boardPointsBeside);
            shoot.addPoints(beside, cameras[a], cameras[b], beside.inliers.size() + boardPointsBeside, board);
        }
    }

    MatchingImgPair& pair() const { return *shoot.match.getMatchingPair(1, 2); }

    std::vector<Camera> cameras = rings({}, 12, {0});
    Board board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw)};
    Shoot shoot{cameras};
};

TEST(BundleAdjustment, AnOutvotedPairLeavesItsImagesWhereTheOthersAlonePutThem)
{
    // Once the board's pair is outvoted the ring is open there, and only the far pairs' own perspective holds the
    // focal length. Any pull of the board's points would set it after the board's extra turn, and bend every link a
    // little: a hundredth of their weight leaves the ring 0.4 degrees from the open one.
    RingWithBoard ring;
    Shoot open(ring.cameras);
    open.match.deletePair(open.match.getMatchingPair(1, 2));
    for (Shoot* shoot : {&ring.shoot, &open})
        shoot->align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(ring.pair().standing, LinkStanding::outvoted);
    EXPECT_NEAR(ring.shoot.images.orientation(0).fov, open.images.orientation(0).fov, 0.01);
    for (int a = 0; a < open.images.size(); ++a)
        for (int b = 0; b < a; ++b)
            EXPECT_NEAR(test::angleBetween(ring.shoot.images.axis(a), ring.shoot.images.axis(b)),
                        test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                << a << "-" << b;
}

TEST(BundleAdjustment, ARingThatANearObjectOpensKeepsTheLengthThatTheFilesNameAsAnOpenRowDoes)
{
    // A board fills the whole overlap of shots 1 and 2, so that once its pair is outvoted the far scene's links run
    // along an open row round the ring, whose overlaps tell the length only by their perspective. Fitted freely, the
    // length took up the bend that the ring's fits had left while the board still closed it, and each link turned
    // the images a little too far: the angles between their axes came out up to 0.16 degrees off, held at the files'
    // length with one plain bend, as along a row open from the start, within 0.08.
    struct Case {
        const char* shooting;
        double distance, lensAhead; ///< metres
    };
    for (const auto& [shooting, distance, lensAhead] :
         {Case{"a board at 1 m, 5 cm behind the lens", 1, 0.05}, Case{"at 0.7 m, 8 cm behind", 0.7, 0.08},
          Case{"at 1.2 m, 4 cm behind", 1.2, 0.04}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({.distortion = 0.02}, 12, {0});
        Shoot shoot(cameras);
        shoot.lenses.front().namedFocalLength = cameras.front().focalDistance();
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(
            pair, cameras[1], cameras[2], 30,
            Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = distance, .lensAhead = lensAhead});
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, ARingThatANearObjectOpensFollowsThePointsWhereTheFilesNameALengthThatIsOff)
{
    // As above, but the files name a length some percent off, as a rounded tag or one that leaves out a converter.
    // The board's points, outvoted, miss by many pixels where the ring's gap falls on them; counted where the far
    // points are weighed against the named length, they overruled a right length and held a wrong one.
    for (const double named : {1.05, 0.95}) {
        SCOPED_TRACE(named);
        const std::vector<Camera> cameras = rings({.distortion = 0.02}, 12, {0});
        Shoot shoot(cameras);
        shoot.lenses.front().namedFocalLength = cameras.front().focalDistance() * named;
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        shoot.addPoints(pair, cameras[1], cameras[2], 30,
                        Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = 1, .lensAhead = 0.05});
        shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        EXPECT_LT(shoot.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, APairPartlyOnANearObjectKeepsItsFarPointsAlsoWhereTheAlignmentLiesBetweenTheGroups)
{
    // Some of the points of the overlap of shots 1 and 2 lie on a board, the rest on the far scene. The alignment of
    // all lies between the two groups, so that their errors show no clear step, and the pair was outvoted whole: the
    // ring was open there, its focal length stayed where the board had pulled it, and the ends of the open ring came
    // out 0.25 to 0.6 degrees apart from where they belong.
    struct Case {
        double distance; ///< of the board, metres
        size_t onBoard;  ///< of 30 points
        double distortion;
    };
    for (const auto& [distance, onBoard, distortion] :
         {Case{2.0, 16, 0}, Case{2.0, 20, 0}, Case{2.5, 12, 0}, Case{1.5, 16, 0.025}, Case{2.5, 20, 0.025}}) {
        SCOPED_TRACE(testing::Message() << "a board at " << distance << " m holding " << onBoard
                                        << " points, distortion " << distortion);
        std::vector<Camera> cameras;
        for (Camera shot : rings({}, 12, {0})) {
            shot.distortion = distortion;
            cameras.push_back(shot);
        }
        Shoot ring(cameras), twin(cameras);
        MatchingImgPair& pair = *ring.match.getMatchingPair(1, 2);
        pair.inliers.clear();
        ring.addPoints(pair, cameras[1], cameras[2], onBoard,
                       Board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = distance});
        ring.addPoints(pair, cameras[1], cameras[2], 30);
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::placing);
        EXPECT_LE(pair.inliers.size(), 30 - onBoard);
        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
    }
}

TEST(BundleAdjustment, TwoNearObjectsAcrossARingLeaveItToTheFewFarPointsBesideEach)
{
    // Boards stand in the overlaps of shots 1 and 2 and of shots 7 and 8, across the ring from each other, and each
    // pair keeps a few points of the far scene beside its board. With both pairs at odds nothing else joins the two
    // halves of the ring, so that wherever the others place the images the far points miss as much as the board's:
    // neither pair was parted, and the halves met at the boards' extra turns, a step of half a degree at each.
    struct Case {
        double distance; ///< of the boards, metres
        size_t onBoard;  ///< of each pair's 30 points
    };
    for (const auto& [distance, onBoard] : {Case{0.8, 15}, Case{0.8, 25}, Case{1.0, 22}, Case{1.2, 15}}) {
        SCOPED_TRACE(testing::Message() << "boards at " << distance << " m holding " << onBoard << " points");
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot ring(cameras), twin(cameras);
        for (const int a : {1, 7}) {
            MatchingImgPair& pair = *ring.match.getMatchingPair(a, a + 1);
            pair.inliers.clear();
            const Board board{.yaw = std::midpoint(cameras[size_t(a)].yaw, cameras[size_t(a) + 1].yaw),
                              .distance = distance};
            ring.addPoints(pair, cameras[size_t(a)], cameras[size_t(a) + 1], onBoard, board);
            ring.addPoints(pair, cameras[size_t(a)], cameras[size_t(a) + 1], 30);
        }
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        for (const int a : {1, 7}) {
            const MatchingImgPair& pair = *ring.match.getMatchingPair(a, a + 1);
            EXPECT_EQ(pair.standing, LinkStanding::placing) << a << "-" << a + 1;
            EXPECT_LE(pair.inliers.size(), 30 - onBoard) << a << "-" << a + 1;
        }
        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
    }
}

TEST(BundleAdjustment, ANearObjectFillingAWholeOverlapIsOutvotedAlsoWithAFewStrayMatchesAmongItsPoints)
{
    // The ring's focal length follows the board so far that only a few stray matches among its points miss by much,
    // and they miss even where they alone hold the pair. Kept, the board's points bent the ring by 1.4 degrees;
    // outvoted, the ring is open there and comes out as the far pairs alone put it.
    RingWithBoard board;
    Shoot open(board.cameras);
    open.match.deletePair(open.match.getMatchingPair(1, 2));
    open.align({.checkLinks = true, .cleanControlPoints = true});
    for (const size_t strays : {2, 3, 5}) {
        SCOPED_TRACE(strays);
        RingWithBoard ring;
        MatchingImgPair& pair = ring.pair();
        pair.inliers.resize(pair.inliers.size() - strays);
        ring.shoot.addPoints(pair, ring.cameras[1], ring.cameras[2], pair.inliers.size() + strays, ring.board);
        for (size_t i = pair.inliers.size() - strays; i < pair.inliers.size(); ++i) {
            const double angle = double(ring.shoot.random() % 360);
            pair.inliers[i].x2 += 30 * std::cos(toRadians(angle));
            pair.inliers[i].y2 += 30 * std::sin(toRadians(angle));
        }
        ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        for (int a = 0; a < open.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NEAR(test::angleBetween(ring.shoot.images.axis(a), ring.shoot.images.axis(b)),
                            test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                    << a << "-" << b;
    }
}

TEST(BundleAdjustment, ANearObjectFillingAWholeOverlapIsOutvotedAlsoWhereSomeOfItsPointsFitATurnOfTheirOwn)
{
    // The board's print repeats, so that some matches pair one copy of it with the next, all off by the same step: a
    // second group of points that one turn fits, but not one that turns the images as the far scene beside the board
    // does. The others fit the board's own group the better, as the ring's focal length follows it. Kept by that fit,
    // the board's points bent the ring by its extra turn, and the line said that the far scene placed the pair.
    RingWithBoard board;
    Shoot open(board.cameras);
    open.match.deletePair(open.match.getMatchingPair(1, 2));
    open.align({.checkLinks = true, .cleanControlPoints = true});
    struct Case {
        const char* matches;
        size_t across;
        double stepX, stepY;
    };
    for (const auto& [matches, across, stepX, stepY] :
         {Case{"4 matches one print apart upwards", 4, 0, 40}, Case{"6 of them", 6, 0, 40},
          Case{"8 of them sideways", 8, 35, 0}}) {
        SCOPED_TRACE(matches);
        RingWithBoard ring;
        MatchingImgPair& pair = ring.pair();
        for (size_t i = pair.inliers.size() - across; i < pair.inliers.size(); ++i) {
            pair.inliers[i].x2 += stepX;
            pair.inliers[i].y2 += stepY;
        }
        ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        EXPECT_FALSE(pair.nearObjectLeftOut) << "no far scene beside the board places the pair";
        for (int a = 0; a < open.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NEAR(test::angleBetween(ring.shoot.images.axis(a), ring.shoot.images.axis(b)),
                            test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                    << a << "-" << b;
    }
}

TEST(BundleAdjustment, TwoNearObjectsFillingOverlapsAcrossARingKeepTheirPointsAndAreTold)
{
    // Boards fill the overlaps of shots 1 and 2 and of shots 7 and 8, and nothing but their points joins the two
    // halves of the ring. The prints repeat upwards, so that some matches pair one copy with the next and each pair
    // parts into two groups, neither of which turns the images as the far scene beside a board does. The first pair
    // was outvoted as though it were the only one, and the second, then all that joined the halves, kept one group:
    // the ring came out turned by four degrees, and the line said that the far scene placed that pair. Both keep
    // their points, and the halves lie within about a board's extra turn. Boards some metres away fill an overlap
    // with a perspective that calls for no longer lens, and such a pair was left out or kept a group all the same.
    struct Case {
        double first, second; ///< distances of the boards, metres
        size_t across;        ///< matches of each pair one print apart
    };
    for (const auto& [first, second, across] :
         {Case{1.0, 1.0, 4}, Case{0.8, 1.2, 6}, Case{1.0, 1.0, 8}, Case{3.0, 3.0, 6}, Case{3.0, 2.0, 8}}) {
        SCOPED_TRACE(testing::Message() << "boards at " << first << " and " << second << " m, " << across
                                        << " matches a print apart");
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot ring(cameras);
        for (const auto& [a, distance] : {std::pair{1, first}, std::pair{7, second}}) {
            MatchingImgPair& pair = *ring.match.getMatchingPair(a, a + 1);
            pair.inliers.clear();
            ring.addPoints(
                pair, cameras[size_t(a)], cameras[size_t(a) + 1], 30,
                Board{.yaw = std::midpoint(cameras[size_t(a)].yaw, cameras[size_t(a) + 1].yaw), .distance = distance});
            for (size_t i = pair.inliers.size() - across; i < pair.inliers.size(); ++i)
                pair.inliers[i].y2 += 40;
        }
        ring.align({.checkLinks = true, .cleanControlPoints = true});

        for (const MatchingImgPair* link : ring.match.getPairsList()) {
            const bool onBoard = link->joins(1, 2) || link->joins(7, 8);
            EXPECT_EQ(link->standing, LinkStanding::placing) << link->image1 << "-" << link->image2;
            EXPECT_EQ(link->nearObjectAlone, onBoard) << link->image1 << "-" << link->image2;
            EXPECT_FALSE(link->nearObjectLeftOut) << link->image1 << "-" << link->image2;
        }
        EXPECT_LT(ring.worstAngleError(), 2.0);
    }
}

TEST(BundleAdjustment, TheFarSceneBesideANearObjectFillingAWholeOverlapClosesTheRingFromTheMatchesLeftOut)
{
    // All the control points of shots 1 and 2 lie on the board, but some of their matches show the far scene at the
    // edges of the overlap, among stray ones: those hold the ring closed where the board's pair is outvoted.
    struct Case {
        const char* shooting;
        size_t farMatches;
        LinkStanding standing;
    };
    for (const auto& [shooting, farMatches, standing] :
         {Case{"8 matches of the far scene", 8, LinkStanding::placing}, Case{"5 of them", 5, LinkStanding::placing},
          Case{"too few to fix a turn", 3, LinkStanding::outvoted}}) {
        SCOPED_TRACE(shooting);
        RingWithBoard ring;
        MatchingImgPair& pair = ring.pair();
        MatchingImgPair far(ring.shoot.images, 1, 2);
        ring.shoot.addPoints(far, ring.cameras[1], ring.cameras[2], farMatches);
        MatchingImgPair strays(ring.shoot.images, 1, 2);
        ring.shoot.addPoints(strays, ring.cameras[1], ring.cameras[2], 10);
        for (VxMatching::_ControlPointPair& point : strays.inliers) {
            point.x2 += double(ring.shoot.random() % 200) - 100;
            point.y2 += double(ring.shoot.random() % 200) - 100;
        }
        pair.featurePairs = pair.inliers;
        for (const MatchingImgPair* more : {&far, &strays})
            pair.featurePairs.insert(pair.featurePairs.end(), more->inliers.begin(), more->inliers.end());
        ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

        ASSERT_EQ(pair.standing, standing);
        if (standing == LinkStanding::placing) {
            EXPECT_LE(pair.inliers.size(), farMatches);
            for (const VxMatching::_ControlPointPair& point : pair.inliers)
                EXPECT_TRUE(std::ranges::any_of(far.inliers, [&](const auto& match) { return match.x1 == point.x1; }))
                    << "(" << point.x1 << ", " << point.y1 << ") is not of the far scene";
            // The same ring without the board comes out within 0.05 degrees.
            EXPECT_LT(ring.shoot.worstAngleError(), 0.05);
        }
    }
}

TEST(BundleAdjustment, MatchesOnAnotherDepthOfANearObjectFillingAWholeOverlapDoNotPassForTheFarScene)
{
    // All the control points of shots 1 and 2 lie on the board, and the matches left out show no far scene but a
    // part of the object nearer the camera, as the round face of a post: the board's one turn fits them some pixels
    // off, while they miss where the others place the images by the object's whole extra turn. Kept as the far
    // scene, they bent the ring by that turn, 1.4 degrees; the pair is outvoted and the ring comes out as where it is
    // missing.
    RingWithBoard ring;
    Shoot open(ring.cameras);
    open.match.deletePair(open.match.getMatchingPair(1, 2));
    open.align({.checkLinks = true, .cleanControlPoints = true});
    MatchingImgPair& pair = ring.pair();
    MatchingImgPair nearer(ring.shoot.images, 1, 2);
    Board face = ring.board;
    face.distance = 0.8;
    ring.shoot.addPoints(nearer, ring.cameras[1], ring.cameras[2], 8, face);
    pair.featurePairs = pair.inliers;
    pair.featurePairs.insert(pair.featurePairs.end(), nearer.inliers.begin(), nearer.inliers.end());
    ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(pair.standing, LinkStanding::outvoted);
    EXPECT_FALSE(pair.nearObjectLeftOut) << "no far scene beside the board places the pair";
    EXPECT_LT(ring.shoot.worstAngleError(), open.worstAngleError() + 0.1);
}

TEST(BundleAdjustment, ANearObjectInThreeShotsLeavesTheMiddleOneToTheFarSceneBesideIt)
{
    // A board 1 m away in front of shot 1 fills its overlaps with shots 0 and 2 but for a few points of the far scene
    // in one of them. Both pairs call for the longer lens of a near object, but outvoted both would leave shot 1 to
    // nothing. Once the few far points hold it, the pair that keeps only the board's points is outvoted, and the ring
    // comes out as where that pair is missing; kept, its extra turn bent the ring by up to 0.9 degrees more.
    for (const size_t farPoints : {4, 6}) {
        SCOPED_TRACE(farPoints);
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot ring(cameras), open(cameras);
        MatchingImgPair &before = *ring.match.getMatchingPair(0, 1), &after = *ring.match.getMatchingPair(1, 2);
        before.inliers.clear();
        ring.addPoints(before, cameras[0], cameras[1], 30, Board{.yaw = cameras[1].yaw});
        after.inliers.resize(farPoints);
        ring.addPoints(after, cameras[1], cameras[2], 30, Board{.yaw = cameras[1].yaw});
        open.match.deletePair(open.match.getMatchingPair(0, 1));
        open.match.getMatchingPair(1, 2)->inliers.resize(farPoints);
        for (Shoot* shoot : {&ring, &open})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_EQ(before.standing, LinkStanding::outvoted);
        EXPECT_EQ(after.standing, LinkStanding::placing);
        EXPECT_LE(after.inliers.size(), farPoints);
        for (int a = 0; a < open.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NEAR(test::angleBetween(ring.images.axis(a), ring.images.axis(b)),
                            test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                    << a << "-" << b;
    }
}

TEST(BundleAdjustment, APairPartlyOnANearObjectKeepsTheFarSceneAlsoWhereTheVerificationMixedItsMotions)
{
    // A board 1 m away in front of shot 1 holds 18 of the 30 points of its overlaps with shots 0 and 2, the far scene
    // the rest. The verification's two motions each took in part of both: in one pair the board and the far scene
    // above the middle of the frame against the far scene below it, in the other the far scene below and the board's
    // upper half against the rest. Kept so, no group turned the images as the far scene does, the pair beside the
    // one that the turn told kept a group of mostly the board, and the ring came out bent by 0.4 degrees.
    constexpr size_t farPoints = 12;
    for (const double distortion : {0.0, 0.03}) {
        SCOPED_TRACE(testing::Message() << "distortion " << distortion);
        std::vector<Camera> cameras;
        for (Camera shot : rings({}, 12, {0})) {
            shot.distortion = distortion;
            cameras.push_back(shot);
        }
        Shoot ring(cameras), twin(cameras);
        const double middle = cameras[1].height / 2.0;
        for (const auto& [a, b, boardLowerHalfApart] : {std::tuple{0, 1, false}, std::tuple{1, 2, true}}) {
            MatchingImgPair& pair = *ring.match.getMatchingPair(a, b);
            pair.inliers.clear();
            ring.addPoints(pair, cameras[size_t(a)], cameras[size_t(b)], 30 - farPoints, Board{.yaw = cameras[1].yaw});
            for (VxMatching::_ControlPointPair& point : pair.inliers)
                point.secondMotion = boardLowerHalfApart && point.y1 > middle;
            const size_t onBoard = pair.inliers.size();
            ring.addPoints(pair, cameras[size_t(a)], cameras[size_t(b)], 30);
            for (size_t i = onBoard; i < pair.inliers.size(); ++i)
                pair.inliers[i].secondMotion =
                    boardLowerHalfApart ? pair.inliers[i].y1 < middle : pair.inliers[i].y1 > middle;
        }
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 2}}) {
            const MatchingImgPair& pair = *ring.match.getMatchingPair(a, b);
            EXPECT_EQ(pair.standing, LinkStanding::placing) << a << "-" << b;
            EXPECT_LE(pair.inliers.size(), farPoints) << a << "-" << b;
            for (const VxMatching::_ControlPointPair& point : pair.inliers)
                EXPECT_LT(point.error, 0.1) << a << "-" << b << " keeps a point of the board";
        }
        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
    }
}

TEST(BundleAdjustment, ANearObjectFillingAShotLeavesBothItsPairsToTheFarSceneBesideIt)
{
    // A board in front of shot 1 fills both its overlaps: every control point of pairs 0-1 and 1-2 lies on it, and
    // only some matches left out show the far scene above and below it. Each pair keeps those alone, also the one
    // whose outvoting would have left shot 1 to nothing while the other was still judged; held back and outvoted
    // whole afterwards, that one opened the ring, and the length fitted freely bent it all round.
    const std::vector<Camera> cameras = rings({}, 12, {0});
    Shoot ring(cameras);
    std::vector<MatchingImgPair> far;
    for (const int first : {0, 1}) {
        MatchingImgPair& pair = *ring.match.getMatchingPair(first, first + 1);
        pair.inliers.clear();
        ring.addPoints(pair, cameras[size_t(first)], cameras[size_t(first) + 1], 30, Board{.yaw = cameras[1].yaw});
        ring.addPoints(far.emplace_back(ring.images, first, first + 1), cameras[size_t(first)],
                       cameras[size_t(first) + 1], 8);
        pair.featurePairs = pair.inliers;
        pair.featurePairs.insert(pair.featurePairs.end(), far.back().inliers.begin(), far.back().inliers.end());
    }
    ring.align({.checkLinks = true, .cleanControlPoints = true});

    for (const int first : {0, 1}) {
        SCOPED_TRACE(first);
        const MatchingImgPair& pair = *ring.match.getMatchingPair(first, first + 1);
        ASSERT_EQ(pair.standing, LinkStanding::placing);
        EXPECT_TRUE(pair.nearObjectLeftOut) << "the board may show a step at the seam, which is told";
        for (const VxMatching::_ControlPointPair& point : pair.inliers)
            EXPECT_TRUE(std::ranges::any_of(far[size_t(first)].inliers,
                                            [&](const auto& match) { return match.x1 == point.x1; }))
                << "(" << point.x1 << ", " << point.y1 << ") is not of the far scene";
    }
    EXPECT_FALSE(ring.match.getMatchingPair(5, 6)->nearObjectLeftOut);
    EXPECT_LT(ring.worstAngleError(), 0.05);
}

TEST(BundleAdjustment, ANearObjectFillingAShotWithARepeatedPatternLeavesTheRingToTheFarScene)
{
    // A board in front of shot 1 fills both its overlaps, and its pattern repeats down it: beside the board's own
    // points, each pair holds matches of one spot to the same spot of the next repeat, a third of a frame lower. Those
    // were taken for the board and the board's own points for the far scene beside it: kept at full weight, both pairs
    // bent the ring by the board's extra turn, and the line told of a far scene that the shot does not show.
    const std::vector<Camera> cameras = rings({}, 12, {0});
    const Board board{.yaw = cameras[1].yaw, .distance = 1.2};
    Shoot ring(cameras), twin(cameras);
    for (const int first : {0, 1}) {
        MatchingImgPair& pair = *ring.match.getMatchingPair(first, first + 1);
        pair.inliers.clear();
        ring.addPoints(pair, cameras[size_t(first)], cameras[size_t(first) + 1], 20, board);
        MatchingImgPair repeats(ring.images, first, first + 1);
        ring.addPoints(repeats, cameras[size_t(first)], cameras[size_t(first) + 1], 10, board);
        const double repeat = cameras[1].height / 3.0;
        for (VxMatching::_ControlPointPair point : repeats.inliers) {
            point.y2 += point.y2 + repeat < cameras[1].height ? repeat : -repeat;
            pair.inliers.push_back(point);
        }
        pair.featurePairs = pair.inliers;
    }
    for (Shoot* shoot : {&ring, &twin}) {
        shoot->lenses.front().namedFocalLength = cameras.front().focalDistance();
        shoot->align({.checkLinks = true, .cleanControlPoints = true});
    }

    for (const int first : {0, 1}) {
        SCOPED_TRACE(first);
        const MatchingImgPair& pair = *ring.match.getMatchingPair(first, first + 1);
        EXPECT_EQ(pair.standing, LinkStanding::outvoted);
        EXPECT_FALSE(pair.nearObjectLeftOut) << "no far scene beside the board places the shot";
    }
    // Only the board places shot 1, as far off as its extra turn; the far scene places the others.
    const auto worstBesideTheBoard = [](const Shoot& shoot) {
        double worst = 0;
        for (int a = 0; a < shoot.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                if (a != 1 && b != 1)
                    worst = std::max(
                        worst,
                        std::abs(test::angleBetween(shoot.images.axis(a), shoot.images.axis(b)) -
                                 test::angleBetween(test::directionAt(shoot.cameras[a].yaw, shoot.cameras[a].pitch),
                                                    test::directionAt(shoot.cameras[b].yaw, shoot.cameras[b].pitch))));
        return worst;
    };
    EXPECT_LT(worstBesideTheBoard(ring), 2 * std::max(worstBesideTheBoard(twin), 0.02));
}

TEST(BundleAdjustment, ANearObjectFillingAnOverlapIsOutvotedAlsoWhereShotsOverlapTheirSecondNeighbours)
{
    // Sixteen shots overlap their second neighbours as well, so that others join the board's images by a short way.
    // Where the board fills the overlaps on both sides of shot 1, the two pairs on it outweigh the far pairs round
    // them, and those were taken for the pairs at odds while the board's extra turn bent the ring. A board that fills
    // the overlap of shots 1 and 2 fills the thin overlaps of each with the other's further neighbour as well, which
    // lie where it does in shot 2 and in shot 1.
    struct Case {
        const char* shooting;
        std::vector<std::pair<int, int>> onBoard;
    };
    for (const auto& [shooting, onBoard] : {Case{"a board in one overlap", {{1, 2}, {0, 2}, {1, 3}}},
                                            Case{"a board in both overlaps of a shot", {{0, 1}, {1, 2}}}}) {
        SCOPED_TRACE(shooting);
        const std::vector<Camera> cameras = rings({}, 16, {0});
        const Board board{.yaw = cameras[1].yaw, .distance = 0.8};
        Shoot ring(cameras), open(cameras);
        for (const auto& [a, b] : onBoard) {
            MatchingImgPair& pair = *ring.match.getMatchingPair(a, b);
            pair.inliers.clear();
            ring.addPoints(pair, cameras[a], cameras[b], 30, board);
            open.match.deletePair(open.match.getMatchingPair(a, b));
        }
        ASSERT_NE(ring.match.getMatchingPair(0, 2), nullptr);
        for (Shoot* shoot : {&ring, &open})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        for (int a = 0; a < open.images.size(); ++a)
            for (int b = 0; b < a; ++b)
                EXPECT_NEAR(test::angleBetween(ring.images.axis(a), ring.images.axis(b)),
                            test::angleBetween(open.images.axis(a), open.images.axis(b)), 0.1)
                    << a << "-" << b;
    }
}

TEST(BundleAdjustment, ANearObjectFillingAShotAndTheThinOverlapsOnItLeavesTheRingToTheFarScene)
{
    // Sixteen portrait shots overlap their second neighbours. A board 0.75 m away fills shot 1 but for a strip at one
    // edge, and so the thin overlaps of its neighbours with each other, in its middle, and with the next but one. The
    // board's own pairs had short ways over those thin pairs, which agree with them, and went unjudged, while a far
    // pair beside them was outvoted in their place: the ring came out bent by 4.5 degrees.
    const std::vector<Camera> cameras = rings({.width = 480, .height = 640, .hfov = 55}, 16, {0});
    const Board board{.yaw = 20, .distance = 0.75, .lensAhead = 0.08, .halfWidth = 0.35};
    Shoot ring(cameras), twin(cameras);
    ring.shootPast(board);
    ASSERT_NE(ring.match.getMatchingPair(0, 2), nullptr);
    for (Shoot* shoot : {&ring, &twin})
        shoot->align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
}

TEST(BundleAdjustment, ANearObjectSeenFromTwoRowsLeavesThemToTheFarScene)
{
    // Two rows of twelve portrait shots, the upper one turned half a step against the lower, and a board 1 m away, 0.4
    // m wide, that shots of both rows see. The board's pairs join one another by short ways and pull the others
    // along, so that the others fit the board's groups of points a little better, though those miss even where they
    // are all that their pairs hold; kept, they bent the rows by 0.7 and 1.3 degrees. Without the board the angles
    // between the shots' axes come out 0.02 degrees off.
    std::vector<Camera> cameras = rings({.width = 480, .height = 640, .hfov = 46}, 12, {-20, 25});
    for (size_t i = 12; i < cameras.size(); ++i)
        cameras[i].yaw += 15;
    for (const double halfHeight : {0.3, 0.5}) {
        SCOPED_TRACE(halfHeight);
        Shoot rows(cameras);
        rows.shootPast(Board{.yaw = 75, .distance = 1, .lensAhead = 0.06, .halfWidth = 0.2, .halfHeight = halfHeight});
        rows.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_LT(rows.worstAngleError(), 0.1);
    }
}

TEST(BundleAdjustment, ANearObjectAmidTwoOpenRowsLeavesThemToTheFarScene)
{
    // Two open rows over 150 degrees, eight portrait shots below and six 25 degrees above, from a camera that turns
    // about a point 9 cm behind its lens, and a board about 1 m away that the middle shots of both rows see: it shifts
    // some 1.7 degrees further between neighbours than the far scene. So many others hold the images of each of its
    // pairs that whichever group of points a pair keeps, the others turn them alike; only the pair's own fit of each
    // group shows which one turns further, as the board does. Left to the others' fit, the pairs kept some of the
    // board's groups and the angles between the shots' axes came out 0.24 to 2.4 degrees off, against 0.013 without
    // the board.
    std::vector<Camera> cameras = test::row({.width = 480, .height = 640, .yaw = -75, .hfov = 37.8}, 8, 150.0 / 7);
    for (Camera shot : test::row({.width = 480, .height = 640, .yaw = -75, .pitch = 25, .hfov = 37.8}, 6, 30))
        cameras.push_back(shot);
    for (const auto& [yaw, distance] : {std::pair{-45.0, 1.0}, std::pair{-40.0, 1.1}, std::pair{30.0, 1.1}}) {
        SCOPED_TRACE(testing::Message() << "a board at " << yaw << " degrees, " << distance << " m away");
        Shoot rows(cameras);
        rows.shootPast(Board{.yaw = yaw, .distance = distance, .lensAhead = 0.09, .halfWidth = 0.3, .halfHeight = 0.3});
        rows.align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_LT(rows.worstAngleError(), 0.15);
    }
}

TEST(BundleAdjustment, TheThinOverlapsAcrossANearObjectFillingAWholeOverlapLeaveTheRingToTheFarScene)
{
    // Wide landscape shots overlap their second neighbours. A board fills the whole overlap of shots 1 and 2, and so
    // the thin overlaps of each of them with the other's further neighbour, which lie where it does. Its own pair was
    // outvoted, but one of those kept closing the ring by the board's extra turn, its points missing too little to
    // stand out: the angles between the shots' axes came out up to 2.5 degrees off. The points are left as they are,
    // to show the judgement of the pairs alone. The board runs past the frames at their top and bottom, as a post
    // does; where the board's own pair holds points only about the middle rows, as where one turn fits its
    // perspective there alone, the thin overlaps still reach along it to the frames' edges: held to lie wholly among
    // the board's points, they kept theirs and bent the ring by as much.
    const std::vector<Camera> cameras = rings({.hfov = 65, .distortion = 0.02}, 13, {0});
    const Board board{.yaw = std::midpoint(cameras[1].yaw, cameras[2].yaw), .distance = 1, .halfWidth = 0.33};
    for (const auto& [where, middleRows] :
         {std::pair{"over the whole overlap", 1.0}, std::pair{"about the middle rows", 0.6}}) {
        SCOPED_TRACE(where);
        Shoot ring(cameras), twin(cameras);
        ring.shootPast(board);
        ASSERT_NE(ring.match.getMatchingPair(0, 2), nullptr);
        ASSERT_NE(ring.match.getMatchingPair(1, 3), nullptr);
        const double height = cameras[1].height;
        std::erase_if(ring.match.getMatchingPair(1, 2)->inliers, [&](const VxMatching::_ControlPointPair& point) {
            return std::abs(point.y1 - height / 2) > middleRows * height / 2;
        });
        for (Shoot* shoot : {&ring, &twin}) {
            shoot->lenses.front().namedFocalLength = cameras.front().focalDistance();
            shoot->align({.checkLinks = true});
        }

        EXPECT_EQ(ring.match.getMatchingPair(1, 2)->standing, LinkStanding::outvoted);
        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
        // The far scene beside the board keeps the pairs of the neighbours on either side.
        for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}})
            EXPECT_EQ(ring.match.getMatchingPair(a, b)->standing, LinkStanding::placing) << a << "-" << b;
    }
}

TEST(BundleAdjustment, APairBesideANearObjectKeepsTheFarSceneAndNotTheFewPointsOfTheObject)
{
    // Five points of each overlap beside the board's lie on it. The others cannot tell them from the far scene, the
    // focal length taking up their turn, but they turn the pair's images as a near object does.
    RingWithBoard ring(/*boardPointsBeside=*/5);
    ring.shoot.align({.checkLinks = true, .cleanControlPoints = true});

    EXPECT_EQ(ring.pair().standing, LinkStanding::outvoted);
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
        const MatchingImgPair& beside = *ring.shoot.match.getMatchingPair(a, b);
        EXPECT_EQ(beside.standing, LinkStanding::placing) << a << "-" << b;
        EXPECT_LE(beside.inliers.size(), 25) << a << "-" << b;
        for (const VxMatching::_ControlPointPair& point : beside.inliers)
            EXPECT_LT(point.error, 0.1) << a << "-" << b << " keeps a point of the board";
    }
}

/// A far object that moves along the horizon while the shots are taken, as a passing bus, a crowd or a drifting
/// cloud does: `halfWidth` degrees to either side of `yaw` in shot 0, `step` degrees further on in each shot after it,
/// and `halfHeight` degrees above and below the horizon.
struct MovingObject {
    double yaw = 0;
    double halfWidth = 20;
    double step = 3;
    double halfHeight = 90;

    /// Whether shot `shot` sees the object along `ray`.
    bool covers(int shot, const Direction& ray) const
    {
        const double rayYaw = toDegrees(std::atan2(ray[0], ray[2]));
        const double rayPitch = toDegrees(std::atan2(ray[1], std::hypot(ray[0], ray[2])));
        return std::abs(std::remainder(rayYaw - yaw - step * shot, 360.0)) <= halfWidth &&
               std::abs(rayPitch) <= halfHeight;
    }

    /// Where shot `to` sees the point of the object that shot `from` sees along `ray`.
    Direction moved(const Direction& ray, int from, int to) const
    {
        const double angle = toRadians(step * (to - from)), c = std::cos(angle), s = std::sin(angle);
        return {c * ray[0] + s * ray[2], ray[1], c * ray[2] - s * ray[0]};
    }
};

/// Gives the pair of shots `a` and `b` of `shoot` control points anew, `onObject` of them on `object` and the rest of
/// 30 on the far scene that it does not hide, off by a noise of 0.3 pixels in each direction. Where `foundApart`, the
/// object's points are marked as those of a second motion, as the verification finds them where they are many.
void shootPastMovingObject(Shoot& shoot, int a, int b, const MovingObject& object, size_t onObject,
                           bool foundApart = false)
{
    std::normal_distribution noise(0.0, 0.3);
    MatchingImgPair& pair = *shoot.match.getMatchingPair(a, b);
    const Camera &first = shoot.cameras[size_t(a)], &second = shoot.cameras[size_t(b)];
    pair.inliers.clear();
    size_t far = 0, moving = 0;
    for (int attempt = 0; attempt < 20000 && far + moving < 30; ++attempt) {
        const double x = shoot.random() % first.width, y = shoot.random() % first.height;
        const Direction ray = first.ray(x, y);
        const bool onIt = object.covers(a, ray);
        if ((onIt ? moving >= onObject : far >= 30 - onObject) || (!onIt && object.covers(b, ray)))
            continue;
        if (const auto seen = pixelShowing(second, onIt ? object.moved(ray, a, b) : ray)) {
            pair.addInlier(x, y, seen->x + noise(shoot.random), seen->y + noise(shoot.random));
            pair.inliers.back().secondMotion = foundApart && onIt;
            ++(onIt ? moving : far);
        }
    }
}

TEST(BundleAdjustment, AFarObjectThatMovesBetweenTheShotsLeavesTheRingToTheStillScene)
{
    // A ring of 12 shots 30 degrees apart, whose overlaps of shots 1 and 2 and of shots 2 and 3 hold an object that
    // moves on between the shots. Its points agree within each pair, on a turn of their own that the still scene of
    // the other pairs does not share. Where it moves along with the camera, it turns the images less than the still
    // scene does, as the far scene beside a near object does; the pairs kept its points, and the ring came out a
    // degree and more off.
    struct Case {
        double step;     ///< degrees that the object moves on from one shot to the next
        size_t onObject; ///< of the 30 points of each pair
        bool named = true;
    };
    // Where it holds only a few of a pair's points, as a person walking through the overlap, the many of the still
    // scene turned the images further than those few, about the same axis, and were taken for a near object's. Where
    // no file names the length, the others' chain without the pair was not asked where the images lie, and the pair
    // kept the few.
    // Where it holds most of them and no file names the length, the others' chain without the pairs was not asked
    // where the images lie either, and the free length let the object's turn pass for the far scene's.
    for (const auto& [step, onObject, named] :
         {Case{3, 18}, Case{2, 15}, Case{4, 12}, Case{-3, 18}, Case{3, 5}, Case{4, 4}, Case{3, 5, false},
          Case{4, 4, false}, Case{2, 5, false}, Case{3, 18, false}, Case{2, 15, false}, Case{4, 12, false}}) {
        SCOPED_TRACE(testing::Message() << "moving " << step << " degrees a shot, " << onObject << " points of 30 on it"
                                        << (named ? "" : ", no length named"));
        const std::vector<Camera> cameras = rings({}, 12, {0});
        Shoot ring(cameras), twin(cameras);
        // Where the files name the length and the pairs on the many points of the object are left out, the others'
        // chain round the ring no longer holds it.
        for (Shoot* shoot : {&ring, &twin})
            shoot->lenses.front().namedFocalLength = named ? cameras.front().focalDistance() : 0;
        const MovingObject object{.yaw = 60 - step * 2, .halfWidth = 20, .step = step};
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}})
            shootPastMovingObject(ring, a, b, object, onObject);
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}}) {
            const MatchingImgPair& pair = *ring.match.getMatchingPair(a, b);
            EXPECT_EQ(pair.standing, LinkStanding::placing) << a << "-" << b;
            EXPECT_LE(pair.inliers.size(), 30 - onObject) << a << "-" << b << " keeps points of the object";
        }
    }
}

TEST(BundleAdjustment, AnObjectMovingThroughThreeShotsLeavesTheRingToTheStillSceneAlsoBesideAPairOfItAlone)
{
    // A ring of 12 shots 30 degrees apart, each 56 degrees wide, so that shots 1 and 3 see nothing of the still scene
    // in common. An object moving on with the camera fills much of the overlaps of shots 1 and 2 and of shots 2 and 3,
    // and as it moves, shots 1 and 3 both see a strip of it: their pair holds nothing else. Its points agree with those
    // of the object in the other two pairs, and kept, they made the others fit the object's groups there the better;
    // the first link of a shot, its points the still scene's and the object's, was dropped as false where it was added
    // first. The ring came out bent by how far the object had moved, and where the files named the length, that was
    // overruled.
    struct Case {
        double step;       ///< degrees that the object moves on from one shot to the next
        bool named;        ///< whether the files name the length
        double halfHeight; ///< of the object, in degrees
    };
    // An object lower than the frames leaves the still scene above and below it in the overlaps beside the strip, and
    // a few of the strip's points at its ends lie nearer those than any of the object's there; so the pair of the
    // strip alone was taken for one of the still scene. Without a length from the files, the turn that marks a near
    // object chose the moving object's groups, which turn the images less, as the far scene beside a near object does.
    for (const auto& [step, named, halfHeight] : {Case{4, true, 90}, Case{5, true, 90}, Case{4, false, 90},
                                                  Case{5, false, 90}, Case{4, true, 12}, Case{5, false, 12}}) {
        SCOPED_TRACE(testing::Message() << "moving " << step << " degrees a shot, " << halfHeight << " degrees high, "
                                        << (named ? "the length named" : "no length named"));
        const std::vector<Camera> cameras = rings({.hfov = 56}, 12, {0});
        Shoot ring(cameras), twin(cameras);
        if (named)
            for (Shoot* shoot : {&ring, &twin})
                shoot->lenses.front().namedFocalLength = cameras.front().focalDistance();
        const MovingObject object{.yaw = 60 - step * 2, .halfWidth = 12, .step = step, .halfHeight = halfHeight};
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}})
            shootPastMovingObject(ring, a, b, object, 14, /*foundApart=*/true);
        ASSERT_FALSE(ring.match.getMatchingPair(1, 3));
        ring.match.addMatchingImgPair(std::make_unique<MatchingImgPair>(ring.images, 1, 3));
        shootPastMovingObject(ring, 1, 3, object, 30);
        ASSERT_GE(ring.match.getMatchingPair(1, 3)->inliers.size(), 10);
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
        const MatchingImgPair* onItAlone = ring.match.getMatchingPair(1, 3);
        EXPECT_TRUE(!onItAlone || onItAlone->standing == LinkStanding::outvoted);
        for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 3}}) {
            const MatchingImgPair* pair = ring.match.getMatchingPair(a, b);
            ASSERT_TRUE(pair) << a << "-" << b << " dropped";
            EXPECT_LE(pair->inliers.size(), 16) << a << "-" << b << " keeps points of the object";
        }
    }
}

TEST(BundleAdjustment, AnObjectMovingOnWithTheCameraLeavesTheRingToTheStillSceneAlsoWhereItsStripLiesAtAFramesEdge)
{
    // Narrow portrait shots that do not overlap their second neighbours, the files naming the length, and an object
    // lower than the frames that moves on with the camera by some tenths of a step, so that shots two apart both see
    // a strip of it. In the first of them the strip lies at the leading edge, beyond most of what the pair with the
    // next shot matched of the object there, and nearer that pair's still scene above and below it. The strip's pair
    // was counted among the others and held the object's groups together: the ring came out degrees off. Where three
    // pairs hold the object, the still scene's groups were judged from a ring that the object's had bent, and the
    // solver stopped on the way back, with the length some percent short.
    struct Case {
        int shots;
        double hfov, step;
        size_t onObject; ///< of the 30 points of each pair through the object
        std::vector<std::pair<int, int>> throughObject, strips;
    };
    const Case cases[] = {
        {12, 40, 12, 15, {{0, 1}, {1, 2}}, {{0, 2}}},
        {16, 36, 9, 19, {{0, 1}, {1, 2}, {2, 3}}, {{0, 2}, {1, 3}}},
    };
    for (const auto& [shots, hfov, step, onObject, throughObject, strips] : cases) {
        SCOPED_TRACE(testing::Message() << shots << " shots " << hfov << " degrees wide, moving " << step
                                        << " degrees a shot");
        const std::vector<Camera> cameras = rings({.width = 480, .height = 640, .hfov = hfov}, shots, {0});
        Shoot ring(cameras), twin(cameras);
        for (Shoot* shoot : {&ring, &twin})
            shoot->lenses.front().namedFocalLength = cameras.front().focalDistance();
        const MovingObject object{.yaw = 20, .halfWidth = 20, .step = step, .halfHeight = 9};
        for (const auto& [a, b] : throughObject)
            shootPastMovingObject(ring, a, b, object, onObject, /*foundApart=*/true);
        for (const auto& [a, b] : strips) {
            ASSERT_FALSE(ring.match.getMatchingPair(a, b));
            ring.match.addMatchingImgPair(std::make_unique<MatchingImgPair>(ring.images, a, b));
            shootPastMovingObject(ring, a, b, object, 30);
            ASSERT_GE(ring.match.getMatchingPair(a, b)->inliers.size(), 10);
        }
        for (Shoot* shoot : {&ring, &twin})
            shoot->align({.checkLinks = true, .cleanControlPoints = true});

        EXPECT_LT(ring.worstAngleError(), 2 * std::max(twin.worstAngleError(), 0.02));
    }
}

TEST(BundleAdjustment, AFewStrayMatchesAreDroppedAndPutNoPairAtOdds)
{
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
    } cases[] = {
        {"a ring", rings({}, 12, {0})},
        // So many others hold the pair's images that where it follows the stray matches alone, neither they nor the
        // others fit better than where it follows the rest.
        {"three rings", rings({}, 12, {-25, 0, 25})},
    };
    for (const auto& [shooting, cameras] : cases) {
        SCOPED_TRACE(shooting);
        // Two matches a tenth of the width off, as where they went to the wrong ones of two like things.
        Shoot shoot(cameras);
        MatchingImgPair& pair = *shoot.match.getMatchingPair(1, 2);
        const size_t points = pair.inliers.size();
        for (size_t i = 0; i < 2; ++i) {
            const VxMatching::_ControlPointPair point = pair.inliers[i];
            pair.addInlier(point.x1, point.y1, point.x2 + shoot.cameras[2].width / 10.0, point.y2);
        }
        shoot.align({.checkLinks = true});

        EXPECT_EQ(pair.standing, LinkStanding::placing);
        EXPECT_EQ(pair.inliers.size(), points);
        EXPECT_LT(shoot.worstAngleError(), 0.05);
    }
}

} // namespace
} // namespace vlx::VxRegistration
