#include "registration/bundle/shoot.h"
#include "registration/bundle/shooting_order_doubt.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace vlx::VxRegistration
