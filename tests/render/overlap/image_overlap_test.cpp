/*
 * Checks how photographs placed on a sphere are tested for overlap, picked, dragged and sampled in
 * pairs. The scenes come from test::PlacedPhotos, built from cameras at known angles, so the
 * expected pairs and pixels follow from geometry. The two sampling tests also alter pixels of one
 * placed photo before pairing it with its neighbour.
 */
#include "core/pixel/clipping.h"
#include "render/overlap/image_hits.h"
#include "render/overlap/image_overlap.h"
#include "support/placed_photos.h"

#include <gtest/gtest.h>

#include <set>

namespace vlx {
namespace {

constexpr tInputSize full = tInputSize::full;
const test::Camera small{.width = 80, .height = 60};

tvec4<double> towards(double yaw, double pitch)
{
    const auto [x, y, z] = test::directionAt(yaw, pitch);
    // The fourth component is 0, which marks a direction: a translation in a homogeneous transform
    // leaves it unchanged.
    return {x, y, z, 0};
}

TEST(ImageOverlap, ARingOverlapsInExactlyItsNeighbours)
{
    const test::PlacedPhotos ring(test::row(small, 8, 45));
    std::vector<_OverlapInfo3D> all, ofThird;
    findOverlaps(ring.images, full, all);
    findOverlaps(2, ring.images, full, ofThird);
    EXPECT_EQ(all, (std::vector<_OverlapInfo3D>{{0, 1}, {0, 7}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}));
    EXPECT_EQ(ofThird, (std::vector<_OverlapInfo3D>{{2, 1}, {2, 3}}));
}

TEST(ImageOverlap, ToleranceBridgesASmallGap)
{
    // Frames 60 degrees wide set 61.5 apart leave a gap of 1.5 degrees, which a tolerance of 2
    // closes and 0.5 does not.
    const test::PlacedPhotos pair(test::row(small, 2, 61.5));
    double closeness = 0;
    EXPECT_FALSE(doesOverlap(pair.images[0], pair.images[1], full, closeness, 0));
    // closeness is filled in although the overlap is refused: one minus the distance over the
    // diagonal field of view. The diagonal of 80 by 60 is 1.25 times the width, which gives about
    // 71.6 degrees and a closeness near 0.14.
    EXPECT_NEAR(closeness, 1 - 61.5 / toDegrees(2 * std::atan(1.25 * std::tan(pi / 6))), 1e-9);
    EXPECT_TRUE(doesOverlap(pair.images[0], pair.images[1], full, closeness, 2));
    EXPECT_TRUE(hasOverlaps(pair.images[0], {pair.images[1]}, full, 2));
    EXPECT_FALSE(hasOverlaps(pair.images[0], {pair.images[1]}, full, 0.5));
}

TEST(ImageHits, PickingFollowsItsPreferences)
{
    const test::PlacedPhotos photos(test::row(small, 3, 10));
    VirtualCamera camera(1, 160);
    const auto pick = [&](double yaw, bool nearest, bool preferSelected) {
        camera.setCamera(yaw, 0, 0, 90);
        return getImageAt(camera, photos.images, full, 50, 50, 100, 100, nearest, preferSelected);
    };
    EXPECT_EQ(pick(10, false, false).index, 0);
    EXPECT_EQ(pick(10, true, false).index, 1);
    // Pixel centres lie at whole numbers, so the middle of 80 columns is (80 - 1) / 2 = 39.5.
    EXPECT_NEAR(pick(10, true, false).pixel.x, 39.5, 1e-9);
    EXPECT_EQ(pick(10, false, true).index, 2);
    photos.images[0]->selected = true;
    // Image 1 is nearer to the centre of the view, but being selected outweighs being near.
    EXPECT_EQ(pick(10, true, true).index, 0);
    EXPECT_EQ(pick(180, true, true).index, -1);
}

TEST(ImageHits, ADraggedPointEndsOnItsTarget)
{
    test::Camera camera = small;
    camera.roll = 25;
    const test::PlacedPhotos photos({camera});
    for (const auto& [yaw, pitch] : {std::pair{10.0, 5.0}, {200.0, -50.0}, {359.0, 60.0}}) {
        // Writes into camera the yaw and pitch that bring this point of the photo onto the target;
        // the roll stays 25. The point is measured from the photo's centre, hence the added 39.5
        // and 29.5 below.
        imageAngles(photos.images[0], full, {20, -15, camera.focalDistance(), 0}, towards(yaw, pitch), camera.yaw,
                    camera.pitch);
        EXPECT_LT(test::angleBetween(camera.ray(39.5 + 20, 29.5 - 15), test::directionAt(yaw, pitch)), 1e-4);
    }
}

TEST(ExposureSampling, PairsEqualScenePointsOfAnyPixelTypeAndNeverRepeatsOne)
{
    const test::PlacedPhotos photos(test::row(small, 2, 40));
    std::unique_ptr<PanoImage>& second = photos.images[1]->fullImage;
    auto deep = std::make_unique<PanoImage>(small.width, small.height, tPixelType::rgba16);
    test::paint(*deep, [&](int x, int y) { return convertDepth<Pixel16>(second->row<Pixel8>(y)[x]); });
    // The 8-bit image is replaced after painting, because the lambda reads its rows through this
    // same reference.
    second = std::move(deep);

    std::vector<VxRegistration::_ExposureSample> samples(10000);
    int count = 0;
    const int found =
        img2imgSampleCompare(photos.images[0], photos.images[1], full, samples.data(), count, 10000, /*fraction=*/3);
    ASSERT_GT(found, 1000);
    ASSERT_EQ(count, found);
    std::set<std::tuple<double, double, float>> distinct;
    for (const auto& sample : std::span(samples).first(count)) {
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(sample.colour1[c], sample.colour2[c], 0.01);
        distinct.insert({sample.radius1, sample.radius2, sample.colour1[1]});
    }
    EXPECT_GT(distinct.size(), 0.99 * count);

    // The frames now span -30 to 30 and 60 to 120 degrees, so nothing can be paired, and count has
    // to drop from its earlier value to 0.
    photos.images[1]->projection.orientation.yaw = 90;
    EXPECT_EQ(img2imgSampleCompare(photos.images[0], photos.images[1], full, samples.data(), count, 100, 1), 0);
    EXPECT_EQ(count, 0);
}

TEST(ExposureSampling, PairsWhatOneImageClippedInSomeChannelsWithTheOtherImagesRecordingOfThem)
{
    const test::PlacedPhotos photos(test::row(small, 2, 30));
    // The second image clipped blue over its left half, and every channel in its top rows.
    PanoImage& second = *photos.images[1]->fullImage;
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            if (y < 8)
                second.row<Pixel8>(y)[x] = {255, 255, 255, 0};
            else if (x < small.width / 2)
                second.row<Pixel8>(y)[x][channel::blue] = 255;

    const std::vector<VxRegistration::_ExposureSample> samples =
        img2imgClippedSamples(photos.images[0], photos.images[1], full, 10000);
    ASSERT_GT(samples.size(), 200u);
    for (const auto& sample : samples) {
        // The clipped recording comes first in a sample, although its image was passed as the
        // second argument.
        ASSERT_EQ(sample.colour1[channel::blue], 1);
        ASSERT_LT(sample.colour2[channel::blue], clipping::doubtful);
        for (const int c : {channel::green, channel::red})
            ASSERT_NEAR(sample.colour1[c], sample.colour2[c], 0.01);
    }
    EXPECT_TRUE(img2imgClippedSamples(photos.images[0], photos.images[0], full, 100).empty());
}

} // namespace
} // namespace vlx
