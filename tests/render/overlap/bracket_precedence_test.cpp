#include "render/overlap/bracket_precedence.h"
#include "render/overlap/image_hits.h"
#include "support/placed_photos.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

constexpr tInputSize full = tInputSize::full;

/// A frame at yaw 0 and, about 35 degrees to its right, a bracket of two exposures that a shaky hand turned 3 degrees
/// apart, so that a strip of the frame's overlap is shown by only one of them.
class BracketPrecedence : public testing::Test {
protected:
    BracketPrecedence()
        : photos({{.width = 120, .height = 90, .yaw = 0},
                  {.width = 120, .height = 90, .yaw = 33},
                  {.width = 120, .height = 90, .yaw = 36}})
    {
        frame().stackIndex = -1;
        for (InputImage* exposure : {photos.images[1], photos.images[2]})
            exposure->stackIndex = 0;
    }

    InputImage& frame() { return *photos.images[0]; }
    std::vector<Bracket> bracket() const { return {{photos.images[1], photos.images[2]}}; }

    /// Whether every exposure of the bracket shows what the frame shows at pixel (x, y).
    bool allExposuresShow(int x, int y)
    {
        const _tpointd pixel{double(x), double(y)};
        _tpointd seen;
        return hitsOtherImage(&frame(), pixel, photos.images[1], seen, full) &&
               hitsOtherImage(&frame(), pixel, photos.images[2], seen, full);
    }

    test::PlacedPhotos photos;
};

TEST_F(BracketPrecedence, AFrameLeavesToABracketWhatAllItsExposuresShowAndNoMore)
{
    PanoImage& pixels = *frame().fullImage;
    leaveToBrackets(frame(), full, bracket(), pixels);

    int covered = 0, emptied = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const bool shown = allExposuresShow(x, y);
            const bool empty = pixels.row<Pixel8>(y)[x].isEmpty();
            covered += shown;
            emptied += empty;
            // No hole where the bracket does not fill in.
            EXPECT_TRUE(shown || !empty) << x << ", " << y;
        }
    }
    // Only a rim of cells along the bracket's edge is kept beyond what it covers.
    ASSERT_GT(covered, 0);
    EXPECT_GT(emptied, covered / 2);
    // The frame's middle is its own, and so is the strip that only the first exposure shows.
    EXPECT_FALSE(pixels.row<Pixel8>(45)[60].isEmpty());
    const _tpointd strip{68, 45};
    _tpointd seen;
    ASSERT_TRUE(hitsOtherImage(&frame(), strip, photos.images[1], seen, full));
    ASSERT_FALSE(hitsOtherImage(&frame(), strip, photos.images[2], seen, full));
    EXPECT_FALSE(pixels.row<Pixel8>(45)[68].isEmpty());
}

TEST_F(BracketPrecedence, StackedFramesAndFramesAwayFromEveryBracketStayWhole)
{
    const auto emptyPixels = [](const PanoImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.row<Pixel8>(y)[x].isEmpty();
        return count;
    };

    // An exposure of the bracket itself, although the other one covers most of it.
    leaveToBrackets(*photos.images[1], full, bracket(), *photos.images[1]->fullImage);
    EXPECT_EQ(emptyPixels(*photos.images[1]->fullImage), 0);

    // The frame, with the bracket turned away behind the camera.
    for (InputImage* exposure : {photos.images[1], photos.images[2]})
        exposure->projection.orientation.yaw += 180;
    leaveToBrackets(frame(), full, bracket(), *frame().fullImage);
    EXPECT_EQ(emptyPixels(*frame().fullImage), 0);
}

TEST_F(BracketPrecedence, OnlyModesThatMergeAStackIntoOneLayerHaveBracketsToLeaveTo)
{
    const std::pair<hdr::tHdrMode, size_t> modes[] = {
        {hdr::hdrExposureFusion, 1},    {hdr::hdrMerge, 1},         {hdr::hdrOff, 0},
        {hdr::hdrSingleImageFusion, 0}, {hdr::hdrLaplaceFusion, 0}, {hdr::hdrUnweighted, 0},
    };
    for (const auto& [mode, count] : modes)
        EXPECT_EQ(mergedBrackets(photos.images, mode).size(), count) << mode;

    // Without a single frame nothing has to give way; a stack of one exposure is no bracket.
    frame().stackIndex = 1;
    EXPECT_TRUE(mergedBrackets(photos.images, hdr::hdrExposureFusion).empty());
    photos.images[2]->stackIndex = -1;
    EXPECT_TRUE(mergedBrackets(photos.images, hdr::hdrExposureFusion).empty());
}

} // namespace
} // namespace vlx
