/*
 * Covers the loaded image with its derived sizes, the list that shares such images, and the
 * reading of metadata. InputImage makes a work image and a thumbnail from its full image and can
 * be copied deeply. InputImages counts references instead of copying, so one image may sit in
 * several lists and is deleted with the last. The metadata tests check orientation, dates and
 * exposure, including what is returned when a tag or a date is unusable.
 */
#include "photo/input_images.h"

#include "color/internal_cms.h"
#include "formats/exif/exif_info.h"
#include "support/pano_images.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

InternalCMS& cms = InternalCMS::default_sRGB;

tSize sizeOf(const PanoImage* image)
{
    return {image->width(), image->height()};
}

TEST(InputImage, WorkImageAndThumbnailKeepTheProportions)
{
    // The longer side of the thumbnail is at most 128: 4000 x 3000 gives 128 x 96. No side falls
    // below 1, as in 1 x 1000, where 0.128 is raised to 1. A work image that is already smaller,
    // such as 100 x 50, is not enlarged for the thumbnail, and a factor of 0 still leaves one
    // pixel.
    const struct {
        tSize full;
        double factor;
        tSize work, thumbnail;
    } cases[] = {{{4000, 3000}, 0.25, {1000, 750}, {128, 96}},
                 {{1, 1000}, 1, {1, 1000}, {1, 128}},
                 {{200, 100}, 0.5, {100, 50}, {100, 50}},
                 {{30, 40}, 0, {1, 1}, {1, 1}}};
    for (const auto& c : cases) {
        // Starts at 16 bits per channel so that the check for rgba8 below shows the work image
        // being reduced in depth.
        auto full = std::make_unique<PanoImage>(c.full.width, c.full.height, tPixelType::rgba16);
        full->fill(tDefaultPixel::opaqueWhite);
        InputImage image(std::move(full));
        image.updateThumbnailAndWorkImg(c.factor, cms);
        EXPECT_EQ(sizeOf(image.get(tInputSize::work)), c.work);
        EXPECT_EQ(sizeOf(image.get(tInputSize::thumbnail)), c.thumbnail);
        EXPECT_EQ(image.workImage->pixelType(), tPixelType::rgba8);
    }
}

TEST(InputImage, ACopyIsDeepButStartsWithoutHistory)
{
    InputImage image(test::coordinateChart(8, 6));
    image.setLens(0, 0.01, 0, 0, {}, {}, tLens::fullFrameFisheye, false);
    image.mask.set(std::make_unique<BinaryImage>(8, 6));
    image.history.addFlipHorizontal();
    InputImage copy(&image);
    // Lens and mask of the original change only after the copy was made, so a copy that shared
    // either of them would show the change.
    image.copyLens(nullptr);
    image.mask.get()->setPixel(0, 0, true);

    EXPECT_FALSE(image.projection.lens);
    EXPECT_EQ(copy.projection.lensType(), tLens::fullFrameFisheye);
    EXPECT_EQ(copy.mask.get()->getPixel(0, 0), 0);
    EXPECT_EQ(copy.history.length(), 0);
    EXPECT_TRUE(test::samePixels(*copy.fullImage, *image.fullImage));
}

TEST(InputImages, EverySlotAndEveryCopyHoldsAReferenceAndTheLastOneDeletes)
{
    InputImages keeper;
    // A new image counts no reference for its creator; the first list that takes it brings the
    // count to 1.
    auto* shared = new InputImage;
    keeper.addImage(shared);
    {
        InputImages list;
        list.addImage(new InputImage);
        // An index past the end appends, so the image lands at 1, and the insertion at 0 then
        // moves it to 2.
        list.insertImage(shared, 99);
        list.insertImage(new InputImage, 0);
        EXPECT_EQ(list.indexOf(shared), 2);
        // The list has three images, so 3 is the first index out of range; it is refused without a
        // change.
        EXPECT_FALSE(list.removeImage(3));
        EXPECT_FALSE(list.swapImages(0, -1));
        const InputImages copy(list);
        EXPECT_EQ(copy.indexOf(shared), 2);
        // The three holders are keeper, list and copy.
        EXPECT_EQ(shared->refCount(), 3);
        InputImages moved(std::move(list));
        EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): what the move leaves behind
        // Moving took over the reference of list without adding one. The assignment then drops
        // that reference and takes one from copy, so the count stays at 3.
        moved = copy;
        EXPECT_EQ(shared->refCount(), 3);
        moved.clear();
        // Left are keeper and copy, and copy goes at the end of the block.
        EXPECT_EQ(shared->refCount(), 2);
    }
    // The raw pointer may still be read here only because keeper holds the image.
    EXPECT_EQ(shared->refCount(), 1);
    EXPECT_EQ(keeper.indexOf(shared), 0);
}

TEST(InputImages, StopAtAnIndexOutsideTheList)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    InputImages list;
    list.addImage(new InputImage);
    for (const int index : {-1, 1})
        EXPECT_DEATH(list[index], "precondition broken") << index;
    EXPECT_NE(list[0], nullptr);
}

TEST(ImgMetadata, EveryOrientationComesOutUprightAndReplaysAlike)
{
    // Where the stored 4 x 3 picture has the corners that belong at the top left and the top right.
    const std::pair<tpoint, tpoint> corners[] = {{{0, 0}, {3, 0}}, {{3, 0}, {0, 0}}, {{3, 2}, {0, 2}},
                                                 {{0, 2}, {3, 2}}, {{0, 0}, {0, 2}}, {{0, 2}, {0, 0}},
                                                 {{3, 2}, {3, 0}}, {{3, 0}, {3, 2}}};
    // Two corners are enough to tell all eight orientations apart. With 6, the stored bottom left
    // (0, 2) comes to the top left and (0, 0) to the top right, which is a quarter turn clockwise.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const auto image = test::coordinateChart(4, 3), replayed = test::coordinateChart(4, 3);
        ImgHistory history;
        ImgMetadata::orientationRotate(image.get(), orientation, &history);
        // Each pixel of the chart holds its own stored position, x in the first channel and y in
        // the second, so a pixel tells where it came from.
        const auto origin = [&](int x) { return tpoint{image->row<Pixel8>(0)[x][0], image->row<Pixel8>(0)[x][1]}; };
        EXPECT_EQ(std::pair(origin(0), origin(image->width() - 1)), corners[orientation - 1]) << orientation;
        EXPECT_TRUE(history.apply(replayed.get(), nullptr, 1));
        EXPECT_TRUE(test::samePixels(*image, *replayed));
    }
}

TEST(ImgMetadata, OnlyCompleteValidDatesAreConverted)
{
    // Dates count as UTC, in seconds since 1970. March 1, 2000 is day 11017, with the leap day of
    // that year included, and 11017 * 86400 = 951868800.
    EXPECT_EQ(ImgMetadata::convertDateStringToSeconds("2000:03:01 00:00:00"), 951868800);
    EXPECT_EQ(ImgMetadata::convertDateStringToSeconds("2024:12:31 23:08:09"), 1735686489);
    for (const char* date : {"", "abcd:01:01 00:00:00", "0000:00:00 00:00:00", "2020:13:01 00:00:00",
                             "2021:02:29 00:00:00", "2020:01:01", "2020:01:01 24:00:00"})
        EXPECT_EQ(ImgMetadata::convertDateStringToSeconds(date), -1) << date;
}

TEST(ImgMetadata, ExposureValueSaysWhenItHadToGuess)
{
    const auto evOf = [](std::initializer_list<std::array<unsigned, 3>> tags) {
        ImgMetadata metadata;
        metadata.init();
        for (const auto& [tag, numerator, denominator] : tags) {
            const unsigned words[6] = {numerator, denominator};
            metadata.exif->addExifTag(static_cast<int>(tag), "", std::to_string(numerator).c_str(), words);
        }
        double ev = 0;
        const bool complete = metadata.EVfromExif(ev);
        // Rounded to hundredths, so that the values can be compared exactly.
        return std::pair(complete, std::round(ev * 100));
    };
    constexpr std::array<unsigned, 3> time{0x829A, 1, 100}, fNumber{0x829D, 8, 1}, iso{0x8827, 100, 1};
    // log2(8 * 8 * 100) = log2(6400) = 12.644, hence 1264.
    EXPECT_EQ(evOf({time, fNumber, iso}), std::pair(true, 1264.0));
    // Without a sensitivity the result is the same as for ISO 100, but it is reported as
    // incomplete.
    EXPECT_EQ(evOf({time, fNumber}), std::pair(false, 1264.0));
    // Without an exposure time there is nothing to calculate from, and the value is invalidEV.
    EXPECT_EQ(evOf({fNumber, iso}), std::pair(false, ImgMetadata::invalidEV * 100));
}

} // namespace
} // namespace vlx
