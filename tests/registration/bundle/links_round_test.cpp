/*
 * Checks the functions that tell from the links between images, and in part from their
 * orientations, whether those links form a row, a loop or a ring. Each test builds a Shoot from
 * known cameras, takes its list of pairs, and cuts, empties or marks some of them before asking.
 * No alignment runs here, so where a question depends on how the images lie, the test first writes
 * each image's projection.orientation by hand. That lets the same links be judged in different
 * layouts: true to the cameras, stretched, shrunk or laid on their side.
 */
#include "registration/bundle/shoot.h"

#include "registration/bundle/links_round.h"

#include <gtest/gtest.h>

namespace vlx::VxRegistration {
namespace {

TEST(LinksRound, TellsLinksThatCloseNoLoopFromARingOrAStack)
{
    // Eight shots 45 degrees apart are linked to their neighbours alone, so 0-7 is the one link
    // whose removal leaves an open row.
    Shoot ring(rings({}, 8, {0}));
    EXPECT_FALSE(linksCloseNoLoop(ring.match.getPairsList()));
    ring.match.deletePair(ring.match.getMatchingPair(0, 7));
    EXPECT_TRUE(linksCloseNoLoop(ring.match.getPairsList())) << "a ring cut open is a row";
    // The emptied pair stays in the list, so the answer also has to hold with a pointless link
    // among the others.
    ring.match.getMatchingPair(2, 3)->inliers.clear();
    EXPECT_TRUE(linksCloseNoLoop(ring.match.getPairsList())) << "a pair without points joins nothing";

    // Three frames of one view each overlap both others.
    Shoot stack(std::vector<Camera>(3, Camera{}));
    EXPECT_FALSE(linksCloseNoLoop(stack.match.getPairsList()));
}

TEST(LinksRound, CountsTheFramesOfOneViewOnATripodAsOneImage)
{
    // Each view shot three times, as a bracket; the matching marks the pairs of one view as stacked.
    const auto bracketed = [](const std::vector<Camera>& views, double shake) {
        std::vector<Camera> frames;
        for (const Camera& view : views)
            for (const double turn : {0.0, shake, -shake}) {
                // Every view gives three successive frames: as it is, turned by shake, and turned
                // by as much the other way. Three views thus give 9 frames and eight give 24.
                frames.push_back(view);
                frames.back().yaw += turn;
                frames.back().pitch += turn / 2;
            }
        return frames;
    };
    const struct {
        const char* name;
        std::vector<Camera> frames;
        bool viewsCloseNoLoop;
    } cases[] = {
        {"an open row on a tripod", bracketed(test::row({}, 3, 40), 0), true},
        // The frames either side lie about a pixel from the middle one, two pixels from each other.
        {"an open row on a tripod, two exposures a little further apart", bracketed(test::row({}, 3, 40), 0.09), true},
        {"an open row shot by hand", bracketed(test::row({}, 3, 40), 0.3), false},
        {"a ring on a tripod", bracketed(test::row({}, 8, 45), 0), false},
    };
    for (const auto& c : cases) {
        Shoot shoot(c.frames);
        // The marks must be set before viewsCloseNoLoop is asked, as a matching would have left
        // them.
        for (VxMatching::MatchingImgPair* pair : shoot.match.getPairsList())
            pair->stacked = pair->isStacked();
        // Without regard to the marks even an open row has loops, since the three frames of a view
        // are all linked to one another. Only the count by views can tell the cases apart.
        EXPECT_FALSE(linksCloseNoLoop(shoot.match.getPairsList())) << c.name;
        EXPECT_EQ(viewsCloseNoLoop(shoot.match.getPairsList()), c.viewsCloseNoLoop) << c.name;
    }
}

TEST(LinksRound, TellsALoopAboutTheVerticalFromAChainOrALoopBesideIt)
{
    // Two rows of 8: the links between the rows close small loops that go round nothing.
    Shoot shoot(rings({}, 8, {-20, 20}));
    // linksGoRound goes by the images' orientations as well as the links, so each image gets the
    // true direction of its camera.
    for (int i = 0; i < shoot.images.size(); ++i)
        shoot.images[i]->projection.orientation = {.yaw = shoot.cameras[i].yaw, .pitch = shoot.cameras[i].pitch};
    const auto cut = [&](int a, int b) { shoot.match.deletePair(shoot.match.getMatchingPair(a, b)); };
    EXPECT_TRUE(linksGoRound(shoot.images, shoot.match.getPairsList()));
    cut(0, 7);
    EXPECT_TRUE(linksGoRound(shoot.images, shoot.match.getPairsList())) << "the upper row still goes round";
    cut(8, 15);
    // The diagonal links 0-15 and 7-8 would still lead across the cut from one row to the other;
    // the upright ones, 0-8 and 7-15, go with them. Frames at a diagonal need not overlap, so a
    // pair is looked up before it is cut.
    for (const int lower : {0, 7})
        for (const int upper : {8, 15})
            if (shoot.match.getMatchingPair(lower, upper))
                cut(lower, upper);
    EXPECT_FALSE(linksGoRound(shoot.images, shoot.match.getPairsList())) << "both rows cut at one place";
}

TEST(LinksRound, MeasuresHowFarARingThatDoesNotGoRoundOnceTurns)
{
    // A ring of 12, 30 degrees apart, laid down at 2, 1 and a quarter of its steps, the last opened at 11-0.
    Shoot shoot(rings({}, 12, {0}));
    ASSERT_EQ(shoot.match.getPairsList().size(), 12);
    // Only the layout changes, not the links. Yaws are not wrapped: at a share of 2 the last shot
    // lies at 660 degrees, and the twelve steps of 60 add up to 720.
    const auto laidAt = [&](double share) {
        for (int i = 0; i < shoot.images.size(); ++i)
            shoot.images[i]->projection.orientation = {.yaw = shoot.cameras[i].yaw * share};
    };
    laidAt(2);
    EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 2);
    EXPECT_EQ(ringTurn(shoot.images, shoot.match.getPairsList(), {}), 720);
    laidAt(1);
    EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 1);
    // Once round is what a ring should turn, so there is nothing to report.
    EXPECT_EQ(ringTurn(shoot.images, shoot.match.getPairsList(), {}), std::nullopt);
    shoot.match.deletePair(shoot.match.getMatchingPair(0, 11));
    laidAt(0.25);
    EXPECT_EQ(loopTurns(shoot.images, shoot.match.getPairsList()), 0);
    EXPECT_EQ(ringTurn(shoot.images, shoot.match.getPairsList(), {}), std::nullopt) << "nothing was dropped";
    // The third argument names the links that were dropped. With 0-11 named, the open chain counts
    // as a ring: 11 steps of 7.5 degrees make 82.5, and one more for the missing link makes 90.
    const std::optional<double> opened = ringTurn(shoot.images, shoot.match.getPairsList(), {{0, 11}});
    ASSERT_TRUE(opened);
    EXPECT_NEAR(*opened, 90, 1) << "11 steps of 7.5 degrees and one more";
}

TEST(LinksRound, TellsARowWhoseFramesOverlapTheNextButOneFromRowsAboveOneAnotherOrARing)
{
    // Frames 40 degrees wide, 30 high, each overlapping the next but one.
    const Camera frame{.width = 400, .height = 300, .hfov = 40};
    const auto rowAlong = [&](std::vector<Camera> cameras) {
        Shoot shoot(std::move(cameras));
        for (int i = 0; i < shoot.images.size(); ++i)
            shoot.images[i]->projection.orientation = {.yaw = shoot.cameras[i].yaw,
                                                       .pitch = shoot.cameras[i].pitch,
                                                       .roll = shoot.cameras[i].roll,
                                                       .fov = shoot.cameras[i].hfov};
        // At steps of 15 degrees, frames 40 wide overlap the next by 25 and the next but one by
        // 10, so any three in succession close a small loop. This makes sure that linksCloseNoLoop
        // alone could not recognise the row.
        EXPECT_FALSE(linksCloseNoLoop(shoot.match.getPairsList()));
        return linksRunAlongOneRow(shoot.images, shoot.match.getPairsList());
    };
    std::vector<Camera> row = test::row(frame, 6, 15);
    EXPECT_TRUE(rowAlong(row));
    for (size_t i = 0; i < row.size(); ++i) {
        // At a pitch of 40 degrees, 15 degrees of yaw bring the axes only about 11.5 degrees
        // apart, and the row curves.
        row[i].pitch = 40 + 2 * std::sin(double(i)); // a row looking up, held crooked
        row[i].roll = 3 * std::cos(double(i));
    }
    EXPECT_TRUE(rowAlong(row)) << "a row looking up";
    std::vector<Camera> rows = test::row(frame, 4, 15);
    for (Camera camera : test::row(frame, 4, 15)) {
        // Frames about 30 degrees high still overlap by some 6 when 24 apart, so the two rows are
        // linked.
        camera.pitch = 24;
        rows.push_back(camera);
    }
    EXPECT_FALSE(rowAlong(rows)) << "two rows";
    EXPECT_FALSE(rowAlong(test::row(frame, 18, 20))) << "a ring";
}

TEST(LinksRound, TellsARingAlsoLaidOnItsSideFromARowWhoseFramesOverlapTheNextButOne)
{
    const Camera frame{.width = 400, .height = 300, .hfov = 40};
    const auto goesRound = [&](std::vector<Camera> cameras, bool onItsSide) {
        Shoot shoot(std::move(cameras));
        for (int i = 0; i < shoot.images.size(); ++i) {
            // The links come from the level cameras in both layouts; only the orientations differ,
            // so the answer must not depend on where the vertical is.
            const Camera& camera = shoot.cameras[i];
            // On its side, as an alignment that has not been levelled may lay it: the row goes over the zenith.
            shoot.images[i]->projection.orientation = {
                .yaw = onItsSide ? 90 : camera.yaw, .pitch = onItsSide ? camera.yaw : 0, .fov = camera.hfov};
        }
        EXPECT_FALSE(linksCloseNoLoop(shoot.match.getPairsList()));
        return linksGoRoundTheirRow(shoot.images, shoot.match.getPairsList());
    };
    for (const bool onItsSide : {false, true}) {
        SCOPED_TRACE(onItsSide ? "on its side" : "level");
        EXPECT_TRUE(goesRound(test::row(frame, 24, 15), onItsSide)) << "a ring";
        EXPECT_FALSE(goesRound(test::row(frame, 6, 15), onItsSide)) << "an open row";
        // The 22 shots end at 315 degrees, which leaves 45 to the first: more than a frame's 40,
        // so no link closes the ring.
        EXPECT_FALSE(goesRound(test::row(frame, 22, 15), onItsSide)) << "a ring with two frames left out";
    }
}

TEST(LinksRound, CountsTheTurnsOfARingAboutItsOwnAxisAlsoOnItsSide)
{
    // Not yet levelled, a ring closed with every link may lie on its side and turn about the vertical by none.
    const Camera frame{.width = 400, .height = 300, .hfov = 40};
    for (const bool onItsSide : {false, true}) {
        SCOPED_TRACE(onItsSide ? "on its side" : "level");
        const auto turns = [&](std::vector<Camera> cameras, double turnedBy) {
            Shoot shoot(std::move(cameras));
            for (int i = 0; i < shoot.images.size(); ++i) {
                // Turned by 2, the steps of 15 degrees become 30, and 24 of them make 720: twice
                // round over the same links.
                const double heading = shoot.cameras[i].yaw * turnedBy;
                shoot.images[i]->projection.orientation = {
                    .yaw = onItsSide ? 90 : heading, .pitch = onItsSide ? heading : 0, .fov = frame.hfov};
            }
            const VxMatching::ImagePairsList& pairs = shoot.match.getPairsList();
            // Level, the row's own axis is the vertical and both counts agree. On its side every
            // yaw is 90, so the count about the vertical is none, whatever the row turns about its
            // own axis.
            EXPECT_EQ(loopTurns(shoot.images, pairs), onItsSide ? 0 : turnsAboutTheirRow(shoot.images, pairs));
            return turnsAboutTheirRow(shoot.images, pairs);
        };
        EXPECT_EQ(turns(test::row(frame, 24, 15), 1), 1) << "a ring";
        EXPECT_EQ(turns(test::row(frame, 24, 15), 2), 2) << "a ring laid round twice";
        EXPECT_EQ(turns(test::row(frame, 6, 15), 1), 0) << "an open row";
    }
}

} // namespace
} // namespace vlx::VxRegistration
