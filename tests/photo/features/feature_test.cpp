/*
 * Checks how insertFeature fills a fixed set of neighbour slots with at most one entry per image.
 * The slots point to the caller's features, which must therefore outlive them.
 */
#include "photo/features/feature.h"

#include <gtest/gtest.h>

using namespace vlx::VxDetection;

namespace {

Feature ofImage(int image)
{
    Feature feature;
    feature.imageIndex = image;
    return feature;
}

TEST(NeighbourSlots, KeepTheBestOfAnImageAndItsRatioToTheSecondBest)
{
    Feature far = ofImage(1), best = ofImage(1), second = ofImage(1);
    NeighbourSlots neighbours;
    EXPECT_TRUE(insertFeature(far, 8, neighbours));
    EXPECT_TRUE(insertFeature(best, 2, neighbours));
    // Not stored, yet it tightens the ratio of the best from 2 / 8 to 2 / 4.
    EXPECT_FALSE(insertFeature(second, 4, neighbours));
    // Counted as a rival, the same feature would push the ratio to 2 / 2 = 1.
    EXPECT_FALSE(insertFeature(best, 2, neighbours)) << "no rival of itself";
    EXPECT_EQ(neighbours[0].feature, &best);
    EXPECT_EQ(neighbours[0].ratio, 0.5);
    EXPECT_EQ(neighbours[1].feature, nullptr);
}

TEST(NeighbourSlots, TheWorstImageGivesWayToABetterOne)
{
    Feature features[] = {ofImage(1), ofImage(2), ofImage(3), ofImage(4)};
    std::array<_NNInfo, 2> neighbours;
    insertFeature(features[0], 5, neighbours);
    insertFeature(features[1], 7, neighbours);
    // A tie with the worst entry, also at 7, does not displace it.
    EXPECT_FALSE(insertFeature(features[2], 7, neighbours));
    EXPECT_TRUE(insertFeature(features[3], 1, neighbours));
    EXPECT_EQ(neighbours[0].imageIndex, 1);
    // The newcomer takes over the slot of image 2, so the slots are not sorted by distance.
    EXPECT_EQ(neighbours[1].imageIndex, 4);
}

} // namespace
