/*
 * Plants a known partner for every feature and checks that the tree, hash and exhaustive searches
 * bring it back. The fixture builds the descriptors from a fixed seed, the tests let a search fill
 * the neighbour slots of the features, and a shared count compares the first slot with the planted
 * partner.
 */
#include "registration/neighbours/hamming_matchers.h"
#include "registration/neighbours/kd_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace vlx::VxDetection;
using namespace vlx::VxMatching;

namespace {

/// Two images of random descriptors; feature i of each is a near copy of feature i of the other.
class PlantedCopies : public testing::Test {
protected:
    static constexpr int perImage = 1500;

    PlantedCopies() : features(2 * perImage)
    {
        std::mt19937 random(1);
        std::normal_distribution<float> normal;
        for (int i = 0; i < perImage; ++i) {
            Feature& original = features[i];
            std::ranges::generate(original.descriptor.emplace(), [&] { return normal(random) / 8; });
            std::ranges::generate(original.binaryDescriptor.emplace(), [&] { return uint8_t(random()); });
            // The copy is taken before the noise is added, so the original stays untouched.
            Feature& copy = features[perImage + i] = original;
            copy.imageIndex = 1;
            for (float& value : *copy.descriptor)
                value += normal(random) / 40;
            // A bit hit twice flips back, so at most 30 bits differ.
            for (int flip = 0; flip < 30; ++flip)
                (*copy.binaryDescriptor)[random() % 32] ^= 1 << random() % 8;
        }
        // These point into the vector, which must not grow from here on.
        for (Feature& feature : features)
            pointers.push_back(&feature);
    }

    double shareFound() const
    {
        int found = 0;
        for (size_t i = 0; i < features.size(); ++i) {
            // The partner lies half the list away: 0 pairs with 1500, and 1500 wraps round to 0.
            found += features[i].nn[0].feature == &features[(i + perImage) % features.size()];
            for (const _NNInfo& slot : features[i].nn)
                EXPECT_NE(slot.imageIndex, features[i].imageIndex);
        }
        return double(found) / double(features.size());
    }

    std::vector<Feature> features;
    std::vector<Feature*> pointers;
};

TEST_F(PlantedCopies, TreeFindsThemWithinItsBudget)
{
    const KDTree tree(pointers);
    // Each query is in the tree itself, at distance zero, so its image index goes along to rule
    // out its own image.
    for (Feature& query : features)
        tree.findkNN_BBF(query, query.nn, {query.imageIndex, 0.4, 0.74, 200});
    EXPECT_GT(shareFound(), 0.95);
}

TEST_F(PlantedCopies, ExactSearchMissesNone)
{
    // This search gets a bare descriptor and no image to leave out, so the tree holds the
    // originals alone.
    const KDTree originals({pointers.begin(), pointers.begin() + perImage});
    for (int i = 0; i < perImage; ++i)
        ASSERT_EQ(originals.findNN(*features[perImage + i].descriptor), &features[i]);
}

TEST_F(PlantedCopies, TreeKeepsToTheShiftWindow)
{
    features[perImage].x = 10;
    const KDTree tree(pointers);
    Feature& query = features[0];
    tree.findkNN_BBF(query, query.nn, {0, 0.4, 0.74, 3000, ShiftWindow{-9, 9, 0, 0}});
    EXPECT_EQ(query.nn[0].feature, nullptr);
    // A window of the single value 10 still finds the copy, so both bounds are inclusive.
    tree.findkNN_BBF(query, query.nn, {0, 0.4, 0.74, 3000, ShiftWindow{10, 10, 0, 0}});
    EXPECT_EQ(query.nn[0].feature, &features[perImage]);
}

TEST_F(PlantedCopies, EmptyTreeFindsNothing)
{
    KDTree({}).findkNN_BBF(features[0], features[0].nn, {0, 0.4, 0.74, 0});
    EXPECT_EQ(shareFound(), 0);
}

TEST_F(PlantedCopies, HashIndexFindsThem)
{
    MPLSHMatcher::findkNN(pointers, pointers, 2, 69);
    EXPECT_GT(shareFound(), 0.95);
}

TEST_F(PlantedCopies, ExhaustiveSearchFindsThemAll)
{
    BFMatcher::findkNN(pointers, pointers, 2, 69);
    EXPECT_EQ(shareFound(), 1);
}

} // namespace
