#include "registration/bundle/shoot.h"
#include "registration/bundle/shooting_order_doubt.h"

#include "formats/exif/exif_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace vlx::VxRegistration {
namespace {

TEST(ShootingOrderDoubt, NeighboursLeftUnlinkedDoubtARowOfStepsButNotOneOfStacksOfExposures)
{
    // Six positions 20 degrees apart, each shot once or as a stack of three exposures in one place. Where a shot and
    // the next stay unlinked while those beside them link across, a row of single shots may have matched copies of a
    // repeated part of the scene; between stacks the darkest and the brightest frame may link nothing for their
    // exposures alone, and the order lies in no row of like steps that laying it could find.
    struct Case {
        const char* shot;
        int perPosition;
        bool unlinkNeighbours; ///< the last shot of every other position from the first of the next
        bool doubted;
    };
    for (const auto& [shot, perPosition, unlinkNeighbours, doubted] :
         {Case{"single shots, all neighbours linked", 1, false, false},
          Case{"single shots, neighbours unlinked", 1, true, true},
          Case{"stacks, all neighbours linked", 3, false, false},
          Case{"stacks, neighbours of two stacks unlinked", 3, true, false}}) {
        SCOPED_TRACE(shot);
        std::vector<Camera> cameras;
        for (const Camera& position : test::row({.width = 300, .height = 400, .hfov = 50}, 6, 20))
            cameras.insert(cameras.end(), size_t(perPosition), position);
        Shoot shoot(cameras);
        std::vector<int> order(cameras.size());
        std::iota(order.begin(), order.end(), 0);
        if (unlinkNeighbours) {
            const std::vector<MatchingImgPair*> pairs(shoot.match.getPairsList().begin(),
                                                      shoot.match.getPairsList().end());
            for (MatchingImgPair* pair : pairs)
                if (pair->image2 == pair->image1 + 1 && pair->image2 % perPosition == 0 && pair->image2 % 2 == 0)
                    shoot.match.deletePair(pair);
        }
        shoot.match.createSets();
        const VxMatching::ImagePairsList& pairs = *shoot.match.getLargestImgSet();
        ASSERT_EQ(pairs.imageIndices().size(), cameras.size());
        EXPECT_EQ(shootingOrderInDoubt(shoot.images, order, pairs), doubted);
    }
}

TEST(ShootingOrderDoubt, ARingWithCopiesAtAFifthOfTheOthersPixelsIsNotDoubted)
{
    // The points of a link between a copy and a whole frame lie in pixels of two scales, so that their offset is no
    // step round the ring, however well both frames lie in it.
    std::vector<Camera> cameras = test::row({.width = 1500, .height = 1110, .hfov = 60}, 13, 360.0 / 13);
    for (const size_t copy : {0, 3, 6, 9, 12}) {
        cameras[copy].width /= 5;
        cameras[copy].height /= 5;
    }
    Shoot shoot(cameras);
    shoot.match.createSets();
    std::vector<int> order(cameras.size());
    std::iota(order.begin(), order.end(), 0);
    const VxMatching::ImagePairsList& pairs = *shoot.match.getLargestImgSet();
    ASSERT_EQ(pairs.imageIndices().size(), cameras.size());
    EXPECT_FALSE(shootingOrderInDoubt(shoot.images, order, pairs));
}

TEST(ViewsAlongOrder, TheFramesOfAStackShareAViewAndEachShotOfASlowPanIsOneOfItsOwn)
{
    // Four degrees from shot to shot through a 50-degree lens, the points of neighbours lie within a tenth of a frame,
    // as those of the frames of a stack do; the exposures that the files tell keep them apart, and frames shot twice
    // at one exposure lie on one another, or, moved by the hand, much closer together than the steps beside them.
    struct Case {
        const char* shot;
        double step;
        std::vector<double> evs; ///< of the frames shot at each position, in turn
        double moved;            ///< degrees to the side and half as many up, from one frame at a position to the next
        size_t views;
    };
    for (const auto& [shot, step, evs, moved, views] :
         {Case{"stacks of three exposures", 20, {0, -2, 2}, 0, 6},
          Case{"two frames at each place at one exposure", 20, {0, 0}, 0, 6},
          Case{"two frames at each place at one exposure, moved by hand", 20, {0, 0}, 1.5, 6},
          Case{"a slow pan at one exposure", 4, {0}, 0, 6}, Case{"a slower pan at one exposure", 2, {0}, 0, 6}}) {
        SCOPED_TRACE(shot);
        std::vector<Camera> cameras;
        for (Camera position : test::row({.width = 300, .height = 400, .hfov = 50}, 6, step))
            for (size_t frame = 0; frame < evs.size(); ++frame, position.yaw += moved, position.pitch += moved / 2)
                cameras.push_back(position);
        Shoot shoot(cameras);
        for (int i = 0; i < shoot.images.size(); ++i) {
            ImgMetadata& metadata = shoot.images[i]->metadata;
            metadata.init();
            const unsigned time[6] = {unsigned(std::lround(5 * std::exp2(evs[size_t(i) % evs.size()]))), 1000};
            metadata.exif->addExifTag(ExifTag::exposureTime, "", "", time);
        }
        std::vector<int> order(cameras.size());
        std::iota(order.begin(), order.end(), 0);
        shoot.match.createSets();
        const VxMatching::ImagePairsList& pairs = *shoot.match.getLargestImgSet();
        ASSERT_EQ(pairs.imageIndices().size(), cameras.size());
        EXPECT_EQ(viewsAlongOrder(shoot.images, order, pairs).size(), views);
    }
}

TEST(ShootingOrderDoubt, TheExposuresOfAStackFormOneViewAlsoWhereTheMatchingLeftALinkBetweenThemOut)
{
    // Five positions, each a stack of three exposures; in every other stack the middle and the bright frame stay
    // unlinked, as where the dark parts of a fence leave them too little to match. The stacks found from the files
    // still hold each position's frames together; without them each unlinked frame starts a view of its own.
    for (const bool tagged : {true, false}) {
        SCOPED_TRACE(tagged ? "stacks found" : "no stacks found");
        std::vector<Camera> cameras;
        for (const Camera& position : test::row({.width = 300, .height = 400, .hfov = 50}, 5, 20))
            cameras.insert(cameras.end(), 3, position);
        Shoot shoot(cameras);
        for (int number = 0; number < shoot.images.size(); ++number)
            shoot.images[number]->stackIndex = tagged ? number / 3 : -1;
        const std::vector<MatchingImgPair*> pairs(shoot.match.getPairsList().begin(), shoot.match.getPairsList().end());
        for (MatchingImgPair* pair : pairs)
            if (pair->image2 == pair->image1 + 1 && pair->image2 % 3 == 2 && pair->image2 / 3 % 2 == 0)
                shoot.match.deletePair(pair);
        shoot.match.createSets();
        std::vector<int> order(cameras.size());
        std::iota(order.begin(), order.end(), 0);
        const std::vector<std::vector<int>> views =
            viewsAlongOrder(shoot.images, order, *shoot.match.getLargestImgSet());
        EXPECT_EQ(views.size(), tagged ? 5u : 8u);
        for (size_t k = 0; tagged && k < views.size(); ++k)
            EXPECT_EQ(views[k], (std::vector<int>{int(3 * k), int(3 * k + 1), int(3 * k + 2)}));
    }
}

} // namespace
} // namespace vlx::VxRegistration
