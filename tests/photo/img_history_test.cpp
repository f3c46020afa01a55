/*
 * Checks that the recorded editing steps of an image are merged, stored, read back and replayed
 * faithfully. Steps are added to an ImgHistory, and its stored bytes serve as the measure of
 * equality, since they show exactly what was recorded. Reading must refuse damaged blocks.
 * Replaying works on images in memory and, for some kinds of step, on a StreamImage, and has to
 * report failure through its return value.
 */
#include "photo/history/img_history.h"

#include "core/interface/pano_interface.h"
#include "core/io/binary_writer.h"
#include "core/stream/stream_image.h"
#include "support/pano_images.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes stored(const ImgHistory& history)
{
    BinaryWriter out;
    history.write(out);
    return out.bytes();
}

// Builds the expected block by hand, each value taking four bytes: first the number of steps, then
// for each step its kind and its values.
Bytes words(std::initializer_list<int32_t> values)
{
    BinaryWriter out;
    out.writeAll(values);
    return out.bytes();
}

_tRotatedRect upright(double left, double top, double right, double bottom)
{
    return {{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}};
}

TEST(ImgHistory, MergesTurnsAndCancelsFlipsInItsStoredForm)
{
    ImgHistory history;
    for (const int degrees : {90, 180, 90, 270, 180})
        history.addQuarterRotation(degrees);
    history.addScale(4000, 2000);
    for (int i = 0; i < 3; ++i)
        history.addFlipHorizontal();
    // The turns add up to 810 degrees, which is 90 after two full circles, and of three flips two
    // cancel out. What remains is three steps: kind 0 with 90, kind 3 with the size, and kind 5
    // without values.
    EXPECT_EQ(stored(history), words({3, 0, 90, 3, 4000, 2000, 5}));
}

TEST(ImgHistory, EveryKindOfStepSurvivesStorageAndNoCutOffBlockPasses)
{
    const uint8_t settings[] = {1, 2, 3};
    ImgHistory history, back;
    history.addRotate(true, 0.25);
    history.addSingleCrop(upright(10.7, 1, 20, 9));
    history.addFilter({.filterId = 4, .length = 3, .data = settings});
    const Bytes bytes = stored(history);
    ASSERT_EQ(bytes.size(), 4u + 24 + 36 + 15);

    BinaryReader in(bytes);
    EXPECT_TRUE(back.read(in));
    EXPECT_EQ(stored(back), bytes);
    // Corners are stored as whole numbers of 1/256 pixel: 10.7 * 256 = 2739.2 becomes 2739.
    EXPECT_EQ(std::get<_hist_singlecrop>(back.steps()[1]).rect.corners[0].x, 2739);
    // Tries every length short of the whole, from 0 on, each with a fresh history so that nothing
    // read earlier can help.
    for (size_t size = 0; size < bytes.size(); ++size) {
        BinaryReader cut({bytes.data(), size});
        EXPECT_FALSE(ImgHistory().read(cut)) << size;
    }
}

TEST(ImgHistory, RefusesSenselessStepsAndSkipsUnknownOnes)
{
    // In turn: a turn that is no quarter, a width of 0, a huge value in a step of kind 4, a count
    // of 1 << 30 with one step behind it, and a negative count.
    for (const Bytes& bytes :
         {words({1, 0, 45}), words({1, 3, 0, 10}), words({1, 4, 1 << 30, 0}), words({1 << 30, 5}), words({-1})}) {
        BinaryReader in(bytes);
        EXPECT_FALSE(ImgHistory().read(in));
    }
    // Of the two steps announced, kind 7 is unknown and passed over, and the flip after it is
    // still read.
    const Bytes bytes = words({2, 7, 5});
    BinaryReader in(bytes);
    ImgHistory history;
    EXPECT_TRUE(history.read(in));
    EXPECT_EQ(history.length(), 1);
}

TEST(ImgHistory, ReplaysACropAtAnotherResolutionButNotOnDisk)
{
    ImgHistory history;
    history.addSingleCrop(upright(10, 5, 30, 15));
    const auto image = test::coordinateChart(100, 60), half = test::coordinateChart(50, 30);
    ASSERT_TRUE(history.apply(image.get(), half.get(), 2));
    // The crop was recorded at the resolution of the half image, so the factor 2 applies to the
    // first image only: 10 to 30 becomes 20 to 60, with 59 as the last column.
    EXPECT_TRUE(test::samePixels(*image, *test::coordinateChart(100, 60)->crop({20, 10, 59, 29})));
    EXPECT_TRUE(test::samePixels(*half, *test::coordinateChart(50, 30)->crop({10, 5, 29, 14})));

    VxRenderer::StreamImage stream(100, 60, tPixelType::rgba8, true);
    EXPECT_FALSE(history.apply(&stream, nullptr, 1));
    // Without this the crop would still come first and make the next replay fail too.
    history.clear();
    history.addScale(20, 10);
    history.addQuarterRotation(90);
    EXPECT_TRUE(history.apply(&stream, nullptr, 2));
    // The recorded 20 x 10 doubles to 40 x 20, and the quarter turn swaps the sides.
    EXPECT_EQ(stream.bounds(), (trect{0, 0, 20, 40}));
}

TEST(ImgHistory, AFilterRunsWithItsRecordedSettingsAndLeavesTheUsers)
{
    Bytes current{9, 9}, applied;
    const InterfaceOverride restore;
    // Hands out a pointer into current itself, which filterSetParams overwrites. The user's
    // settings come back only if the replay copies them before it sets the recorded ones.
    PanoInterface->filterGetParams = [&](int, RawFilterParams* params) {
        *params = {4, static_cast<uint32_t>(current.size()), current.data()};
        return true;
    };
    PanoInterface->filterSetParams = [&](const RawFilterParams* params) {
        current.assign(params->data, params->data + params->length);
    };
    PanoInterface->filterApply = [&](int, tbaseImageProperties*) { applied = current; };

    const Bytes recorded{1, 2, 3};
    ImgHistory history;
    history.addFilter({4, 3, recorded.data()});
    EXPECT_TRUE(history.apply(test::coordinateChart(2, 2).get(), nullptr, 1));
    EXPECT_EQ(applied, recorded);
    EXPECT_EQ(current, (Bytes{9, 9}));
}

TEST(ImgHistory, AReplayOnPixelsThatSwappingLostFailsAndLeavesTheImageMarked)
{
    ImgHistory enlarge, reduce, flip, halfTurn;
    enlarge.addScale(12, 12);
    reduce.addScale(4, 4);
    flip.addFlipHorizontal();
    halfTurn.addQuarterRotation(180);
    for (const ImgHistory* history : {&enlarge, &reduce, &flip, &halfTurn}) {
        VxRenderer::StreamImage image(8, 8, tPixelType::rgba8, /*initialise=*/true);
        // The first replay succeeds, which shows that the later failure comes from the lost pixels
        // and not from the step.
        EXPECT_TRUE(history->apply(&image, nullptr, 1));
        // Scaling has changed the size, so the image goes back to 8 x 8 before it is marked.
        image.realloc(8, 8);
        image.setErrorStatus();
        EXPECT_FALSE(history->apply(&image, nullptr, 1));
        EXPECT_TRUE(image.getErrorStatus());
    }
}

} // namespace
} // namespace vlx
