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

/// A bracket at yaw 0 and, to its right, another of two exposures that the hand turned 9 degrees apart, a sixth of
/// their width: the first bracket shows the strip on the left that only the first exposure shows, none the strip on
/// the right that only the second shows.
class DriftedBracket : public testing::Test {
protected:
    DriftedBracket()
        : photos({{.width = 120, .height = 90, .yaw = 0},
                  {.width = 120, .height = 90, .yaw = 33},
                  {.width = 120, .height = 90, .yaw = 42},
                  {.width = 120, .height = 90, .yaw = 0}})
    {
        for (const int beside : {0, 3})
            photos.images[beside]->stackIndex = 1;
        for (const int exposure : {1, 2})
            photos.images[exposure]->stackIndex = 0;
    }

    /// What `image` shows at its pixel (x, y), seen from the others: whether both drifted exposures and whether the
    /// bracket beside them show it.
    struct Shown {
        bool byBoth;
        bool beside;
    };
    Shown shown(const InputImage* image, int x, int y)
    {
        const _tpointd pixel{double(x), double(y)};
        _tpointd seen;
        const auto shows = [&](int other) {
            return photos.images[other] == image || hitsOtherImage(image, pixel, photos.images[other], seen, full);
        };
        return {shows(1) && shows(2), shows(0) && shows(3)};
    }

    /// Whether the other exposure misses a pixel of `image` within a rim of a few pixels around (x, y): the decision is
    /// taken for cells of a few pixels.
    bool nearWhatOneMisses(const InputImage* image, int x, int y)
    {
        constexpr int rim = 8;
        for (const int dy : {-rim, 0, rim})
            for (const int dx : {-rim, 0, rim})
                if (!shown(image, x + dx, y + dy).byBoth)
                    return true;
        return false;
    }

    /// Keeps each image to what its stack shows and counts the pixels emptied in each.
    std::vector<int> emptiedPixels(hdr::tHdrMode mode = hdr::hdrExposureFusion)
    {
        const std::vector<Bracket> stacks = stacksBesideDriftedOnes(photos.images, mode);
        std::vector<int> emptied;
        for (InputImage* image : photos.images) {
            keepToEveryExposure(*image, full, stacks, *image->fullImage);
            const PanoImage& pixels = *image->fullImage;
            int count = 0;
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x)
                    count += pixels.row<Pixel8>(y)[x].isEmpty();
            emptied.push_back(count);
        }
        return emptied;
    }

    test::PlacedPhotos photos;
};

TEST_F(DriftedBracket, AnExposureLeavesToTheBracketBesideWhatTheOtherExposureMisses)
{
    const std::vector<int> emptied = emptiedPixels();
    // The bracket at one place stays whole; the second exposure keeps its strip on the right, which nothing else shows.
    EXPECT_EQ(emptied, (std::vector<int>{0, emptied[1], 0, 0}));
    EXPECT_GT(emptied[1], 90 * 8 / 2);

    const PanoImage& pixels = *photos.images[1]->fullImage;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (!pixels.row<Pixel8>(y)[x].isEmpty())
                continue;
            EXPECT_TRUE(nearWhatOneMisses(photos.images[1], x, y)) << x << ", " << y;
            EXPECT_TRUE(shown(photos.images[1], x, y).beside) << x << ", " << y;
        }
    }
    EXPECT_FALSE(pixels.row<Pixel8>(45)[60].isEmpty());
    EXPECT_TRUE(pixels.row<Pixel8>(45)[4].isEmpty());
}

TEST_F(DriftedBracket, ExposuresKeepAllTheyShowUnlessDriftedApartBesideABracketInAModeThatMergesThem)
{
    struct Case {
        double yaw;          ///< of the second exposure, the first at 33
        bool besideABracket; ///< or beside two single frames
        hdr::tHdrMode mode;
        bool keepsToTheStack;
    };
    const Case cases[] = {
        {42, true, hdr::hdrExposureFusion, true},
        {42, true, hdr::hdrMerge, true},
        // Turned 1 degree apart, 2 pixels, as on a tripod.
        {34, true, hdr::hdrExposureFusion, false},
        {34, true, hdr::hdrMerge, false},
        // A single frame holds less light than the exposures that show a place.
        {42, false, hdr::hdrExposureFusion, false},
        {42, true, hdr::hdrOff, false},
        {42, true, hdr::hdrSingleImageFusion, false},
        {42, true, hdr::hdrLaplaceFusion, false},
        {42, true, hdr::hdrUnweighted, false},
    };
    for (const Case& c : cases) {
        photos = test::PlacedPhotos({{.width = 120, .height = 90, .yaw = 0},
                                     {.width = 120, .height = 90, .yaw = 33},
                                     {.width = 120, .height = 90, .yaw = c.yaw},
                                     {.width = 120, .height = 90, .yaw = 0}});
        for (const int beside : {0, 3})
            photos.images[beside]->stackIndex = c.besideABracket ? 1 : -1;
        for (const int exposure : {1, 2})
            photos.images[exposure]->stackIndex = 0;
        EXPECT_EQ(emptiedPixels(c.mode)[1] > 0, c.keepsToTheStack)
            << c.yaw << ", " << c.besideABracket << ", " << c.mode;
    }
}

} // namespace
} // namespace vlx
